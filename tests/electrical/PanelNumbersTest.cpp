// Panel numbers, the circuit maximum, the panel record and the panel listings by family and by circuit.

#include "PanelFixture.h"
#include "support/LimitAlerts.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::VWObjects::VWPanelObj;

// Adds nothing to PanelFixture; the separate name only groups the tests of numbering, of the
// circuit maximum and of the listings.
class PanelNumbers : public PanelFixture {};

// The number is the largest one present plus 1, whatever the panel's type: branch panels 1 and 2
// give the data panel 3. An unnumbered panel holds -1 and does not raise the result, so 7 and -1
// give 8, and an empty drawing gives 1.
TEST_F(PanelNumbers, AnUnnumberedPanelTakesOneMoreThanTheLargestNumberOfAnyKind) {
    struct Case {
        const char* what;
        std::vector<const char*> others; // "PanelID" of the branch panels already placed
        int32_t expected;
    };
    const Case cases[] = {
        {"the first panel", {}, 1},
        {"after branch panels 1 and 2", {"1", "2"}, 3},
        {"after 7 and an unnumbered one", {"7", "-1"}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The largest number is taken over all panels of the drawing, so the panels of the case
        // before must go before this case places its own.
        for (const sPanel& placed : VWPanelObj::GetPanels(uint32_t(-1)))
            sdk.DeleteObject(placed.handle);
        for (const char* id : c.others)
            NewPanel(kBranchPanelType, "BP", {{"PanelID", id}});
        const MCObjectHandle data = NewPanel(kDataPanelType, "DP");
        // NewPanel leaves the parameter at -1. Building the wrapper and reading its data assigns
        // the number, so this line has to run before the parameter is checked below.
        EXPECT_EQ(VWPanelObj(data).GetData().panelId, c.expected);
        EXPECT_EQ(PanelId(data), c.expected) << "written into the panel";
    }
}

TEST_F(PanelNumbers, ANumberedPanelKeepsItsNumberAndARemovedOneIsNumberedAgain) {
    // Panel, unlike NewPanel, returns a panel that already has its number, so the order of these
    // two calls decides which panel is 1 and which is 2.
    const MCObjectHandle first = Panel(kBranchPanelType, "BP1");
    const MCObjectHandle second = Panel(kSwitchBoardType, "SB");
    EXPECT_EQ(PanelId(first), 1);
    EXPECT_EQ(PanelId(second), 2);
    EXPECT_EQ(VWPanelObj(first).GetData().panelId, 1) << "built again, the same number";

    VWPanelObj(first).RemovePanelID();
    EXPECT_EQ(PanelId(first), -1);
    // The freed 1 is not reused: the switchboard's 2 is now the largest number, so the next
    // reading assigns 2 + 1 = 3.
    EXPECT_EQ(VWPanelObj(first).GetData().panelId, 3);
}

TEST_F(PanelNumbers, AMovedOrEditedPanelKeepsItsNumberAndADuplicateTakesTheNext) {
    const MCObjectHandle branch = Panel(kBranchPanelType, "BP1");
    // Takes number 2, so that the duplicate below has to get 3. Without it, the copy's number
    // would show only that 1 was taken.
    Panel(kSwitchBoardType, "SB");
    InEvent([&] { sdk.MoveObject(branch, {500, 0, 0}); });
    EXPECT_EQ(PanelId(branch), 1) << "moved";
    InEvent([&] { Set(branch, {{"PanelName", "BP one"}}); });
    EXPECT_EQ(PanelId(branch), 1) << "edited";

    MCObjectHandle copy = nullptr;
    InEvent([&] { copy = sdk.DuplicateObject(branch); });
    ASSERT_NE(copy, nullptr);
    // The copy starts from a panel numbered 1. Two panels may not share a number, so the copy
    // gives way and the original keeps its own, which the next line checks.
    EXPECT_EQ(VWPanelObj(copy).GetData().panelId, 3);
    EXPECT_EQ(PanelId(branch), 1);
}

// Below 1 the maximum becomes 1 without a word; above the most a panel may be limited to, as a damaged or
// foreign drawing holds it, it is read as the most, written back and reported once.
TEST_F(PanelNumbers, AMaximumBelowOneBecomesOneAndAboveTheMostTheMostWrittenBack) {
    struct Case {
        const char* stored;
        // What the record returns, while the next field is the text the parameter holds
        // afterwards. They agree in every case, because a corrected value is stored and not just
        // returned.
        int32_t read;
        const char* written;
        const char* reported; // empty: nothing
    };
    // The pairs 0 and 1, and 1000 and 1001, sit on both sides of each limit. Ten billion does not
    // fit an int32_t, so it has to be limited before it is narrowed, and the alert still shows the
    // full value. The text 1e10 is read as the same number and reported in plain digits.
    const Case cases[] = {
        {"0", 1, "1", ""},
        {"-5", 1, "1", ""},
        {"1", 1, "1", ""},
        {"12", 12, "12", ""},
        {"1000", 1000, "1000", ""},
        {"1001", 1000, "1000", "Maximum number of circuits: 1001 found, taken as 1000 (from 1 to 1000)"},
        {"10000000000", 1000, "1000",
         "Maximum number of circuits: 10000000000 found, taken as 1000 (from 1 to 1000)"},
        {"1e10", 1000, "1000",
         "Maximum number of circuits: 10000000000 found, taken as 1000 (from 1 to 1000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        app.ClearAlerts();
        const MCObjectHandle panel = NewPanel(kBranchPanelType, "BP", {{"MaxCircuits", c.stored}});
        EXPECT_EQ(VWPanelObj(panel).GetData().maxCircuits, c.read);
        EXPECT_EQ(Param(panel, "MaxCircuits"), c.written);
        // The first reading has already stored the corrected value, so this one finds it in range.
        // The single alert expected below therefore covers both readings.
        EXPECT_EQ(VWPanelObj(panel).GetData().maxCircuits, c.read) << "read again as written";
        if (*c.reported == '\0')
            EXPECT_THAT(app.Alerts(), IsEmpty());
        else
            EXPECT_THAT(ReadingsReported(app), ElementsAre(c.reported)) << "reported once";
    }
}

TEST_F(PanelNumbers, TheRecordTellsThePanelAndItsKindByType) {
    // A number given in advance is kept: the record returns 5, although this is the only panel and
    // an unnumbered one would have got 1.
    const MCObjectHandle branch = NewPanel(
        kBranchPanelType, "BP1", {{"LimitCircuits", "TRUE"}, {"MaxCircuits", "24"}, {"PanelID", "5"}});
    const sPanel record = VWPanelObj(branch).GetData();
    EXPECT_EQ(record.handle, branch);
    EXPECT_EQ(record.name, "BP1");
    EXPECT_EQ(record.panelId, 5);
    EXPECT_TRUE(record.limitCircuits);
    EXPECT_EQ(record.maxCircuits, 24);
    EXPECT_EQ(record.kind, 12);
    EXPECT_THAT(record.fedPanels, IsEmpty());
    EXPECT_EQ(VWPanelObj(NewPanel(kSwitchBoardType, "SB")).GetData().kind, 13);
    EXPECT_EQ(VWPanelObj(NewPanel(kDataPanelType, "DP")).GetData().kind, 14);
    // The kind follows from the object's type: 12, 13 and 14 for the three panel types and 0 for
    // anything else, even when it is wrapped as a panel.
    EXPECT_EQ(VWPanelObj(Equipment()).GetData().kind, 0) << "no panel type";
}

TEST_F(PanelNumbers, ListingsByFamilyKeepPowerPanelsForPowerAndDataPanelsForTheOthers) {
    EXPECT_THAT(VWPanelObj::GetPanels(uint32_t(-1)), IsEmpty());
    EXPECT_EQ(VWPanelObj::GetPanel(1).panelId, -1);
    Panel(kDataPanelType, "DP");
    Panel(kBranchPanelType, "BP");
    Panel(kSwitchBoardType, "SB");
    Equipment();
    // uint32_t(-1) asks for every family. The names come in the order of placement, and the plain
    // equipment is left out. Family 0 gets the power panels, and 1 and 2 both get the data panel.
    EXPECT_THAT(Names(VWPanelObj::GetPanels(uint32_t(-1))), ElementsAre("DP", "BP", "SB"));
    EXPECT_THAT(Names(VWPanelObj::GetPanels(0u)), ElementsAre("BP", "SB"));
    EXPECT_THAT(Names(VWPanelObj::GetPanels(1u)), ElementsAre("DP"));
    EXPECT_THAT(Names(VWPanelObj::GetPanels(2u)), ElementsAre("DP"));
}

// The listing asks the host for the panels alone, without a walk of the drawing: it follows every change.
TEST_F(PanelNumbers, TheListingFollowsDeletionUndoCopiesAndAnOpenedDrawing) {
    const MCObjectHandle branch = Panel(kBranchPanelType, "BP");
    Panel(kSwitchBoardType, "SB");
    const auto listed = [] { return Names(VWPanelObj::GetPanels(uint32_t(-1))); };
    // Has to come before the deletion, so that UndoAndRemove has something to bring back.
    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(branch);
    EXPECT_THAT(listed(), ElementsAre("SB")) << "deleted";
    sdk.UndoAndRemove();
    EXPECT_THAT(listed(), ElementsAre("BP", "SB")) << "undone";
    // The copy is listed directly after its original and not at the end, so the order follows the
    // drawing and not the time of creation.
    InEvent([&] { Set(sdk.DuplicateObject(branch), {{"PanelName", "BP copy"}}); });
    EXPECT_THAT(listed(), ElementsAre("BP", "BP copy", "SB")) << "copied";
    InEvent([&] { sdk.AddObjectToContainer(branch, sdk.CreateGroup()); });
    EXPECT_THAT(listed(), ElementsAre("BP copy", "SB")) << "grouped, as a walk of the layers' objects finds";
    // The drawing is replaced by its own saved form, so the check compares names and does not rely
    // on handles taken before.
    Doc().Load(Doc().Save());
    EXPECT_THAT(listed(), ElementsAre("BP copy", "SB")) << "opened";
}

TEST_F(PanelNumbers, APanelIsFoundByItsNumberAmongAllPanels) {
    const MCObjectHandle data =
        Panel(kDataPanelType, "DP", {{"LimitCircuits", "TRUE"}, {"MaxCircuits", "2"}});
    const MCObjectHandle branch = Panel(kBranchPanelType, "BP");
    // Stays at -1 because no wrapper is built for it. A search that compared numbers alone would
    // return this panel for -1, which the check further down rules out.
    const MCObjectHandle unnumbered = NewPanel(kSwitchBoardType, "SB");
    const sPanel found = VWPanelObj::GetPanel(1);
    EXPECT_EQ(found.handle, data);
    EXPECT_EQ(found.name, "DP");
    EXPECT_EQ(found.maxCircuits, 2);
    EXPECT_EQ(VWPanelObj::GetPanel(2).handle, branch);
    EXPECT_EQ(VWPanelObj::GetPanel(-1).handle, nullptr) << "-1 numbers no panel";
    EXPECT_EQ(PanelId(unnumbered), -1) << "a panel found by its number numbers no other";
    // The number is changed directly in the parameter, so the lookup must follow the current
    // value: 4 finds the panel and 2 no longer finds anything.
    InEvent([&] { Set(branch, {{"PanelID", "4"}}); });
    EXPECT_EQ(VWPanelObj::GetPanel(4).handle, branch) << "renumbered";
    EXPECT_EQ(VWPanelObj::GetPanel(2).handle, nullptr) << "renumbered";

    // A failed search returns a record with a null handle and -1 for number and maximum, so
    // callers can test it without a separate error result.
    const sPanel none = VWPanelObj::GetPanel(9);
    EXPECT_EQ(none.handle, nullptr);
    EXPECT_TRUE(none.name.IsEmpty());
    EXPECT_EQ(none.panelId, -1);
    EXPECT_FALSE(none.limitCircuits);
    EXPECT_EQ(none.maxCircuits, -1);
    EXPECT_EQ(none.kind, 0);
}

// The shipped distribution systems use 230 V (1) line to ground and 400 V (2) line to line only.
TEST_F(PanelNumbers, ACircuitIsOfferedThePanelsOfItsFamilyWhenItsVoltageSuitsItsPoles) {
    Panel(kDataPanelType, "DP");
    Panel(kBranchPanelType, "BP");
    Panel(kSwitchBoardType, "SB");
    struct Case {
        const char* what;
        int32_t family;
        uint64_t poles;
        int32_t voltage;
        std::vector<std::string> panels;
    };
    // One pole needs a line to ground voltage, two or three poles a line to line one, so 400 V
    // suits 2 and 3 poles but not 1. Power without a voltage (-1) gets no panel, while the data
    // families and the request for every family ignore the voltage.
    const Case cases[] = {
        {"every family", -1, 1, -1, {"DP", "BP", "SB"}},
        {"power, 1 pole at 230 V", 0, 1, 1, {"BP", "SB"}},
        {"power, 3 poles at 400 V", 0, 3, 2, {"BP", "SB"}},
        {"power, 2 poles at 400 V", 0, 2, 2, {"BP", "SB"}},
        {"power, 1 pole at 400 V, only line to line", 0, 1, 2, {}},
        {"power, 3 poles at 230 V, only line to ground", 0, 3, 1, {}},
        {"power without a voltage", 0, 1, -1, {}},
        {"data", 1, 1, -1, {"DP"}},
        {"fire alarm", 4, 1, -1, {"DP"}},
    };
    for (const Case& c : cases) {
        sSystem circuit;
        circuit.family = c.family;
        circuit.numberOfPoles = c.poles;
        circuit.voltage = c.voltage;
        EXPECT_EQ(Names(VWPanelObj::GetPanels(circuit)), c.panels) << c.what;
    }
}

} // namespace
