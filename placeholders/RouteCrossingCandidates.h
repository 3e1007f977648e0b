#pragma once
// The placeholders that a route's first leg may cross, filed in the plan grid of network selection by the
// line between the ends of their paths. The routing tool looks for crossings at every cursor move; asking
// the grid for the placeholders near the leg spares it a wrapper for every placeholder of the discipline.
// A placeholder's path is read once, when the placeholder is filed.

#include "components/ComponentSpotIndex.h"

#include <vector>

namespace VWFC::VWObjects {

class RouteCrossingCandidates {
public:
    // Files the placeholders of the list that are not filed yet, as they lie now. The list is the tool's
    // own, which grows at its end; a list that no longer starts with the placeholders filed so far is filed
    // anew. A list collected again must be filed in a new object: placeholders may have moved.
    void FileNew(const std::vector<MCObjectHandle>& placeholders);
    // The filed placeholders whose line the plan segment between the two points (drawing coordinates)
    // may meet, in the order of the list; placeholders without a path of two vertices are never offered.
    std::vector<MCObjectHandle> Along(const VWFC::Math::VWPoint3D& from,
                                      const VWFC::Math::VWPoint3D& to) const;

private:
    std::vector<MCObjectHandle> fFiled;
    ConnectionSpots::SpotGrid fGrid;
};

} // namespace VWFC::VWObjects
