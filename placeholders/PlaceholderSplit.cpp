/*
 * Keeps a working list that starts with the placeholder itself and tries each point on the pieces
 * in turn until one splits; only the added pieces are returned.
 */
#include "placeholders/PlaceholderSplit.h"

#include "placeholders/VWMEPPlaceholderObj.h"

namespace VWFC::VWObjects {

std::vector<MCObjectHandle> SplitAtPoints(MCObjectHandle placeholder, const std::vector<WorldPt3>& points) {
    std::vector<MCObjectHandle> pieces{placeholder};
    for (const WorldPt3& point : points)
        for (const MCObjectHandle piece : pieces)
            if (const MCObjectHandle added = VWMEPPlaceholderObj(piece, true).Split(point)) {
                // Appending can invalidate the iterators of the running loop over pieces, so the
                // break must follow directly.
                pieces.push_back(added);
                break;
            }
    pieces.erase(pieces.begin());
    return pieces;
}

} // namespace VWFC::VWObjects
