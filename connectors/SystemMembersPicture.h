#pragma once
// What the system tools draw of a system's members at every redraw: the frame round them (the union of
// their plan bounds, grown by 200 on every side), their insertion points, and the nearest-neighbour
// tree that ties each point to the nearest of those before it. Reading every member's bounds and building
// the tree at every cursor move would cost the members at each move; the picture is kept instead, made
// again when the member list or the drawing changed since it was made (the host's count of the drawing's
// changes tells the latter), and grown by a member that the tool's own click joined.

#include "host/HostTypes.h"
#include "host/VWRectangle2D.h"

#include <cstdint>
#include <vector>

namespace Zeruzid {

class SystemMembersPicture {
public:
    // The picture of these members in the drawing as it is: the kept one, or one made again.
    void Follow(const std::vector<MCObjectHandle>& members);
    // The last of the members has just been joined, by a change of the drawing that left the others where
    // and as they were and that began when the host had counted `changesBefore` changes. When the picture
    // was that of the members before it with the drawing as it was then, the member is added to it;
    // otherwise the next Follow makes it again.
    void Joined(const std::vector<MCObjectHandle>& members, uint64_t changesBefore);

    const VWFC::Math::VWRectangle2D& Frame() const { return fFrame; }
    // The members' insertion points, in member order.
    const std::vector<WorldPt3>& Points() const { return fPoints; }
    // For each point from index 1 on, the index of the point it is tied to: element k - 1 belongs to point k.
    const std::vector<size_t>& Nearest() const { return fNearest; }

private:
    bool fMade = false;
    uint64_t fChanges = 0;
    std::vector<MCObjectHandle> fMembers;
    VWFC::Math::VWRectangle2D fFrame;
    std::vector<WorldPt3> fPoints;
    std::vector<size_t> fNearest;
};

} // namespace Zeruzid
