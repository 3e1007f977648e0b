/*
 * Turns the shape data of a drawing's objects into JSON members and back. WriteShape adds members
 * to a saved node, and ReadShape checks them and fills the node again. Helpers for single members
 * check counts and ranges at the exact place, so a refusal points to the faulty item. ReadShape
 * needs the node's kind and points set beforehand, since it judges members by them. Bodies go
 * through a MeshWriter or MeshReader shared by all nodes of a drawing, so every node must be
 * counted before the first WriteShape, and CheckCopies must follow the last ReadShape.
 */
#include "standin/drawing_files/ShapeJson.h"

#include "host/SDKMeasures.h"
#include "host/SDKSolids.h"
#include "standin/drawing_files/JsonObject.h"
#include "standin/drawing_files/JsonValues.h"

#include <array>
#include <cmath>

namespace Standin {

namespace {

// The kind of object that holds a member, named for messages: "only an arc (12) has angles".
struct Holder {
    // Compared with the node's kind and also printed as its number. The two texts go into the
    // message as they are, so `owner` brings its own article.
    ObjectKind kind;
    const char* owner;
    const char* what;
};

// The member of the place when there is one; a member on an object of another kind is refused.
std::optional<JsonPlace> MemberOf(const HostObject& node, const JsonPlace& place, const char* key,
                                  const Holder& holder) {
    // A missing member gives an empty optional and no refusal. Callers then leave the node's
    // default alone, or refuse it themselves where the kind needs the member.
    const auto member = place.Optional(key);
    if (member && node.kind != holder.kind)
        member->Fail(std::string("only ") + holder.owner + " (" + std::to_string(holder.kind) + ") has " +
                     holder.what);
    return member;
}

ExtrudeSpan ExtrudeSpanFromJson(const JsonPlace& place) {
    if (place.Size() != 2)
        place.Fail("expected two numbers");
    // The order is the one WriteShape uses, bottom first.
    const ExtrudeSpan span{place.At(0).Number(), place.At(1).Number()};
    if (span.top == span.bottom)
        place.Fail("an extrusion needs two different heights");
    return span;
}

// Two numbers, each from 0; refused with the message `belowZero` when one is below.
std::array<double, 2> NumbersFromZero(const JsonPlace& place, const char* belowZero) {
    if (place.Size() != 2)
        place.Fail("expected two numbers");
    const std::array<double, 2> numbers{place.At(0).Number(), place.At(1).Number()};
    // The comparisons are negated so that a NaN, which fails every comparison, is refused along
    // with negative numbers. Zero passes.
    if (!(numbers[0] >= 0) || !(numbers[1] >= 0))
        place.Fail(belowZero);
    return numbers;
}

// A wall's thickness and height (a wall the host made has both above 0).
WallSection WallSectionFromJson(const JsonPlace& place) {
    const auto [thickness, height] = NumbersFromZero(place, "a wall's thickness or height below 0");
    return {thickness, height};
}

WorldPt CornerDiametersFromJson(const JsonPlace& place) {
    const auto [x, y] = NumbersFromZero(place, "a corner diameter below 0");
    return {x, y};
}

// The outlines of a list, each of at least three points: the holes of a polyline, the faces of a roof.
std::vector<std::vector<WorldPt3>> OutlinesFromJson(const JsonPlace& place, const std::string& what) {
    // The check sits inside the per-item function so that the refusal names the faulty outline,
    // not the whole list.
    return ListFromJson(place, [&](const JsonPlace& item) {
        std::vector<WorldPt3> outline = PointsFromJson(item);
        if (outline.size() < 3)
            item.Fail("a " + what + " needs at least three points");
        return outline;
    });
}

// The radii rounding the vertices of a polygon or polyline: numbers from 0, at most one per vertex.
// A list of one value per vertex: only on a polygon or polyline, and no longer than its vertices.
void CheckPerVertexList(const HostObject& node, const JsonPlace& place, const std::string& what) {
    // Two kinds may hold these lists, so MemberOf, which knows one kind, can't do this check.
    if (node.kind != ObjectKinds::Polygon && node.kind != ObjectKinds::Polyline)
        place.Fail("only a polygon (5) or polyline (21) has " + what);
    // The node's points must already be read. With 4 points, a list of 0 to 4 values passes and
    // one of 5 is refused. A shorter list is kept as it is, not padded.
    if (place.Size() > node.points.size())
        place.Fail("more " + what + " than vertices");
}

std::vector<double> ArcRadiiFromJson(const HostObject& node, const JsonPlace& place) {
    CheckPerVertexList(node, place, "arc radii");
    std::vector<double> radii;
    for (size_t i = 0; i < place.Size(); ++i) {
        radii.push_back(place.At(i).Number());
        if (!(radii.back() >= 0))
            place.At(i).Fail("an arc radius below 0");
    }
    return radii;
}

std::vector<EVertexType> VertexTypesFromJson(const HostObject& node, const JsonPlace& place) {
    CheckPerVertexList(node, place, "vertex types");
    std::vector<EVertexType> types;
    for (size_t i = 0; i < place.Size(); ++i) {
        const double type = place.At(i).Number();
        // The range test comes first and turns away NaN, then the floor test turns away fractions:
        // 3 passes, 2.5 does not. What is left fits int16_t exactly, so the cast below loses
        // nothing.
        if (!(type >= 0 && type <= 4 && type == std::floor(type)))
            place.At(i).Fail("a vertex type other than 0 to 4");
        types.push_back(EVertexType(int16_t(type)));
    }
    return types;
}

std::vector<NurbsPiece> SectionFromJson(const JsonPlace& place) {
    std::vector<NurbsPiece> section = NurbsPiecesFromJson(place);
    // Stricter than the "nurbs" member, which ReadShape takes from NurbsPiecesFromJson without
    // this check.
    if (section.empty())
        place.Fail("a section needs at least one piece");
    return section;
}

nlohmann::json LoftToJson(const LoftSections& loft) {
    return ObjectOf("capped", loft.capped, "ruled", loft.ruled, "sections",
                    ListToJson(loft.sections, NurbsPiecesToJson), "solid", loft.solid);
}

LoftSections LoftFromJson(const JsonPlace& place) {
    const JsonPlace sections = place["sections"];
    if (sections.Size() < 2)
        sections.Fail("a loft surface needs at least two sections");
    // The values are placed by position: sections, ruled, capped, solid. This is not the
    // alphabetical order LoftToJson writes, and swapping two of the flags would still compile.
    return {ListFromJson(sections, SectionFromJson), place["ruled"].Boolean(), place["capped"].Boolean(),
            place["solid"].Boolean()};
}

} // namespace

// Members that are required on reading are chosen by kind, the optional ones by whether they
// differ from the default. The optional tests don't look at the kind, so a node must hold such
// data only if its kind may have it. Otherwise ReadShape refuses the saved text.
void WriteShape(const HostObject& node, nlohmann::json& saved, MeshWriter& meshes) {
    // Chosen by kind, so an arc whose angles are both 0 still gets its member.
    if (node.kind == ObjectKinds::Arc)
        Put(saved, "arc", ObjectOf("start", node.arc.start, "sweep", node.arc.sweep));
    if (node.cornerDiameters != WorldPt{})
        Put(saved, "cornerDiameters", NumbersToJson({node.cornerDiameters.x, node.cornerDiameters.y}));
    if (!node.holes.empty())
        Put(saved, "holes", ListToJson(*node.holes, PointsToJson));
    if (!node.arcRadii.empty())
        Put(saved, "arcRadii", node.arcRadii);
    if (!node.vertexTypes.empty()) {
        // Put hands back the stored array, so the loop fills it in place. The types are saved as
        // plain numbers, which VertexTypesFromJson expects.
        nlohmann::json& types = Put(saved, "vertexTypes", nlohmann::json::array());
        for (const EVertexType type : node.vertexTypes)
            types.push_back(int16_t(type));
    }
    if (!node.nurbs.empty())
        Put(saved, "nurbs", NurbsPiecesToJson(node.nurbs));
    if (node.loft != LoftSections{})
        Put(saved, "loft", LoftToJson(node.loft));
    if (!node.roofFaces.empty())
        Put(saved, "faces", ListToJson(node.roofFaces, PointsToJson));
    if (node.kind == ObjectKinds::Extrude)
        Put(saved, "extrusion", NumbersToJson({node.extrusion.bottom, node.extrusion.top}));
    if (node.kind == ObjectKinds::Wall)
        Put(saved, "wall", NumbersToJson({node.wall.thickness, node.wall.height}));
    // A body is written even when it has no triangles, because ReadShape refuses a solid without
    // "mesh".
    if (HoldsMesh(node))
        Put(saved, "mesh", meshes.Write(node.mesh));
}

// Members are independent of each other, but those with one value per vertex are measured against
// node.points. A member that is absent leaves the node's field as it was.
void ReadShape(HostObject& node, const JsonPlace& place, MeshReader& meshes) {
    using namespace ObjectKinds;
    if (const auto arc = MemberOf(node, place, "arc", {Arc, "an arc", "angles"}))
        node.arc = {(*arc)["start"].Number(), (*arc)["sweep"].Number()};
    if (const auto corners = MemberOf(node, place, "cornerDiameters",
                                      {RoundedRectangle, "a rounded rectangle", "corner diameters"}))
        node.cornerDiameters = CornerDiametersFromJson(*corners);
    if (const auto holes = MemberOf(node, place, "holes", {Polyline, "a polyline", "holes"}))
        node.holes = OutlinesFromJson(*holes, "hole");
    if (const auto radii = place.Optional("arcRadii"))
        node.arcRadii = ArcRadiiFromJson(node, *radii);
    if (const auto types = place.Optional("vertexTypes"))
        node.vertexTypes = VertexTypesFromJson(node, *types);
    if (const auto nurbs = MemberOf(node, place, "nurbs", {NurbsCurve, "a NURBS curve", "pieces"}))
        node.nurbs = NurbsPiecesFromJson(*nurbs);
    if (const auto loft = MemberOf(node, place, "loft", {LoftSurface, "a loft surface", "sections"}))
        node.loft = LoftFromJson(*loft);
    if (const auto faces = MemberOf(node, place, "faces", {Roof, "a roof", "faces"}))
        node.roofFaces = OutlinesFromJson(*faces, "roof face");
    // The else branch is reached only when the member is absent, as MemberOf has already refused
    // one on another kind. The wall below follows the same pattern.
    if (const auto heights = MemberOf(node, place, "extrusion", {Extrude, "an extrusion", "heights"}))
        node.extrusion = ExtrudeSpanFromJson(*heights);
    else if (node.kind == Extrude)
        place.Fail("an extrusion needs its \"extrusion\" heights");
    if (const auto section = MemberOf(node, place, "wall", {Wall, "a wall", "a thickness and height"}))
        node.wall = WallSectionFromJson(*section);
    else if (node.kind == Wall)
        place.Fail("a wall needs its \"wall\" thickness and height");
    if (const auto mesh = place.Optional("mesh")) {
        if (!HoldsMesh(node))
            mesh->Fail("only a solid (84) or generic solid (95) has a body");
        // The reader keeps pointers to meshes inside the nodes that hold them, for later copies to
        // find. A node must therefore stay at its address until the whole drawing is read.
        meshes.Read(node, *mesh);
    } else if (HoldsMesh(node)) {
        place.Fail("a solid needs its \"mesh\"");
    }
}

// The texts are literals, so the pointer stays valid. MemberRole::None gives an empty text, not
// null.
const char* RoleName(MemberRole role) {
    switch (role) {
    case MemberRole::PathOwner:
        return "pathOwner";
    case MemberRole::ProfileGroup:
        return "profileGroup";
    case MemberRole::SelectionGroup:
        return "selectionGroup";
    case MemberRole::WallHoleGeometry:
        return "wallHoleGeometry";
    case MemberRole::None:
        break;
    }
    return "";
}

// Compares with RoleName's own texts, so each name is spelled in one place. A new role must be
// added both to that switch and to this list, or its saved name reads back as None. Case matters:
// "PathOwner" is not "pathOwner".
MemberRole RoleOfName(const std::string& name) {
    for (const MemberRole role : {MemberRole::PathOwner, MemberRole::ProfileGroup, MemberRole::SelectionGroup,
                                  MemberRole::WallHoleGeometry})
        if (name == RoleName(role))
            return role;
    return MemberRole::None;
}

} // namespace Standin
