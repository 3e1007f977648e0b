// Geometry objects of the document: outlines, conversion to NURBS curves, extrusions along a path,
// moving, and the path and profile group of plug-in objects.

#include "standin/document/Document.h"
#include "standin/document/FiniteValues.h"
#include "standin/document/Placement.h"
#include "standin/geometry/ArcVertexOutline.h"
#include "standin/geometry/NurbsMath.h"
#include "standin/geometry/ShapeNurbs.h"

#include <algorithm>
#include <cmath>

namespace Standin {

namespace {

// Turns document objects into outlines and curves, builds extrusions from them, and gives plug-in
// objects their special members. Outline yields vertices in the container's coordinates; CurveOf
// builds on it, and ConvertToNurbs turns its pieces into a new object. The builders and setters
// test kind, membership and nesting depth before they make a node, so a refusal there leaves the
// document as it was. Members with a role are found by the role stored in them: SetRoleMember and
// SetPath write it, RoleMember and PathOf read it back.
void Shift(WorldPt3& point, const WorldPt3& offset) {
    point = {point.x + offset.x, point.y + offset.y, point.z + offset.z};
}

bool IsPathKind(ObjectKind kind) {
    return kind == ObjectKinds::Polygon || kind == ObjectKinds::Polyline || kind == ObjectKinds::Polygon3D ||
           kind == ObjectKinds::NurbsCurve;
}

// The walk starts at the node itself, so an object also holds itself. The setters below use this
// to refuse putting an object into itself or into something that lies inside it, which would close
// the container chain into a loop.
bool Holds(const HostObject* ancestor, const HostObject* node) {
    for (const HostObject* above = node; above; above = above->container)
        if (above == ancestor)
            return true;
    return false;
}

} // namespace

bool Document::IsVertexObject(const HostObject* object) {
    return object && (object->kind == ObjectKinds::Polygon || object->kind == ObjectKinds::Polyline ||
                      object->kind == ObjectKinds::Polygon3D);
}

// The vertices are emptied even when the result is false, but closed is written only on success,
// so callers set it beforehand.
bool Document::Outline(const HostObject* object, std::vector<WorldPt3>& vertices, bool& closed) {
    vertices.clear();
    if (IsVertexObject(object)) {
        for (const WorldPt3& point : object->points)
            vertices.push_back(Apply(object->matrix, point));
        closed = object->closed;
        return true;
    }
    // A rectangle keeps just two opposite corners and the other two are derived: (0,0) and (4,3)
    // give (0,0), (4,0), (4,3), (0,3). The matrix is applied after that, so a turned rectangle
    // keeps its right angles.
    if (object && object->kind == ObjectKinds::Rectangle && object->points.size() == 2) {
        const WorldPt3& a = object->points[0];
        const WorldPt3& b = object->points[1];
        for (const WorldPt3& corner : {a, WorldPt3{b.x, a.y, 0}, b, WorldPt3{a.x, b.y, 0}})
            vertices.push_back(Apply(object->matrix, corner));
        closed = true;
        return true;
    }
    return false;
}

// The curve of an object in its container's coordinates: a copy of a curve's pieces, the exact piece of an
// oval, arc or rounded rectangle, and otherwise a piece of degree 1 through the outline's vertices (rounded
// vertices by short straight pieces along their arcs), a closed outline running back to its first vertex.
// False when the object has no curve.
namespace {

bool CurveOf(const HostObject* object, std::vector<NurbsPiece>& pieces) {
    pieces.clear();
    // The points of a NURBS curve are taken as they stand, without the matrix, while the shapes
    // below keep local points that must go through it.
    if (object->kind == ObjectKinds::NurbsCurve) {
        pieces = object->nurbs;
        return !pieces.empty() && std::ranges::all_of(pieces, Nurbs::IsValid);
    }
    NurbsPiece shape;
    if (ShapeNurbs(object, shape)) {
        for (WorldPt3& point : shape.points)
            point = Apply(object->matrix, point);
        pieces = {shape};
        return true;
    }
    std::vector<WorldPt3> vertices;
    bool closed = false;
    if (object->kind == ObjectKinds::Line && object->points.size() == 2) {
        for (const WorldPt3& end : object->points)
            vertices.push_back(Apply(object->matrix, end));
    } else if (!Document::Outline(object, vertices, closed)) {
        return false;
    } else if (!object->arcRadii.empty() || !object->vertexTypes.empty()) {
        vertices = RoundedOutline(vertices, object->arcRadii, closed, object->vertexTypes);
    }
    // A degree 1 piece does not close by itself: a triangle's 3 vertices become 4 points, the last
    // equal to the first. This comes after the rounding, so that the first vertex repeated is the
    // one of the rounded outline.
    if (closed && !vertices.empty())
        vertices.push_back(vertices.front());
    if (vertices.size() < 2)
        return false;
    pieces = {Nurbs::Polyline(vertices)};
    return true;
}

} // namespace

HostObject* Document::ConvertToNurbs(HostObject* object, bool keepOriginal) {
    std::vector<NurbsPiece> pieces;
    if (!Contains(object) || !object->container || !CurveOf(object, pieces))
        return nullptr;
    // A shape near the end of the numbers (an oval of 1e308) gives weights or points beyond them: no curve.
    if (!std::ranges::all_of(pieces, [](const NurbsPiece& piece) { return IsFinite(piece); }))
        return nullptr;
    // The node is made only after the pieces have passed the tests. Its matrix is not taken from
    // the object, because CurveOf has already worked the placement into the points.
    HostObject* curve = NewNode(ObjectKinds::NurbsCurve);
    curve->classIndex = object->classIndex;
    curve->nurbs = std::move(pieces);
    // Placed before the object's next sibling, the curve follows directly after the original and
    // takes over its place in the order when the original is deleted.
    Insert(curve, object->container, object->next);
    if (!keepOriginal)
        Delete(object);
    return curve;
}

// Works on copies, so path and profile stay where they are and can be used again. The outline is
// computed only as a test that the profile has at least two vertices.
HostObject* Document::ExtrudeAlongPath(HostObject* path, HostObject* profile) {
    std::vector<WorldPt3> outline;
    bool closed = false;
    if (!Contains(path) || path->kind != ObjectKinds::NurbsCurve || path->nurbs.empty() ||
        !Contains(profile) || !Outline(profile, outline, closed) || outline.size() < 2)
        return nullptr;
    const int depth = MembersDepth(DefaultContainer(nullptr)) + 1; // of the extrusion's members
    // Both copies lie side by side in the extrusion, so the taller of the two trees decides
    // whether the limit is kept.
    if (depth + std::max(NestedHeight(path), NestedHeight(profile)) > kMaxNestingDepth)
        return nullptr;
    HostObject* extrusion = NewNode(ObjectKinds::ExtrudeAlongPath);
    Insert(extrusion, DefaultContainer(nullptr));
    Insert(CopyTree(path), extrusion);
    Insert(CopyTree(profile), extrusion);
    return extrusion;
}

// Unlike ExtrudeAlongPath, this moves the profile itself into the extrusion, which takes its class
// and its place among the siblings. Equal heights are refused too: bottom 5 and top 5 fail top >
// bottom.
HostObject* Document::CreateExtrude(HostObject* profile, double bottom, double top) {
    using namespace ObjectKinds;
    const bool outline =
        profile && (profile->kind == Polygon || profile->kind == Polyline || profile->kind == Rectangle ||
                    profile->kind == RoundedRectangle || profile->kind == Oval);
    if (!outline || !Contains(profile) || !profile->container || !std::isfinite(bottom) ||
        !std::isfinite(top) || !(top > bottom) || NestingDepth(profile) + 1 > kMaxNestingDepth)
        return nullptr;
    HostObject* extrusion = NewNode(Extrude);
    extrusion->classIndex = profile->classIndex;
    extrusion->extrusion = {bottom, top};
    // The extrusion must go in before the profile moves, since the profile's container and next
    // sibling mark the place and change with the move.
    Insert(extrusion, profile->container, profile->next);
    if (!MoveToContainer(profile, extrusion)) {
        Delete(extrusion);
        return nullptr;
    }
    return extrusion;
}

void Document::Move(HostObject* object, const WorldPt3& offset) {
    if (!object)
        return;
    // This only marks the object for the indexes, which read its bounds at their next update, so
    // the mark may come before the points change.
    Changed(object);
    switch (object->kind) {
    case ObjectKinds::Layer:
    case ObjectKinds::RecordFormat:
    case ObjectKinds::Record:
    case ObjectKinds::SymbolDefinition:
        return;
    // A group passes the offset on to its members and leaves its own matrix alone; doing both
    // would move the members twice.
    case ObjectKinds::Group:
        for (HostObject* member = object->firstMember; member; member = member->next)
            Move(member, offset);
        return;
    case ObjectKinds::Line:
    case ObjectKinds::Rectangle:
    case ObjectKinds::Polygon:
    case ObjectKinds::Polyline:
    case ObjectKinds::Polygon3D:
        for (WorldPt3& point : object->points.Write())
            Shift(point, offset);
        for (std::vector<WorldPt3>& hole : object->holes.Write())
            for (WorldPt3& point : hole)
                Shift(point, offset);
        return;
    case ObjectKinds::NurbsCurve:
        for (NurbsPiece& piece : object->nurbs)
            for (WorldPt3& point : piece.points)
                Shift(point, offset);
        return;
    // Other kinds move by their matrix: offset (1,2,0) moved by (3,0,0) becomes (4,2,0). Their
    // members are placed relative to that matrix and follow without being touched.
    default:
        Shift(object->matrix.offset, offset);
    }
}

// Null and objects that are not parametric give null, so callers need not test first. If several
// members had the role, the first would be found.
HostObject* Document::RoleMember(const HostObject* object, MemberRole role) {
    if (!object || object->kind != ObjectKinds::Parametric)
        return nullptr;
    for (HostObject* member = object->firstMember; member; member = member->next)
        if (member->role == role)
            return member;
    return nullptr;
}

// The path carries no role itself: it is the first member of the group that has the PathOwner
// role.
HostObject* Document::PathOf(const HostObject* object) {
    const HostObject* owner = RoleMember(object, MemberRole::PathOwner);
    return owner ? owner->firstMember : nullptr;
}

bool Document::SetPath(HostObject* object, HostObject* path) {
    if (!Contains(object) || object->kind != ObjectKinds::Parametric || !Contains(path) ||
        !IsPathKind(path->kind) || Holds(path, object))
        return false;
    HostObject* owner = RoleMember(object, MemberRole::PathOwner);
    // The owner lies at the depth of the object's members and the path one deeper, hence the + 1.
    // A path already in the owner does not move and needs no test.
    if (path->container != owner && MembersDepth(object) + 1 + NestedHeight(path) > kMaxNestingDepth)
        return false; // the path would lie too deep in its owner
    if (!owner) {
        owner = NewNode(ObjectKinds::Group);
        owner->role = MemberRole::PathOwner;
        Insert(owner, object, object->firstMember);
    }
    if (path->container != owner)
        MoveToContainer(path, owner);
    // PathOf reads the owner's first member, so the former ones are deleted. The new path is moved
    // in before that.
    for (HostObject* former : Members(owner))
        if (former != path)
            Delete(former);
    return true;
}

// Another object than a group goes into a group made for it in the object, which becomes the profile group.
bool Document::SetProfileGroup(HostObject* object, HostObject* group) {
    // Null goes this way as well and is refused by the fits test in SetRoleMember.
    if (!group || group->kind == ObjectKinds::Group)
        return SetRoleMember(object, group, MemberRole::ProfileGroup);
    if (!Contains(object) || object->kind != ObjectKinds::Parametric || !Contains(group) || !IsDrawn(group) ||
        Holds(group, object) || MembersDepth(object) + 1 + NestedHeight(group) > kMaxNestingDepth)
        return false;
    HostObject* holder = NewNode(ObjectKinds::Group);
    Insert(holder, object);
    // The object leaves its old container before SetRoleMember deletes the former profile group,
    // so it survives even if it lay in that group.
    if (!MoveToContainer(group, holder)) {
        Discard(holder);
        return false;
    }
    return SetRoleMember(object, holder, MemberRole::ProfileGroup);
}

bool Document::SetSelectionGroup(HostObject* object, HostObject* group) {
    return SetRoleMember(object, group, MemberRole::SelectionGroup);
}

bool Document::SetWallHoleGeometry(HostObject* object, HostObject* geometry) {
    return SetRoleMember(object, geometry, MemberRole::WallHoleGeometry);
}

// Tests by exclusion: a kind not listed here counts as drawn, so a new kind that is not drawn has
// to be added.
bool Document::IsDrawn(const HostObject* object) {
    using namespace ObjectKinds;
    return object && object->kind != Layer && object->kind != RecordFormat && object->kind != Record &&
           object->kind != SymbolDefinition && object->kind != SymbolFolder;
}

bool Document::SetRoleMember(HostObject* object, HostObject* member, MemberRole role) {
    // Wall hole geometry may be any drawn object; the other roles take only a group.
    const bool fits =
        role == MemberRole::WallHoleGeometry ? IsDrawn(member) : member && member->kind == ObjectKinds::Group;
    if (!Contains(object) || object->kind != ObjectKinds::Parametric || !Contains(member) || !fits ||
        Holds(member, object))
        return false;
    // The former member is looked up before the new one gets the role, since afterwards two
    // members would match. Setting the same member again ends here, or it would be deleted as its
    // own predecessor.
    HostObject* former = RoleMember(object, role);
    if (former == member)
        return true;
    // The move comes before the deletion, so a member taken from inside the former one is not
    // deleted with it, and a failed move leaves the former in its role.
    if (!MoveToContainer(member, object))
        return false;
    member->role = role;
    if (former)
        Delete(former);
    return true;
}

} // namespace Standin
