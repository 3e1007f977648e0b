/*
 * Evaluates rational B-spline pieces and measures along them. The rest builds on Evaluate, which
 * finds the knot span of a parameter and blends the control points that act there. Sampled and
 * Stations both walk the knot spans from index degree to the last control point, Sampled giving
 * bare points and Stations adding piece, parameter and running length. AtLengthFraction searches
 * those stations and interpolates between two of them. Evaluate and Range index the knots
 * unchecked, so IsValid must hold first.
 */
#include "standin/geometry/NurbsMath.h"

#include <algorithm>
#include <cmath>

namespace Standin::Nurbs {

namespace {

// Samples per knot span of a curved piece.
constexpr int kSamplesPerSpan = 1024;

// A control point multiplied by its weight, with the weight beside it. Blending all four values
// linearly and dividing by w only at the end gives the rational curve.
struct Homogeneous {
    double x = 0, y = 0, z = 0, w = 0;
};

Homogeneous Lerp(const Homogeneous& a, const Homogeneous& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

double Distance(const WorldPt3& a, const WorldPt3& b) {
    return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

} // namespace

bool IsValid(const NurbsPiece& piece) {
    const size_t count = piece.points.size();
    if (piece.degree < 1 || count < size_t(piece.degree) + 1 || piece.weights.size() != count ||
        piece.knots.size() != count + size_t(piece.degree) + 1)
        return false;
    // The counts are checked before this, so Range below can index the knots. Weights above 0 keep
    // the divisor in Evaluate above 0.
    if (!std::ranges::all_of(piece.weights, [](double weight) { return weight > 0; }) ||
        !std::ranges::is_sorted(piece.knots))
        return false;
    const auto [start, end] = Range(piece);
    return start < end;
}

std::pair<double, double> Range(const NurbsPiece& piece) {
    return {piece.knots[size_t(piece.degree)], piece.knots[piece.points.size()]};
}

WorldPt3 Evaluate(const NurbsPiece& piece, double parameter) {
    const size_t degree = size_t(piece.degree);
    const size_t count = piece.points.size();
    const auto& knots = piece.knots;
    const auto [start, end] = Range(piece);
    const double u = std::clamp(parameter, start, end);
    // The knot span: the last k in [degree, count - 1] with knots[k] <= u.
    size_t k = degree;
    // Stopping at count - 1 puts the end of the range in the last span. With degree 2, four points
    // and knots 0 0 0 1 2 2 2, both u = 1 and u = 2 give k = 3, which blends points 1 to 3.
    while (k + 1 < count && knots[k + 1] <= u)
        ++k;
    std::vector<Homogeneous> d(degree + 1);
    for (size_t j = 0; j <= degree; ++j) {
        const WorldPt3& pt = piece.points[j + k - degree];
        const double w = piece.weights[j + k - degree];
        d[j] = {pt.x * w, pt.y * w, pt.z * w, w};
    }
    // j runs downwards because d[j - 1] must still hold the previous round's value when d[j] is
    // overwritten. After the last round d[degree] is the point.
    for (size_t r = 1; r <= degree; ++r)
        for (size_t j = degree; j >= r; --j) {
            const double low = knots[j + k - degree];
            const double span = knots[j + 1 + k - r] - low;
            // Repeated knots can make the span 0; the factor 0 then takes d[j - 1] and avoids
            // dividing by zero.
            d[j] = Lerp(d[j - 1], d[j], span > 0 ? (u - low) / span : 0);
        }
    const Homogeneous& h = d[degree];
    return {h.x / h.w, h.y / h.w, h.z / h.w};
}

NurbsPiece Clamped(const std::vector<WorldPt3>& points, int16_t degree) {
    const size_t count = points.size();
    NurbsPiece piece;
    piece.degree = int16_t(std::min<size_t>(size_t(degree), count - 1));
    piece.points = points;
    piece.weights.assign(count, 1.0);
    // Four points of degree 2 give inner = 2 and knots 0 0 0 1 2 2 2: seven, as IsValid demands.
    const size_t inner = count - size_t(piece.degree); // the value of the last knots
    piece.knots.assign(size_t(piece.degree) + 1, 0.0);
    for (size_t i = 1; i < inner; ++i)
        piece.knots.push_back(double(i));
    piece.knots.insert(piece.knots.end(), size_t(piece.degree) + 1, double(inner));
    return piece;
}

NurbsPiece Polyline(const std::vector<WorldPt3>& points) {
    return Clamped(points, 1);
}

std::vector<WorldPt3> Sampled(const std::vector<NurbsPiece>& pieces, int samplesPerSpan) {
    std::vector<WorldPt3> points;
    for (const NurbsPiece& piece : pieces) {
        if (!IsValid(piece))
            continue;
        const int samples = piece.degree == 1 ? 1 : samplesPerSpan;
        points.push_back(Evaluate(piece, Range(piece).first));
        for (size_t k = size_t(piece.degree); k < piece.points.size(); ++k) {
            const double low = piece.knots[k];
            const double high = piece.knots[k + 1];
            // Spans between repeated knots have no length and add no point.
            for (int i = 1; high > low && i <= samples; ++i)
                points.push_back(Evaluate(piece, low + (high - low) * i / samples));
        }
    }
    return points;
}

namespace {

// The spans of the piece that have a length in its parameter.
size_t SpansWithLength(const NurbsPiece& piece) {
    size_t spans = 0;
    for (size_t k = size_t(piece.degree); k < piece.points.size(); ++k)
        spans += piece.knots[k + 1] > piece.knots[k] ? 1 : 0;
    return spans;
}

} // namespace

// Each piece must be valid, since nothing here leaves out a bad one as Sampled does.
std::vector<Station> Stations(const std::vector<NurbsPiece>& pieces) {
    size_t count = 0;
    for (const NurbsPiece& piece : pieces)
        count += 1 + SpansWithLength(piece) * size_t(piece.degree == 1 ? 1 : kSamplesPerSpan);
    std::vector<Station> stations;
    stations.reserve(count);
    for (size_t index = 0; index < pieces.size(); ++index) {
        const NurbsPiece& piece = pieces[index];
        const int samples = piece.degree == 1 ? 1 : kSamplesPerSpan;
        auto add = [&](double u) {
            const WorldPt3 point = Evaluate(piece, u);
            // The length runs on across pieces, so a gap between two pieces counts as the straight
            // distance over it.
            const double length =
                stations.empty() ? 0 : stations.back().length + Distance(stations.back().point, point);
            stations.push_back({int32_t(index), u, point, length});
        };
        add(Range(piece).first);
        for (size_t k = size_t(piece.degree); k < piece.points.size(); ++k) {
            const double low = piece.knots[k], high = piece.knots[k + 1];
            if (high <= low)
                continue;
            for (int i = 1; i <= samples; ++i)
                add(low + (high - low) * i / samples);
        }
    }
    return stations;
}

bool AtLengthFraction(const std::vector<NurbsPiece>& pieces, double fraction, Station& station) {
    // Written as a negation so that NaN is refused too.
    if (!(fraction >= 0 && fraction <= 1))
        return false;
    const std::vector<Station> stations = Stations(pieces);
    if (stations.empty() || stations.back().length <= 0)
        return false;
    const double target = fraction * stations.back().length;
    // The first station at or beyond the target; the one before it starts the stretch that holds it.
    const auto after =
        std::ranges::find_if(stations, [target](const Station& s) { return s.length >= target; });
    // Fraction 0 stops at the first station, which has none before it. Past this test the target
    // lies strictly between two lengths, so the division below is not by zero.
    if (after == stations.begin() || after->length == target) {
        station = *after;
        return true;
    }
    const Station& before = *(after - 1);
    const double ratio = (target - before.length) / (after->length - before.length);
    // Parameters of two pieces do not share a scale, so a target in the gap between them takes a
    // station as it stands, with that station's own length.
    if (before.piece != after->piece) {
        station = ratio < 1 ? before : *after;
        return true;
    }
    station.piece = after->piece;
    station.parameter = before.parameter + (after->parameter - before.parameter) * ratio;
    // Evaluated anew so that the point lies on the curve, not on the chord between the stations.
    station.point = Evaluate(pieces[size_t(station.piece)], station.parameter);
    station.length = target;
    return true;
}

} // namespace Standin::Nurbs
