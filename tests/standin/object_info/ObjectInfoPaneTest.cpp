// The Object-Info pane: the events a type's pane provider gets and their order, the rows it made read back,
// values moved both ways, edits stored after the change event, the walk through a selection, settings
// mode, and the host's own pane of a type without provider.

#include "frame/ExtensionRegistration.h"
#include "host/ProviderShapePane.h"
#include "host/VWExtensionParametric.h"
#include "support/HostFixture.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace VWFC::PluginSupport;
using namespace VazavaZerev::Extension;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Logs the calls a pane provider gets and the recalculations of its objects as texts in one shared
// list, so that tests can compare their order. One module registers two types with the same
// parameters, one with the logging provider and one without. Tests create objects, show them in
// the pane and edit rows by id, then look at the log, the rows, the stored parameters and the undo
// journal. As the list is shared, SetUp empties it, and tests clear it again before the step they
// examine.
std::vector<std::string> gEvents;

// Gives the name used in the log. For a null handle it gives a fixed word, so logging needs no
// check of its own.
std::string Name(MCObjectHandle object) {
    return object ? Standin::Document::Label(object) : "none";
}

// Row ids of the test pane.
enum : int32_t {
    // The ids run from 1 without a gap, in the order Init adds the rows. Refill and the expected
    // row count rely on this, and expected log texts hold the bare numbers, such as "out 7" for
    // kRemark.
    kWidth = 1, // the parameter's own row
    kShape,     // the parameter's own pop-up
    kRound,     // the parameter's own check box
    kDouble,    // moved by the provider: twice "Width"
    kRebuild,   // a button
    kLegs,      // a selector
    kRemark,    // "Note" labelled "Remark", shown while "RoundElbow" is on; "reject" is refused
    kArea,      // read-only
    kCode,      // disabled
    kWarning,   // a red static text
    kMissing,   // a parameter the type lacks
};

// Logs each call before acting on it. It moves just one row itself and leaves the others to the
// host, so both ways of storing a value can be seen.
class TestPaneProvider : public VCOMImpl<IProviderShapePane> {
public:
    void Init(CWidgetsEditProvider& rows) override {
        gEvents.push_back("init");
        // A row added by parameter name gets its kind and, unless a label is given, its label from
        // the parameter: "Width" becomes a text field labelled "Nominal width".
        rows.AddParamWidget(kWidth, "Width");
        rows.AddParamWidget(kShape, "Shape");
        rows.AddParamWidget(kRound, "RoundElbow");
        rows.AddWidget(kDouble, kWidgetEditReal, "Double width").SetIndent(1);
        rows.AddWidget(kRebuild, kWidgetButton, "Rebuild");
        rows.AddWidget(kLegs, kWidgetButtonSelector, "Legs");
        rows.AddParamWidget(kRemark, "Note", "Remark");
        rows.AddWidget(kArea, kWidgetEditText, "Area").SetReadOnly(true);
        rows.AddWidget(kCode, kWidgetEditText, "Code").SetEnabled(false);
        rows.AddWidget(kWarning, kWidgetStaticText, "Too wide").SetRedText(true);
        rows.AddParamWidget(kMissing, "NoSuchParameter");
        // The id is already in use, so no valid row may come back. If one did, the extra log line
        // would break the exact event lists.
        if (rows.AddWidget(kWidth, kWidgetDivider, "Twice").IsValid())
            gEvents.push_back("an id was taken twice");
    }
    void Activate(MCObjectHandle object, const SShapePaneSelectionContext& context) override {
        fObject = object;
        // The name is copied while the object is sure to exist, so that Deactivate can log it
        // without touching the handle.
        fName = Name(object);
        gEvents.push_back("activate " + fName + " multiple " + std::to_string(context.fMultipleSelection) +
                          " object " + std::to_string(context.fHasObject));
    }
    void Deactivate() override {
        gEvents.push_back("deactivate " + fName); // the object may be gone
        fObject = nullptr;
    }
    void Update(IWidgetsProvider* widgets) override {
        gEvents.push_back("update");
        const MCObjectHandle record = Record();
        const int16_t round = Standin::Document::FieldIndex(record, "RoundElbow");
        // Set anew on each Update, so the row follows the parameter after an edit too. A missing
        // or empty field counts as off and hides the row.
        widgets->GetWidgetByID(kRemark)->fVisible =
            Standin::Document::FieldValue(record, round).value_or("").EqualNoCase("TRUE");
    }
    bool OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset, bool& accepted) override {
        // Width is read from the record at this moment. The text therefore shows whether the new
        // value had already been stored when the change was announced.
        gEvents.push_back("change " + std::to_string(change.fWidgetID) + " to " +
                          change.fValue->GetText(change.fItem).GetStdString() + " while Width is " +
                          Value("Width") + " forward " + std::to_string(change.fForward) + " backward " +
                          std::to_string(change.fBackward) + " part " + std::to_string(change.fPartCode));
        if (change.fWidgetID == kLegs) {
            // Makes an answer the test can trace back to the part pressed: part 3 gives 30.
            // Clearing needsReset keeps the object from being recalculated.
            change.fAnswer = change.fPartCode * 10;
            needsReset = false;
        }
        // Only the acceptance is withdrawn; needsReset stays as the host set it. A rejected change
        // must still cause no recalculation.
        if (change.fWidgetID == kRemark && change.fValue->GetText(change.fItem) == "reject")
            accepted = false;
        return true;
    }
    bool TransferValue(SShapePaneWidgetTransferValue& request) override {
        gEvents.push_back((request.fObjectToWidget ? "in " : "out ") + std::to_string(request.fWidgetID));
        // False leaves the transfer to the host, which then moves the value of a row bound to a
        // parameter by itself. The call has been logged by now, so rows left to the host appear in
        // the log as well.
        if (request.fWidgetID != kDouble)
            return false;
        // The row has no parameter, so its value is derived from "Width": 50 goes in as 100, and a
        // typed 300 is halved and stored as 150.
        const int16_t width = Standin::Document::FieldIndex(request.fParamRecord, "Width");
        if (request.fObjectToWidget)
            request.fValue->SetReal(request.fItem, 2 * std::atof(Value("Width").c_str()));
        else
            Standin::Document::SetFieldValue(
                request.fParamRecord, width,
                TXString::ToStringReal(request.fValue->GetReal(request.fItem) / 2, 0));
        return true;
    }

