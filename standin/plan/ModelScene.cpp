#include "standin/plan/ModelScene.h"

#include "standin/geometry/PointLines.h"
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

} // namespace

ModelScene::ModelScene(const Document& document) : fDocument(document) {
    for (const HostObject* layer : document.Layers()) {
        if (!layer->layer.visible || layer->layer.type != eLayerType_Design)
            continue;
        fLayerOrdinal = DesignLayerOrdinal(document, *layer);
        const size_t before = fFaces.size();
        TransformMatrix raised;
        raised.offset.z = layer->layer.elevation;
        const ShownContents contents(*layer, raised, PictureView::Model);
        contents.ForEach([&](const HostObject& member) {
            fSymbols = SymbolWalk{};
            Collect(member, contents.Placement(), nullptr);
        });
        if (fFaces.size() > before)
            fLayers.push_back(layer);
    }
}

void ModelScene::Collect(const HostObject& object, const TransformMatrix& placement,
                         const HostObject* owner) {
    if (object.kind == ObjectKinds::SymbolInstance) {
        if (const auto inside = fSymbols.Enter())
            CollectContents(object, placement, owner ? owner : &object);
        return;
    }
    if (IsContainer(object.kind)) {
        CollectContents(object, placement, owner ? owner : &object);
        return;
    }
    std::vector<ModelFace> faces = ModelFaces(object, placement);
    std::erase_if(faces, [](const ModelFace& face) { return !SeenFromOutside(face); });
    faces = MergedCoplanar(std::move(faces));
    if (faces.empty())
        return;
    const InternalIndex classIndex = DrawnClass(fDocument, object);
    fClasses.insert(classIndex);
    for (ModelFace& face : faces)
        fFaces.push_back({std::move(face), &object, owner, classIndex, fLayerOrdinal, fBodies});
    ++fBodies;
}

void ModelScene::CollectContents(const HostObject& container, const TransformMatrix& placement,
                                 const HostObject* owner) {
    const ShownContents contents(container, placement, PictureView::Model);
    contents.ForEach([&](const HostObject& member) { Collect(member, contents.Placement(), owner); });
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
