// Connection spots of a component and the search for the components that meet them. Nothing about
// connections is stored: every search reads the candidates' spots again, one candidate at a time, and
// only a candidate that meets gets a full wrapper (for its dimension).

#include "components/ConnectionSpots.h"
#include "components/VWMEPComponentObj.h"

namespace VWFC::VWObjects {

// The path's end spots are added behind any spots already in the list, so those keep their
// indexes. Records of a meeting refer to spots by index, so the order of this list matters to
// their readers.
void VWMEPComponentObj::DefineConnectionSpots() {
    const ConnectionSpots::Spots spots = ConnectionSpots::PathEndSpots(f3DPath, fObject);
    fConnectionSpots.insert(fConnectionSpots.end(), spots.begin(), spots.end());
}

std::vector<sAdjacentComponent>
VWMEPComponentObj::GetAdjacentComponents(std::vector<MCObjectHandle> candidates) {
    std::vector<sAdjacentComponent> result;
    if (fConnectionSpots.empty())
        return result;
    // A component's connection spots, and the line between its first two, lie within its plan bounds.
    if (candidates.empty())
        candidates = GetNear(fDiscipline, fConnectionSpots, kConnectionTolerance);
    // One slot holds the candidate being looked at. Each read overwrites it, which also destroys
    // the wrapper of the candidate before, so a pointer answered by read must not be kept beyond
    // the next read.
    std::optional<ConnectionSpots::sCandidate> current;
    const auto read = [&current](MCObjectHandle object) {
        current = ConnectionSpots::ReadCandidate(object);
        return current ? &*current : nullptr;
    };
    // Turns the meetings of one candidate into records, one for each meeting. A candidate that
    // meets at both ends of this component therefore appears twice in the result, with the same
    // object, path, matrix and dimension but other spot indexes.
    const auto meet = [&](ConnectionSpots::sCandidate& candidate,
                          const std::vector<ConnectionSpots::sMeeting>& meetings) {
        // The factory writes discipline and kind back into the candidate, so the kind copied into
        // the record below is the settled one: a kind of none has become a segment by then.
        if (!candidate.wrapper)
            candidate.wrapper.reset(
                NEW_GetMEPComponentPointer(candidate.object, candidate.discipline, candidate.componentType));
        // Must come before GetDimensions, since a wrapper works out its sizes when it is given
        // materials. The candidate uses this component's list, so none has to be loaded for it.
        candidate.wrapper->SetMaterials(fMaterials);
        sAdjacentComponent record;
        record.object = candidate.object;
        record.path = candidate.path;
        record.componentType = candidate.componentType;
        TransformMatrix matrix;
        if (candidate.wrapper->GetObjectMatrix(matrix))
            record.matrix = matrix;
        candidate.wrapper->GetDimensions(record.dimension, false);
        for (const ConnectionSpots::sMeeting& meeting : meetings) {
            record.ownSpotIndex = meeting.ownSpot;
            record.otherSpotIndex = meeting.otherSpot;
            record.onLine = meeting.onLine;
            result.push_back(record);
        }
    };
    ConnectionSpots::Search(fObject, fConnectionSpots, fSettings.componentType, candidates, read, meet);
    return result;
}

std::vector<sAdjacentComponent> VWMEPComponentObj::GetOtherAdjacents(MCObjectHandle object,
                                                                     MCObjectHandle leaveOut,
                                                                     std::vector<MCObjectHandle> candidates) {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    const std::unique_ptr<VWMEPComponentObj> wrapper(
        NEW_GetMEPComponentPointer(object, discipline, componentType));
    if (!wrapper)
        return {};
    std::vector<sAdjacentComponent> result = wrapper->GetAdjacentComponents(std::move(candidates));
    // Drops every record of the object left out, also when it meets at several spots. With null,
    // as GetNextAdjacentInNetwork passes it, no record that holds an object is dropped.
    std::erase_if(result, [leaveOut](const sAdjacentComponent& record) { return record.object == leaveOut; });
    return result;
}

std::vector<sAdjacentComponent> VWMEPComponentObj::GetNextAdjacentInNetwork(MCObjectHandle object,
                                                                            bool atEnd) {
    std::vector<sAdjacentComponent> result = GetOtherAdjacents(object, nullptr, {});
    // The side is judged by the spot on the object itself, not by the neighbour's spot, so the way
    // the neighbour's path runs plays no part.
    std::erase_if(result, [atEnd](const sAdjacentComponent& record) {
        return !ConnectionSpots::InDirection(record.ownSpotIndex, atEnd);
    });
    return result;
}

} // namespace VWFC::VWObjects
