#pragma once
// Snap loci: loci that the host marks as master snap points.

#include "host/HostTypes.h"

namespace Utility {

// A new locus in space at the point, marked as master snap (variable 1402 = 1) with the flag in variable
// 1403 (0 or 1).
MCObjectHandle CreateMasterSnapLocus(const WorldPt3& point, bool flag);
// The same for a locus of the plan, through variables 1400 and 1401.
MCObjectHandle CreateMasterSnapLocus(const WorldPt& point, bool flag);

} // namespace Utility
