// The parts of a workbook exchange that export and import share: the cell styles, the field-style names,
// the analysis of a database column's formula, the key-column check and the unit conversion of record
// values through the object-update supports of every loaded module.

#include "annotation/WorkbookLayout.h"
#include "host/HostIdentifiers.h"
#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"
#include "standin/document/ColorTable.h"
#include "support/HostFixture.h"
#include "support/SingleExtensionModule.h"

#include <algorithm>
#include <limits>

namespace {

using Zeruzid::cWorksheetManager;
using Header = cWorksheetManager::cVirtualHeader;
using Database = cWorksheetManager::cVirtualDatabase;
using VazavaZerev::Filing::ExcelCellStyle;

// Exercises the shared rules of the workbook exchange directly, without writing or reading a
// workbook. The first tests take styles, names and value classes from cWorksheetManager and
// compare them with tables. The middle ones fill a cVirtualHeader or cVirtualDatabase by hand and
// check what formula analysis, Reset and the key-column check make of it. The last ones load four
// small modules, whose load order decides which conversion factor wins, and send values through
// TranslateUnit. Those modules share one global counter, which the fixture clears before each
// test.
constexpr const char* kLayoutKeyFormula = "=RUNSCRIPT(120; 'Zeruzid/QV_GetInternalIndex.vs')";

class WorkbookLayoutTest : public HostFixture {
protected:
    // A plain record format "Valves" with a pop-up field "Kind" and a real field "Flow".
    void AddValvesFormat() {
        // "Kind" has keys (gate, ball) that differ from the shown texts, and a localized name, so
        // a mix-up of the two shows. "Flow" has an empty localized name, which the formula test
        // expects back as empty, not replaced by the field name.
        HostObject* format = app.Doc().CreateRecordFormat("Valves");
        app.Doc().AddField(format,
                           {"Kind", 8, "gate", {"gate", "ball"}, {"Gate valve", "Ball valve"}, "Valve kind"});
        app.Doc().AddField(format, {"Flow", 3, "0", {}, {}, ""});
    }
};

TEST_F(WorkbookLayoutTest, TheFourStylesAreSolidFillsOfTheirColours) {
    const cWorksheetManager manager;
    struct StyleCase {
        const char* use;
        const ExcelCellStyle& style;
        // The index is 1 + 36 * red + 6 * green + blue, each channel rounded to one of six levels
        // 51 apart. For (146, 208, 80) the levels are 3, 4 and 2, which gives 1 + 108 + 24 + 2 =
        // 135.
        uint16_t index; // the colour table's colour nearest to the style's colour, worked out by hand
    };
    const StyleCase cases[] = {
        {"editable (146, 208, 80)", manager.EditableStyle(), 1 + 36 * 3 + 6 * 4 + 2},
        {"database header (255, 250, 205)", manager.DatabaseHeaderStyle(), 1 + 36 * 5 + 6 * 5 + 4},
        {"read-only (211, 211, 211)", manager.ReadOnlyStyle(), 1 + 36 * 4 + 6 * 4 + 4},
        {"key and title (255, 101, 101)", manager.KeyAndTitleStyle(), 1 + 36 * 5 + 6 * 2 + 2},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.use);
        EXPECT_EQ(c.style.fillKind, 1);
        EXPECT_EQ(c.style.fillForeColor, c.index);
        // Foreground and background carry the same index, so the fill has one colour whichever of
        // the two is drawn.
        EXPECT_EQ(c.style.fillBackColor, c.index);
        EXPECT_EQ(c.style.fillPattern, 1);
    }
    EXPECT_THAT(manager.fPopupChoices, ::testing::IsEmpty());
}

