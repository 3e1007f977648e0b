#pragma once
// The pieces of the adjacency search that the single search and the network walk share: the spots of a
// path, a candidate component read for the search, and how the spots of two components meet.

#include "components/VWMEPComponentObj.h"

#include <memory>
#include <optional>
#include <vector>

namespace VWFC::VWObjects::ConnectionSpots {

using Spots = std::vector<VWFC::Math::VWPoint3D>;

// Points of the object's path coordinates as spots: raised by the elevation of the object's layer and
// placed by the object's matrix.
Spots PlaceSpots(const std::vector<VWFC::Math::VWPoint3D>& points, MCObjectHandle object);
// The ends of the path as spots; none for a path of fewer than two vertices.
Spots PathEndSpots(const VWFC::Math::VWPolygon3D& path, MCObjectHandle object);

// A component as the search reads it: its path in its own coordinates, its spots and, when one was needed
// to define the spots, its wrapper (without materials).
struct sCandidate {
    MCObjectHandle object = nullptr;
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    VWFC::Math::VWPolygon3D path;
    Spots spots;
    std::unique_ptr<VWMEPComponentObj> wrapper;
};

// Nothing for an object that is not a component with a wrapper class, or that has no spots. Plain
// segments have none; junctions and transitions define their own through their wrapper; the spots of
// the other kinds are the ends of their path, read without building a wrapper.
std::optional<sCandidate> ReadCandidate(MCObjectHandle object);

struct sMeeting {
    int32_t ownSpot;
    int32_t otherSpot;
    bool onLine;
};

// How the own spots meet the candidate's. The first own spot equal to a spot of the candidate ends the
// comparison; an own spot before it that met no spot may lie on the candidate's line, when a segment
// group meets a straight group or junction.
std::vector<sMeeting> Meetings(const Spots& own, MEP::eComponentType ownType, const sCandidate& candidate);

// A meeting at own spot 1, the end of the path, lies in the path direction (`atEnd`); one at any other
// spot against it.
inline bool InDirection(int32_t ownSpot, bool atEnd) {
    return (ownSpot == 1) == atEnd;
}

// The number of records after which a search ends: one per spot for a junction (its two ends and one per
// leg), two for the other kinds.
size_t MeetingLimit(MEP::eComponentType ownType, size_t ownSpotCount);

// Compares the own spots with each candidate that `read` makes of the sources, in order, skipping the own
// object and sources that give none; `meet(candidate, meetings)` receives each candidate met. The search
// ends after the candidate that brings the meetings to the limit of the own kind.
template <class Sources, class Read, class Meet>
void Search(MCObjectHandle ownObject, const Spots& ownSpots, MEP::eComponentType ownType, Sources& sources,
            Read read, Meet meet) {
    const size_t limit = MeetingLimit(ownType, ownSpots.size());
    size_t found = 0;
    for (auto& source : sources) {
        sCandidate* candidate = read(source);
        if (!candidate || candidate->object == ownObject)
            continue;
        const std::vector<sMeeting> meetings = Meetings(ownSpots, ownType, *candidate);
        if (meetings.empty())
            continue;
        meet(*candidate, meetings);
        found += meetings.size();
        if (found >= limit)
            return;
    }
}

} // namespace VWFC::VWObjects::ConnectionSpots
