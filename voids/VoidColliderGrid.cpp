#include "voids/VoidColliderGrid.h"

#include "host/HostTypes.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWObjects {

namespace {

// A collider filed over more squares than this is offered to every host instead.
constexpr double kMostSquares = 4096;

// The widening of a box's span that takes in every span touching it by the world tolerance, which
// VoidCubesOverlap takes relative to the spans' size.
double Widening(double low, double high) {
    return 4 * kNearlyEqualEpsilonForWorldCoords * std::max(1.0, high - low);
}

// The side of the squares: the median of the colliders' larger plan extents, 1 when they have none.
double MedianPlanSize(const std::vector<WorldCube>& colliders) {
    std::vector<double> sizes;
    for (const WorldCube& cube : colliders)
        if (!cube.IsEmpty())
            sizes.push_back(std::max(cube.upper.x - cube.lower.x, cube.upper.y - cube.lower.y));
    if (sizes.empty())
        return 1;
    const auto middle = sizes.begin() + std::ptrdiff_t(sizes.size() / 2);
    std::nth_element(sizes.begin(), middle, sizes.end());
    return std::isfinite(*middle) && *middle > 0 ? *middle : 1;
}

} // namespace

size_t VoidColliderGrid::SquareHash::operator()(const Square& square) const {
    return std::hash<uint64_t>()(uint64_t(square.first) * 0x9E3779B97F4A7C15ULL ^ uint64_t(square.second));
}

double VoidColliderGrid::SquareSpan::Count() const {
    return (double(lastX) - double(firstX) + 1) * (double(lastY) - double(firstY) + 1);
}

VoidColliderGrid::SquareSpan VoidColliderGrid::SpanOf(const WorldCube& cube) const {
    const auto square = [this](double coordinate) {
        return int64_t(std::clamp(std::floor(coordinate / fSide), -1e15, 1e15));
    };
    const double alongX = Widening(cube.lower.x, cube.upper.x), alongY = Widening(cube.lower.y, cube.upper.y);
    return {square(cube.lower.x - alongX), square(cube.upper.x + alongX), square(cube.lower.y - alongY),
            square(cube.upper.y + alongY)};
}

VoidColliderGrid::VoidColliderGrid(const std::vector<WorldCube>& colliders)
    : fSide(MedianPlanSize(colliders)) {
    for (size_t index = 0; index < colliders.size(); ++index) {
        const WorldCube& cube = colliders[index];
        if (cube.IsEmpty())
            continue;
        const SquareSpan span = SpanOf(cube);
        if (span.Count() > kMostSquares) {
            fEverywhere.push_back(index);
            continue;
        }
        for (int64_t x = span.firstX; x <= span.lastX; ++x)
            for (int64_t y = span.firstY; y <= span.lastY; ++y)
                fSquares[{x, y}].push_back(index);
    }
}

std::vector<size_t> VoidColliderGrid::Candidates(const WorldCube& cube) const {
    if (cube.IsEmpty())
        return {};
    std::vector<size_t> candidates = fEverywhere;
    const SquareSpan span = SpanOf(cube);
    const auto take = [&candidates](const std::vector<size_t>& colliders) {
        candidates.insert(candidates.end(), colliders.begin(), colliders.end());
    };
    // A box over more squares than are filled looks through the filled ones.
    if (span.Count() > double(fSquares.size())) {
        for (const auto& [square, colliders] : fSquares)
            if (square.first >= span.firstX && square.first <= span.lastX && square.second >= span.firstY &&
                square.second <= span.lastY)
                take(colliders);
    } else {
        for (int64_t x = span.firstX; x <= span.lastX; ++x)
            for (int64_t y = span.firstY; y <= span.lastY; ++y)
                if (const auto found = fSquares.find({x, y}); found != fSquares.end())
                    take(found->second);
    }
    std::ranges::sort(candidates);
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return candidates;
}

} // namespace VWFC::VWObjects
