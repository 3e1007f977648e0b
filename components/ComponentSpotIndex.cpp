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
    return std::isfinite(square) ? int64_t(std::clamp(square, -1e15, 1e15)) : 0;
}

uint64_t Key(int64_t x, int64_t y) {
    return uint64_t(x) * 0x9E3779B97F4A7C15ULL ^ uint64_t(y);
}

// The candidates found, each once, in the order they were added.
std::vector<size_t> InOrder(std::vector<size_t> found) {
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace

void SpotGrid::Add(size_t index, const Spots& spots) {
    fAll.push_back(index);
    double minX = spots.front().x, maxX = minX, minY = spots.front().y, maxY = minY;
    for (const VWFC::Math::VWPoint3D& spot : spots) {
        minX = std::min(minX, spot.x);
        maxX = std::max(maxX, spot.x);
        minY = std::min(minY, spot.y);
        maxY = std::max(maxY, spot.y);
    }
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
    return InOrder(std::move(near));
}

// Column by column of squares: the part of the segment over the column, widened like the filed extents,
// spans a run of squares in y.
std::vector<size_t> SpotGrid::Along(const VWFC::Math::VWPoint3D& from,
                                    const VWFC::Math::VWPoint3D& to) const {
    const double minX = std::min(from.x, to.x), maxX = std::max(from.x, to.x);
    const int64_t firstX = Square(minX - kWiden), lastX = Square(maxX + kWiden);
    const int64_t firstY = Square(std::min(from.y, to.y) - kWiden),
                  lastY = Square(std::max(from.y, to.y) + kWiden);
    // The columns' runs of squares together cover at most this many squares.
    const double squares = (double(lastX) - double(firstX) + 1) + (double(lastY) - double(firstY) + 1);
    if (!std::isfinite(from.x + from.y + to.x + to.y) || squares > kMostSquares)
        return InOrder(fAll);
    const double run = to.x - from.x;
    const auto yAt = [&](double x) { return from.y + (to.y - from.y) * (x - from.x) / run; };
    std::vector<size_t> along = fEverywhere;
    for (int64_t x = firstX; x <= lastX; ++x) {
        const double left = std::clamp(double(x) * kSide - kWiden, minX, maxX);
        const double right = std::clamp(double(x + 1) * kSide + kWiden, minX, maxX);
        const double low = run == 0 ? std::min(from.y, to.y) : std::min(yAt(left), yAt(right));
        const double high = run == 0 ? std::max(from.y, to.y) : std::max(yAt(left), yAt(right));
        for (int64_t y = Square(low - kWiden); y <= Square(high + kWiden); ++y)
            if (const auto square = fSquares.find(Key(x, y)); square != fSquares.end())
                along.insert(along.end(), square->second.begin(), square->second.end());
    }
    return InOrder(std::move(along));
}

sDisciplineSpots& ComponentSpotIndex::Of(MEP::eDiscipline discipline) {
    const auto [found, added] = fDisciplines.try_emplace(discipline);
    if (added)
        for (const MCObjectHandle object : VWMEPComponentObj::GetAll(discipline))
            if (std::optional<sCandidate> candidate = ReadCandidate(object)) {
                candidate->wrapper.reset();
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