TEST(WorkbookLayoutStyleNames, NamesAndStylesTranslateBothWaysExactly) {
    struct NameCase {
        EFieldStyle style;
        const char* name; // null: the style has no name
    };
    // The rows without a name are the gaps in the numbering (5, 6, 12, 13), the values just
    // outside it (0, 31) and -1, which the formula analysis gives to a column it cannot resolve.
    const NameCase named[] = {
        {1, "kFieldLongInt"},
        {2, "kFieldBoolean"},
        {3, "kFieldReal"},
        {4, "kFieldText"},
        {7, "kFieldCoordDisp"},
        {8, "kFieldPopUp"},
        {9, "kFieldRadio"},
        {10, "kFieldCoordLocX"},
        {11, "kFieldCoordLocY"},
        {14, "kFieldStaticText"},
        {15, "kFieldControlPoint"},
        {16, "kFieldDimStdPopUp"},
        {17, "kFieldPrecisionPopUp"},
        {18, "kFieldClassesPopup"},
        {19, "kFieldLayersPopup"},
        {20, "kFieldAngle"},
        {21, "kFieldArea"},
        {22, "kFieldVolume"},
        {23, "kFieldClass"},
        {24, "kFieldBuildingMaterial"},
        {25, "kFieldFill"},
        {26, "kFieldPenStyle"},
        {27, "kFieldPenWeight"},
        {28, "kFieldColor"},
        {29, "kFieldTexture"},
        {30, "kFieldSymDef"},
        {-2, "kFunction"},
        {5, nullptr},
        {6, nullptr},
        {12, nullptr},
        {13, nullptr},
        {31, nullptr},
        {-1, nullptr},
        {0, nullptr},
    };
    // Matches the 27 named rows above: a style added to the map fails here until it gets its own
    // row.
    EXPECT_EQ(cWorksheetManager::GetReadableFieldStyleMap().size(), 27u);
    for (const NameCase& c : named) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        // A preset text shows that a failed lookup returns false and also leaves the caller's
        // string as it was.
        TXString name = "untouched";
        EXPECT_EQ(cWorksheetManager::FieldStyleToString(c.style, name), c.name != nullptr);
        EXPECT_EQ(name, c.name ? c.name : "untouched");
        if (c.name) {
            // 99 is no style in the table, so a match can only come from the lookup having written
            // it.
            EFieldStyle style = 99;
            EXPECT_TRUE(cWorksheetManager::StringtoFieldStyle(c.name, style));
            EXPECT_EQ(style, c.style);
        }
    }
    // Near misses: wrong case, a trailing blank, nothing at all, "kFieldPopup" with a small u
    // where the map has "kFieldPopUp", and a name without its prefix. Matching neither trims nor
    // folds case.
    for (const char* text : {"kfieldreal", "KFIELDREAL", "kFieldReal ", "", "kFieldPopup", "Real"}) {
        SCOPED_TRACE(text);
        EFieldStyle style = 99;
        EXPECT_FALSE(cWorksheetManager::StringtoFieldStyle(text, style));
        EXPECT_EQ(style, 99);
    }
}

TEST(WorkbookLayoutStyleNames, EveryStyleHasItsValueClass) {
    using VC = cWorksheetManager::ValueClass;
    struct ClassCase {
        EFieldStyle style;
        VC valueClass;
    };
    // Text is also the answer for styles without a name, such as 0, 5 or 31, so an unknown style
    // still gets a class. The function style -2 counts as Text too.
    const ClassCase cases[] = {
        {1, VC::Integer},    {2, VC::Boolean},     {3, VC::Real},  {7, VC::Real},  {10, VC::Real},
        {11, VC::Real},      {20, VC::Real},       {21, VC::Real}, {22, VC::Real}, {4, VC::ChoiceText},
        {8, VC::ChoiceText}, {14, VC::ChoiceText}, {9, VC::Text},  {15, VC::Text}, {16, VC::Text},
        {17, VC::Text},      {18, VC::Text},       {19, VC::Text}, {23, VC::Text}, {24, VC::Text},
        {25, VC::Text},      {26, VC::Text},       {27, VC::Text}, {28, VC::Text}, {29, VC::Text},
        {30, VC::Text},      {-2, VC::Text},       {-1, VC::Text}, {0, VC::Text},  {5, VC::Text},
        {6, VC::Text},       {12, VC::Text},       {13, VC::Text}, {31, VC::Text},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        EXPECT_EQ(cWorksheetManager::ValueClassOf(c.style), c.valueClass);
    }
}

