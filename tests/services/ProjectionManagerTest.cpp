// ProjectionManager: switching the active layer to plan projection and putting the view back, seen in the
// host's call log and in the layer's settings.

#include "services/ProjectionManager.h"
#include "support/HostFixture.h"

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::Tools::ProjectionManager;

// Tests put the active layer into a known state, run the manager, then look at two things: the
// view calls logged since fMark, and the layer fields those calls left behind.
class ProjectionManagerTest : public HostFixture {
protected:
    // The view setting calls, by name only.
    std::vector<std::string> ViewCalls() {
        // Reading starts at fMark, so earlier entries don't count. A name matches only at the
        // start of an entry, which drops the arguments: "SetLayerProjection(6)" is reported as
        // "SetLayerProjection". Calls outside the four names are skipped, so other logging can't
        // upset the expected lists.
        std::vector<std::string> calls;
        for (size_t index = fMark; index < app.CallLog().size(); ++index)
            for (const char* name :
                 {"SetCurrentView", "SetLayerRenderMode", "SetLayerProjection", "SetViewMatrix"})
                if (app.CallLog()[index].rfind(name, 0) == 0)
                    calls.push_back(name);
        return calls;
    }

    // Puts the active layer into a perspective view with its own render mode and view matrix.
    void LeavePlan() {
        // The fields are written straight into the layer. The mark is moved last, so whatever this
        // setup logs stays out of ViewCalls().
        Layer().layer.projection = 2;
        Layer().layer.renderMode = 3;
        Layer().layer.viewMatrix = kTilted;
        app.Doc().SetCurrentView(4);
        fMark = app.CallLog().size();
    }

    HostObject& Layer() { return *app.Doc().ActiveLayer(); }

    size_t fMark = 0;
    const TransformMatrix kTilted{{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {10, 20, 30}};
};

TEST_F(ProjectionManagerTest, APlanViewIsNeverTouched) {
    fMark = app.CallLog().size();
    ProjectionManager manager;
    manager.SwitchTo2DPlanView();
    manager.Restore();
    EXPECT_THAT(ViewCalls(), IsEmpty());
    EXPECT_EQ(Layer().layer.projection, kPlanProjection);
}

TEST_F(ProjectionManagerTest, SwitchAndRestorePutTheViewBack) {
    LeavePlan();
    ProjectionManager manager;
    manager.SwitchTo2DPlanView();
    EXPECT_EQ(Layer().layer.projection, 6);
    EXPECT_THAT(app.CallLog(), ::testing::Contains("SetLayerProjection(6)"));
    // Switching writes the projection alone; render mode, matrix and current view are left to
    // whoever works in the plan.
    EXPECT_THAT(ViewCalls(), ElementsAre("SetLayerProjection"));

    // All three values are changed by hand because the switch leaves them alone. Without this, 3,
    // kTilted and view 4 would still be there even if Restore() wrote nothing.
    Layer().layer.renderMode = 0; // what plan work may leave behind
    Layer().layer.viewMatrix = TransformMatrix();
    app.Doc().SetCurrentView(1);
    fMark = app.CallLog().size();

    manager.Restore();
    // ElementsAre also fixes the order: view first, matrix last.
    EXPECT_THAT(ViewCalls(),
                ElementsAre("SetCurrentView", "SetLayerRenderMode", "SetLayerProjection", "SetViewMatrix"));
    EXPECT_EQ(Layer().layer.projection, 2);
    EXPECT_EQ(Layer().layer.renderMode, 3);
    EXPECT_EQ(Layer().layer.viewMatrix, kTilted);
    EXPECT_EQ(app.Doc().CurrentView(), 4);
}

TEST_F(ProjectionManagerTest, RestoreTwiceWritesTwice) {
    LeavePlan();
    ProjectionManager manager;
    manager.SwitchTo2DPlanView();
    fMark = app.CallLog().size();
    manager.Restore();
    manager.Restore();
    // Each Restore() makes all four view calls, 2 x 4 = 8, so the first one doesn't use up the
    // saved state.
    EXPECT_EQ(ViewCalls().size(), 8u);
}

TEST_F(ProjectionManagerTest, DestroyingWithoutRestoreLeavesThePlan) {
    LeavePlan();
    {
        ProjectionManager manager;
        manager.SwitchTo2DPlanView();
    }
    // Leaving the scope writes nothing back: the projection stays 6, and the view is still 4
    // because the switch never changed it.
    EXPECT_EQ(Layer().layer.projection, 6);
    EXPECT_EQ(app.Doc().CurrentView(), 4);
}

} // namespace
