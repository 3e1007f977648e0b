#pragma once
// The colliders of one void definition filed by their boxes in a uniform plan grid whose squares are about
// the size of the median collider: a host is compared only with the colliders filed in the squares its box
// covers instead of with every collider, so the cost of a host follows the colliders near it. Each box is
// widened by the host's world tolerance of its own size before it is filed or looked up, so every collider
// whose box overlaps a host's box (touching included, VoidCubesOverlap) is among the host's candidates. A
// collider over very many squares is offered to every host; an empty box, which overlaps nothing, to none.

#include "host/WorldCube.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace VWFC::VWObjects {

class VoidColliderGrid {
public:
    explicit VoidColliderGrid(const std::vector<WorldCube>& colliders);

    // The indexes of the colliders that may overlap the box, each once, in collider order.
    std::vector<size_t> Candidates(const WorldCube& cube) const;
    double SquareSide() const { return fSide; }

private:
    struct SquareSpan {
        int64_t firstX = 0, lastX = -1, firstY = 0, lastY = -1;
        double Count() const;
    };
    // A square by its column and row: two squares share an entry only when both are equal.
    using Square = std::pair<int64_t, int64_t>;
    struct SquareHash {
        size_t operator()(const Square& square) const;
    };
    SquareSpan SpanOf(const WorldCube& cube) const;

    double fSide = 1;
    std::unordered_map<Square, std::vector<size_t>, SquareHash> fSquares;
    std::vector<size_t> fEverywhere;
};

} // namespace VWFC::VWObjects
