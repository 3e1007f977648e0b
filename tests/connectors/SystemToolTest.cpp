// The system tools as a user works with them through the stand-in: chosen with or without an active
// system, moved over objects (highlight colours and cursors by mode), clicked to add equipment to the
// system or take it out, the mode bar's view and remove-system commands, and what the tool draws.

#include "connectors/CMEPSystemToolDef_EventSink.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/NearestEarlierPoints.h"
#include "connectors/SystemMembership.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "equipment/EquipmentFixture.h"
#include "services/DrawColors.h"
#include "settings_dialogs/CMEPSettingsDialog_SelectSystem.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/tools/SelectionEdits.h"
#include "support/CursorOnObject.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
namespace Membership = VWFC::VWObjects::SystemMembership;

constexpr const char* kDuctTool = "qf_DuctSystem Tool";
// The hand goes with equipment that passes the current mode's membership test, even when the
// highlight is yellow; a member in add mode, or a path that is no equipment, gives the on-object
// image instead.
constexpr const char* kHand = "Vazavazerev/Cursors/HandIndicating.png";
constexpr const char* kOnObject = "Vazavazerev/Cursors/2DSelection_OnObject.png";
// The mode bar as the host numbers it.
constexpr size_t kSystemGroup = 1, kModeGroup = 2, kCounterGroup = 3, kPanelGroup = 4, kEditGroup = 5;

// Each test starts with a ducting system "Supply" stored in the drawing but not handed to the
// tool; that happens in Choose, so a test can first place the terminals that the tool will find.
class SystemToolTest : public EquipmentFixture {
protected:
    // The base set-up comes first because the query for the service and the new system both need
    // the running application and its drawing.
    void SetUp() override {
        EquipmentFixture::SetUp();
        ASSERT_TRUE(service.Query(Zeruzid::IID_IMEPSystemSupport));
        supply = System(MEP::kDucting, "Supply", 0);
    }
    // Undone in the opposite order: the tool is released while the drawing and the service still
    // exist, then the service pointer, and the base fixture goes last.
    void TearDown() override {
        app.ReleaseTool();
        service.Release();
        EquipmentFixture::TearDown();
    }

    // Adds the system and reads it back by the number that AddSystem returns, so the result
    // carries the stored id. It is a copy: later changes in the drawing do not show in it, and it
    // outlives the system's removal.
    sSystem System(MEP::eDiscipline discipline, const char* name, int32_t family, int32_t familyType = 0) {
        sSystem system;
        Systems::Get(discipline, uint32_t(AddSystem(discipline, name, family, familyType)), system);
        return system;
    }
    // An air terminal at the point with one connector of the kind, joined to the system when it is valid.
    MCObjectHandle Terminal(WorldPt3 at, const sSystem& system = {}, const char* kind = kDuct,
                            MEP::eDiscipline discipline = MEP::kDucting) {
        const MCObjectHandle terminal = Equipment("QV_AirTerminal", {}, at);
        // The connector is what joins a system, not the terminal itself. Its kind decides whether
        // a tool can use it: a terminal made with kPipe has nothing to offer the duct tool.
        const MCObjectHandle connector = AddConnector(terminal, kind, {{"__Family", "4"}});
        // The default argument is a system that is not valid, so a terminal made without one keeps
        // a free connector, for which SystemIndex gives -1.
        if (system.IsValid())
            InEvent([&] { Membership::AssignToSystem(connector, discipline, system); });
        return terminal;
    }
    // Reads the system's id from the first member of the equipment's profile, which for a Terminal
    // is the connector added there; -1 means no system. The equipment needs at least one such
    // member, since front() has no meaning on an empty list.
    static int32_t SystemIndex(MCObjectHandle equipment) {
        return VWFC::VWObjects::VWParametricObj(ProfileMembers(equipment).front())
            .GetParamLong("__SystemIndex");
    }
    // The active system has to be set before the tool is chosen, because the tool takes its
    // members, mode bar and help line from it while setting up. The ASSERT ends only this helper,
    // so a test goes on after a failure here.
    void Choose(const char* tool, MEP::eDiscipline discipline, const sSystem& system) {
        service->SetActiveSystem(discipline, system);
        ASSERT_TRUE(app.ChooseTool(tool));
    }
    void Hover(MCObjectHandle object) { HoverOn(app, object); }
    void Click(MCObjectHandle object) { ClickOn(app, object); }
    // The highlighted objects with their colours.
    std::vector<std::pair<MCObjectHandle, TRGBColor>> Highlighted() {
        // The pairs keep the order of Current(), and the comparison with an expected list checks
        // objects, colours and order together.
        std::vector<std::pair<MCObjectHandle, TRGBColor>> shown;
        for (HostObject* object : session.Highlights().Current())
            shown.emplace_back(object, session.Highlights().ColorOf(object).value());
        return shown;
    }
    // Groups are numbered from 1 while ModeBar() is indexed from 0, so Group(kCounterGroup),
    // number 3, is bar[2]. The group must exist, so a system tool has to be chosen first.
    const Standin::ModeGroup& Group(size_t number) { return *session.Group(number); }
    // Takes the list that the tool itself holds, which can lag behind the drawing until the tool
    // reloads it. The cast holds only while one of the system tools is chosen, as the sink then
    // has this class.
    std::vector<MCObjectHandle> Members() {
        return static_cast<Zeruzid::CMEPSystemToolDef_EventSink&>(*session.Sink()).GetMembers();
    }
    // Collects in the order of the traversal, which the ElementsAre checks rely on: in these tests
    // it agrees with the order in which the terminals were made.
    std::vector<MCObjectHandle> Selected() {
        std::vector<MCObjectHandle> selected;
        for (HostObject* object : Doc().Traverse(TraversalOptions::Everything))
            if (object->selected)
                selected.push_back(object);
        return selected;
    }