TEST_F(WorkbookLayoutTest, AColumnFormulaGivesItsRecordFieldAndStyle) {
    AddValvesFormat();
    // A layer named "Plans" makes 'Plans'.'Flow' name an existing object that is no record format,
    // which must fail just like the missing "Pumps".
    app.Doc().CreateLayer("Plans");
    ASSERT_TRUE(app.SDK().DefineCustomObject("QV_PipeComponent", 0));
    using Choices = cWorksheetManager::ChoiceList;
    struct FormulaCase {
        const char* formula;
        bool found;
        const char* record;
        const char* field;
        EFieldStyle style;
        const char* localized;
        bool readOnly;
        Choices choices;
    };
    // A false result still classifies the column: a RUNSCRIPT formula gives style 1 and a function
    // such as COUNT gives -2, both read-only, while a reference that cannot be resolved gives -1
    // and stays not read-only. Callers therefore have to look at the style as well as the return
    // value.
    const FormulaCase cases[] = {
        {"='QV_PipeComponent'.'Width'", true, "QV_PipeComponent", "Width", 8, "Nominal width", false, {}},
        {"='QV_PipeComponent'.'Material'", true, "QV_PipeComponent", "Material", 8, "Material", true, {}},
        {"='QV_PipeComponent'.'Velocity'", true, "QV_PipeComponent", "Velocity", 3, "Velocity", false, {}},
        {"='Valves'.'Kind'", true, "Valves", "Kind", 8, "Valve kind", false,
         Choices{{"gate", "Gate valve"}, {"ball", "Ball valve"}}},
        {"='Valves'.'Flow'", true, "Valves", "Flow", 3, "", false, {}},
        {"='Valves'.'Kind'.'More'", false, "", "", -1, "", false, {}},
        {"='Valves'", false, "", "", -1, "", false, {}},
        {"='Pumps'.'Flow'", false, "", "", -1, "", false, {}},
        {"='Plans'.'Flow'", false, "", "", -1, "", false, {}},
        {"='Valves'.'Pressure'", false, "", "", -1, "", false, {}},
        {kLayoutKeyFormula, false, "", "", 1, "", true, {}},
        {"=RUNSCRIPT('Other.vs')", false, "", "", 1, "", true, {}},
        {"=COUNT()", false, "", "", -2, "", true, {}},
        {"Valves.Flow", false, "", "", -1, "", false, {}},
        {"", false, "", "", -1, "", false, {}},
    };
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(c.formula);
        Header column;
        column.formula = c.formula;
        // No row expects 5, so an outcome that forgets to set the style fails.
        column.fieldStyle = 5;
        EXPECT_EQ(Database::GetRecordFieldInfo(column), c.found);
        EXPECT_EQ(column.recordName, c.record);
        EXPECT_EQ(column.fieldName, c.field);
        EXPECT_EQ(column.fieldStyle, c.style);
        EXPECT_EQ(column.readOnly, c.readOnly);
        // The localized name is compared only for fields that were found; the empty text in the
        // other rows is just filler.
        if (c.found)
            EXPECT_EQ(column.localizedFieldName, c.localized);
        // The plug-in's pop-up rows also have style 8 but list no choices, so they are left out
        // here. The next test compares those against the plug-in's own format.
        if (c.style == 8 && c.record == TXString("Valves"))
            EXPECT_EQ(column.choices, c.choices);
        if (c.style != 8)
            EXPECT_THAT(column.choices, ::testing::IsEmpty());
        // The analysis must only read the formula, since the column still needs it afterwards in
        // its original spelling.
        EXPECT_EQ(column.formula, c.formula);
    }
}

TEST_F(WorkbookLayoutTest, APlugInPopUpBringsItsChoicesAsKeyAndShownText) {
    ASSERT_TRUE(app.SDK().DefineCustomObject("QV_PipeComponent", 0));
    const HostObject* format = app.Doc().ParametricFormat("QV_PipeComponent");
    ASSERT_NE(format, nullptr);
    Header column;
    column.formula = "='QV_PipeComponent'.'Width'";
    ASSERT_TRUE(Database::GetRecordFieldInfo(column));
    // The expected choices come from the plug-in's format instead of being written out, so
    // changing the list of widths needs no edit here. The sizes are asserted first because the
    // loop indexes both lists.
    const auto width =
        std::ranges::find_if(format->format.fields, [](const auto& field) { return field.name == "Width"; });
    ASSERT_NE(width, format->format.fields.end());
    ASSERT_EQ(column.choices.size(), width->choices.GetSize());
    for (size_t i = 0; i < column.choices.size(); ++i)
        EXPECT_EQ(column.choices[i].first, width->choices.GetAt(i));
}

