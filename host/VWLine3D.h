#pragma once
// A straight segment in space.

#include "host/VWLine.h"
#include "host/VWPoint3D.h"

namespace VWFC::Math {
using VWLine3D = VWLine<VWPoint3D>;
} // namespace VWFC::Math
