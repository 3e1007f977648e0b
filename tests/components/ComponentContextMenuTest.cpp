// The context menu of a component: its items and their ids, selecting the network up and down, reversing
// the path, dividing the slope evenly and applying a slope entered in a dialog; a choice of no item.

#include "ComponentEventsFixture.h"

#include "standin/dialogs/DialogUser.h"
#include "support/ContextMenu.h"
#include "support/DrawingChanges.h"

#include <cmath>
#include <string>
#include <vector>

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
    EXPECT_NEAR(std::stod(shown), -1, 1e-9) << "a run rising 1 in 100 of its plan length";
    ExpectPlaced(run, {{0, 0, 0}, {1000, 0, -20}}, "falling 2 in 100");
}

// The run's "Slope" is its rise per length along the path, the dialog's value a fall per plan length: the
// dialog shows the fall per plan length from the first to the last vertex, the value that, applied, keeps
// the run's ends. OK without a change keeps every vertex, also of a run falling unevenly.
TEST_F(ComponentContextMenuTest, ApplySlopeShowsTheFallPerPlanLengthAndOKWithoutAChangeKeepsTheRun) {
    struct Case {
        const char* name;
        std::vector<WorldPt3> path;
        const char* typed; // percent
    };
    const Case cases[] = {
        {"a level run given 50 %", {{0, 0, 0}, {1000, 0, 0}}, "50"},
        {"a run rising 1 in 100 given 2 %", {{0, 0, 0}, {1000, 0, 10}}, "2"},
        {"two legs in plan given 12.5 %", {{0, 0, 0}, {600, 0, 0}, {600, 800, 0}}, "12.5"},
        {"a run falling unevenly given -3 %", {{0, 0, 0}, {500, 0, -40}, {1000, 0, -50}}, "-3"},
        {"a steep run given 200 %", {{0, 0, 1000}, {300, 400, 1000}}, "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle run = Group(c.path);
        std::vector<double> planRun{0}; // along the path in plan, to each vertex
        for (size_t i = 1; i < c.path.size(); ++i)
            planRun.push_back(planRun.back() +
                              std::hypot(c.path[i].x - c.path[i - 1].x, c.path[i].y - c.path[i - 1].y));
        const double top = c.path.front().z;

        const double drawnFall = 100 * (top - c.path.back().z) / planRun.back();
        EXPECT_NEAR(std::stod(ApplySlopeInDialog(app, run, nullptr)), drawnFall, 1e-9);
        ExpectPlaced(run, c.path, "OK without a change, as drawn");

        ApplySlopeInDialog(app, run, c.typed);
        const double typed = std::stod(c.typed);
        std::vector<WorldPt3> sloped = c.path;
        for (size_t i = 0; i < sloped.size(); ++i)
            sloped[i].z = top - planRun[i] * typed / 100;
        ExpectPlaced(run, sloped, "the typed slope");

        EXPECT_NEAR(std::stod(ApplySlopeInDialog(app, run, nullptr)), typed, 1e-9) << "shown the next time";
        ExpectPlaced(run, sloped, "OK without a change, as sloped");
        sdk.DeleteObject(run);
    }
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
                user.SetValue(3, "5"); // the run falls 2 %: another slope, so that the edit changes it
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
