#pragma once
// The order in which the model picture paints its faces, so that a nearer face covers a farther one where the
// two overlap on the page. The mean depth of a face alone does not give it: a small riser standing on a large
// slab lies nearer than the slab's centre and would be painted under it. Each pair of faces that overlap on
// the page is compared where they overlap, at a corner of one inside the other or where their edges cross,
// by the depth of each face's plane there; the farther is painted first. A face that passes through another
// (a riser through a slab: nearer at one place, farther at another) is cut along the other's plane, and its
// pieces are painted in their own places.

#include "host/HostTypes.h"

#include <optional>
#include <vector>

namespace Standin {

// A face as the view sees it: its outline's points with x and y on the page (y up) and z the depth, greater
// farther from the viewer.
using ViewedOutline = std::vector<WorldPt3>;

struct ViewedFace {
    ViewedOutline outline;
    bool mayBeCut = true; // false for a face whose holes its outline does not hold, or a line
    // The body the face belongs to, by a number of the caller's: the faces of one body are compared in a
    // frame of their own (DepthOrder.cpp). None: a body of its own.
    std::optional<size_t> body = std::nullopt;
    // Whether the faces of its body meet only along their edges, none passing through another (a closed body
    // of one piece): they are not cut along one another.
    bool ofSolid = false;
};

// A piece of a face to paint: the face's own outline, or a part of it cut along another face's plane.
struct PaintedPiece {
    size_t face = 0; // its index among the faces
    bool whole = true;
    ViewedOutline outline;
};

// The faces, or their pieces, in painting order. A piece is painted after every piece it lies in front of
// where the two overlap; pieces that do not overlap, faces seen edge-on or as lines (which have no plane to
// compare) and pieces that cover one another in a cycle follow their mean depth, farthest first, ties in the
// given order.
std::vector<PaintedPiece> PaintingOrder(const std::vector<ViewedFace>& faces);

} // namespace Standin