    VCOMPtr<IMEPSystemSupport> service;
    sSystem supply;
    // Can be bound here because app belongs to a base class, and bases are constructed before the
    // members of this class.
    Standin::ToolSession& session = app.Tools();
};

TEST_F(SystemToolTest, WithoutAValidSystemTheToolPromptsForOneAndIgnoresTheCursor) {
    const MCObjectHandle terminal = Terminal({0, 0, 0});
    Choose(kDuctTool, MEP::kDucting, {});
    EXPECT_EQ(session.HelpLine(), TXResStr("ManageDuctSystems", "SelectSystem"));
    // An ASSERT, since the checks below look the groups up by number and need all five to be
    // there.
    ASSERT_EQ(session.ModeBar().size(), 5u);
    EXPECT_TRUE(Group(kSystemGroup).enabled);
    for (size_t group : {kModeGroup, kCounterGroup, kPanelGroup, kEditGroup})
        EXPECT_FALSE(Group(group).enabled) << "group " << group;
    EXPECT_EQ(Group(kCounterGroup).text, "0");
    Hover(terminal);
    // Looks at the events and not at the current highlight, so a highlight that was set and
    // cleared again would fail as well.
    EXPECT_THAT(session.Highlights().Events(), IsEmpty());
    EXPECT_EQ(session.CursorImage(), "") << "the host's default cursor";
    EXPECT_FALSE(app.ToolModeEvent(kModeGroup, 1)) << "the radio group is disabled";
}

// On a reopened drawing no system is active when the tool is chosen: the system chosen with the first
// button enables the mode, panel and edit groups, so that it can be removed, which disables them again.
TEST_F(SystemToolTest, TheModeBarFollowsTheSystemChosenWithTheFirstButton) {
    using Chooser = VWFC::VWUI::CMEPSettingsDialog_SelectSystem;
    const struct {
        const char* tool;
        MEP::eDiscipline discipline;
    } cases[] = {{kDuctTool, MEP::kDucting}, {"qf_PipeSystem Tool", MEP::kPiping}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        // Main gets the first type of family 0, so that item 0 of the type menu in the dialog
        // below leads to it.
        const int32_t type = VWFC::Definitions::FamilyTypes::Get(c.discipline, 0).front().id;
        sSystem main = System(c.discipline, "Main", 0, type);
        const auto families = VWFC::Definitions::Families::Get(c.discipline);
        // The dialog's menu wants a position in the list, not a family's index, so the family with
        // index 0 is searched for: standing third in the list, it would be item 2.
        const auto family = std::ranges::find(families, 0, &VWFC::Definitions::sFamily::index);
        ASSERT_NE(family, families.end());
        const int32_t familyItem = int32_t(family - families.begin());
        // Main is stored in the drawing by now, but the active system is an invalid one, as on a
        // reopened drawing.
        Choose(c.tool, c.discipline, {});
        for (size_t group : {kModeGroup, kPanelGroup, kEditGroup})
            ASSERT_FALSE(Group(group).enabled) << "group " << group;

        // The answer is registered before the button is pressed, because the dialog opens and
        // closes within the mode event. The item is captured by value, so the answer does not
        // depend on the loop's local variable.
        app.Dialogs().RespondTo("SelectSystem", [familyItem](Standin::DialogUser& user) {
            EXPECT_TRUE(user.Choose(Chooser::kFamilyMenu, familyItem));
            EXPECT_TRUE(user.Choose(Chooser::kFamilyTypeMenu, 0));
            EXPECT_TRUE(user.SetValue(Chooser::kSystemMenu, "Main"));
            EXPECT_TRUE(user.OK());
        });
        ASSERT_TRUE(app.ToolModeEvent(kSystemGroup, 0));
        for (size_t group : {kModeGroup, kPanelGroup, kEditGroup})
            EXPECT_TRUE(Group(group).enabled) << "group " << group;
        EXPECT_EQ(session.HelpLine(), Systems::GetSystemString(c.discipline, main));

        ASSERT_TRUE(app.ToolModeEvent(kModeGroup, 3)) << "remove system";
        sSystem stored;
        // The id comes from the copy made before the removal; the lookup has to fail now that the
        // stored system is gone.
        EXPECT_FALSE(Systems::Get(c.discipline, uint32_t(main.id), stored)) << "removed";
        for (size_t group : {kModeGroup, kPanelGroup, kEditGroup})
            EXPECT_FALSE(Group(group).enabled) << "group " << group;
        // The next case chooses another tool for another discipline and must start from a fresh
        // set-up.
        app.ReleaseTool();
    }
}

