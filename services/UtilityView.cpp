/*
 * Passes view requests on to the host: redrawing, fitting to a selection, reading the zoom and
 * starting a tool. Nothing is cached, so GetIndicatorRadius asks for the zoom on each call.
 */
#include "services/UtilityView.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWLayerObj.h"
#include "services/UtilityLayers.h"

namespace Utility {

namespace {

constexpr int16_t kZoomVariable = 500;
constexpr double kIndicatorSize = 2;

} // namespace

void RefreshView() {
    gSDK->RedrawRect(WorldRect{-kMaxOutOfRangeWorldCoord, kMaxOutOfRangeWorldCoord, kMaxOutOfRangeWorldCoord,
                               -kMaxOutOfRangeWorldCoord});
}

void FocusOnObjects(const std::vector<MCObjectHandle>& objects, bool keepSelection) {
    // The menu command below works on the selection, so an earlier one must go first; it is not
    // restored afterwards.
    gSDK->DeselectAll();
    for (MCObjectHandle object : objects) {
        gSDK->SetSelected(object, true);
        VWFC::VWObjects::VWLayerObj(GetLayer(object)).SetVisibility(0);
    }
    gSDK->DoMenuName("Fit To Objects");
    if (!keepSelection)
        gSDK->DeselectAll();
}

double GetZoomFactor() {
    TVariableBlock value;
    double zoom = 0;
    return gSDK->GetProgramVariable(kZoomVariable, value) && value.GetReal(zoom) ? zoom / 10 : 0;
}

double GetIndicatorRadius() {
    const double zoom = GetZoomFactor();
    // A variable 500 of 40 gives the factor 4 and so the radius 0.5; the test keeps the 0 of an
    // unanswered zoom out of the division.
    return zoom > 0 ? kIndicatorSize / zoom : kIndicatorSize;
}

bool CallToolByName(const TXString& universalName) {
    return gSDK->CallScriptFunction("CallToolByName", {TVariableBlock(universalName)});
}

} // namespace Utility
