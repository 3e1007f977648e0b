#pragma once
// Switches the active layer to the 2D plan projection for one piece of plan work and puts the view back
// afterwards. Made on the stack: SwitchTo2DPlanView, the plan work, then Restore. A manager that did not
// switch restores nothing, and destroying it restores nothing either.

#include "host/HostTypes.h"

namespace VWFC::Tools {

class ProjectionManager {
public:
    // The active layer is seen in 2D plan projection.
    static bool ActiveLayerIsPlan();

    ProjectionManager();

    void SwitchTo2DPlanView();
    void Restore();

private:
    bool fSwitched = false;
    int16_t fView = 0;
    int16_t fProjection = 0;
    int16_t fRenderMode = 0;
    TransformMatrix fViewMatrix;
};

} // namespace VWFC::Tools
