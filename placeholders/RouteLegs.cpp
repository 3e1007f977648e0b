#include "placeholders/RouteLegs.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace VWFC::PluginSupport::RouteLegs {

using VWFC::Math::VWLine3D;
using VWFC::Math::VWPoint3D;

namespace {

// From and to, as fractions of a leg's length from its start.
using Span = std::pair<double, double>;

bool OnCarrier(const VWLine3D& leg, const VWPoint3D& point) {
    return leg.PtPerpLine(point).DistanceTo(point) <= kTolerance;
}

// Where the point's foot lies on the leg: 0 at its start, 1 at its end.
double Fraction(const VWLine3D& leg, const VWPoint3D& point) {
    const VWPoint3D direction = leg.GetDirection();
    return (point - leg.GetStart()).DotProduct(direction) / direction.MagnitudeSquared();
}

// The part of the leg that the line overlaps collinearly, longer than the tolerance; none when the line
// leaves the leg's carrier, lies beside the leg or only touches it.
std::optional<Span> CoveredSpan(const VWLine3D& leg, const VWLine3D& line) {
    if (!OnCarrier(leg, line.GetStart()) || !OnCarrier(leg, line.GetEnd()))
        return std::nullopt;
    const double start = Fraction(leg, line.GetStart());
    const double end = Fraction(leg, line.GetEnd());
    const Span span{std::max(std::min(start, end), 0.0), std::min(std::max(start, end), 1.0)};
    if ((span.second - span.first) * leg.GetLength() <= kTolerance)
        return std::nullopt;
    return span;
}

VWPoint3D At(const VWLine3D& leg, double fraction) {
    return fraction >= 1 ? leg.GetEnd() : leg.GetStart() + leg.GetDirection() * fraction;
}

} // namespace

bool Coincide(const VWPoint3D& a, const VWPoint3D& b) {
    return a.DistanceTo(b) <= kTolerance;
}

void InsertCrossing(std::vector<VWPoint3D>& route, const VWPoint3D& point) {
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        if (!VWLine3D(route[i], route[i + 1]).PtOnLine(point, kTolerance))
            continue;
        if (!Coincide(point, route[i]) && !Coincide(point, route[i + 1]))
            route.insert(route.begin() + std::ptrdiff_t(i + 1), point);
        return;
    }
}

std::vector<VWLine3D> UncoveredParts(const VWLine3D& leg, const std::vector<VWLine3D>& lines) {
    const double length = leg.GetLength();
    if (length <= kTolerance)
        return {};
    std::vector<Span> covered;
    for (const VWLine3D& line : lines)
        if (const std::optional<Span> span = CoveredSpan(leg, line))
            covered.push_back(*span);
    std::ranges::sort(covered);
    std::vector<VWLine3D> parts;
    const auto keep = [&](double from, double to) {
        if ((to - from) * length > kTolerance)
            parts.emplace_back(At(leg, from), At(leg, to));
    };
    double reached = 0;
    for (const auto& [from, to] : covered) {
        keep(reached, from);
        reached = std::max(reached, to);
    }
    keep(reached, 1);
    return parts;
}

} // namespace VWFC::PluginSupport::RouteLegs