TEST_F(SystemToolTest, SetUpWithASystemSelectsItsMembersAndBuildsTheModeBar) {
    const MCObjectHandle first = Terminal({0, 0, 0}, supply);
    const MCObjectHandle second = Terminal({3000, 0, 0}, supply);
    // This one belongs to no system; it must be missing from the members and the selection, which
    // shows that the tool goes by membership and not by all the equipment in the drawing.
    Terminal({6000, 0, 0});
    Choose(kDuctTool, MEP::kDucting, supply);

    EXPECT_THAT(Members(), ElementsAre(first, second));
    EXPECT_THAT(Selected(), ElementsAre(first, second));
    EXPECT_EQ(session.HelpLine(), Systems::GetSystemString(MEP::kDucting, supply));
    const auto& bar = session.ModeBar();
    ASSERT_EQ(bar.size(), 5u);
    EXPECT_EQ(bar[0].kind, Standin::ModeGroupKind::Button);
    EXPECT_THAT(bar[0].images, ElementsAre("Zeruzid/Images/ModeViewBar/Classes.png"));
    EXPECT_EQ(bar[1].kind, Standin::ModeGroupKind::Radio);
    EXPECT_EQ(bar[1].images.size(), 4u);
    EXPECT_EQ(bar[1].item, 0u) << "add equipment";
    EXPECT_EQ(bar[2].label, "Components");
    // Just the number of members, as no limit applies here; with a limit the text has both, such
    // as "2/2" for a full circuit.
    EXPECT_EQ(bar[2].text, "2");
    EXPECT_FALSE(bar[2].enabled) << "the counter is read only";
    EXPECT_EQ(bar[3].kind, Standin::ModeGroupKind::PullDown);
    EXPECT_EQ(bar[3].label, "Panel");
    EXPECT_THAT(bar[3].choices, IsEmpty()) << "panels only for circuits";
    EXPECT_TRUE(bar[3].enabled);
    EXPECT_THAT(bar[4].images, ElementsAre("Zeruzid/Images/ModeViewBar/Databar_options.png"));
    // One text for the system button, four for the radio buttons, one for the panel menu and one
    // for the edit button make 7; the counter has none. Hence index 5 is the panel's text and
    // index 6 the edit button's.
    EXPECT_EQ(session.HelpTexts().size(), 7u);
    EXPECT_EQ(session.HelpTexts()[0], TXResStr("MEPSystem", "SelectSystem_Help"));
    EXPECT_EQ(session.HelpTexts()[5], "Assigned to panel:");
    EXPECT_EQ(session.HelpTexts()[6], TXResStr("MEPSystem", "EditSystem_Help"));
    // Checked before back() is called, which needs a list that is not empty.
    ASSERT_FALSE(Doc().Journal().Events().empty());
    EXPECT_EQ(Doc().Journal().Events().back().name, "Init");
}

