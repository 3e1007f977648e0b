// Which devices the circuit lines join, and the shape of one line.

#include "connectors/NearestEarlierPoints.h"
#include "definitions/ElectricalTypes.h"
#include "electrical/VWCircuitObj.h"
#include "electrical/VWCircuitObjParts.h"
#include "host/ISDK.h"
#include "services/MathUtilsExt.h"

#include <algorithm>
#include <numeric>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint2D;

namespace CircuitDrawing {

// Each point, from the farthest from the origin down, joins the nearest of the points nearer the origin than
// itself: in the points ordered by that distance, the nearest point before it, the first of equal distances.
Joins ChainJoins(const std::vector<VWPoint2D>& points) {
    // The points stay in place and their indexes are sorted, because the joins must name devices
    // by their original index.
    std::vector<size_t> order(points.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // A stable sort keeps devices at equal distances in member order, so the same circuit gives
    // the same lines each time. Squared distances order the same way as distances.
    std::ranges::stable_sort(order, {}, [&points](size_t i) { return points[i].MagnitudeSquared(); });
    std::vector<WorldPt3> ordered;
    ordered.reserve(order.size());
    for (const size_t i : order)
        ordered.push_back({points[i].x, points[i].y, 0});
    const std::vector<size_t> nearest = Zeruzid::NearestEarlierPoints(ordered);
    Joins joins;
    // Entry k - 1 of nearest belongs to ordered point k, as the first point has none before it.
    // Points (5,0), (1,0), (3,0) sort to 1, 2, 0 and give the joins 0-2 and 2-1. So n points give
    // n - 1 lines, linking them all without a loop.
    for (size_t k = order.size(); k-- > 1;)
        joins.emplace_back(order[k], order[nearest[k - 1]]);
    return joins;
}

Joins StarJoins(const std::vector<VWPoint2D>& points, const std::vector<size_t>& hubs) {
    Joins joins;
    // With no hub, min_element below would return the end of the list, which must not be read.
    if (hubs.empty())
        return joins;
    for (size_t device = 0; device < points.size(); ++device) {
        // Hubs are not joined to one another, so two hubs make two separate stars.
        if (std::ranges::find(hubs, device) != hubs.end())
            continue;
        const auto nearest = std::ranges::min_element(
            hubs, {}, [&](size_t hub) { return (points[hub] - points[device]).MagnitudeSquared(); });
        joins.emplace_back(device, *nearest);
    }
    return joins;
}

} // namespace CircuitDrawing

VWPolygon2DObj VWCircuitObj::CreateCircuitLine(const VWPoint2D& start, const VWPoint2D& end,
                                               const VWPoint2D& centre) const {
    const VWPoint2D v = end - start;
    // For a line from (0,0) to (8,0) the midpoint is (4,0) and the sideways step is 2, so the
    // middle vertex becomes (4,-2) with the centre below the line and (4,2) with it above.
    VWPoint2D middle = start + v / 2;
    if (fCircuitType != MEP::Electrical::kCircuitStraight) {
        // A quarter of the line's length across it, toward the circuit's centre.
        const VWPoint2D right(v.y / 4, -v.x / 4);
        middle += VWFC::Math::MathUtilsExt::VectorIsRightFrom(v, centre - start) ? right : -right;
    }
    const MCObjectHandle line = gSDK->CreatePolyline();
    const auto add = [line](const VWPoint2D& vertex) { gSDK->AddVertex(line, {vertex.x, vertex.y, 0}); };
    switch (fCircuitType) {
    // The midpoint does not change the shape, but gives the line the three vertices
    // PlaceTickmarkCopy works from.
    case MEP::Electrical::kCircuitStraight:
        add(start);
        add(middle);
        add(end);
        break;
    case MEP::Electrical::kCircuitSquared:
        add(start);
        // From (0,0) to (8,4) the corner stands at (0,4). The bowed middle is not used here.
        add(VWPoint2D(start.x, end.y));
        add(end);
        break;
    case MEP::Electrical::kCircuitHidden:
    case MEP::Electrical::kCircuitCurved:
        add(start);
        add(middle);
        add(end);
        gSDK->SetVertexType(line, 1, EVertexType::Arc);
        gSDK->SetVertexArcRadius(line, 1, 0);
        break;
    // Another type leaves the polyline without vertices, and PlaceTickmarkCopy then places nothing
    // on it.
    default:
        break;
    }
    gSDK->SetPolyClosed(line, false);
    return VWPolygon2DObj(line);
}

void VWCircuitObj::DrawLines(const CircuitDrawing::DrawFrame& frame, const std::vector<VWPoint2D>& points,
                             const std::vector<size_t>& hubs, MCObjectHandle tickmarks) const {
    VWPoint2D centre;
    for (const VWPoint2D& point : points)
        centre += point;
    // The mean of the device points is the centre the curved lines bow toward. At least one point
    // is needed, which DrawCircuit ensures.
    centre /= double(points.size());
    const bool star = !hubs.empty();
    for (const auto& [from, to] :
         star ? CircuitDrawing::StarJoins(points, hubs) : CircuitDrawing::ChainJoins(points)) {
        const MCObjectHandle line = CreateCircuitLine(points[from], points[to], centre);
        // A hidden circuit puts its lines in the selection group alone and gets no tick marks.
        if (fCircuitType == MEP::Electrical::kCircuitHidden) {
            gSDK->AddObjectToContainer(line, frame.selection);
        } else {
            gSDK->AddObjectToContainer(line, frame.object);
            // The line itself stays in the object, so the selection group needs a duplicate.
            gSDK->AddObjectToContainer(gSDK->DuplicateObject(line), frame.selection);
            if (tickmarks)
                CircuitDrawing::PlaceTickmarkCopy(tickmarks, line, frame.object, fCircuitType, star);
        }
        CircuitDrawing::ApplyClass(line, frame.classIndex);
    }
}

} // namespace VWFC::VWObjects
