// Selecting a network of components: a breadth-first walk in one direction from the selected components.
// The walk reads the spots of every component of a discipline once, when it first needs them, and finds
// each component's neighbours among them exactly as GetNextAdjacentInNetwork does, without reading the
// drawing again for every component it reaches. A plan grid of the components' spots hands each search only
// the components near its own spots, in the order of the drawing, so the walk stays linear in the network.

#include "components/ConnectionSpots.h"
#include "components/VWMEPComponentObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/SearchObjects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace VWFC::VWObjects {

namespace {

using ConnectionSpots::sCandidate;

// The candidates whose spots lie near a plan point: each candidate is filed in every square of a plan grid
// that its spots' extent, widened by the connection tolerance, covers. Every spot that can meet a candidate
// (on one of its spots, or on the line between its first two) lies in that extent.
class SpotGrid {
public:
    void Add(size_t index, const ConnectionSpots::Spots& spots) {
        double minX = spots.front().x, maxX = minX, minY = spots.front().y, maxY = minY;
        for (const VWFC::Math::VWPoint3D& spot : spots) {
            minX = std::min(minX, spot.x);
            maxX = std::max(maxX, spot.x);
            minY = std::min(minY, spot.y);
            maxY = std::max(maxY, spot.y);
        }
        const int64_t firstX = Square(minX - kWiden), lastX = Square(maxX + kWiden);
        const int64_t firstY = Square(minY - kWiden), lastY = Square(maxY + kWiden);
        // A candidate over very many squares (a long run) or without a finite extent is offered to every
        // search.
        const double squares = (double(lastX) - double(firstX) + 1) * (double(lastY) - double(firstY) + 1);
        if (!std::isfinite(minX + maxX + minY + maxY) || squares > kMostSquares) {
            fEverywhere.push_back(index);
            return;
        }
        for (int64_t x = firstX; x <= lastX; ++x)
            for (int64_t y = firstY; y <= lastY; ++y)
                fSquares[Key(x, y)].push_back(index);
    }

    // The candidates filed near any of the spots, each once, in the order they were added.
    std::vector<size_t> Near(const ConnectionSpots::Spots& spots) const {
        std::vector<size_t> near = fEverywhere;
        for (const VWFC::Math::VWPoint3D& spot : spots)
            if (const auto square = fSquares.find(Key(Square(spot.x), Square(spot.y)));
                square != fSquares.end())
                near.insert(near.end(), square->second.begin(), square->second.end());
        std::ranges::sort(near);
        near.erase(std::unique(near.begin(), near.end()), near.end());
        return near;
    }

private:
    static constexpr double kSide = 2000; // mm
    static constexpr double kWiden = 2 * kConnectionTolerance;
    static constexpr double kMostSquares = 4096;

    static int64_t Square(double coordinate) {
        const double square = std::floor(coordinate / kSide);
        return std::isfinite(square) ? int64_t(std::clamp(square, -1e15, 1e15)) : 0;
    }
    static uint64_t Key(int64_t x, int64_t y) { return uint64_t(x) * 0x9E3779B97F4A7C15ULL ^ uint64_t(y); }

    std::unordered_map<uint64_t, std::vector<size_t>> fSquares;
    std::vector<size_t> fEverywhere;
};

// The joinable components of one discipline, in the order of the drawing, with their spots.
struct sDisciplineSpots {
    std::vector<sCandidate> candidates;
    std::unordered_map<MCObjectHandle, size_t> indexOf;
    SpotGrid grid;
};

class NetworkSpots {
public:
    // The components met at the end of the path (`atEnd`) or at its other spots.
    std::vector<MCObjectHandle> Next(MCObjectHandle object, bool atEnd) {
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        MEP::eComponentType componentType = MEP::kComponentNone;
        std::vector<MCObjectHandle> next;
        if (!VWMEPComponentObj::GetComponentType(object, discipline, componentType))
            return next;
        sDisciplineSpots& spots = Of(discipline);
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
    sDisciplineSpots& Of(MEP::eDiscipline discipline) {
        const auto [found, added] = fDisciplines.try_emplace(discipline);
        if (added)
            for (const MCObjectHandle object : VWMEPComponentObj::GetAll(discipline))
                if (std::optional<sCandidate> candidate = ConnectionSpots::ReadCandidate(object)) {
                    candidate->wrapper.reset();
                    const size_t index = found->second.candidates.size();
                    found->second.indexOf.emplace(object, index);
                    found->second.grid.Add(index, candidate->spots);
                    found->second.candidates.push_back(std::move(*candidate));
                }
        return found->second;
    }

    std::map<MEP::eDiscipline, sDisciplineSpots> fDisciplines;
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