// What the cursor shows over each object, by mode: the highlight colour and the cursor image.
TEST_F(SystemToolTest, HoveringHighlightsByModeEquipmentAndFreeConnectors) {
    // One object for each way the tool can judge what is under the cursor: a member, a free duct
    // connector, one taken by another system, a terminal with a pipe connector only, and a path
    // that is no equipment.
    const MCObjectHandle member = Terminal({0, 0, 0}, supply);
    const MCObjectHandle free = Terminal({2000, 0, 0});
    const sSystem extract = System(MEP::kDucting, "Extract", 0);
    const MCObjectHandle taken = Terminal({4000, 0, 0}, extract);
    const MCObjectHandle pipeOnly = Terminal({6000, 0, 0}, {}, kPipe);
    const MCObjectHandle component = Path({{0, 1000, 0}, {1000, 1000, 0}});
    Choose(kDuctTool, MEP::kDucting, supply);

    // The rows run in order with one chosen tool and build on each other: a row that keeps the
    // highlight expects what the row before it left. The member in add mode still shows pipeOnly
    // in yellow, so moving or inserting a row changes what its neighbours must expect.
    const struct {
        const char* name;
        size_t mode;
        MCObjectHandle object;
        std::vector<std::pair<MCObjectHandle, TRGBColor>> highlighted;
        const char* cursor;
    } cases[] = {
        {"add: a free duct connector", 0, free, {{free, Colors::Green()}}, kHand},
        {"add: every duct connector in a system", 0, taken, {{taken, Colors::Yellow()}}, kHand},
        {"add: no duct connector", 0, pipeOnly, {{pipeOnly, Colors::Yellow()}}, kHand},
        {"add: a member keeps the last highlight", 0, member, {{pipeOnly, Colors::Yellow()}}, kOnObject},
        {"add: no equipment clears it", 0, component, {}, kOnObject},
        {"remove: a member", 1, member, {{member, Colors::Red()}}, kHand},
        {"remove: no member keeps it", 1, free, {{member, Colors::Red()}}, kOnObject},
        {"remove: nothing under the cursor clears it", 1, nullptr, {}, kOnObject},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sends the event only when the row needs another mode, which happens once, at the first
        // "remove" row. The rows after it go on in the same mode, so the highlight they inherit
        // comes from hovering alone.
        if (Group(kModeGroup).item != c.mode) {
            ASSERT_TRUE(app.ToolModeEvent(kModeGroup, c.mode));
        }
        Hover(c.object);
        EXPECT_EQ(Highlighted(), c.highlighted);
        EXPECT_EQ(session.CursorImage(), c.cursor);
    }
}

TEST_F(SystemToolTest, ClicksAddAndRemoveTheHoveredEquipment) {
    const MCObjectHandle member = Terminal({0, 0, 0}, supply);
    const MCObjectHandle free = Terminal({2000, 0, 0});
    Choose(kDuctTool, MEP::kDucting, supply);

    // The hover has to come first: a click acts on the equipment that the tool took up when the
    // cursor moved over it.
    Hover(free);
    Click(free);
    EXPECT_THAT(Members(), ElementsAre(member, free));
    // The join is written to the connector in the drawing, not only to the tool's list: its index
    // is now the system's id.
    EXPECT_EQ(SystemIndex(free), supply.id);
    EXPECT_THAT(Selected(), ElementsAre(member, free));
    EXPECT_EQ(Group(kCounterGroup).text, "2");
    EXPECT_EQ(Doc().Journal().Events().back().name, "Modify system equipment");

    // Item 1 of the radio group is remove; from here on only members pass the test, so the next
    // hover takes up the first terminal.
    ASSERT_TRUE(app.ToolModeEvent(kModeGroup, 1));
    Hover(member);
    Click(member);
    EXPECT_THAT(Members(), ElementsAre(free));
    EXPECT_EQ(SystemIndex(member), -1);
    EXPECT_THAT(Selected(), ElementsAre(free));
    EXPECT_EQ(Group(kCounterGroup).text, "1");
    // The service works out the equipment from the system, not from the tool's list, so this shows
    // that the two agree after both clicks.
    EXPECT_THAT(service->GetSystemEquipment(MEP::kDucting, supply), ElementsAre(free));
}

// A join's undo event holds what the join changed: the terminal clicked (its connector joins the system and
// it is selected) and the system's record, not the members already selected; undoing it gives back the
// system's members and the selection as they were.
TEST_F(SystemToolTest, AJoinRecordsTheEquipmentClickedAloneAndItsUndoGivesBackSystemAndSelection) {
    // Two members are there beforehand, so that the checks below can show that neither of them
    // gets into the event of the join.
    const MCObjectHandle first = Terminal({0, 0, 0}, supply);
    const MCObjectHandle second = Terminal({2000, 0, 0}, supply);
    const MCObjectHandle free = Terminal({4000, 0, 0});
    Choose(kDuctTool, MEP::kDucting, supply);
    Hover(free); // which sets the tool's highlight colour and pen, outside any event
    // Taken after the hover and before the click, so that the last comparison covers the click
    // alone. The colour and pen set by the hover are in no event, and undoing the click would not
    // bring the earlier ones back.
    const nlohmann::json before = Doc().Save();
    Click(free);
    ASSERT_THAT(Members(), ElementsAre(first, second, free));
    std::vector<HostObject*> recorded;
    // The last event is the one of the click; its records name the objects whose state was kept
    // for undoing it.
    for (const Standin::UndoRecord& record : Doc().Journal().Events().back().records)
        recorded.push_back(record.object);
    EXPECT_THAT(recorded, ::testing::Contains(free));
    EXPECT_THAT(recorded, ::testing::Not(::testing::Contains(first)));
    EXPECT_THAT(recorded, ::testing::Not(::testing::Contains(second)));
    Doc().UndoLastEvent();
    EXPECT_THAT(service->GetSystemEquipment(MEP::kDucting, supply), ElementsAre(first, second));
    EXPECT_THAT(Selected(), ElementsAre(first, second));
    // Compares the whole saved drawing, so anything the join changed outside its event, beyond
    // membership and selection, shows up here.
    EXPECT_EQ(Doc().Save(), before);
}

