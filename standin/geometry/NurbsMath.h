#pragma once
// The geometry of NURBS curves (host/SDKGeometry.h describes a piece): validity, rational evaluation by
// de Boor's algorithm, and lengths measured along a fine polyline of the curve.

#include "host/SDKGeometry.h"

#include <utility>
#include <vector>

namespace Standin::Nurbs {

// The piece fits its own description, its weights are above 0 and its parameter range is not empty.
bool IsValid(const NurbsPiece& piece);
// The parameter range: the knots at index `degree` and at index (control point count).
std::pair<double, double> Range(const NurbsPiece& piece);
// The point at the parameter, which is kept within the range. The piece must be valid.
WorldPt3 Evaluate(const NurbsPiece& piece, double parameter);
// A clamped piece whose control points are the points (at least two) and whose inner knots are 1, 2 ...
// evenly spaced: of the degree asked for, or of one less than the number of points when they are too few.
NurbsPiece Clamped(const std::vector<WorldPt3>& points, int16_t degree);
// A piece of degree 1 through the points (at least two), its knots 0, 0, 1, 2 ... n - 1, n - 1.
NurbsPiece Polyline(const std::vector<WorldPt3>& points);
// The valid pieces of a curve as one line through points on them: each piece's start, then for every knot
// span the points at `samplesPerSpan` even parameter steps (one, the span's end, for a piece of degree 1).
// An invalid piece (from a saved drawing) is left out; empty when no piece is valid.
std::vector<WorldPt3> Sampled(const std::vector<NurbsPiece>& pieces, int samplesPerSpan);

// A point of a curve with the piece and parameter it was taken at, and the length of the curve from its
// start to it.
struct Station {
    int32_t piece = 0;
    double parameter = 0;
    WorldPt3 point;
    double length = 0;
};
// Stations along the whole curve in order, from its start to its end: every knot of every piece, and
// between two knots of a curved piece enough more that the polyline through them follows the curve
// closely (to about 1e-6 of its length for a circle).
std::vector<Station> Stations(const std::vector<NurbsPiece>& pieces);
// The station at a fraction (0 to 1) of the curve's length, its parameter interpolated between the two
// stations around it. False for a fraction outside 0 to 1 or a curve without length.
bool AtLengthFraction(const std::vector<NurbsPiece>& pieces, double fraction, Station& station);

} // namespace Standin::Nurbs