protected:
    void OnRefCountZero() override { delete this; }

private:
    // A plug-in object keeps its parameters in a record of its own. In settings mode the object
    // shown is the default record already, so it is returned as it is, and null stays null.
    MCObjectHandle Record() const {
        return fObject && fObject->kind == ObjectKinds::Parametric
                   ? Standin::Document::ParametricRecord(fObject)
                   : fObject;
    }
    // A field that is not there reads as an empty text, which the doubled width takes as 0.
    std::string Value(const char* name) const {
        const MCObjectHandle record = Record();
        return Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, name))
            .value_or("")
            .GetStdString();
    }

    // The handle is only borrowed and is used between Activate and Deactivate.
    MCObjectHandle fObject = nullptr;
    std::string fName;
};

const SParametricDef kPaneTypeDef{{"Global", "choice_Round"}, {kParametricObjectType_Point}};

// The place in this list, counted from 1, is the parameter index that rows report, so the order
// matters. The 128 of "Shape" ties it to the choices with the same number, and the empty entry
// ends the list.
const SParametricParamDef kPaneTypeParams[] = {
    {"Width", {"Global", "param_NominalWidth"}, "50", "50", 7, 0},
    {"Shape", {"Global", "param_Rectangular"}, "1", "1", 8, 128},
    {"RoundElbow", {"Global", "choice_Round"}, "FALSE", "FALSE", 2, 0},
    {"Note", {"Global", "choice_None"}, "", "", 4, 0},
    {"__Version", {"Global", "choice_None"}, "2023.04.01", "2023.04.01", 14, 0},
    {},
};

// Each entry holds the key stored in the field and the title shown for it: the default "1" of
// "Shape" is shown as "Rectangular". The empty entry ends the list.
const SParametricParamChcsDef kPaneTypeChoices[] = {
    {128, "0", {"Global", "choice_Round"}},
    {128, "1", {"Global", "param_Rectangular"}},
    {128, "2", {"Global", "choice_Oval"}},
    {},
};

// Draws nothing and only logs, so a recalculation can be placed among the provider's events.
class TestPaneSink : public VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;
    EventResult Recalculate() override {
        gEvents.push_back("recalculate " + Name(GetParametricHandle()));
        return kParametricEventResult_Done;
    }
};

