#pragma once
// Where an extrusion along a path (its first member a curve, the path; its second the profile) places its
// profile, for its body, its picture and its box alike: the path's curve is taken in kModelSamplesPerSpan
// steps per knot span, and the straight pieces between the points stand the profile as SweepFrame.h
// describes, but for a piece straight up or down beside others: it stands the profile as its neighbour does,
// turned with the path. Where two pieces meet, the profile lies in the plane that halves the angle between
// them (the mitre), so that the pieces meet in one ring with no wedge left open outside the bend nor overlap
// inside it.

#include "standin/document/HostObject.h"
#include "standin/geometry/SweepFrame.h"

#include <vector>

namespace Standin {

// A straight piece of a path and the frame the profile stands in along it.
struct SweepPiece {
    WorldPt3 from;
    WorldPt3 to;
    SweepFrame frame;
};

// The straight pieces of the extrusion's path in the extrusion's own coordinates (its matrix not applied),
// pieces that run straight on from one another merged into one; none for an extrusion without a path and a
// profile, or a path without length.
std::vector<SweepPiece> SweepPieces(const HostObject& sweep);

// The profile's outline (its plan points) at the start of the pieces, where each two meet and at their end,
// in the coordinates of the pieces: square to the first and the last piece at the two ends, mitred between;
// where the path turns back on itself, the profile stands as along the piece before. A ring for each piece
// and one more, each of the outline's corners in order; none without pieces.
std::vector<std::vector<WorldPt3>> SweepRings(const std::vector<SweepPiece>& pieces,
                                              const std::vector<WorldPt3>& outline);

} // namespace Standin
