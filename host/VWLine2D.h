#pragma once
// A straight segment of the plan.

#include "host/VWLine.h"
#include "host/VWPoint2D.h"

namespace VWFC::Math {
using VWLine2D = VWLine<VWPoint2D>;
} // namespace VWFC::Math