// The same parameters twice: a type with a pane provider and one with the host's own pane.
template <bool withPane> class TestPaneType : public VWExtensionParametric {
public:
    explicit TestPaneType(CallBackBlock* block)
        : VWExtensionParametric(block, kPaneTypeDef, kPaneTypeParams, kPaneTypeChoices) {}
    // Each instance of the template has its own static id, so the two types stay apart when the
    // module is asked for one of them.
    static const VWIID& _GetIID() {
        static const VWIID iid = MakeVWIID(withPane ? "0B1EC7A1-5E7A-4C1B-9D2E-3F4A5B6C7D8E"
                                                    : "0B1EC7A2-5E7A-4C1B-9D2E-3F4A5B6C7D8E");
        return iid;
    }
    TXString GetUniversalName() override { return withPane ? "QV_TestPane" : "QV_TestPlain"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new TestPaneSink(parent);
    }
    // The type without a provider offers no sink at all, which is what makes the pane fall back on
    // the host's own rows.
    void DefineSinks() override {
        if constexpr (withPane)
            OfferSink<TestPaneProvider>(IID_ProviderShapePane);
    }
};

// Passes the same call to the entries of both types, with one reply shared between them.
VCOMError PaneModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                         CallBackBlock* block) {
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<TestPaneType<true>>(GROUPID_ExtensionParametric, action, moduleInfo,
                                                              iid, inOut, block, reply);
    Zeruzid::Registration::ExtensionEntry<TestPaneType<false>>(GROUPID_ExtensionParametric, action,
                                                               moduleInfo, iid, inOut, block, reply);
    return reply;
}
int32_t PaneModuleVersion() {
    return 1;
}
void PaneModuleDeinit() {}

class ObjectInfoPaneTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        gEvents.clear();
        app.Register(app.LoadLinked("PaneTests", &PaneModuleMain, &PaneModuleVersion, &PaneModuleDeinit));
    }

    // The name given here is the one the log shows, so objects created in the same test need
    // different names.
    MCObjectHandle Create(const char* name, const char* type = "QV_TestPane") {
        MCObjectHandle object = sdk.CreateCustomObject(type, {}, 0);
        sdk.SetObjectName(object, name);
        return object;
    }
    // The fallback text differs from an empty one, so a parameter that is missing is not mistaken
    // for a blank value.
    std::string Parameter(MCObjectHandle object, const char* name) {
        const MCObjectHandle record = sdk.GetParametricRecord(object);
        return Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, name))
            .value_or("<none>")
            .GetStdString();
    }
    std::string Shown(int32_t id) { return pane.Row(id)->Shown().GetStdString(); }
    // Shows the object and forgets the events of showing it.
    void ShowQuietly(MCObjectHandle object) {
        ASSERT_TRUE(pane.Show(object));
        gEvents.clear();
    }
    // Lists the log texts of the transfers for the ids from the first to the last, both included.
    static std::vector<std::string> Transfers(const char* direction, int32_t from, int32_t to) {
        std::vector<std::string> transfers;
        for (int32_t id = from; id <= to; ++id)
            transfers.push_back(direction + std::to_string(id));
        return transfers;
    }
    // The events of filling the pane once: Update comes first, as it may change which rows are
    // visible, then one transfer into each row. Hidden rows, buttons and the row without a
    // parameter are asked for as well.
    static std::vector<std::string> Refill() {
        std::vector<std::string> events{"update"};
        for (const std::string& transfer : Transfers("in ", kWidth, kMissing))
            events.push_back(transfer);
        return events;
    }

    // Shortcuts into the application that the base class holds; both refer to its parts and own
    // nothing.
    Standin::HostSDK& sdk = app.SDK();
    Standin::ObjectInfoPane& pane = app.ObjectInfo();
};

TEST_F(ObjectInfoPaneTest, ThePaneIsInitialisedOnceAndEachObjectIsActivatedUpdatedAndFilled) {
    MCObjectHandle a = Create("A");
    MCObjectHandle b = Create("B");
    gEvents.clear();

    ASSERT_TRUE(pane.Show(a));
    // Init comes before the first activation, because the rows must exist before they can be
    // updated and filled.
    std::vector<std::string> expected{"init", "activate A multiple 0 object 1"};
    for (const std::string& event : Refill())
        expected.push_back(event);
    EXPECT_THAT(gEvents, ElementsAreArray(expected));

    gEvents.clear();
    ASSERT_TRUE(pane.Show(b));
    // The former object is let go before the next is activated, and the rows are then filled for
    // the new one.
    expected = {"deactivate A", "activate B multiple 0 object 1"};
    for (const std::string& event : Refill())
        expected.push_back(event);
    EXPECT_THAT(gEvents, ElementsAreArray(expected)) << "no second Init: the rows stay with the type";

    gEvents.clear();
    pane.Hide();
    EXPECT_THAT(gEvents, ElementsAre("deactivate B"));
    EXPECT_FALSE(pane.IsShown());
    EXPECT_THAT(pane.Rows(), IsEmpty());
}

