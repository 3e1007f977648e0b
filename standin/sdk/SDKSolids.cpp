// Solids, as host/SDKSolids.h describes them: the operands' bodies are taken where the objects stand in the
// drawing, and every call is written to the call log.

#include "standin/application/Application.h"
#include "standin/document/Placement.h"
#include "standin/geometry/ConvexMeshes.h"
#include "standin/geometry/FlatFaces.h"
#include "standin/geometry/PlaneClip.h"
#include "standin/geometry/SolidMeshes.h"
#include "standin/solids/ObjectBodies.h"

namespace Standin {

namespace {

// What IntersectSolids answers when an operand has no closed body or the bodies cannot be intersected.
constexpr int16_t kSolidOperationFailed = 1;

// The matrix that places what the object's container holds in its layer.
TransformMatrix ContainerPlacement(const HostObject* object) {
    const HostObject* container = object->container;
    if (!container || container->kind == ObjectKinds::Layer ||
        container->kind == ObjectKinds::SymbolDefinition)
        return {};
    return Document::PlacementInLayer(container);
}

// The mesh placed by the matrix; kept as it is, without a copy, where the matrix places nothing, as the
// matrix of an object's container on a layer does.
TriangleMesh PlacedBy(const TransformMatrix& matrix, TriangleMesh mesh) {
    if (matrix == TransformMatrix{})
        return mesh;
    return Placed(matrix, std::move(mesh));
}

// The object's closed body in its layer's coordinates; nothing for an object without one.
std::optional<TriangleMesh> LayerBody(const HostObject* object) {
    std::optional<TriangleMesh> body = ObjectBodies::Body(*object);
    if (!body || body->IsEmpty())
        return std::nullopt;
    return PlacedBy(ContainerPlacement(object), std::move(*body));
}

} // namespace

int16_t HostSDK::IntersectSolids(MCObjectHandle a, MCObjectHandle b, MCObjectHandle& result) {
    result = nullptr;
    if (!Doc().Contains(a) || !Doc().Contains(b) || a == b)
        return kSolidOperationFailed;
    Log("IntersectSolids(" + Document::Label(a) + ", " + Document::Label(b) + ")");
    const std::optional<TriangleMesh> first = LayerBody(a);
    const std::optional<TriangleMesh> second = LayerBody(b);
    if (!first || !second)
        return kSolidOperationFailed;
    // Convex bodies (boxes, straight ducts and pipes) are cut plane by plane, at a fraction of the exact
    // boolean's cost and with each flat face one polygon; any other closed body (a hollow pipe) is cut so
    // by a convex one (a wall, a slab); the rest take the exact boolean.
    // What the last two leave of a face that the other body's triangles crossed (a pipe's cap through a slab
    // with an opening, cut up along the slab's long triangles) is made one polygon again, as a solid
    // modeller answers each flat face.
    std::optional<TriangleMesh> common = ConvexMeshes::Intersection(*first, *second);
    if (!common) {
        common = PlaneClip::Intersection(*first, *second);
        if (!common)
            common = SolidMeshes::Intersection(*first, *second);
        if (common)
            common = FlatFaces::Merged(*common, ConvexMeshes::Tolerance(*first, *second));
    }
    if (!common)
        return kSolidOperationFailed;
    if (common->IsEmpty())
        return 0;
    HostObject* solid = Doc().CreateObject(ObjectKinds::Solid, a->container);
    if (!solid || !Doc().MoveBefore(solid, a)) {
        Doc().Delete(solid);
        return kSolidOperationFailed;
    }
    solid->classIndex = a->classIndex;
    solid->mesh = PlacedBy(Inverse(ContainerPlacement(solid)), std::move(*common));
    // Inside an undo event the operands are recorded where they stood, and the solid as created.
    if (Doc().Journal().IsOpen()) {
        Doc().RecordUndo(UndoRecordKind::BeforeSwap, a);
        Doc().RecordUndo(UndoRecordKind::BeforeSwap, b);
        Doc().RecordUndo(UndoRecordKind::AfterSwap, solid);
    }
    Doc().MoveToContainer(a, solid);
    Doc().MoveToContainer(b, solid);
    result = solid;
    return 0;
}

MCObjectHandle HostSDK::ConvertToGenericSolid(MCObjectHandle solid) {
    return GenericSolidOf(solid, false);
}

MCObjectHandle HostSDK::ConvertToFilledSolid(MCObjectHandle object) {
    return GenericSolidOf(object, true);
}

bool HostSDK::SeparateSolid(MCObjectHandle solid, std::vector<MCObjectHandle>& pieces) {
    pieces.clear();
    if (!Doc().Contains(solid) || solid->kind != ObjectKinds::GenericSolid || !IndexesFit(solid->mesh))
        return false;
    std::vector<TriangleMesh> meshes = Separated(solid->mesh);
    if (meshes.size() <= 1) {
        pieces.push_back(solid);
        return true;
    }
    Log("SeparateSolid(" + Document::Label(solid) + ")");
    for (TriangleMesh& mesh : meshes) {
        HostObject* piece = Doc().CreateObject(ObjectKinds::GenericSolid, solid->container);
        if (!piece || !Doc().MoveBefore(piece, solid)) {
            Doc().Delete(piece);
            continue;
        }
        piece->classIndex = solid->classIndex;
        piece->matrix = solid->matrix;
        piece->mesh = std::move(mesh);
        if (Doc().Journal().IsOpen())
            Doc().RecordUndo(UndoRecordKind::AfterSwap, piece);
        pieces.push_back(piece);
    }
    Doc().Delete(solid);
    return true;
}

MCObjectHandle HostSDK::GenericSolidOf(MCObjectHandle solid, bool filled) {
    if (!Doc().Contains(solid))
        return nullptr;
    std::optional<TriangleMesh> body =
        ObjectBodies::Body(*solid, filled ? ObjectBodies::Holes::Filled : ObjectBodies::Holes::Kept);
    if (!body || body->IsEmpty())
        return nullptr;
    HostObject* generic = Doc().CreateObject(ObjectKinds::GenericSolid, solid->container);
    if (!generic || !Doc().MoveBefore(generic, solid)) {
        Doc().Delete(generic);
        return nullptr;
    }
    Log(std::string(filled ? "ConvertToFilledSolid(" : "ConvertToGenericSolid(") + Document::Label(solid) +
        ")");
    generic->classIndex = solid->classIndex;
    generic->mesh = std::move(*body);
    if (Doc().Journal().IsOpen())
        Doc().RecordUndo(UndoRecordKind::AfterSwap, generic);
    Doc().Delete(solid);
    return generic;
}

} // namespace Standin
