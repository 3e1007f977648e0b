// Selecting a network of components: a breadth-first walk in one direction from the selected components.
// The walk reads the spots of every component of a discipline once, when it first needs them, and finds
// each component's neighbours among them exactly as GetNextAdjacentInNetwork does, without reading the
// drawing again for every component it reaches (ComponentSpotIndex).

#include "components/ComponentSpotIndex.h"
#include "components/VWMEPComponentObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/SearchObjects.h"

#include <unordered_set>

namespace VWFC::VWObjects {

namespace {

using ConnectionSpots::sCandidate;
using ConnectionSpots::sDisciplineSpots;

class NetworkSpots {
public:
    // The components met at the end of the path (`atEnd`) or at its other spots.
    std::vector<MCObjectHandle> Next(MCObjectHandle object, bool atEnd) {
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        MEP::eComponentType componentType = MEP::kComponentNone;
        std::vector<MCObjectHandle> next;
        if (!VWMEPComponentObj::GetComponentType(object, discipline, componentType))
            return next;
        sDisciplineSpots& spots = fIndex.Of(discipline);
        const auto own = spots.indexOf.find(object);
        if (own == spots.indexOf.end())
            return next;
        const sCandidate& ownCandidate = spots.candidates[own->second];
        std::vector<size_t> near = spots.grid.Near(ownCandidate.spots);
        ConnectionSpots::Search(
            object, ownCandidate.spots, ownCandidate.componentType, near,
            [&spots](size_t index) { return &spots.candidates[index]; },
            [&next, atEnd](const sCandidate& candidate,
                           const std::vector<ConnectionSpots::sMeeting>& meetings) {
                for (const ConnectionSpots::sMeeting& meeting : meetings)
                    if (ConnectionSpots::InDirection(meeting.ownSpot, atEnd))
                        next.push_back(candidate.object);
            });
        return next;
    }

private:
    ConnectionSpots::ComponentSpotIndex fIndex;
};

} // namespace

void VWMEPComponentObj::SelectNetwork(bool atEnd) {
    const std::vector<MCObjectHandle> starts = SearchObjects().Search(TraversalOptions::AllSelected);
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    if (starts.empty() || !GetComponentType(starts.front(), discipline, componentType))
        return;

    NetworkSpots spots;
    std::vector<MCObjectHandle> visited{starts.front()};
    std::unordered_set<MCObjectHandle> reachedOnce{starts.front()};
    for (const MCObjectHandle start : starts) {
        // Components reached are appended to the work and walked in turn: the walk is breadth-first and
        // expands each component once.
        std::vector<MCObjectHandle> work = spots.Next(start, atEnd);
        for (size_t i = 0; i < work.size(); ++i) {
            const MCObjectHandle reached = work[i];
            if (!reachedOnce.insert(reached).second)
                continue;
            visited.push_back(reached);
            const std::vector<MCObjectHandle> next = spots.Next(reached, atEnd);
            work.insert(work.end(), next.begin(), next.end());
        }
    }
    for (const MCObjectHandle object : visited)
        gSDK->SetSelected(object, true);
}

} // namespace VWFC::VWObjects