// Hovering keeps the last equipment while the cursor rests on an object failing the membership test; a
// click there acts on nothing, not on the equipment hovered before.
TEST_F(SystemToolTest, AClickActsOnlyOnTheHoveredEquipmentUnderTheCursor) {
    const MCObjectHandle member = Terminal({0, 0, 0}, supply);
    const MCObjectHandle free = Terminal({2000, 0, 0});
    Choose(kDuctTool, MEP::kDucting, supply);
    // Counted after the tool is chosen, because choosing it adds an event of its own.
    const size_t events = Doc().Journal().Events().size();
    Hover(free);
    Hover(member); // a member in add mode: the free terminal stays hovered
    Click(member);
    EXPECT_THAT(Members(), ElementsAre(member));
    EXPECT_EQ(SystemIndex(free), -1);
    EXPECT_EQ(Doc().Journal().Events().size(), events) << "no undo event";
}

// The system button runs the chooser (which offers nothing yet, so no other system is chosen) and reloads
// the members from the drawing in every case; a double click does the same.
TEST_F(SystemToolTest, TheSystemButtonAndADoubleClickReloadTheMembers) {
    const MCObjectHandle first = Terminal({0, 0, 0}, supply);
    Choose(kDuctTool, MEP::kDucting, supply);
    // Joined through the drawing while the tool is already chosen, so the tool's list still has
    // only the first terminal until something makes it reload.
    const MCObjectHandle second = Terminal({2000, 0, 0}, supply);
    EXPECT_THAT(Members(), ElementsAre(first));
    ASSERT_TRUE(app.ToolModeEvent(kSystemGroup, 0));
    EXPECT_THAT(Members(), ElementsAre(first, second));
    EXPECT_EQ(Group(kCounterGroup).text, "2");
    EXPECT_EQ(service->GetActiveSystem(MEP::kDucting).id, supply.id);
    const MCObjectHandle third = Terminal({4000, 0, 0}, supply);
    // The third terminal was also added without the tool, so a list of three proves that the
    // double click read the drawing again and renewed the selection too.
    ASSERT_TRUE(app.ToolDoubleClick());
    EXPECT_THAT(Members(), ElementsAre(first, second, third));
    EXPECT_THAT(Selected(), ElementsAre(first, second, third));
}

// Leaving the tool gives the host back its highlight colour and pen and clears the highlighting.
TEST_F(SystemToolTest, SettingDownRestoresTheHighlightColourAndPenAndClearsTheHighlight) {
    // Both values are read before the tool is chosen, as the tool replaces them while it is in
    // use.
    const TRGBColor hostHighlight = CDrawColorManagement().GetHighlightColor();
    const Standin::FeedbackPen hostPen = Standin::CurrentPen(Doc());
    Terminal({0, 0, 0}, supply);
    const MCObjectHandle free = Terminal({2000, 0, 0});
    Choose(kDuctTool, MEP::kDucting, supply);
    Hover(free);
    ASSERT_EQ(Highlighted().size(), 1u);
    // The tool must have changed the colour and the pen by now; without these two checks, the
    // comparisons after the release would also pass for a tool that never touched them.
    EXPECT_NE(CDrawColorManagement().GetHighlightColor(), hostHighlight);
    EXPECT_NE(Standin::CurrentPen(Doc()), hostPen) << "the redraw's frame pen";
    app.ReleaseTool();
    EXPECT_TRUE(session.Highlights().Current().empty());
    EXPECT_EQ(CDrawColorManagement().GetHighlightColor(), hostHighlight);
    EXPECT_EQ(Standin::CurrentPen(Doc()), hostPen);
}

TEST_F(SystemToolTest, ViewCentresOnTheMembersAndRemoveSystemEmptiesItBothLeavingTheRadioAsItWas) {
    const MCObjectHandle first = Terminal({0, 0, 0}, supply);
    const MCObjectHandle second = Terminal({3000, 1000, 0}, supply);
    Choose(kDuctTool, MEP::kDucting, supply);
    // Switches to remove, item 1, so that going back to the earlier item can be told apart from a
    // plain reset to item 0.
    ASSERT_TRUE(app.ToolModeEvent(kModeGroup, 1));

    // Items 2 and 3 of the radio group are commands and not lasting modes: they run at once, and
    // the group returns to the item chosen before.
    ASSERT_TRUE(app.ToolModeEvent(kModeGroup, 2));
    EXPECT_EQ(Group(kModeGroup).item, 1u) << "back on remove";
    ASSERT_EQ(app.Requests().viewCenters.size(), 1u);
    // Growing each frame by 200 on all sides does not shift the middle: in x the frames reach from
    // -200 to 3200, which gives 1500.
    EXPECT_EQ(app.Requests().viewCenters[0], (WorldPt{1500, 500})) << "the middle of the grown frames";

    // The answer is queued before the event because the question comes up while the event runs; 1
    // agrees to the removal and 0 refuses it.
    app.PushQuestionAnswer(1);
    ASSERT_TRUE(app.ToolModeEvent(kModeGroup, 3));
    EXPECT_EQ(Group(kModeGroup).item, 1u);
    EXPECT_THAT(Members(), IsEmpty());
    // The terminals themselves stay in the drawing; only their connectors lose the system and go
    // back to -1.
    EXPECT_EQ(SystemIndex(first), -1);
    EXPECT_EQ(SystemIndex(second), -1);
    EXPECT_FALSE(service->GetActiveSystem(MEP::kDucting).IsValid());
    EXPECT_EQ(Group(kCounterGroup).text, "0");
    EXPECT_EQ(session.HelpLine(), TXResStr("ManageDuctSystems", "SelectSystem"));
    EXPECT_EQ(Doc().Journal().Events().back().name, "Remove system");

    EXPECT_FALSE(Group(kModeGroup).enabled) << "no system to view or edit";
}

