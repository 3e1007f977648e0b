// Host menu commands run by name on the selection.
//
// "Clip Surface": the frontmost selected object with a closed outline (polygon, closed polyline, rectangle,
// or the outline the host converts a rounded rectangle or oval into) is the clip; every other selected
// plug-in object that has a profile group and a path is a surface. The part of the clip that lies inside a
// surface's path (the area both cover) becomes a new closed polygon in the surface's profile group, in the
// surface's coordinates, one polygon per separate part. The clip object itself stays as it is. The command is
// done when at least one polygon was made. "Fit To Objects" fits the view to the selection: recorded, done
// when something is selected. Every command run is recorded with the selection it ran on; other names are not
// known (not done).

#include "standin/application/Application.h"
#include "standin/document/Placement.h"
#include "standin/geometry/ClipperPaths.h"
#include "standin/geometry/NurbsMath.h"
#include "standin/geometry/ShapeOutline.h"

#include <cmath>

namespace Standin {

namespace {

// The point that the matrix maps onto `point`; the matrix must not be singular.
WorldPt3 Unplaced(const TransformMatrix& matrix, const WorldPt3& point) {
    const auto& m = matrix.v;
    const double x = point.x - matrix.offset.x, y = point.y - matrix.offset.y, z = point.z - matrix.offset.z;
    // Solve (a, b, c) * M = (x, y, z) by Cramer's rule on the rows of M.
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    auto solve = [&](int row) {
        double r[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r[i][j] = m[i][j];
        r[row][0] = x, r[row][1] = y, r[row][2] = z;
        return (r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1]) -
                r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0]) +
                r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0])) /
               det;
    };
    return {solve(0), solve(1), solve(2)};
}

// The outline of a path object in its container's coordinates: the vertices of a vertex object, the
// stations of a curve.
bool PathOutline(const HostObject* path, std::vector<WorldPt3>& outline) {
    bool closed = false;
    if (Document::Outline(path, outline, closed))
        return outline.size() >= 3;
    if (!path || path->kind != ObjectKinds::NurbsCurve)
        return false;
    for (const Nurbs::Station& station : Nurbs::Stations(path->nurbs))
        outline.push_back(station.point);
    return outline.size() >= 3;
}

// The closed outline of a clip in its container's coordinates; false for an object that has none.
bool ClipOutline(const HostObject* object, std::vector<WorldPt3>& outline) {
    bool closed = false;
    if (Document::Outline(object, outline, closed))
        return closed && outline.size() >= 3;
    if (!ShapeOutline(object, outline))
        return false;
    for (WorldPt3& point : outline)
        point = Apply(object->matrix, point);
    return outline.size() >= 3;
}

bool ClipSurface(Document& document, const std::vector<HostObject*>& selection) {
    HostObject* clip = nullptr;
    std::vector<WorldPt3> clipOutline;
    for (HostObject* object : selection) {
        std::vector<WorldPt3> outline;
        if (ClipOutline(object, outline))
            clip = object, clipOutline = outline;
    }
    if (!clip)
        return false;
    bool clipped = false;
    for (HostObject* surface : selection) {
        HostObject* profile = Document::RoleMember(surface, MemberRole::ProfileGroup);
        std::vector<WorldPt3> area;
        if (surface == clip || !profile || !PathOutline(Document::PathOf(surface), area))
            continue;
        std::vector<WorldPt3> local;
        for (const WorldPt3& point : clipOutline)
            local.push_back(Unplaced(surface->matrix, point));
        ClipperLib::Clipper clipper;
        clipper.AddPath(ToClipperPath(area), ClipperLib::ptSubject, true);
        clipper.AddPath(ToClipperPath(local), ClipperLib::ptClip, true);
        ClipperLib::Paths parts;
        clipper.Execute(ClipperLib::ctIntersection, parts, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        for (const ClipperLib::Path& part : parts) {
            HostObject* polygon = document.CreateObject(ObjectKinds::Polygon, profile);
            polygon->closed = true;
            polygon->points = FromClipperPath(part);
            clipped = true;
        }
    }
    return clipped;
}

} // namespace

bool Application::RunMenuCommand(const TXString& name) {
    const std::vector<HostObject*> selection = fDocument.Traverse(0);
    MenuCommandRecord record{name, {}, false};
    for (const HostObject* object : selection)
        record.selection.push_back(Document::Label(object));
    if (name == "Clip Surface")
        record.done = ClipSurface(fDocument, selection);
    else if (name == "Fit To Objects")
        record.done = !selection.empty();
    fRequests.menuCommands.push_back(record);
    return record.done;
}

} // namespace Standin