TEST_F(ObjectInfoPaneTest, RowsReadBackWithWhatTheHostAndTheProviderSet) {
    MCObjectHandle a = Create("A");
    ASSERT_TRUE(pane.Show(a));
    const std::vector<const Standin::ObjectInfoRow*> rows = pane.Rows();
    // kMissing is the last id, 11, and so also the number of rows. Stopping here on a mismatch
    // keeps the loop over the expected table within its bounds.
    ASSERT_EQ(rows.size(), size_t(kMissing)) << "the row of a taken id is not made";

    struct Expected {
        int32_t id;
        EWidgetType type;
        const char* label;
        int32_t paramIndex;
        const char* shown;
        bool visible;
    };
    // A parameter index of 0 marks a row bound to none. "Remark" starts hidden because
    // "RoundElbow" is FALSE by default, and the doubled width is a plain real number, so it shows
    // 100 without a unit.
    const Expected expected[] = {
        {kWidth, kWidgetEditText, "Nominal width", 1, "50 mm", true},
        {kShape, kWidgetPopUp, "Rectangular", 2, "Rectangular", true},
        {kRound, kWidgetCheckBox, "Round", 3, "FALSE", true},
        {kDouble, kWidgetEditReal, "Double width", 0, "100", true},
        {kRebuild, kWidgetButton, "Rebuild", 0, "", true},
        {kLegs, kWidgetButtonSelector, "Legs", 0, "", true},
        {kRemark, kWidgetEditText, "Remark", 4, "", false},
        {kArea, kWidgetEditText, "Area", 0, "", true},
        {kCode, kWidgetEditText, "Code", 0, "", true},
        {kWarning, kWidgetStaticText, "Too wide", 0, "", true},
        // The host keeps a row without a parameter hidden: it has no value to show.
        {kMissing, kWidgetEditText, "NoSuchParameter", 0, "", false},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Expected& row = expected[i];
        SCOPED_TRACE(row.label);
        const SShapePaneWidget& record = rows[i]->Record();
        EXPECT_EQ(record.fWidgetID, row.id);
        EXPECT_EQ(record.fType, row.type);
        EXPECT_EQ(record.fLabel, row.label);
        EXPECT_EQ(record.fParamIndex, row.paramIndex);
        EXPECT_EQ(rows[i]->Shown(), row.shown);
        EXPECT_EQ(record.fVisible, row.visible);
        EXPECT_EQ(record.fData != nullptr, row.type == kWidgetPopUp) << "only pop-ups have choices";
    }
    EXPECT_THAT(pane.Row(kShape)->Choices(),
                ElementsAre(Standin::PaneChoice{"0", "Round"}, Standin::PaneChoice{"1", "Rectangular"},
                            Standin::PaneChoice{"2", "Oval"}));
    EXPECT_EQ(pane.Row(kDouble)->Record().fIndent, 1);
    EXPECT_TRUE(pane.Row(kArea)->Record().fReadOnly);
    EXPECT_FALSE(pane.Row(kCode)->Record().fEnabled);
    EXPECT_TRUE(pane.Row(kWarning)->Record().fRedText);
    // Labels are found whatever their letter case, and an unknown label gives null.
    EXPECT_EQ(pane.RowLabelled("DOUBLE WIDTH"), pane.Row(kDouble));
    EXPECT_EQ(pane.RowLabelled("nothing"), nullptr);
}

TEST_F(ObjectInfoPaneTest, AnEditReachesTheProviderBeforeTheValueIsStoredThenTheObjectIsReset) {
    MCObjectHandle a = Create("A");
    ShowQuietly(a);

    ASSERT_TRUE(pane.TypeText(kWidth, "80"));
    // The change is announced while Width is still 50; only then comes the transfer that stores
    // 80, then the recalculation, and last the refill. The provider can thus compare the old value
    // with the new one.
    std::vector<std::string> expected{"change 1 to 80 while Width is 50 forward 0 backward 0 part 0", "out 1",
                                      "recalculate A"};
    for (const std::string& event : Refill())
        expected.push_back(event);
    EXPECT_THAT(gEvents, ElementsAreArray(expected));
    EXPECT_EQ(Parameter(a, "Width"), "80") << "the host stores a bound row the provider left alone";
    EXPECT_EQ(Shown(kDouble), "160") << "the pane is filled again after the edit";
}