// "No" to the removal's question keeps the system, and the tool goes on with it as it was: its members
// listed and selected, the counter, the help line, the groups; the refusal leaves no undo step.
TEST_F(SystemToolTest, AnsweringNoToRemoveSystemLeavesTheToolAsItWas) {
    const MCObjectHandle first = Terminal({0, 0, 0}, supply);
    const MCObjectHandle second = Terminal({3000, 1000, 0}, supply);
    Choose(kDuctTool, MEP::kDucting, supply);
    // The help line and the number of events are taken once the tool is set up, as the state that
    // the refusal must leave alone.
    const TXString helpLine = session.HelpLine();
    const size_t events = Doc().Journal().Events().size();

    app.PushQuestionAnswer(0);
    ASSERT_TRUE(app.ToolModeEvent(kModeGroup, 3));
    EXPECT_THAT(Members(), ElementsAre(first, second));
    EXPECT_THAT(Selected(), ElementsAre(first, second));
    EXPECT_EQ(SystemIndex(first), supply.id);
    EXPECT_EQ(service->GetActiveSystem(MEP::kDucting).id, supply.id);
    EXPECT_EQ(Group(kCounterGroup).text, "2");
    EXPECT_EQ(session.HelpLine(), helpLine);
    // The tool was never switched from add here, so the item to return to is 0.
    EXPECT_EQ(Group(kModeGroup).item, 0u) << "back on add";
    EXPECT_TRUE(Group(kModeGroup).enabled);
    EXPECT_EQ(Doc().Journal().Events().size(), events);

    // The same command with the other answer, to show that a refusal leaves nothing behind that
    // would block a later removal.
    app.PushQuestionAnswer(1);
    ASSERT_TRUE(app.ToolModeEvent(kModeGroup, 3));
    EXPECT_THAT(Members(), IsEmpty()) << "a second try removes it";
    EXPECT_EQ(SystemIndex(second), -1);
}

