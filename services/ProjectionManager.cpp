/*
 * Captures the active layer's view, projection, render mode and matrix on construction, so a
 * manager has to be made before the view is changed. Switching and restoring both work from that
 * capture.
 */
#include "services/ProjectionManager.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::Tools {

bool ProjectionManager::ActiveLayerIsPlan() {
    return gSDK->GetLayerProjection(gSDK->GetActiveLayer()) == kPlanProjection;
}

ProjectionManager::ProjectionManager() {
    fView = gSDK->GetCurrentView();
    MCObjectHandle layer = gSDK->GetActiveLayer();
    fProjection = gSDK->GetLayerProjection(layer);
    fRenderMode = gSDK->GetLayerRenderMode(layer);
    gSDK->GetViewMatrix(layer, fViewMatrix);
}

void ProjectionManager::SwitchTo2DPlanView() {
    // Tests the captured projection; a layer already in plan is left alone and Restore then does
    // nothing.
    if (fProjection == kPlanProjection)
        return;
    gSDK->SetLayerProjection(gSDK->GetActiveLayer(), kPlanProjection, false, false);
    fSwitched = true;
}

void ProjectionManager::Restore() {
    if (!fSwitched)
        return;
    gSDK->SetCurrentView(fView, true);
    // Looked up afresh, so the layer active at construction must be active again.
    MCObjectHandle layer = gSDK->GetActiveLayer();
    gSDK->SetLayerRenderMode(layer, fRenderMode, true, false);
    gSDK->SetLayerProjection(layer, fProjection, false, false);
    gSDK->SetViewMatrix(layer, fViewMatrix);
}

} // namespace VWFC::Tools