TEST_F(ObjectInfoPaneTest, ALengthRowShowsADimensionTextAndTakesOneTypedWithOrWithoutItsMark) {
    MCObjectHandle a = Create("A");
    ShowQuietly(a);
    // A text the parameter's field does not hold is refused with the reason; a blank one keeps the value.
    struct Typed {
        const char* text;
        bool taken;
        const char* stored;
        const char* reason = "";
    };
    // The cases run in order on one object, so a case that stores nothing still expects the 95.5
    // of the one before.
    const Typed typed[] = {
        {"80", true, "80"},
        {"90 mm", true, "90"},
        {" 95.5mm ", true, "95.5"},
        {"wide", false, "95.5", "\"wide\" is not a number"},
        {"mm", false, "95.5", "\"mm\" is not a number"},
        {"", false, "95.5"},
        {"  ", false, "95.5"},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text);
        // The answer follows the reason, not whether a value was taken: a blank text stores
        // nothing, yet it is not a refusal and gives true.
        EXPECT_EQ(pane.TypeText(kWidth, t.text), *t.reason == '\0');
        EXPECT_EQ(pane.RefusedBecause().GetStdString(), t.reason);
        EXPECT_EQ(Parameter(a, "Width"), t.stored) << (t.taken ? "stored as the plain number" : "refused");
        EXPECT_EQ(Shown(kWidth), std::string(t.stored) + " mm");
    }

    ASSERT_TRUE(sdk.SetProgramVariable(kProgramVariable_DimensionUnitMarks, TVariableBlock(false)));
    // The object is shown again so that the row's text is made with the changed setting.
    ASSERT_TRUE(pane.Show(a));
    EXPECT_EQ(Shown(kWidth), "95.5") << "without unit marks in dimension texts";
}

TEST_F(ObjectInfoPaneTest, ALengthTypedWithAnotherUnitsMarkIsConvertedOrRefusedWithTheReason) {
    MCObjectHandle a = Create("A");
    ShowQuietly(a);
    struct Typed {
        const char* text;
        const char* stored; // null: refused, the width stays
        const char* reason;
    };
    // Values are stored in mm: 2 in is 2 times 25.4, so 50.8, and 0.002 km is 2000. With km, 1e308
    // would have to be multiplied by 1e6, beyond the range of a double, while the same number
    // without a mark still fits.
    const Typed typed[] = {
        {"12 m", "12000", ""},
        {"1.5cm", "15", ""},
        {"2 in", "50.8", ""},
        {"1 ft", "304.8", ""},
        {"0.002 km", "2000", ""},
        {"5 kg", nullptr, "\"kg\" is no unit of length (mm, cm, m, km, in, \", ft, ')"},
        {"3 m\u00B2", nullptr, "\"m\u00B2\" is no unit of length (mm, cm, m, km, in, \", ft, ')"},
        {"1e308 km", nullptr, "\"1e308 km\" exceeds the largest length"},
        {"1e308", "1e+308", ""},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text);
        // Read anew for each case, since a refused text must leave whatever the previous case
        // stored.
        const std::string before = Parameter(a, "Width");
        gEvents.clear();
        EXPECT_EQ(pane.TypeText(kWidth, t.text), t.stored != nullptr);
        EXPECT_EQ(Parameter(a, "Width"), t.stored ? t.stored : before);
        EXPECT_EQ(pane.RefusedBecause().GetStdString(), t.reason);
        if (!t.stored) {
            EXPECT_THAT(gEvents, IsEmpty()) << "a refused measure never reaches the provider";
        }
    }
}

TEST_F(ObjectInfoPaneTest, EachEditIsOneUndoEventNamedAfterItsRow) {
    MCObjectHandle a = Create("A");
    ShowQuietly(a);
    const Standin::UndoJournal& journal = app.Doc().Journal();
    // The number of events so far is also the index of the first new one, which the checks below
    // use.
    const size_t before = journal.Events().size();

    ASSERT_TRUE(pane.TypeText(kWidth, "80"));
    ASSERT_TRUE(pane.Press(kRebuild));

    EXPECT_THAT(journal.OpenEvents(), IsEmpty());
    ASSERT_EQ(journal.Events().size(), before + 2);
    const Standin::UndoEvent& width = journal.Events()[before];
    // The event takes the label of the edited row as its name. The edit of a parameter is kept as
    // a pair of records, one from before the change and one from after it.
    EXPECT_EQ(width.name, pane.Row(kWidth)->Record().fLabel);
    std::vector<std::string> records;
    for (const Standin::UndoRecord& record : width.records)
        records.push_back(Standin::UndoRecordKindName(record.kind) + " " + record.objectName.GetStdString());
    EXPECT_THAT(records, ElementsAre("BeforeSwap A", "AfterSwap A"));
    EXPECT_EQ(journal.Events()[before + 1].name.GetStdString(), "Rebuild");
}