// The frame round the members in the frame pen, and each member tied to its nearest predecessor in the
// highlight colour; equal distances go to the lower index.
TEST_F(SystemToolTest, DrawFramesTheMembersAndJoinsEachToItsNearestPredecessor) {
    // Lines are listed as they are drawn, from the last point back to the second. In the triangle,
    // (1000, 3000) is about 3162 from the first point and 4243 from the second, so it goes to the
    // first. In the tie, the last point is 1000 from both, and index 0 wins.
    const struct {
        const char* name;
        std::vector<WorldPt3> points;
        std::vector<std::pair<WorldPt3, WorldPt3>> lines;
    } cases[] = {
        {"one member", {{0, 0, 0}}, {}},
        {"a triangle",
         {{0, 0, 0}, {4000, 0, 0}, {1000, 3000, 0}},
         {{{1000, 3000, 0}, {0, 0, 0}}, {{4000, 0, 0}, {0, 0, 0}}}},
        {"a tie",
         {{0, 0, 0}, {2000, 0, 0}, {1000, 0, 0}},
         {{{1000, 0, 0}, {0, 0, 0}}, {{2000, 0, 0}, {0, 0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A system of its own for each case: the terminals of earlier cases are still in the
        // drawing and must not count as members.
        const sSystem system = System(MEP::kDucting, c.name, 0);
        for (const WorldPt3& at : c.points)
            Terminal(at, system);
        Choose(kDuctTool, MEP::kDucting, system);
        // Moving the cursor makes the tool draw; the rectangles and lines read below come from
        // that redraw.
        app.ToolMoveCursor(kCursorAway);
        ASSERT_EQ(session.DrawnRects().size(), 1u);
        const Standin::DrawnRect& frame = session.DrawnRects()[0];
        // Compares with the first point only, so a case has to list its leftmost point first: at x
        // 0 the frame starts at -200.
        EXPECT_EQ(frame.rect.left, c.points.front().x - 200);
        EXPECT_EQ(frame.pen, (Standin::FeedbackPen{3, 2, 2, 11, 11}));
        std::vector<std::pair<WorldPt3, WorldPt3>> lines;
        for (const Standin::DrawnLine& line : session.Drawn()) {
            lines.emplace_back(line.start, line.end);
            EXPECT_EQ(line.pen.foreground,
                      app.SDK().RGBToColorIndex(CDrawColorManagement().GetHighlightColor()));
        }
        // The order of the lines counts here, not only which ones were drawn.
        EXPECT_EQ(lines, c.lines);
        app.ReleaseTool();
    }
}

// The tool keeps what it drew of the members from one redraw to the next: whatever happens to them while
// it stays chosen, the next redraw draws the frame and the lines that the drawing as it is gives (each
// member's host bounds grown by 200, each insertion point tied to its nearest predecessor).
TEST_F(SystemToolTest, TheFrameAndLinesFollowEveryChangeOfTheMembersWhileTheToolStaysChosen) {
    using Handles = std::vector<MCObjectHandle>;
    // A change gets the members by reference, so that a case which adds or removes one also
    // corrects the list from which the expected frame and lines are worked out below.
    const struct {
        const char* name;
        std::function<void(Handles&, MCObjectHandle free)> change;
    } cases[] = {
        {"a member moved",
         [&](Handles& members, MCObjectHandle) {
             Standin::MoveObjects(app, {members[0]}, {9000, 4000, 0}, "Move");
         }},
        {"a member rotated about another's place",
         [&](Handles& members, MCObjectHandle) {
             // The turn is about the origin, where members[0] stands, so the insertion point of
             // members[2] moves too and not just its angle.
             Standin::RotateObjects(app, {members[2]}, 90, {0, 0}, "Rotate");
         }},
        {"the members moved far from the origin, one mirrored there",
         [&](Handles& members, MCObjectHandle) {
             Standin::MoveObjects(app, members, {1e7, -1e7, 0}, "Move");
             // A redraw between the two steps, so that the tool has drawn the members at the far
             // place before one is mirrored. The mirror line is x = 1e7, through members[0], which
             // takes members[1] from 4000 right of it to 4000 left of it.
             app.ToolMoveCursor(kCursorAway);
             Standin::MirrorObjects(app, {members[1]}, {1e7, -1e7}, {1e7, 0}, "Mirror");
         }},
        {"a member taken to the storey above",
         [&](Handles& members, MCObjectHandle) {
             const MCObjectHandle upper = app.SDK().CreateLayer("Upper");
             upper->layer.elevation = 3000;
             InEvent([&] {
                 // Recorded before it changes its container, so that the event holds the state
                 // from before the move.
                 app.SDK().AddBeforeSwapObject(members[1]);
                 app.SDK().AddObjectToContainer(members[1], upper);
             });
         }},
        {"a move undone",
         [&](Handles& members, MCObjectHandle) {
             Standin::MoveObjects(app, {members[1]}, {0, -7000, 0}, "Move");
             // Makes the tool draw the moved member, so that after the undo it has to give up a
             // position it has already used.
             app.ToolMoveCursor(kCursorAway);
             Doc().UndoLastEvent();
         }},
        {"a terminal joined",
         [&](Handles& members, MCObjectHandle free) {
             Hover(free);
             Click(free);
             members.push_back(free);
         }},
        {"a terminal joined, then moved",
         [&](Handles& members, MCObjectHandle free) {
             Hover(free);
             Click(free);
             members.push_back(free);
             // The joined terminal is drawn once where it stood, so the move that follows must
             // replace what the tool drew of a new member too.
             app.ToolMoveCursor(kCursorAway);
             Standin::MoveObjects(app, {free}, {-12000, 0, 0}, "Move");
         }},
        {"a member moved, then a terminal joined before a redraw",
         [&](Handles& members, MCObjectHandle free) {
             // The hover comes before the move because the click needs hovered equipment; then the
             // move and the join follow each other without a cursor move in between.
             Hover(free);
             Standin::MoveObjects(app, {members[0]}, {0, 9000, 0}, "Move");
             Click(free);
             members.push_back(free);
         }},
        {"a join undone",
         [&](Handles&, MCObjectHandle free) {
             Hover(free);
             Click(free);
             app.ToolMoveCursor(kCursorAway);
             // The undo takes the terminal out of the system again, so the expected list stays at
             // the first three members, and the tool's own list has to shrink back to them.
             Doc().UndoLastEvent();
         }},
        {"a member taken out",
         [&](Handles& members, MCObjectHandle) {
             // Taking out needs remove mode before the hover; in add mode a member is not taken
             // up, and the click would do nothing.
             ASSERT_TRUE(app.ToolModeEvent(kModeGroup, 1));
             Hover(members[1]);
             Click(members[1]);
             members.erase(members.begin() + 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const sSystem system = System(MEP::kDucting, c.name, 0);
        Handles members;
        for (const WorldPt3& at : {WorldPt3{0, 0, 0}, WorldPt3{4000, 0, 0}, WorldPt3{1000, 3000, 0}})
            members.push_back(Terminal(at, system));
        const MCObjectHandle free = Terminal({5000, 3000, 0});
        Choose(kDuctTool, MEP::kDucting, system);
        ASSERT_EQ(Members(), members) << "chosen";
        // The first redraw lets the tool draw the members as they are before the change; without
        // it there would be nothing kept from earlier that could be out of date.
        app.ToolMoveCursor(kCursorAway);
        c.change(members, free);
        app.ToolMoveCursor(kCursorAway);

        ASSERT_EQ(Members(), members);
        WorldRect frame;
        std::vector<WorldPt3> points;
        for (MCObjectHandle member : members) {
            const WorldRect bounds = app.SDK().GetObjectBounds(member);
            ASSERT_FALSE(bounds.IsEmpty());
            // Y grows upwards in these rectangles, so growing adds 200 to the top and takes 200
            // from the bottom.
            const WorldRect grown{bounds.left - 200, bounds.top + 200, bounds.right + 200,
                                  bounds.bottom - 200};
            // The first member's rectangle is taken as it is, because the empty starting rectangle
            // would otherwise pull its own corners into the minimum and maximum.
            frame = frame.IsEmpty()
                        ? grown
                        : WorldRect{std::min(frame.left, grown.left), std::max(frame.top, grown.top),
                                    std::max(frame.right, grown.right), std::min(frame.bottom, grown.bottom)};
            TransformMatrix matrix;
            app.SDK().GetEntityMatrix(member, matrix);
            points.push_back(matrix.offset);
        }
        std::vector<std::pair<WorldPt3, WorldPt3>> expected;
        // Entry k - 1 belongs to point k, since point 0 has no predecessor: three points give two
        // entries. The module's own function is used here, so this test checks that the drawing is
        // up to date; the choice of the nearest point is checked with fixed lines in the test
        // before.
        const std::vector<size_t> nearest = Zeruzid::NearestEarlierPoints(points);
        // Counts down to match the order in which the tool draws. The list must not be empty, as
        // size() - 1 would wrap round; the cases here leave two members or more.
        for (size_t k = points.size() - 1; k >= 1; --k)
            expected.emplace_back(points[k], points[nearest[k - 1]]);
        ASSERT_EQ(session.DrawnRects().size(), 1u);
        EXPECT_EQ(session.DrawnRects()[0].rect, frame);
        std::vector<std::pair<WorldPt3, WorldPt3>> lines;
        for (const Standin::DrawnLine& line : session.Drawn())
            lines.emplace_back(line.start, line.end);
        EXPECT_EQ(lines, expected);
        app.ReleaseTool();
    }
}

TEST_F(SystemToolTest, AFullCircuitRefusesFurtherDevicesAndTheCounterShowsItsLimit) {
    const sSystem circuit = System(MEP::kElectrical, "C1", 0, 3);
    for (double x : {0.0, 1000.0})
        Terminal({x, 0, 0}, circuit, kElectrical, MEP::kElectrical);
    const MCObjectHandle third = Terminal({2000, 0, 0}, {}, kElectrical, MEP::kElectrical);
    VWFC::Definitions::FamilyTypes::Get(MEP::kElectrical); // the drawing's family types, made on first use
    // Reads the settings of the circuit's type, changes only the limit and writes them back. The
    // two terminals joined earlier fill it exactly, so the circuit is full before the tool is
    // chosen.
    VWFC::Definitions::sFTSettings_Electrical settings;
    VWFC::Definitions::FamilyTypes::GetSettings(circuit.familyType, settings);
    settings.maxComponents = 2;
    InEvent([&] { VWFC::Definitions::FamilyTypes::Edit(settings); });
    Choose("qf_ElectricalSystem Tool", MEP::kElectrical, circuit);
    EXPECT_EQ(Group(kCounterGroup).text, "2/2");
    EXPECT_THAT(Group(kPanelGroup).choices, ElementsAre("<<Assign to Panel>>"));

    // The hover alone raises no alert; the limit is applied at the click, which shows one alert
    // and leaves the terminal's connector without a system.
    Hover(third);
    Click(third);
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, TXResStr("MEPSettings", "Alert_CircuitFull_Title"));
    EXPECT_EQ(SystemIndex(third), -1);
    EXPECT_EQ(Members().size(), 2u);
    // Item 0 is the only choice, the prompt itself: the event is accepted and the menu stays on
    // it.
    EXPECT_TRUE(app.ToolModeEvent(kPanelGroup, 0));
    EXPECT_EQ(Group(kPanelGroup).item, 0u);
}

} // namespace
