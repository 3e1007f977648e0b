// The organisation dialog's report worksheet: the name asked, the cells written for a symbol or an object
// type, the columns a worksheet holds, the worksheet recorded in the dialog's undo event and shown, and the
// host listing the chosen objects with it.

#include "organisation/AOE_Report.h"
#include "frame/UndoSupport.h"
#include "host/FieldStyles.h"
#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"
#include "support/WorksheetNames.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zeruzid::fField;
using Zeruzid::fFieldList;
using Zeruzid::fRecord;

// The host's text entry's edit field and its label.
constexpr TControlID kAoeReportNameField = 3;
constexpr TControlID kAoeReportNameLabel = 4;

using AoeReportCells = std::map<std::pair<int16_t, int16_t>, TXString>;

// Runs CreateReportWorksheet on the test host and reads back the worksheet it leaves in the
// document. The name dialog opens inside that call, so a test that expects a worksheet queues the
// user's answer first, then opens the undo event it passes in. Records and fields are parallel
// lists: fields[i] belongs to records[i], and a test that replaces one has to keep the other in
// step.
class AoeReportTest : public HostFixture {
protected:
    // The localized name differs from the name on purpose ("Shown Tag" against "Tag"), so a header
    // or formula built from the wrong one fails the comparison.
    static fField Field(const char* name, bool visible) {
        fField field;
        field.name = name;
        field.localizedName = TXString("Shown ") + name;
        field.visible = visible;
        return field;
    }

    // The user answers the name dialog, after checking what it shows.
    void AnswerName(std::function<void(DialogUser&)> answer) {
        // This only queues the responder; its checks run later, when the dialog opens. The answer
        // is therefore captured by copy.
        app.Dialogs().Respond([answer](DialogUser& user) {
            EXPECT_EQ(user.Title(), "Title");
            EXPECT_EQ(user.Control(kAoeReportNameLabel)->label, "SheetName");
            EXPECT_EQ(user.Value(kAoeReportNameField), "MyNewReport");
            EXPECT_EQ(user.Control(kDefaultButtonID)->label, "Ok");
            answer(user);
        });
    }
    void TypeName(const char* name) {
        // Only the pointer is captured, so the text must outlive this call until the dialog has
        // been answered.
        AnswerName([name](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(kAoeReportNameField, name));
            EXPECT_TRUE(user.OK());
        });
    }

    // The report made in an undo event of the dialog's kind, kept; the worksheet of that name.
    HostObject* Report(const char* name, const TXString& symbolName, const TXString& objectTypeName,
                       int16_t columnCount) {
        TypeName(name);
        {
            // The block ends the undo object's life before the worksheet is looked up, so a caller
            // can go on to undo the finished event.
            CUndoSupport undo(kUndoMethod, "Organisation - objects");
            Zeruzid::CreateReportWorksheet(symbolName, objectTypeName, records, fields, columnCount, undo);
        }
        // A responder left waiting would mean that no dialog opened, and it could answer a later
        // one instead.
        EXPECT_EQ(app.Dialogs().WaitingResponders(), 0u) << "the name was asked";
        // The lookup uses the typed name, so it finds the new worksheet only if that name was
        // free; callers check for null first.
        return app.Doc().Find(name);
    }

    // "Asset data" (a blank in its name) with Tag and Note visible and Serviced not, then "Pipe" with Width
    // visible.
    std::vector<fRecord> records{{"Asset data", "Asset data", 3}, {"Pipe", "Pipe", 1}};
    std::vector<fFieldList> fields{
        {Field("Tag", true), Field("Serviced", false), Field("Note", true)},
        {Field("Width", true)},
    };
};

