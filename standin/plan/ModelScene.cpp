#include "standin/plan/ModelScene.h"

#include "standin/document/Placement.h"
#include "standin/geometry/PointLines.h"
#include "standin/geometry/TriangleMesh.h"
#include "standin/plan/CoplanarFaces.h"
#include "standin/plan/DrawingWalk.h"
#include "standin/plan/FacingOut.h"
#include "standin/plan/PictureColours.h"
#include "standin/plan/PictureElement.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Standin {

namespace {

// Containers other than symbol instances, whose walk is bounded (standin/document/SymbolWalk.h).
bool IsContainer(ObjectKind kind) {
    return kind == ObjectKinds::Group || kind == ObjectKinds::Parametric;
}

bool IsFinite(const WorldPt3& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// Into the page, the way the model view looks.
const WorldPt3 kViewing{1 / std::sqrt(3.0), 1 / std::sqrt(3.0), -1 / std::sqrt(3.0)};
// A face of a closed body turned this little towards the viewer, or away, is seen edge-on or from inside.
constexpr double kSeenEdgeOn = 1e-9;

// Whether the viewer sees the face from outside: a face of a closed body turned away from the viewer (its
// normal, out of the body, along the view) or seen edge-on (of no area on the page) is hidden, by the faces
// of the body in front of it or by none; a face of an open surface is seen from both sides.
bool SeenFromOutside(const ModelFace& face) {
    return face.outward == 0 || face.rings.empty() ||
           -face.outward * Dot(UnitNormal(face.rings.front()), kViewing) > kSeenEdgeOn;
}

// A box round the object's faces in its container, found without making them: an extrusion along a path's
// path points (its curve's control points, round which the curve lies) grown on every side by the farthest
// corner of its profile from the path; any other object's box in the drawing.
WorldCube Reach(const Document& document, const HostObject& object) {
    if (object.kind != ObjectKinds::ExtrudeAlongPath)
        return document.Cube(&object);
    const HostObject* path = object.firstMember;
    const HostObject* profile = path ? path->next : nullptr;
    if (!path || path->kind != ObjectKinds::NurbsCurve || !profile)
        return {};
    double across = 0;
    for (const WorldPt3& corner : profile->points) {
        const WorldPt3 placed = Apply(profile->matrix, corner);
        across = std::max(across, std::hypot(placed.x, placed.y));
    }
    WorldCube reach;
    for (const NurbsPiece& piece : path->nurbs)
        for (const WorldPt3& point : piece.points) {
            const WorldPt3 at = Apply(object.matrix, Apply(path->matrix, point));
            Grow(reach, {at.x - across, at.y - across, at.z - across});
            Grow(reach, {at.x + across, at.y + across, at.z + across});
        }
    return reach;
}

} // namespace

void ModelScene::Walk(const HostObject& object, const TransformMatrix& placement, const HostObject* owner,
                      const Reached& layer, std::vector<Reached>& reached) {
    const double pageScale = fSymbols.PageScale(); // where the object stands, before the walk enters it
    const auto walkContents = [&] {
        const ShownContents contents(object, placement, PictureView::Model, pageScale);
        contents.ForEach([&](const HostObject& member) {
            Walk(member, contents.Placement(), owner ? owner : &object, layer, reached);
        });
    };
    if (object.kind == ObjectKinds::SymbolInstance) {
        if (const auto inside = fSymbols.Enter(object))
            walkContents();
    } else if (IsContainer(object.kind)) {
        walkContents();
    } else if (HasModelFaces(object.kind)) {
        reached.push_back({&object, placement, owner, layer.layer, layer.layerOrdinal});
    }
}

ModelScene::ModelScene(const Document& document) : fDocument(document) {
    std::vector<Reached> reached;
    for (const HostObject* layer : document.Layers()) {
        if (!layer->layer.visible || layer->layer.type != eLayerType_Design)
            continue;
        Reached onLayer;
        onLayer.layer = layer;
        onLayer.layerOrdinal = DesignLayerOrdinal(document, *layer);
        onLayer.placement.offset.z = layer->layer.elevation;
        const ShownContents contents(*layer, onLayer.placement, PictureView::Model, layer->layer.scale);
        contents.ForEach([&](const HostObject& member) {
            fSymbols = SymbolWalk(layer->layer.scale);
            Walk(member, contents.Placement(), nullptr, onLayer, reached);
        });
    }
    WorldCube reach;
    for (const Reached& each : reached)
        if (const WorldCube cube = Reach(document, *each.object); !cube.IsEmpty())
            for (const double x : {cube.lower.x, cube.upper.x})
                for (const double y : {cube.lower.y, cube.upper.y})
                    for (const double z : {cube.lower.z, cube.upper.z})
                        Grow(reach, Apply(each.placement, {x, y, z}));
    const double detail =
        reach.IsEmpty()
            ? 0
            : kPictureDetail * std::max({reach.upper.x - reach.lower.x, reach.upper.y - reach.lower.y,
                                         reach.upper.z - reach.lower.z});
    for (const Reached& each : reached)
        Collect(each, detail);
}

void ModelScene::Collect(const Reached& reached, double detail) {
    const HostObject& object = *reached.object;
    // The detail in the object's own units: its outlines are coarsened before the placement (a symbol's
    // scale among it) enlarges them.
    const double stretch = LargestStretch(Compose(reached.placement, object.matrix));
    std::vector<ModelFace> faces =
        ModelFaces(object, reached.placement, stretch > 0 ? detail / stretch : detail);
    std::erase_if(faces, [](const ModelFace& face) { return !SeenFromOutside(face); });
    faces = MergedCoplanar(std::move(faces));
    if (faces.empty())
        return;
    const InternalIndex classIndex = DrawnClass(fDocument, object);
    fClasses.insert(classIndex);
    if (fLayers.empty() || fLayers.back() != reached.layer)
        fLayers.push_back(reached.layer);
    for (ModelFace& face : faces)
        fFaces.push_back(
            {std::move(face), &object, reached.owner, classIndex, reached.layerOrdinal, fBodies});
    ++fBodies;
}

WorldCube ModelScene::Extent() const {
    WorldCube extent;
    for (const SceneFace& face : fFaces)
        for (const std::vector<WorldPt3>& ring : face.face.rings)
            for (const WorldPt3& point : ring) {
                if (!IsFinite(point))
                    continue;
                if (extent.IsEmpty())
                    extent = {point, point};
                extent.lower = {std::min(extent.lower.x, point.x), std::min(extent.lower.y, point.y),
                                std::min(extent.lower.z, point.z)};
                extent.upper = {std::max(extent.upper.x, point.x), std::max(extent.upper.y, point.y),
                                std::max(extent.upper.z, point.z)};
            }
    return extent;
}

} // namespace Standin