TEST_F(ObjectInfoPaneTest, ARowTheProviderMovesItselfIsStoredByTheProvider) {
    MCObjectHandle a = Create("A");
    ShowQuietly(a);
    // The row is bound to no parameter, so the provider stores the halved value itself. The refill
    // then shows both rows in agreement, 150 mm and 300.
    ASSERT_TRUE(pane.TypeText(kDouble, "300"));
    EXPECT_EQ(Parameter(a, "Width"), "150");
    EXPECT_EQ(Shown(kWidth), "150 mm");
    EXPECT_EQ(Shown(kDouble), "300");
}

TEST_F(ObjectInfoPaneTest, ChoosingTickingAndPressingStoreWhatTheUserDid) {
    MCObjectHandle a = Create("A");
    ShowQuietly(a);

    // The text is matched against the titles of the choices, but the key is what gets stored, here
    // "2" for "Oval".
    ASSERT_TRUE(pane.Choose(kShape, "oval")) << "a choice by its text, letter case ignored";
    EXPECT_EQ(Parameter(a, "Shape"), "2");
    EXPECT_EQ(Shown(kShape), "Oval");
    ASSERT_TRUE(pane.Choose(kShape, "0")) << "a choice by its key";
    EXPECT_EQ(Parameter(a, "Shape"), "0");

    ASSERT_TRUE(pane.Tick(kRound, true));
    EXPECT_EQ(Parameter(a, "RoundElbow"), "TRUE");
    EXPECT_TRUE(pane.Row(kRemark)->Record().fVisible) << "the provider's Update runs after the edit";

    gEvents.clear();
    ASSERT_TRUE(pane.Press(kLegs, 3));
    // A button has no text, which leaves two blanks in a row in the expected event. The part
    // number is handed to the provider, and its answer of 3 times 10 is read back from the pane.
    EXPECT_EQ(gEvents.front(), "change 6 to  while Width is 50 forward 0 backward 0 part 3");
    EXPECT_EQ(pane.LastAnswer(), 30);
    EXPECT_THAT(gEvents, ::testing::Not(::testing::Contains("recalculate A")))
        << "the provider cleared needs-reset";

    gEvents.clear();
    ASSERT_TRUE(pane.Press(kRebuild));
    EXPECT_THAT(gEvents, ::testing::Contains("recalculate A")) << "the host presets needs-reset";
}

TEST_F(ObjectInfoPaneTest, ARejectedChangeIsNotStoredAndTheRowShowsTheFormerValue) {
    MCObjectHandle a = Create("A");
    ASSERT_TRUE(pane.Show(a));
    // "Remark" is hidden while "RoundElbow" is off, and a hidden row takes no typing, so the box
    // is ticked first.
    ASSERT_TRUE(pane.Tick(kRound, true));
    ASSERT_TRUE(pane.TypeText(kRemark, "kept"));
    gEvents.clear();

    const size_t events = app.Doc().Journal().Events().size();
    // True here means that the row took the edit and passed it on, not that the value was stored.
    // The provider's rejection shows only in the unchanged value.
    ASSERT_TRUE(pane.TypeText(kRemark, "reject"));
    EXPECT_EQ(Parameter(a, "Note"), "kept");
    EXPECT_EQ(Shown(kRemark), "kept");
    EXPECT_THAT(gEvents, ::testing::Not(::testing::Contains("out 7")));
    EXPECT_THAT(gEvents, ::testing::Not(::testing::Contains("recalculate A")));
    EXPECT_EQ(app.Doc().Journal().Events().size(), events) << "a refused value takes no undo level";
}

TEST_F(ObjectInfoPaneTest, EditsThatDoNotSuitTheRowAreRefusedWithoutEvents) {
    MCObjectHandle a = Create("A");
    ShowQuietly(a);
    struct Refused {
        const char* what;
        std::function<bool()> edit;
    };
    // Each call meets a row whose state or kind does not suit it. The calls are kept as functions
    // so that they run inside the loop, under the trace naming the case. "Remark" is hidden here
    // because "RoundElbow" still has its default.
    const Refused refused[] = {
        {"a hidden row", [&] { return pane.TypeText(kRemark, "x"); }},
        {"a read-only row", [&] { return pane.TypeText(kArea, "x"); }},
        {"a disabled row", [&] { return pane.TypeText(kCode, "x"); }},
        {"a missing row", [&] { return pane.TypeText(99, "x"); }},
        {"typing into a check box", [&] { return pane.TypeText(kRound, "TRUE"); }},
        {"typing into a pop-up", [&] { return pane.TypeText(kShape, "1"); }},
        {"typing into a static text", [&] { return pane.TypeText(kWarning, "x"); }},
        {"ticking a text field", [&] { return pane.Tick(kWidth, true); }},
        {"choosing in a text field", [&] { return pane.Choose(kWidth, "1"); }},
        {"a value that is no choice", [&] { return pane.Choose(kShape, "Square"); }},
        {"pressing a text field", [&] { return pane.Press(kWidth); }},
    };
    for (const Refused& edit : refused) {
        SCOPED_TRACE(edit.what);
        EXPECT_FALSE(edit.edit());
    }
    EXPECT_THAT(gEvents, IsEmpty());
    // Neither the typing into the pop-up nor the unknown choice may have replaced the default key.
    EXPECT_EQ(Parameter(a, "Shape"), "1");

    pane.Hide();
    // Hiding the pane logs a deactivation, which must not be taken for an event of the refused
    // edit.
    gEvents.clear();
    EXPECT_FALSE(pane.TypeText(kWidth, "1")) << "nothing is shown";
    EXPECT_THAT(gEvents, IsEmpty());
}