TEST_F(WorkbookLayoutTest, ResetEmptiesTheViewButKeepsWhatTheCommandSet) {
    // A fresh view is checked first, because the three settings that Reset keeps need known
    // defaults: booleans as numbers, the standard key formula and no worksheet name.
    Database view;
    EXPECT_TRUE(view.booleansAsNumbers);
    EXPECT_EQ(view.keyFormula, kLayoutKeyFormula);
    EXPECT_EQ(view.worksheetName, "");

    // Each member is moved off its reset value before Reset runs, so one that is not cleared shows
    // up below. The layer serves merely as a handle that is not null.
    view.columns[0].formula = "='Valves'.'Flow'";
    view.objectRows.emplace_back();
    view.criterion = "=DATABASE(ALL)";
    view.summarizeColumns[1] = 3;
    view.sortColumns[2] = 4;
    view.worksheet = app.Doc().CreateLayer("Plans");
    view.databaseRow = 2;
    view.keyColumn = 1;
    view.titleRowAbove = true;
    view.worksheetName = "Pipes";
    view.booleansAsNumbers = false;
    view.keyFormula = "=other";
    view.Reset();

    EXPECT_THAT(view.columns, ::testing::IsEmpty());
    EXPECT_THAT(view.objectRows, ::testing::IsEmpty());
    EXPECT_EQ(view.criterion, "");
    EXPECT_THAT(view.summarizeColumns, ::testing::Each(-1));
    EXPECT_THAT(view.sortColumns, ::testing::Each(-1));
    EXPECT_EQ(view.worksheet, nullptr);
    EXPECT_EQ(view.databaseRow, -1);
    EXPECT_EQ(view.keyColumn, -1);
    EXPECT_FALSE(view.titleRowAbove);
    // These three are the command's settings, not results of reading a worksheet, so they have to
    // survive when one view is reused for the next worksheet.
    EXPECT_EQ(view.worksheetName, "Pipes");
    EXPECT_FALSE(view.booleansAsNumbers);
    EXPECT_EQ(view.keyFormula, "=other");
}

TEST_F(WorkbookLayoutTest, AMissingKeyColumnTellsTheUserTheFormula) {
    Database view;
    // Column indices start at 0, so 0 is a valid key column and only the reset value -1 stands for
    // a missing one. A test for zero or less would reject the first column.
    view.keyColumn = 0;
    EXPECT_TRUE(view.CheckKeyColumn());
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());

    view.keyColumn = -1;
    EXPECT_FALSE(view.CheckKeyColumn());
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Inform);
    EXPECT_EQ(app.Alerts()[0].text, "Missing Reference Index");
    EXPECT_EQ(app.Alerts()[0].advice, TXString("The following formula is required for export in a database "
                                               "column:\n") +
                                          kLayoutKeyFormula);
}

// Other modules' object-update supports, loaded in this order: one answering for "Flow" and "Broken" with
// the factor 0, one answering for them with an infinite factor, one answering for "Flow" with the factor
// 1000, and one answering for "Flow" with 10.
struct LayoutZeroFactor {
    static constexpr VWIID iid = MakeVWIID("5B1C0001-0000-4000-8000-000000000001");
    static constexpr double factor = 0;
    static constexpr bool answersBroken = true;
};
struct LayoutInfiniteFactor {
    static constexpr VWIID iid = MakeVWIID("5B1C0001-0000-4000-8000-000000000002");
    // Multiplying by infinity would export infinity, and dividing by it would turn every finite
    // value into 0, so this factor has to be passed over in both directions.
    static constexpr double factor = std::numeric_limits<double>::infinity();
    static constexpr bool answersBroken = true;
};
struct LayoutThousandFactor {
    static constexpr VWIID iid = MakeVWIID("5B1C0001-0000-4000-8000-000000000003");
    static constexpr double factor = 1000;
    static constexpr bool answersBroken = false;
};
struct LayoutTenFactor {
    static constexpr VWIID iid = MakeVWIID("5B1C0001-0000-4000-8000-000000000004");
    static constexpr double factor = 10;
    static constexpr bool answersBroken = false;
};

// Global because the modules create the support objects, leaving the test no instance to ask.
int gLayoutSupportsInitialised = 0;

