// Reading candidates for the adjacency search and comparing their spots.

#include "components/ConnectionSpots.h"

#include "host/VWLine3D.h"
#include "services/UtilityLayers.h"

namespace VWFC::VWObjects::ConnectionSpots {

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

// Where a kind's spots come from.
enum class eSpotSource { None, PathEnds, OwnDefinition };

// A flexible segment of the piping discipline gives PathEnds, one of the electrical discipline
// None. Kinds not named, plain segments among them, end in the default and are no candidates.
eSpotSource SpotSource(MEP::eDiscipline discipline, MEP::eComponentType componentType) {
    switch (componentType) {
    case MEP::kSegmentGroup:
    case MEP::kElbow:
        return eSpotSource::PathEnds;
    case MEP::kFlexibleSegment: // cable carriers have no flexible segment
        return discipline == MEP::kElectrical ? eSpotSource::None : eSpotSource::PathEnds;
    case MEP::kTransition:
    case MEP::kJunction:
        return eSpotSource::OwnDefinition;
    default:
        return eSpotSource::None;
    }
}

// The line of a straight group or junction, between its two spots, that a group's spot may meet.
bool HasMeetingLine(MEP::eComponentType own, const sCandidate& candidate) {
    return own == MEP::kSegmentGroup &&
           (candidate.componentType == MEP::kSegmentGroup || candidate.componentType == MEP::kJunction) &&
           candidate.path.GetVertexCount() == 2 && candidate.spots.size() >= 2;
}

} // namespace

// The elevation is added before the matrix is applied, so it passes through the placement too.
// With a pure move of 1000 in x and an elevation of 3000, the point (0, 0, 0) becomes (1000, 0,
// 3000). The spots keep the order of the points.
Spots PlaceSpots(const std::vector<VWPoint3D>& points, MCObjectHandle object) {
    const VWTransformMatrix placement = VWObject(object).GetTransformMatrix();
    const VWPoint3D raise(0, 0, Utility::GetLayerElevation(object));
    Spots spots;
    for (const VWPoint3D& point : points)
        spots.push_back(placement.PointTransform(point + raise));
    return spots;
}

// The order is fixed: spot 0 is the start and spot 1 the end, which InDirection relies on. A path
// of five vertices gives vertices 0 and 4.
Spots PathEndSpots(const VWFC::Math::VWPolygon3D& path, MCObjectHandle object) {
    const size_t count = path.GetVertexCount();
    if (count < 2)
        return {};
    return PlaceSpots({path.GetVertexAt(0), path.GetVertexAt(count - 1)}, object);
}

std::optional<sCandidate> ReadCandidate(MCObjectHandle object) {
    sCandidate candidate;
    candidate.object = object;
    if (!VWMEPComponentObj::GetComponentType(object, candidate.discipline, candidate.componentType))
        return std::nullopt;
    switch (SpotSource(candidate.discipline, candidate.componentType)) {
    case eSpotSource::None:
        return std::nullopt;
    case eSpotSource::PathEnds:
        candidate.path = VWPathObj::ReadObjectPath(object);
        candidate.spots = PathEndSpots(candidate.path, object);
        break;
    case eSpotSource::OwnDefinition:
        // The candidate owns the wrapper through its unique_ptr, so it is freed on every way out
        // of this function unless the candidate is returned.
        candidate.wrapper.reset(VWMEPComponentObj::NEW_GetMEPComponentPointer(object, candidate.discipline,
                                                                              candidate.componentType));
        if (!candidate.wrapper)
            return std::nullopt;
        // The path is needed besides the spots: its vertex count tells HasMeetingLine whether a
        // junction is straight.
        candidate.wrapper->GetPolygon(candidate.path, false);
        candidate.spots = candidate.wrapper->GetConnectionSpots();
        break;
    }
    // Also catches a path of fewer than two vertices, for which PathEndSpots gives nothing.
    // Callers can thus count on at least one spot.
    if (candidate.spots.empty())
        return std::nullopt;
    return candidate;
}

// Example: own spot 0 lies on the candidate's line and own spot 1 equals its spot 1. The first
// round adds {0, 0, true}, the second adds {1, 1, false} and returns. With the spots the other way
// round, the equal one would return at once and the line meeting would not be recorded.
std::vector<sMeeting> Meetings(const Spots& own, MEP::eComponentType ownType, const sCandidate& candidate) {
    std::vector<sMeeting> meetings;
    const bool withLine = HasMeetingLine(ownType, candidate);
    for (size_t j = 0; j < own.size(); ++j) {
        // Spots are compared before the line because the line's ends are spots themselves; an own
        // spot at an end must count as a spot meeting, not as one on the line.
        for (size_t k = 0; k < candidate.spots.size(); ++k)
            if (own[j].Equal(candidate.spots[k], kConnectionTolerance)) {
                meetings.push_back({int32_t(j), int32_t(k), false});
                return meetings;
            }
        // A meeting on the line has no spot of the candidate, so `otherSpot` is just 0 and has no
        // meaning while `onLine` is true.
        if (withLine &&
            Math::VWLine3D(candidate.spots[0], candidate.spots[1]).PtOnLine(own[j], kConnectionTolerance))
            meetings.push_back({int32_t(j), 0, true});
    }
    return meetings;
}

// A junction with three spots stops at 3, other kinds at 2 even if they have more spots. Search
// compares after a whole candidate, so the total can pass the limit.
size_t MeetingLimit(MEP::eComponentType ownType, size_t ownSpotCount) {
    return ownType == MEP::kJunction ? ownSpotCount : 2;
}

} // namespace VWFC::VWObjects::ConnectionSpots