TEST_F(ObjectInfoPaneTest, TheChangeTellsWhetherTheWalkGoesOnThroughTheSelection) {
    MCObjectHandle objects[] = {Create("A"), Create("B"), Create("C"), Create("D")};
    // The fourth object stays unselected on purpose, to see what the pane tells of an object
    // outside the selection.
    for (MCObjectHandle object : {objects[0], objects[1], objects[2]})
        sdk.SetSelected(object, true);
    struct Case {
        int shown;
        const char* activation;
        const char* change;
    };
    // Forward says that a selected object follows the one shown, backward that one precedes it. A
    // is first and C last of the selected ones. D is not selected but comes after all three, so
    // only backward is set.
    const Case cases[] = {
        {0, "activate A multiple 1 object 1", "forward 1 backward 0"},
        {1, "activate B multiple 1 object 1", "forward 1 backward 1"},
        {2, "activate C multiple 1 object 1", "forward 0 backward 1"},
        {3, "activate D multiple 1 object 1", "forward 0 backward 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activation);
        gEvents.clear();
        ASSERT_TRUE(pane.Show(objects[c.shown]));
        EXPECT_THAT(gEvents, ::testing::Contains(c.activation));
        gEvents.clear();
        ASSERT_TRUE(pane.TypeText(kWidth, "60"));
        // The announcement of the change is the first event of an edit, so the flags are looked
        // for there.
        EXPECT_THAT(gEvents.front(), ::testing::HasSubstr(c.change));
    }

    // With A alone left in the selection and shown, the activation must no longer speak of several
    // objects.
    sdk.SetSelected(objects[1], false);
    sdk.SetSelected(objects[2], false);
    gEvents.clear();
    ASSERT_TRUE(pane.Show(objects[0]));
    EXPECT_THAT(gEvents, ::testing::Contains("activate A multiple 0 object 1")) << "only the object shown";
}

TEST_F(ObjectInfoPaneTest, SettingsModeShowsAndChangesTheTypesDefaultRecord) {
    // In this mode the provider is handed the default record in place of an object, which is why
    // its Record function returns such a handle unchanged.
    ASSERT_TRUE(pane.ShowDefaults("QV_TestPane"));
    EXPECT_TRUE(pane.SettingsMode());
    EXPECT_EQ(pane.ShownObject(), sdk.GetParametricFormat("QV_TestPane"));
    EXPECT_THAT(gEvents, ::testing::Contains("activate QV_TestPane multiple 0 object 0"))
        << "the default record, and the context's second flag off";
    EXPECT_EQ(Shown(kWidth), "50 mm");

    gEvents.clear();
    ASSERT_TRUE(pane.TypeText(kWidth, "70"));
    // A record has nothing to recalculate, so the edit ends with the stored value.
    EXPECT_THAT(gEvents, ::testing::Not(::testing::Contains(::testing::HasSubstr("recalculate"))));
    // The object is created only after the edit, as it takes its values from the default record at
    // that time.
    EXPECT_EQ(Parameter(Create("A"), "Width"), "70") << "new objects take the changed default";

    // An unknown type is refused and also closes the pane that was showing the former type.
    EXPECT_FALSE(pane.ShowDefaults("QV_NoSuchType"));
    EXPECT_FALSE(pane.IsShown());
}

TEST_F(ObjectInfoPaneTest, ATypeWithoutProviderShowsItsParametersInTheHostsOwnPane) {
    MCObjectHandle a = Create("A", "QV_TestPlain");
    ASSERT_TRUE(pane.Show(a));
    // The host numbers its rows from 1 in the order of the parameters and labels them with the
    // parameters' titles; the pop-up shows the title of its choice and not the key.
    std::vector<std::string> rows;
    for (const Standin::ObjectInfoRow* row : pane.Rows())
        rows.push_back(std::to_string(row->Record().fWidgetID) + " " + row->Record().fLabel.GetStdString() +
                       ": " + row->Shown().GetStdString());
    EXPECT_THAT(rows, ElementsAre("1 Nominal width: 50 mm", "2 Rectangular: Rectangular", "3 Round: FALSE",
                                  "4 None: "))
        << "no row for the internal \"__Version\"";

    // Row 2 is "Shape". The recalculation is still logged because the event sink is shared by both
    // types; only the provider is absent.
    ASSERT_TRUE(pane.Choose(2, "Round"));
    EXPECT_EQ(Parameter(a, "Shape"), "0");
    EXPECT_THAT(gEvents, ::testing::Contains("recalculate A"));

    // A box shows ticked whatever spelling of true the field holds.
    const MCObjectHandle record = sdk.GetParametricRecord(a);
    // Writes the field directly, past the pane, so the object has to be shown again before the row
    // can reflect it.
    ASSERT_TRUE(sdk.SetFieldValue(record, Standin::Document::FieldIndex(record, "RoundElbow"), "True"));
    ASSERT_TRUE(pane.Show(a));
    EXPECT_EQ(pane.Row(3)->Shown(), "TRUE");
}

// A type's rows are made anew through the host's extended properties, over one of its objects or its
// default record; the rows added replace the type's rows for every object shown after.
TEST_F(ObjectInfoPaneTest, ATypesRowsMadeAnewReplaceItsRowsForItsPlugInObjectsAndDefaultRecord) {
    IVWUnknown* found = nullptr;
    ASSERT_EQ(app.QueryInterface(IID_ExtendedProps, &found), kVCOMError_NoError);
    auto* properties = dynamic_cast<IExtendedProps*>(found);
    ASSERT_NE(properties, nullptr);
    const MCObjectHandle a = Create("A");
    const MCObjectHandle b = Create("B");
    // The rows belong to the type and are first built when one of its objects is shown, so until
    // then there is nothing to make anew. A line has no such type, and null names no object.
    EXPECT_EQ(properties->RecreateWidgets(a), nullptr) << "no pane built yet";
    EXPECT_EQ(properties->RecreateWidgets(app.Doc().CreateObject(ObjectKinds::Line)), nullptr);
    EXPECT_EQ(properties->RecreateWidgets(nullptr), nullptr);

    ASSERT_TRUE(pane.Show(a));
    // The first round goes through an object, the second through the default record; either way it
    // is the type's rows that are replaced.
    for (const MCObjectHandle shown : {a, sdk.GetParametricFormat("QV_TestPane")}) {
        IWidgetsEditor* editor = properties->RecreateWidgets(shown);
        ASSERT_NE(editor, nullptr);
        CWidgetsEditProvider rows(*editor);
        // The new rows must include kRemark, as the provider's Update fetches that row by its id
        // and writes to it.
        rows.AddParamWidget(kRound, "RoundElbow");
        rows.AddParamWidget(kRemark, "Note", "Remark"); // which the provider's Update shows or hides
        rows.AddWidget(kCode, kWidgetEditText, "Code");
    }
    // Shows the other object, not the one used for the replacement, to prove that the rows are
    // kept for the type.
    ASSERT_TRUE(pane.Show(b));
    std::vector<int32_t> ids;
    for (const Standin::ObjectInfoRow* row : pane.Rows())
        ids.push_back(row->Record().fWidgetID);
    EXPECT_THAT(ids, ElementsAre(kRound, kRemark, kCode));
    EXPECT_EQ(Shown(kRound), "FALSE");
    // Gives back the reference obtained from the query. The cast pointer refers to the same object
    // and holds no reference of its own.
    found->Release();
}

TEST_F(ObjectInfoPaneTest, OnlyPlugInObjectsHaveAPaneAndADeletedObjectTakesNoEdits) {
    MCObjectHandle line = app.Doc().CreateObject(ObjectKinds::Line);
    EXPECT_FALSE(pane.Show(line));
    EXPECT_FALSE(pane.Show(nullptr));

    MCObjectHandle a = Create("A");
    ASSERT_TRUE(pane.Show(a));
    // The pane was still showing the object when it was deleted. The log is cleared afterwards, so
    // only events caused by the attempted edit would appear.
    sdk.DeleteObject(a);
    gEvents.clear();
    EXPECT_FALSE(pane.TypeText(kWidth, "1"));
    EXPECT_THAT(gEvents, IsEmpty());
}

} // namespace