// The header and database rows of a report with the three fixed columns and these field columns.
AoeReportCells AoeReportExpected(const char* criterion,
                                 const std::vector<std::pair<const char*, const char*>>& fieldColumns) {
    // Keys are {row, column}. Row 1 holds the headers and row 2 the database formulas, with the
    // criterion in column 0 of row 2.
    AoeReportCells cells{
        {{2, 0}, criterion}, {{1, 1}, "#"},     {{2, 1}, "=Count"}, {{1, 2}, "Layer"},
        {{2, 2}, "=Layer"},  {{1, 3}, "Class"}, {{2, 3}, "=Class"},
    };
    // Field columns follow the three fixed ones: with Tag, Note and Width, Tag fills {1, 4} and
    // {2, 4}, and Width ends at column 6.
    int16_t column = 4;
    for (const auto& [header, formula] : fieldColumns) {
        cells[{1, column}] = header;
        cells[{2, column}] = formula;
        ++column;
    }
    return cells;
}

// One of symbolName and objectTypeName is filled in each case and the other left empty, which
// decides whether the criterion tests S or R.
struct AoeReportChoiceCase {
    const char* what;
    const char* symbolName;
    const char* objectTypeName;
    const char* criterion;
};

TEST_F(AoeReportTest, CellsChooseTheSymbolOrTheTypeAndListTheVisibleFields) {
    const AoeReportChoiceCase cases[] = {
        {"a symbol", "Valve 2", "", "=DATABASE(INOBJECT & (S = 'Valve 2'))"},
        {"a type", "", "QV_DuctComponent", "=DATABASE(INOBJECT & (R IN ['QV_DuctComponent']))"},
    };
    for (const AoeReportChoiceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's label doubles as the worksheet's name, so the two runs do not collide. The 6
        // is three fixed columns plus Tag, Note and Width.
        const HostObject* sheet = Report(c.what, c.symbolName, c.objectTypeName, 6);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->worksheet.rows, 2);
        EXPECT_EQ(sheet->worksheet.columns, 6);
        // Comparing the whole map also catches cells that should not be there. Serviced is hidden
        // and leaves no gap: Note takes column 5, right after Tag.
        EXPECT_EQ(sheet->worksheet.cells, AoeReportExpected(c.criterion, {{"Tag", "='Asset data'.'Tag'"},
                                                                          {"Note", "='Asset data'.'Note'"},
                                                                          {"Width", "='Pipe'.'Width'"}}))
            << "field names, not localized ones; the blank of the record's name kept in the quotes";
    }
}

TEST_F(AoeReportTest, WithoutAVisibleFieldTheReportHasItsThreeColumns) {
    for (fFieldList& list : fields)
        for (fField& field : list)
            field.visible = false;
    const HostObject* sheet = Report("Plain", "", "QV_Pump", 3);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->worksheet.columns, 3);
    EXPECT_EQ(sheet->worksheet.cells, AoeReportExpected("=DATABASE(INOBJECT & (R IN ['QV_Pump']))", {}));
}

TEST_F(AoeReportTest, FieldsBeyondTheLastColumnAWorksheetHoldsGetNone) {
    // 300 visible fields and the three fixed columns ask for 303 columns, more than a worksheet
    // holds.
    records = {{"Wide", "Wide", 300}};
    fields = {{}};
    for (int k = 1; k <= 300; ++k)
        fields[0].push_back(Field(("F" + std::to_string(k)).c_str(), true));
    const HostObject* sheet = Report("Wide report", "", "QV_Pump", 303);
    ASSERT_NE(sheet, nullptr) << "made with the columns a worksheet holds";
    EXPECT_EQ(sheet->worksheet.columns, kMaxWorksheetColumns);
    // Column 256 is the last one, and three columns come before the first field, so it shows field
    // 256 - 3 = 253.
    EXPECT_EQ(sheet->worksheet.Formula({1, 256}), "F253");
    EXPECT_EQ(sheet->worksheet.Formula({2, 256}), "='Wide'.'F253'");
    // A header and a formula for each of 256 columns, plus the one criterion cell, make 513.
    EXPECT_EQ(sheet->worksheet.cells.size(), 2u * 256 + 1) << "every column written, none beyond";
}