// One template yields four supports that differ only in what Kind supplies: interface identifier,
// factor and whether "Broken" is answered. The separate identifiers let a test withhold a single
// support while the others stay available.
template <class Kind>
class LayoutUnitsSupport : public VCOMImmediateImpl<VazavaZerev::Extension::IObjUpdateSupport> {
public:
    explicit LayoutUnitsSupport(CallBackBlock*) {}
    static const VWIID& _GetIID() { return Kind::iid; }

    // Counts the calls with a context that subscribes nothing.
    void Init(VazavaZerev::Extension::IObjUpdateSupportContext* context) override {
        if (context && context->GetObjectTypeID(nullptr) == -1 && context->GetNotificationCode() == 0)
            ++gLayoutSupportsInitialised;
    }
    bool WSCustomUnitsTranslate(double& value, MCObjectHandle format, const TXString& field) override {
        if (!format || !(field == "Flow" || (Kind::answersBroken && field == "Broken")))
            return false;
        // The support overwrites the value with its factor and does not convert it. It returns
        // true even for 0 or infinity, so judging the factor and doing the arithmetic falls to
        // TranslateUnit.
        value = Kind::factor;
        return true;
    }
};

class WorkbookUnitsTest : public WorkbookLayoutTest {
protected:
    void SetUp() override {
        WorkbookLayoutTest::SetUp();
        // Load order is the order of asking. The two unusable factors come first so that they must
        // be skipped, and 1000 comes before 10 so that taking the last answer would show.
        Load<LayoutZeroFactor>("LayoutZero");
        Load<LayoutInfiniteFactor>("LayoutInfinite");
        Load<LayoutThousandFactor>("LayoutThousand");
        Load<LayoutTenFactor>("LayoutTen");
        // Cleared after loading, so that only calls made by the test itself are counted.
        gLayoutSupportsInitialised = 0;
        AddValvesFormat();
    }

    template <class Kind> void Load(const char* name) {
        // Each Kind instantiates its own module entry function, which keeps the four linked
        // modules apart although they share the version and deinit functions.
        app.Register(app.LoadLinked(
            name, &SingleExtensionModuleMain<LayoutUnitsSupport<Kind>, GROUPID_ObjUpdateSupport>,
            &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
    }
};

TEST_F(WorkbookUnitsTest, TheFirstSupportWithAUsableFactorConvertsTheValue) {
    struct UnitCase {
        double value;
        const char* record;
        const char* field;
        bool toInternal;
        double expected;
    };
    // Export multiplies by the factor and import divides by it: 2.5 * 1000 = 2500 out, and 2500 /
    // 1000 = 2.5 in. Where there is no usable answer, the value comes back unchanged.
    const UnitCase cases[] = {
        {2.5, "Valves", "Flow", false, 2500},   {2500, "Valves", "Flow", true, 2.5},
        {2.5, "Valves", "", false, 2.5},        {2.5, "", "Flow", false, 2.5},
        {2.5, "Pumps", "Flow", true, 2.5},      // no such record format
        {2.5, "Valves", "Kind", false, 2.5},    // no support answers
        {2.5, "Valves", "Broken", false, 2.5},  // factors of 0 and infinity are no answer
        {2500, "Valves", "Broken", true, 2500}, // and put no infinity into a record
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.record << "." << c.field << (c.toInternal ? " in" : " out"));
        TXString record = c.record;
        TXString field = c.field;
        EXPECT_EQ(cWorksheetManager::TranslateUnit(c.value, record, field, c.toInternal), c.expected);
    }
}

TEST_F(WorkbookUnitsTest, EverySupportAskedIsInitialisedAndASupportWithheldIsSkipped) {
    TXString record = "Valves";
    TXString field = "Flow";
    EXPECT_EQ(cWorksheetManager::TranslateUnit(3, record, field, false), 3000);
    // Zero, infinite and thousand are each initialised once; the search stops at the thousand, so
    // the fourth support is never reached.
    EXPECT_EQ(gLayoutSupportsInitialised, 3) << "the supports before and the one that answered";

    app.WithholdInterface(LayoutThousandFactor::iid);
    // Without the thousand support the search goes on to the one with factor 10, hence 3 * 10 =
    // 30.
    EXPECT_EQ(cWorksheetManager::TranslateUnit(3, record, field, false), 30);
}

} // namespace
