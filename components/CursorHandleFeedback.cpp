/*
 * Helpers for handles at the cursor: one sets the feedback pen, one draws a square marker, and one
 * reads an object's control point.
 */
#include "components/CursorHandleFeedback.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityView.h"

namespace Zeruzid::CursorHandles {

void UseFeedbackPen(CDrawColorManagement& colors) {
    colors.SetPenDrawSettings(3, 2, 2, 11, 11);
}

// The corners go in as left, top, right, bottom: centre (100, 50) with radius 10 gives 90, 60,
// 110, 40. The z of the centre plays no part.
void DrawIndicatorBox(const VWFC::Math::VWPoint3D& centre) {
    const double radius = Utility::GetIndicatorRadius();
    gSDK->DrawCoordRect({centre.x - radius, centre.y + radius, centre.x + radius, centre.y - radius});
}

// `point` is overwritten even on failure, with the unset point, so no earlier value survives. The
// client ID is required by the call and dropped.
bool ReadControlPoint(MCObjectHandle object, int32_t index, VWFC::Math::VWPoint3D& point) {
    WorldPt3 read = kUnsetWorldPt3;
    int32_t clientID = 0;
    const bool found = gSDK->GetCustomControlPoint(object, index, read, clientID);
    point = found ? VWFC::Math::VWPoint3D(read) : VWFC::Math::VWPoint3D(kUnsetWorldPt3);
    return found;
}

} // namespace Zeruzid::CursorHandles
