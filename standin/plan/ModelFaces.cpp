#include "standin/plan/ModelFaces.h"

#include "host/SDKGeometry.h"
#include "host/SDKMeasures.h"
#include "host/SDKSolids.h"
#include "standin/document/Placement.h"
#include "standin/geometry/NurbsMath.h"
#include "standin/geometry/PointLines.h"
#include "standin/geometry/SweepFrame.h"
#include "standin/plan/PlanOutlines.h"

#include <algorithm>
#include <cmath>

namespace Standin {

namespace {

using Points = std::vector<WorldPt3>;

// The four-sided faces between two placings of one outline, from each edge at `from` to the same edge at
// `to`.
void AddSides(const Points& from, const Points& to, bool closed, std::vector<ModelFace>& faces) {
    const size_t count = from.size();
    for (size_t i = 0; i + (closed ? 0 : 1) < count; ++i) {
        const size_t j = (i + 1) % count;
        faces.push_back({{{from[i], from[j], to[j], to[i]}}});
    }
}

// A face of the closed outlines among `outlines` placed by `place`, when the outline (the first) is closed.
template <class Place>
void AddCap(const std::vector<PlanOutline>& outlines, Place place, std::vector<ModelFace>& faces) {
    if (outlines.empty() || !outlines.front().closed || outlines.front().points.size() < 3)
        return;
    ModelFace cap;
    for (const PlanOutline& outline : outlines)
        if (outline.closed) {
            cap.rings.emplace_back();
            for (const WorldPt3& vertex : outline.points)
                cap.rings.back().push_back(place(vertex));
        }
    faces.push_back(std::move(cap));
}

// The faces of the outlines (in the coordinates `matrix` places) standing between the two heights: the
// bottom, the sides and the top.
void AddPrism(const std::vector<PlanOutline>& outlines, const TransformMatrix& matrix, double bottom,
              double top, std::vector<ModelFace>& faces) {
    const auto at = [&matrix](double height) {
        return [&matrix, height](const WorldPt3& vertex) {
            return Apply(matrix, {vertex.x, vertex.y, height});
        };
    };
    AddCap(outlines, at(bottom), faces);
    for (const PlanOutline& outline : outlines) {
        Points low, high;
        for (const WorldPt3& vertex : outline.points) {
            low.push_back(at(bottom)(vertex));
            high.push_back(at(top)(vertex));
        }
        AddSides(low, high, outline.closed, faces);
    }
    AddCap(outlines, at(top), faces);
}

void AddExtrude(const HostObject& object, const TransformMatrix& matrix, std::vector<ModelFace>& faces) {
    for (const HostObject* member = object.firstMember; member; member = member->next)
        AddPrism(PlacedOutlines(*member), matrix, object.extrusion.bottom, object.extrusion.top, faces);
}

void AddSweep(const HostObject& object, const TransformMatrix& matrix, std::vector<ModelFace>& faces) {
    const HostObject* path = object.firstMember;
    const HostObject* profile = path ? path->next : nullptr;
    if (!path || path->kind != ObjectKinds::NurbsCurve || !profile)
        return;
    const Points points =
        WithoutRepeats(Placed(path->matrix, Nurbs::Sampled(path->nurbs, kModelSamplesPerSpan)), false);
    const std::vector<PlanOutline> outlines = PlacedOutlines(*profile);
    const auto placing = [&matrix](const SweepFrame& frame, const WorldPt3& at) {
        return
            [&matrix, frame, at](const WorldPt3& vertex) { return Apply(matrix, frame.Place(at, vertex)); };
    };
    bool started = false;
    SweepFrame last;
    for (size_t i = 1; i < points.size(); ++i) {
        SweepFrame frame;
        if (!SweepFrameAlong(points[i - 1], points[i], frame))
            continue;
        if (!started)
            AddCap(outlines, placing(frame, points[i - 1]), faces);
        started = true;
        last = frame;
        for (const PlanOutline& outline : outlines) {
            Points from, to;
            for (const WorldPt3& vertex : outline.points) {
                from.push_back(placing(frame, points[i - 1])(vertex));
                to.push_back(placing(frame, points[i])(vertex));
            }
            AddSides(from, to, outline.closed, faces);
        }
    }
    if (started)
        AddCap(outlines, placing(last, points.back()), faces);
}

void AddLoft(const HostObject& object, const TransformMatrix& matrix, std::vector<ModelFace>& faces) {
    std::vector<Points> sections;
    for (const std::vector<NurbsPiece>& section : object.loft.sections)
        if (Points points = Nurbs::Sampled(section, kModelSamplesPerSpan); points.size() >= 2)
            sections.push_back(Placed(matrix, points));
    for (size_t k = 1; k < sections.size(); ++k) {
        Points from = sections[k - 1];
        Points to = sections[k];
        if (from.size() != to.size()) { // sections of different make: joined at even steps of length
            const size_t count = std::max(from.size(), to.size());
            from = EvenlyAlong(from, count);
            to = EvenlyAlong(to, count);
        }
        AddSides(from, to, false, faces);
    }
    if (!object.loft.capped || sections.size() < 2)
        return;
    for (const Points* end : {&sections.front(), &sections.back()})
        if (IsClosedLine(*end))
            faces.push_back({{Points(end->begin(), end->end() - 1)}});
}

void AddPolygon3D(const HostObject& object, const TransformMatrix& matrix, std::vector<ModelFace>& faces) {
    const std::vector<PlanOutline> outlines = PlacedOutlines(object);
    if (outlines.empty())
        return;
    if (outlines.front().closed && outlines.front().points.size() >= 3) {
        AddCap(
            outlines, [&matrix](const WorldPt3& vertex) { return Apply(matrix, vertex); }, faces);
        return;
    }
    faces.push_back({{Placed(matrix, outlines.front().points)}, false});
}

void AddMesh(const HostObject& object, const TransformMatrix& matrix, std::vector<ModelFace>& faces) {
    if (!IndexesFit(object.mesh))
        return;
    const TriangleMesh placed = Placed(matrix, object.mesh);
    for (const std::array<uint32_t, 3>& triangle : placed.triangles)
        faces.push_back(
            {{{placed.points[triangle[0]], placed.points[triangle[1]], placed.points[triangle[2]]}}});
}

} // namespace

std::vector<ModelFace> ModelFaces(const HostObject& object, const TransformMatrix& placement) {
    std::vector<ModelFace> faces;
    switch (object.kind) {
    case ObjectKinds::Extrude:
        AddExtrude(object, Compose(placement, object.matrix), faces);
        break;
    case ObjectKinds::ExtrudeAlongPath:
        AddSweep(object, Compose(placement, object.matrix), faces);
        break;
    case ObjectKinds::LoftSurface:
        AddLoft(object, Compose(placement, object.matrix), faces);
        break;
    case ObjectKinds::Polygon3D:
        AddPolygon3D(object, placement, faces);
        break;
    case ObjectKinds::Solid:
    case ObjectKinds::GenericSolid:
        AddMesh(object, Compose(placement, object.matrix), faces);
        break;
    case ObjectKinds::Roof:
        for (const std::vector<WorldPt3>& face : object.roofFaces)
            faces.push_back({{Placed(Compose(placement, object.matrix), face)}});
        break;
    case ObjectKinds::Wall: // its plan outline from its place up to its height
        AddPrism(PlanOutlines(object), Compose(placement, object.matrix), 0, object.wall.height, faces);
        break;
    default:
        break;
    }
    return faces;
}

} // namespace Standin
