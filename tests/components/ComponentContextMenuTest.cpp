// The context menu of a component: its items and their ids, selecting the network up and down, reversing
// the path, dividing the slope evenly and applying a slope entered in a dialog; a choice of no item.

#include "ComponentEventsFixture.h"

#include "standin/dialogs/DialogUser.h"
#include "support/ContextMenu.h"
#include "support/DrawingChanges.h"

#include <string>

namespace {

using ::testing::ElementsAre;

class ComponentContextMenuTest : public ComponentEventsFixture {
protected:
    std::vector<MCObjectHandle> Selected() {
        std::vector<MCObjectHandle> selected;
        for (HostObject* object : app.Doc().Traverse(TraversalOptions::AllSelected))
            selected.push_back(object);
        return selected;
    }
};

TEST_F(ComponentContextMenuTest, TheMenuHoldsFiveItemsBetweenSeparators) {
    const MCObjectHandle run = Group(kAlongX);
    EXPECT_THAT(ContextMenuLines(app, run),
                ElementsAre("-", "1 Select Network Upwards", "2 Select Network Downwards",
                            "3 Reverse Direction", "4 Divide Slope Evenly", "5 Apply Slope...", "-"));
}

TEST_F(ComponentContextMenuTest, SelectingTheNetworkWalksAgainstOrAlongThePath) {
    const MCObjectHandle first = Group(kAlongX);
    const MCObjectHandle middle = Group({{1000, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle last = Group({{2000, 0, 0}, {3000, 0, 0}});
    ChooseInContextMenu(app, middle, kDownwards);
    EXPECT_THAT(Selected(), ElementsAre(middle, last));
    sdk.SetSelected(last, false);
    ChooseInContextMenu(app, middle, kUpwards);
    EXPECT_THAT(Selected(), ElementsAre(first, middle));
}

TEST_F(ComponentContextMenuTest, DivideSlopeGivesThePathAnEvenFall) {
    const MCObjectHandle run = Group({{0, 0, 0}, {500, 0, 0}, {1000, 0, -20}});
    EXPECT_EQ(ChooseInContextMenu(app, run, kDivideSlope), 0);
    ExpectPlaced(run, {{0, 0, 0}, {500, 0, -10}, {1000, 0, -20}}, "divided");
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "Divide Slope Evenly");
}

TEST_F(ComponentContextMenuTest, ApplySlopeShowsTheFallAndAppliesTheOneEntered) {
    const MCObjectHandle run = Group({{0, 0, 0}, {1000, 0, 10}});
    std::string title, shown;
    app.Dialogs().Respond([&](Standin::DialogUser& user) {
        title = user.Title().GetStdString();
        shown = user.Value(3);
        user.SetValue(3, "2");
        user.OK();
    });
    EXPECT_EQ(ChooseInContextMenu(app, run, kApplySlope), 0);
    EXPECT_EQ(title, "Slope in % (positive falls along the path)");
    // The run's "Slope" is its rise over its length along the path: 10 over 1000.05.
    EXPECT_NEAR(std::stod(shown), -1, 1e-4) << "a run rising 1 in 100";
    ExpectPlaced(run, {{0, 0, 0}, {1000, 0, -20}}, "falling 2 in 100");
}

TEST_F(ComponentContextMenuTest, ApplySlopeCancelledChangesNothing) {
    const MCObjectHandle run = Group({{0, 0, 0}, {1000, 0, 10}});
    app.Dialogs().Respond([](Standin::DialogUser& user) { user.Cancel(); });
    EXPECT_EQ(ChooseInContextMenu(app, run, kApplySlope), 0);
    ExpectPlaced(run, {{0, 0, 0}, {1000, 0, 10}}, "unchanged");
}

TEST_F(ComponentContextMenuTest, ReverseTurnsASlopedPathRound) {
    const MCObjectHandle run = Group({{0, 0, 0}, {500, 0, 0}, {1000, 0, -20}});
    ChooseInContextMenu(app, run, kDivideSlope); // the path becomes a curve that can be reversed
    ChooseInContextMenu(app, run, kReverse);
    ExpectPlaced(run, {{1000, 0, -20}, {500, 0, -10}, {0, 0, 0}}, "reversed");
}

// Each edit replaces the path by a curve made through a 3D polygon that the host deletes once converted;
// undone, the edit leaves the drawing as it was, without that polygon. Reverse is shown on a curve, which
// it reads and remakes; the slopes on the plain path the run was drawn with.
TEST_F(ComponentContextMenuTest, UndoingAPathEditLeavesTheDrawingAsItWas) {
    struct Case {
        const char* name;
        PathMenuItem item;
        bool curved;
    };
    const Case cases[] = {
        {"Reverse Direction", kReverse, true},
        {"Divide Slope Evenly", kDivideSlope, false},
        {"Apply Slope...", kApplySlope, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle run = Group({{0, 0, 0}, {500, 0, 0}, {1000, 0, -20}});
        if (c.curved)
            ChooseInContextMenu(app, run, kDivideSlope);
        app.Doc().SelectClicked(run); // as the right click does before the menu opens
        if (c.item == kApplySlope)
            app.Dialogs().Respond([](Standin::DialogUser& user) {
                user.SetValue(3, "2");
                user.OK();
            });
        const nlohmann::json before = SavedObjects(app.Doc());
        EXPECT_EQ(ChooseInContextMenu(app, run, c.item), c.item == kReverse ? c.item : 0);
        EXPECT_NE(SavedObjects(app.Doc()), before) << "the edit changed the path";
        EXPECT_EQ(app.Doc().UndoLastEvent(), TXString(c.name));
        const nlohmann::json undone = SavedObjects(app.Doc());
        EXPECT_EQ(undone, before) << nlohmann::json::diff(before, undone).dump(1);
    }
}

TEST_F(ComponentContextMenuTest, AnIdOfNoItemIsAnsweredUnchangedAndChangesNothing) {
    const MCObjectHandle first = Group(kAlongX);
    const MCObjectHandle run = Group({{1000, 0, 0}, {2000, 0, 10}});
    for (const int32_t id : {0, 6, 99, -1}) {
        EXPECT_EQ(ChooseInContextMenu(app, run, id), id);
        ExpectPlaced(run, {{1000, 0, 0}, {2000, 0, 10}}, "id " + std::to_string(id));
        EXPECT_THAT(Selected(), ElementsAre(run)) << "id " << id;
    }
    EXPECT_TRUE(app.Dialogs().Shown().empty());
    EXPECT_FALSE(first->selected);
}

TEST_F(ComponentContextMenuTest, WithoutAProviderOrAMenuNoIdMatches) {
    const MCObjectHandle run = Group({{0, 0, 0}, {1000, 0, 10}});
    Zeruzid::MEPComponent_EventSink& sink = PipeSink();
    sink.OnContextMenuInit(nullptr);
    sink.SetParametricHandle(run);
    EXPECT_EQ(sink.OnContextMenuEvent({-1}), -1) << "an item never added has no id";
    sink.SetParametricHandle(nullptr);
    ExpectPlaced(run, {{0, 0, 0}, {1000, 0, 10}}, "unchanged");
}

} // namespace