TEST_F(AoeReportTest, AColumnCountBelowTheColumnsWrittenIsWidened) {
    // The count passed in is 0, yet the three fixed and three visible field columns need 6; the
    // last field's formula must still be there.
    const HostObject* sheet = Report("Narrow", "", "QV_Pump", 0);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->worksheet.columns, 6);
    EXPECT_EQ(sheet->worksheet.Formula({2, 6}), "='Pipe'.'Width'");
}

// The answer plays the name dialog, and the name is the one the resulting worksheet must bear,
// which may differ from what was typed.
struct AoeReportNameCase {
    const char* what;
    std::function<void(DialogUser&)> answer;
    const char* name;
};

TEST_F(AoeReportTest, ACancelledOrEmptyNameMakesTheDefaultNameAndATakenOneIsNumbered) {
    // A layer holds the name here, which shows that a worksheet's name must be free among other
    // kinds of objects too, not just among worksheets.
    app.Doc().CreateLayer("Taken");
    // The order matters: the cases share one document, so each default name meets those made
    // before it, giving MyNewReport, then -1, then -2. Text typed before cancelling is dropped.
    const AoeReportNameCase cases[] = {
        {"cancelled", [](DialogUser& user) { EXPECT_TRUE(user.Cancel()); }, "MyNewReport"},
        {"cancelled after typing",
         [](DialogUser& user) {
             EXPECT_TRUE(user.SetValue(kAoeReportNameField, "Typed"));
             EXPECT_TRUE(user.Cancel());
         },
         "MyNewReport-1"},
        {"confirmed empty",
         [](DialogUser& user) {
             EXPECT_TRUE(user.SetValue(kAoeReportNameField, ""));
             EXPECT_TRUE(user.OK());
         },
         "MyNewReport-2"},
        {"a name another object bears",
         [](DialogUser& user) {
             EXPECT_TRUE(user.SetValue(kAoeReportNameField, "Taken"));
             EXPECT_TRUE(user.OK());
         },
         "Taken-1"},
    };
    for (const AoeReportNameCase& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerName(c.answer);
        CUndoSupport undo(kUndoMethod, "Organisation - objects");
        Zeruzid::CreateReportWorksheet("", "QV_Pump", records, fields, 6, undo);
        EXPECT_EQ(WorksheetNames(app.Doc()).back(), c.name);
    }
    EXPECT_EQ(WorksheetNames(app.Doc()).size(), 4u) << "a worksheet each time";
}

TEST_F(AoeReportTest, TheWorksheetIsRecordedInTheDialogsEventAndShown) {
    const HostObject* sheet = Report("Kept", "", "QV_Pump", 6);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->worksheet.shown);
    // The name returned is that of the event opened by the caller, so the worksheet was recorded
    // there and not in an event of its own.
    EXPECT_EQ(app.Doc().UndoLastEvent(), TXString("Organisation - objects"));
    EXPECT_THAT(WorksheetNames(app.Doc()), IsEmpty()) << "undone with the event";

    TypeName("Cancelled");
    {
        CUndoSupport undo(kUndoMethod, "Organisation - objects");
        Zeruzid::CreateReportWorksheet("Valve", "", records, fields, 6, undo);
        // The worksheet exists while the event is still open; it goes only once the undo object,
        // set to false, leaves the block.
        EXPECT_THAT(WorksheetNames(app.Doc()), ElementsAre("Cancelled"));
        undo.SetState(false);
    }
    EXPECT_THAT(WorksheetNames(app.Doc()), IsEmpty()) << "the dialog cancelled removes it";
}

TEST_F(AoeReportTest, WithoutASymbolOrATypeNoReportIsMade) {
    // No answer is queued, because the call must return before it opens the name dialog.
    CUndoSupport undo(kUndoMethod, "Organisation - objects");
    Zeruzid::CreateReportWorksheet("", "", records, fields, 6, undo);
    EXPECT_THAT(WorksheetNames(app.Doc()), IsEmpty());
    EXPECT_THAT(app.Dialogs().Shown(), IsEmpty()) << "no name asked";
}

