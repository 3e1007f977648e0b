#pragma once
// Cutting one placeholder at several points, as a drag or a new route across it asks: each point is cut
// on whichever piece holds it by then, so points beyond the first cut are cut on the new pieces.

#include "host/HostTypes.h"

#include <vector>

namespace VWFC::VWObjects {

// The new pieces, in the order of the points that cut one; a point that lies on no piece, or at a piece's
// end, cuts nothing.
std::vector<MCObjectHandle> SplitAtPoints(MCObjectHandle placeholder, const std::vector<WorldPt3>& points);

} // namespace VWFC::VWObjects
