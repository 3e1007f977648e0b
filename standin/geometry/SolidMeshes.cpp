// The corefinement works on surface meshes of an exact kernel: every intersection point is constructed
// exactly, so coplanar faces and shared edges (bodies that touch, a hole flush with a face) are settled
// without tolerance. Coordinates are rounded to doubles only on the way out.

#include "standin/geometry/SolidMeshes.h"

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_degeneracies.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Polygon_mesh_processing/triangulate_faces.h>
#include <CGAL/Surface_mesh.h>

#include <map>
#include <tuple>

namespace Standin::SolidMeshes {

namespace {

using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using Point = Kernel::Point_3;
using Mesh = CGAL::Surface_mesh<Point>;
namespace PMP = CGAL::Polygon_mesh_processing;

// Each distinct corner once, in the order first met.
class Corners {
public:
    std::size_t IndexOf(const WorldPt3& point) {
        const auto [at, added] = fIndexes.try_emplace(std::tuple(point.x, point.y, point.z), fPoints.size());
        if (added)
            fPoints.emplace_back(point.x, point.y, point.z);
        return at->second;
    }
    std::vector<Point>& Points() { return fPoints; }

private:
    std::map<std::tuple<double, double, double>, std::size_t> fIndexes;
    std::vector<Point> fPoints;
};

// Whether the closed mesh encloses no volume, answered as the exact sum of its tetrahedra would answer it.
// That sum is first taken over the points' floating intervals, rounded outwards, so that it holds the
// exact volume; only an interval that holds zero (a mesh flat or nearly so) is settled in exact fractions,
// which for a mesh of intersection points costs several times the boolean that made it.
bool EnclosesNoVolume(const Mesh& mesh) {
    using Approximate = Kernel::Approximate_kernel;
    const CGAL::Protect_FPU_rounding<true> outwards;
    // Spanned with a corner of the mesh, not the origin: far from the origin the tetrahedra's volumes, and
    // the width of their intervals, would be vast beside the mesh's.
    if (mesh.is_empty())
        return true;
    const Approximate::Point_3 origin = CGAL::approx(mesh.point(*mesh.vertices().begin()));
    const Approximate::Compute_volume_3 tetrahedron;
    Approximate::FT volume = 0;
    for (const Mesh::Face_index face : mesh.faces()) {
        const Mesh::Halfedge_index edge = mesh.halfedge(face);
        volume += tetrahedron(origin, CGAL::approx(mesh.point(mesh.target(edge))),
                              CGAL::approx(mesh.point(mesh.target(mesh.next(edge)))),
                              CGAL::approx(mesh.point(mesh.target(mesh.prev(edge)))));
    }
    if (volume.inf() > 0 || volume.sup() < 0)
        return false;
    return CGAL::is_zero(PMP::volume(mesh));
}

// A closed mesh from a soup of polygons, its triangles facing outwards where it encloses a volume; nothing
// for a soup that does not close.
std::optional<Mesh> ClosedMesh(std::vector<Point>& points, std::vector<std::vector<std::size_t>>& polygons) {
    if (!PMP::orient_polygon_soup(points, polygons) || !PMP::is_polygon_soup_a_polygon_mesh(polygons))
        return std::nullopt;
    Mesh mesh;
    PMP::polygon_soup_to_polygon_mesh(points, polygons, mesh);
    if (mesh.is_empty() || !CGAL::is_closed(mesh) || !PMP::triangulate_faces(mesh))
        return std::nullopt;
    // Faces enclosing nothing (a face seen from both sides) have no outside to turn to; orienting them
    // would throw.
    if (!EnclosesNoVolume(mesh))
        PMP::orient_to_bound_a_volume(mesh);
    return mesh;
}

Mesh ToCgal(const TriangleMesh& mesh) {
    std::vector<Point> points;
    points.reserve(mesh.points.size());
    for (const WorldPt3& point : mesh.points)
        points.emplace_back(point.x, point.y, point.z);
    Mesh converted;
    std::vector<Mesh::Vertex_index> vertices;
    for (const Point& point : points)
        vertices.push_back(converted.add_vertex(point));
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles)
        converted.add_face(vertices[triangle[0]], vertices[triangle[1]], vertices[triangle[2]]);
    return converted;
}

// The mesh rid of its triangles without area (corners in one line, as rounding to doubles leaves slivers),
// their neighbours joined across them; false when one cannot be removed or what is left is no closed mesh.
bool WithoutDegenerateFaces(Mesh& mesh) {
    if (!PMP::remove_degenerate_faces(mesh))
        return false;
    mesh.collect_garbage();
    return !mesh.is_empty() && mesh.is_valid(false) && CGAL::is_closed(mesh);
}

// The mesh with its coordinates rounded to doubles, and nothing else.
Mesh Rounded(const Mesh& mesh) {
    Mesh rounded = mesh;
    for (const Mesh::Vertex_index vertex : rounded.vertices()) {
        const Point& point = rounded.point(vertex);
        rounded.point(vertex) =
            Point(CGAL::to_double(point.x()), CGAL::to_double(point.y()), CGAL::to_double(point.z()));
    }
    return rounded;
}

TriangleMesh Converted(const Mesh& mesh) {
    TriangleMesh converted;
    std::map<Mesh::Vertex_index, uint32_t> indexes;
    for (const Mesh::Vertex_index vertex : mesh.vertices()) {
        indexes.emplace(vertex, static_cast<uint32_t>(converted.points.size()));
        const Point& point = mesh.point(vertex);
        converted.points.push_back(
            {CGAL::to_double(point.x()), CGAL::to_double(point.y()), CGAL::to_double(point.z())});
    }
    for (const Mesh::Face_index face : mesh.faces()) {
        std::array<uint32_t, 3> triangle{};
        std::size_t corner = 0;
        for (const Mesh::Vertex_index vertex : CGAL::vertices_around_face(mesh.halfedge(face), mesh))
            if (corner < 3)
                triangle[corner++] = indexes.at(vertex);
        converted.triangles.push_back(triangle);
    }
    return converted;
}

// The mesh with its coordinates rounded, rid of the triangles that rounding flattened; no volume when what
// is left encloses none (a boolean of bodies that only touch along faces, edges or corners leaves nothing or
// flat pieces); nothing when the rounded mesh no longer closes.
std::optional<TriangleMesh> FromCgal(const Mesh& mesh) {
    if (mesh.is_empty() || !CGAL::is_closed(mesh) || EnclosesNoVolume(mesh))
        return TriangleMesh{};
    Mesh rounded = Rounded(mesh);
    if (!WithoutDegenerateFaces(rounded))
        return std::nullopt;
    if (EnclosesNoVolume(rounded))
        return TriangleMesh{};
    return Converted(rounded);
}

// A closed input mesh, its triangles facing outwards, rid of triangles without area; nothing for one that
// is not closed or passes through itself, which the corefinement cannot take.
std::optional<Mesh> Operand(const TriangleMesh& mesh) {
    if (mesh.IsEmpty() || !IndexesFit(mesh))
        return std::nullopt;
    Mesh converted = ToCgal(mesh);
    if (!converted.is_valid(false) || !CGAL::is_closed(converted) || !CGAL::is_triangle_mesh(converted))
        return std::nullopt;
    if (!WithoutDegenerateFaces(converted) || PMP::does_self_intersect(converted))
        return std::nullopt;
    return converted;
}

enum class Boolean { Intersection, Union, Difference };

std::optional<TriangleMesh> Compute(Boolean kind, const TriangleMesh& first, const TriangleMesh& second) {
    // The checks and the corefinement throw where a mesh breaks their preconditions.
    try {
        std::optional<Mesh> a = Operand(first);
        std::optional<Mesh> b = Operand(second);
        if (!a || !b)
            return std::nullopt;
        Mesh result;
        bool done = false;
        switch (kind) {
        case Boolean::Intersection:
            done = PMP::corefine_and_compute_intersection(*a, *b, result);
            break;
        case Boolean::Union:
            done = PMP::corefine_and_compute_union(*a, *b, result);
            break;
        case Boolean::Difference:
            done = PMP::corefine_and_compute_difference(*a, *b, result);
            break;
        }
        if (!done)
            return std::nullopt;
        return FromCgal(result);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The body of the faces, each corner met once; throws where the geometry library's checks fail.
std::optional<TriangleMesh> BodyOfFaces(const std::vector<Face>& faces) {
    Corners corners;
    std::vector<std::vector<std::size_t>> polygons;
    for (const Face& face : faces) {
        std::vector<std::size_t> polygon;
        for (const WorldPt3& corner : face)
            if (const std::size_t index = corners.IndexOf(corner); polygon.empty() || polygon.back() != index)
                polygon.push_back(index);
        if (polygon.size() > 1 && polygon.back() == polygon.front())
            polygon.pop_back();
        if (polygon.size() >= 3) // a face squeezed to an edge or a point takes no part
            polygons.push_back(std::move(polygon));
    }
    std::optional<Mesh> mesh = ClosedMesh(corners.Points(), polygons);
    if (!mesh)
        return std::nullopt;
    return FromCgal(*mesh);
}

} // namespace

std::optional<TriangleMesh> FromFaces(const std::vector<Face>& faces) {
    // The checks and the orientation throw where a mesh breaks their preconditions.
    try {
        return BodyOfFaces(faces);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<TriangleMesh> Intersection(const TriangleMesh& first, const TriangleMesh& second) {
    return Compute(Boolean::Intersection, first, second);
}

std::optional<TriangleMesh> Union(const TriangleMesh& first, const TriangleMesh& second) {
    return Compute(Boolean::Union, first, second);
}

std::optional<TriangleMesh> Difference(const TriangleMesh& first, const TriangleMesh& second) {
    return Compute(Boolean::Difference, first, second);
}

} // namespace Standin::SolidMeshes