// The host works the report out: the instances of the symbol or the objects of the type, inside groups
// too, with their count, layer, class and fields; a name with a quote spoils its own cell only.
TEST_F(AoeReportTest, TheHostListsTheChosenObjectsWithTheirLayerClassAndFields) {
    Standin::Document& doc = app.Doc();
    doc.DefineParametricType({"QV_Probe", "Probe", {}});
    HostObject* format = doc.CreateRecordFormat("Asset data");
    doc.AddField(format, {"Tag", FieldStyle::kText, "", {}, {}, {}});
    HostObject* quoted = doc.CreateRecordFormat("Bob's");
    doc.AddField(quoted, {"Tag", FieldStyle::kText, "", {}, {}, {}});
    HostObject* valve = doc.CreateSymbolDefinition("Valve");
    const InternalIndex pipes = *doc.Classes().Add("Pipes");
    HostObject* upper = doc.CreateLayer("Upper");
    // Attaches both records to the object and writes the same tag into each. Index 0 is Tag, the
    // only field of either format.
    const auto tagged = [&](HostObject* object, const char* tag) {
        for (HostObject* recordFormat : {format, quoted}) {
            HostObject* record = doc.AttachRecord(object, recordFormat);
            EXPECT_TRUE(Standin::Document::SetFieldValue(record, 0, tag));
        }
    };
    tagged(doc.CreateParametric("QV_Probe"), "P-1");
    // This probe sits in a group on the layer Upper, so it is listed only if the search goes into
    // groups.
    HostObject* probe = doc.CreateParametric("QV_Probe", doc.CreateObject(ObjectKinds::Group, upper));
    doc.SetObjectClass(probe, pipes);
    tagged(probe, "P-2");
    tagged(doc.CreateSymbolInstance(valve), "V-1");
    // The second valve lies inside a probe that gets no tag itself. That probe is still a QV_Probe
    // and appears as the third row of the probes' report, with an empty Tag cell.
    tagged(doc.CreateSymbolInstance(valve, doc.CreateParametric("QV_Probe", upper)), "V-2");

    // The apostrophe in "Bob's" ends the quoted record name early in the formula, so column 5
    // shows #ERROR while columns 1 to 4 still give values.
    records = {{"Asset data", "Asset data", 1}, {"Bob's", "Bob's", 1}};
    fields = {{Field("Tag", true)}, {Field("Tag", true)}};
    // Recalculates first, since the subrows come from evaluating database row 2. Subrows count
    // from 1, and each becomes one line with its cells joined by "|".
    const auto listed = [&](HostObject* sheet) {
        std::vector<std::string> lines;
        EXPECT_TRUE(app.SDK().RecalculateWorksheet(sheet));
        for (int32_t subrow = 1; subrow <= app.SDK().GetWorksheetSubrowCount(sheet, 2); ++subrow) {
            std::string line;
            for (int16_t column = 1; column <= sheet->worksheet.columns; ++column) {
                WorksheetCellValue value;
                EXPECT_TRUE(app.SDK().GetWorksheetSubrowCellValue(sheet, {2, column}, subrow, value));
                line += (column > 1 ? "|" : "") + value.text.GetStdString();
            }
            lines.push_back(line);
        }
        return lines;
    };
    EXPECT_THAT(
        listed(Report("Probes", "", "QV_Probe", 5)),
        ElementsAre("1|Design Layer-1|None|P-1|#ERROR", "1|Upper|Pipes|P-2|#ERROR", "1|Upper|None||#ERROR"));
    // V-2 is found although its container is a plug-in object and not a layer or group.
    EXPECT_THAT(listed(Report("Valves", "Valve", "", 5)),
                ElementsAre("1|Design Layer-1|None|V-1|#ERROR", "1|Upper|None|V-2|#ERROR"));
}

} // namespace
