/*
 * Narrows a search for neighbouring components to those filed near the given spots. Of reads a
 * discipline's candidates on its first request and files each in a plan grid under its position in
 * the list; Near looks up the squares of the spots and turns the positions into objects. Height
 * plays no part, so a result is only a possible neighbour.
 */
#include "components/ComponentSpotIndex.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWObjects::ConnectionSpots {

namespace {

constexpr double kSide = 2000; // mm
constexpr double kWiden = 2 * kConnectionTolerance;
constexpr double kMostSquares = 4096;

int64_t Square(double coordinate) {
    const double square = std::floor(coordinate / kSide);
    // Rounds down, so 4500 gives square 2 and -1 gives square -1. The clamp keeps the conversion
    // to an integer within range.
    return std::isfinite(square) ? int64_t(std::clamp(square, -1e15, 1e15)) : 0;
}

uint64_t Key(int64_t x, int64_t y) {
    // Two squares may share a key; that only offers extra candidates and loses none.
    return uint64_t(x) * 0x9E3779B97F4A7C15ULL ^ uint64_t(y);
}

} // namespace

void SpotGrid::Add(size_t index, const Spots& spots) {
    // Needs at least one spot.
    double minX = spots.front().x, maxX = minX, minY = spots.front().y, maxY = minY;
    for (const VWFC::Math::VWPoint3D& spot : spots) {
        minX = std::min(minX, spot.x);
        maxX = std::max(maxX, spot.x);
        minY = std::min(minY, spot.y);
        maxY = std::max(maxY, spot.y);
    }
    // Widened here so that Near need only look up the one square each spot lies in: a candidate at
    // x = 2000 is filed in square 0 as well as 1.
    const int64_t firstX = Square(minX - kWiden), lastX = Square(maxX + kWiden);
    const int64_t firstY = Square(minY - kWiden), lastY = Square(maxY + kWiden);
    // A candidate over very many squares (a long run) or without a finite extent is offered to every search.
    const double squares = (double(lastX) - double(firstX) + 1) * (double(lastY) - double(firstY) + 1);
    if (!std::isfinite(minX + maxX + minY + maxY) || squares > kMostSquares) {
        fEverywhere.push_back(index);
        return;
    }
    for (int64_t x = firstX; x <= lastX; ++x)
        for (int64_t y = firstY; y <= lastY; ++y)
            fSquares[Key(x, y)].push_back(index);
}

std::vector<size_t> SpotGrid::Near(const Spots& spots) const {
    std::vector<size_t> near = fEverywhere;
    for (const VWFC::Math::VWPoint3D& spot : spots)
        if (const auto square = fSquares.find(Key(Square(spot.x), Square(spot.y))); square != fSquares.end())
            near.insert(near.end(), square->second.begin(), square->second.end());
    // A candidate filed in several squares can turn up repeatedly, and unique removes only
    // adjacent equals.
    std::ranges::sort(near);
    near.erase(std::unique(near.begin(), near.end()), near.end());
    return near;
}

sDisciplineSpots& ComponentSpotIndex::Of(MEP::eDiscipline discipline) {
    const auto [found, added] = fDisciplines.try_emplace(discipline);
    if (added)
        for (const MCObjectHandle object : VWMEPComponentObj::GetAll(discipline))
            if (std::optional<sCandidate> candidate = ReadCandidate(object)) {
                candidate->wrapper.reset();
                // Taken before the candidate is added, so it equals its later position; the grid
                // reads the spots before the move.
                const size_t index = found->second.candidates.size();
                found->second.indexOf.emplace(object, index);
                found->second.grid.Add(index, candidate->spots);
                found->second.candidates.push_back(std::move(*candidate));
            }
    return found->second;
}

std::vector<MCObjectHandle> ComponentSpotIndex::Near(MEP::eDiscipline discipline, const Spots& spots) {
    const sDisciplineSpots& filed = Of(discipline);
    std::vector<MCObjectHandle> near;
    for (const size_t index : filed.grid.Near(spots))
        near.push_back(filed.candidates[index].object);
    return near;
}

} // namespace VWFC::VWObjects::ConnectionSpots
