#pragma once
// What the cursor handles of components share: the plus and minus images, the pen their drag feedback is
// drawn with, the indicator box around the point a drag would give, and reading a custom control point that
// may be missing.

#include "host/VWPoint3D.h"
#include "services/DrawColors.h"

namespace Zeruzid::CursorHandles {

// The handle images of adding (plus) and of taking away (minus), to be shown at offset (4, 4).
inline constexpr const char* kPlusSignImage = "Zeruzid/Images/Controlpoints/ControlPoint_PlusSign.png";
inline constexpr const char* kMinusSignImage = "Zeruzid/Images/Controlpoints/ControlPoint_MinusSign.png";

// Sets the pen of drag feedback (draw settings 3, 2, 2, colours 11 and 11); the manager restores the
// host's pen when it is destroyed.
void UseFeedbackPen(CDrawColorManagement& colors);

// A box of plus and minus the indicator radius around the point, in plan.
void DrawIndicatorBox(const VWFC::Math::VWPoint3D& centre);

// The custom control point of the index in the object's coordinates; false, with the point at
// kUnsetWorldPt3, when the object has no such point.
bool ReadControlPoint(MCObjectHandle object, int32_t index, VWFC::Math::VWPoint3D& point);

} // namespace Zeruzid::CursorHandles
