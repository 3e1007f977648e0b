/*
 * Draws a slab's body from its path, its thickness and the outlines in its profile group.
 * Regenerate subtracts those outlines from the path's with the clipping library and turns the
 * resulting tree into polylines with holes inside one extrusion. It adds a body without removing a
 * former one, so the drawn contents have to be emptied first, and Cuttable has to have returned
 * true.
 */
#include "standin/document/SlabObject.h"

#include "standin/document/Document.h"
#include "standin/geometry/ClipperPaths.h"

#include <algorithm>
#include <cmath>

namespace Standin {

namespace SlabObject {

namespace {

// The closed outlines of at least three vertices among the members of the profile group.
ClipperLib::Paths Clips(const HostObject* slab) {
    ClipperLib::Paths clips;
    for (const HostObject* member : Document::Members(Document::RoleMember(slab, MemberRole::ProfileGroup))) {
        std::vector<WorldPt3> outline;
        bool closed = false;
        if (Document::Outline(member, outline, closed) && closed && outline.size() >= 3)
            clips.push_back(ToClipperPath(outline));
    }
    return clips;
}

// A missing or empty field counts as 0, with which Regenerate makes no body.
double Thickness(const HostObject* slab) {
    const HostObject* record = Document::ParametricRecord(slab);
    const std::optional<TXString> value =
        Document::FieldValue(record, Document::FieldIndex(record, "Thickness"));
    return value ? value->atof() : 0;
}

// One polyline with holes per outer part of the tree, in the extrusion.
void AddParts(Document& document, const ClipperLib::PolyNode& node, HostObject* body) {
    // The tree alternates: the children of a part are its holes, and the children of a hole are
    // parts again. A plate with a ring cut out of it gives one polyline with a hole and, for the
    // island left in the middle, a second polyline in the same body.
    for (const ClipperLib::PolyNode* part : node.Childs) {
        HostObject* outline = document.CreateObject(ObjectKinds::Polyline, body);
        if (!outline)
            return;
        outline->closed = true;
        outline->points = FromClipperPath(part->Contour);
        for (const ClipperLib::PolyNode* hole : part->Childs) {
            outline->holes.push_back(FromClipperPath(hole->Contour));
            AddParts(document, *hole, body); // islands inside a hole
        }
    }
}

// The largest coordinate the clipping library takes, in the world unit.
constexpr double kLargestCuttable = double(ClipperLib::hiRange) / kClipperScale;

bool WithinCuttable(const std::vector<WorldPt3>& outline) {
    return std::ranges::all_of(outline, [](const WorldPt3& point) {
        return std::abs(point.x) <= kLargestCuttable && std::abs(point.y) <= kLargestCuttable;
    });
}

} // namespace

ParametricTypeDefinition Definition() {
    return HostTypeDefinition(kUniversalName, "Slab", {{"Thickness", 7, "200", "Thickness"}});
}

// The path starts closed but without vertices, so the slab has no body until it gets three.
void AddPathAndProfile(Document& document, HostObject* slab) {
    HostObject* path = document.CreateObject(ObjectKinds::Polygon, slab);
    path->closed = true;
    document.SetPath(slab, path);
    document.SetProfileGroup(slab, document.CreateObject(ObjectKinds::Group, slab));
}

// The clipping library throws on coordinates beyond its range, hence a test before any cutting. A
// slab without a path passes, as there is nothing to cut.
bool Cuttable(const HostObject* slab) {
    std::vector<WorldPt3> outline;
    bool closed = false;
    const HostObject* path = Document::PathOf(slab);
    if (path && Document::Outline(path, outline, closed) && !WithinCuttable(outline))
        return false;
    for (const HostObject* member : Document::Members(Document::RoleMember(slab, MemberRole::ProfileGroup)))
        if (Document::Outline(member, outline, closed) && !WithinCuttable(outline))
            return false;
    return true;
}

void Regenerate(Document& document, HostObject* slab) {
    std::vector<WorldPt3> vertices;
    bool closed = false;
    const double thickness = Thickness(slab);
    const HostObject* path = Document::PathOf(slab);
    // The finite test is needed besides the comparison: a thickness that is not a number would
    // pass `<= 0` as false.
    if (!path || !Document::Outline(path, vertices, closed) || !closed || vertices.size() < 3 ||
        !std::isfinite(thickness) || thickness <= 0)
        return;
    ClipperLib::Clipper clipper;
    clipper.AddPath(ToClipperPath(vertices), ClipperLib::ptSubject, true);
    clipper.AddPaths(Clips(slab), ClipperLib::ptClip, true);
    ClipperLib::PolyTree parts;
    // With the non-zero rule, clips that overlap and run the same way round cut as one shape; the
    // part they share is not left standing.
    clipper.Execute(ClipperLib::ctDifference, parts, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    // Clips that cover the whole outline leave no parts. Returning before the body is made avoids
    // an empty extrusion.
    if (parts.Childs.empty())
        return;
    HostObject* body = document.CreateObject(ObjectKinds::Extrude, slab);
    if (!body)
        return;
    // From the slab's own level up: a thickness of 200 spans 0 to 200.
    body->extrusion = {0, thickness};
    AddParts(document, parts, body);
}

HostObject* Body(const HostObject* slab) {
    if (!slab || slab->kind != ObjectKinds::Parametric || slab->universalName != kUniversalName)
        return nullptr;
    // The role tells the body from the path and the profile group, which are members too but carry
    // roles.
    for (HostObject* member : Document::Members(slab))
        if (member->role == MemberRole::None && member->kind == ObjectKinds::Extrude)
            return member;
    return nullptr;
}

} // namespace SlabObject

} // namespace Standin
