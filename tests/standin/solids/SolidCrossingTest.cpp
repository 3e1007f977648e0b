// Crossings of a wall or a slab by a duct at any angle: the volume the two bodies share is the duct's
// section times the length of its axis inside the plate, whatever the turn of the wall in plan, and
// bodies that share faces or only touch are settled without a crash.

#include "standin/solids/SolidFixture.h"

#include "standin/geometry/SolidMeshes.h"
#include "standin/solids/ObjectBodies.h"

#include <numbers>

namespace {

using Standin::TriangleMesh;

constexpr double kDegree = std::numbers::pi / 180;

// The section of the duct: a width × height rectangle, or a circle of that width.
enum class Section { Rectangle, Round };

class SolidCrossingTest : public SolidFixture {
protected:
    // A duct of the section standing on its axis between the two points, its width level.
    HostObject* Duct(Section section, const WorldPt3& from, const WorldPt3& to, double width, double height) {
        HostObject* profile = section == Section::Round
                                  ? sdk.CreateOval({-width / 2, -width / 2}, {width / 2, width / 2})
                                  : sdk.CreateRectangle({-width / 2, -height / 2}, {width / 2, height / 2});
        const WorldPt3 axis{to.x - from.x, to.y - from.y, to.z - from.z};
        HostObject* duct = sdk.CreateExtrude(profile, 0, std::hypot(axis.x, axis.y, axis.z));
        EXPECT_NE(duct, nullptr);
        duct->matrix = Standin::Document::AxisMatrix(from, axis);
        return duct;
    }

    static TriangleMesh BodyOf(const HostObject* object) {
        const std::optional<TriangleMesh> body = Standin::ObjectBodies::Body(*object);
        EXPECT_TRUE(body.has_value());
        return body.value_or(TriangleMesh{});
    }
};

// The point at the distance along the direction turned by the angle in plan from x.
WorldPt3 Along(const WorldPt3& from, double degrees, double distance, double rise = 0) {
    return {from.x + distance * std::cos(degrees * kDegree), from.y + distance * std::sin(degrees * kDegree),
            from.z + rise};
}

struct DuctThroughWallCase {
    const char* what;
    Section section;
    double wallTurn; // the wall's line from x, in plan
    double crossing; // between the duct and the wall's line, in plan
    double slope;    // of the duct above the plan
};

// A wall 10,000 long, 200 thick and 3,000 high, turned about its start at the origin, and a 400 × 200 duct
// (or one of diameter 400) crossing its centre line at 5,000, 1,500 up, 3,000 long each way. Inside the
// wall's thickness t the axis runs t / (sin crossing · cos slope), and every section along it is whole.
TEST_F(SolidCrossingTest, ADuctThroughAWallSharesItsSectionTimesItsRunAcrossTheThickness) {
    const DuctThroughWallCase cases[] = {
        {"square", Section::Rectangle, 0, 90, 0},
        {"at 30 degrees", Section::Rectangle, 0, 30, 0},
        {"at 45 degrees, as drawn by a user", Section::Rectangle, 0, 45, 0},
        {"at 89 degrees", Section::Rectangle, 0, 89, 0},
        {"at 135 degrees", Section::Rectangle, 0, 135, 0},
        {"sloped by 20 degrees", Section::Rectangle, 0, 90, 20},
        {"at 30 degrees and sloped", Section::Rectangle, 0, 30, 15},
        {"square through a wall turned by 30 degrees", Section::Rectangle, 30, 90, 0},
        {"at 45 degrees through a wall turned by 30 degrees", Section::Rectangle, 30, 45, 0},
        {"round, square", Section::Round, 0, 90, 0},
        {"round, at 30 degrees", Section::Round, 0, 30, 0},
        {"round, through a wall turned by 30 degrees", Section::Round, 30, 90, 0},
        {"round, at 60 degrees through a wall turned by 17 degrees", Section::Round, 17, 60, 0},
        {"round, sloped by 10 degrees through a wall turned by 45 degrees", Section::Round, 45, 80, 10},
    };
    for (const DuctThroughWallCase& c : cases) {
        SCOPED_TRACE(c.what);
        HostObject* wall = Wall({0, 0, 0}, Along({0, 0, 0}, c.wallTurn, 10000), 200, 3000);
        const WorldPt3 centre = Along({0, 0, 1500}, c.wallTurn, 5000);
        const double direction = c.wallTurn + c.crossing;
        const double run = 3000 * std::cos(c.slope * kDegree), rise = 3000 * std::sin(c.slope * kDegree);
        HostObject* duct = Duct(c.section, Along(centre, direction, -run, -rise),
                                Along(centre, direction, run, rise), 400, 200);
        const double section = Standin::VolumeOf(BodyOf(duct)) / 6000;
        const double inside = 200 / (std::sin(c.crossing * kDegree) * std::cos(c.slope * kDegree));

        const std::optional<TriangleMesh> common =
            Standin::SolidMeshes::Intersection(BodyOf(wall), BodyOf(duct));
        ASSERT_TRUE(common.has_value());
        EXPECT_NEAR(Standin::VolumeOf(*common), section * inside, 1e-6 * section * inside);
        MCObjectHandle result = nullptr;
        ASSERT_EQ(sdk.IntersectSolids(wall, duct, result), 0);
        EXPECT_NE(result, nullptr);
    }
}

// A slab 300 thick at 3,000, 8,000 × 5,000, and a pipe of diameter 60 (or a 400 × 200 duct) rising
// through it at a slope; inside the thickness the axis runs 300 / sin slope.
TEST_F(SolidCrossingTest, ASlopedPipeThroughASlabSharesItsSectionTimesItsRunAcrossTheThickness) {
    const struct {
        const char* what;
        Section section;
        double width, height;
        double slope;     // of the pipe above the plan
        double direction; // of the pipe in plan
    } cases[] = {
        {"a plumb riser", Section::Round, 60, 60, 90, 0},
        {"a riser at 60 degrees", Section::Round, 60, 60, 60, 0},
        {"a riser at 45 degrees along y", Section::Round, 60, 60, 45, 90},
        {"a riser at 30 degrees, turned by 30 in plan", Section::Round, 60, 60, 30, 30},
        {"a duct at 45 degrees", Section::Rectangle, 400, 200, 45, 0},
        {"a duct at 80 degrees, turned by 120 in plan", Section::Rectangle, 400, 200, 80, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostObject* slab = Box({0, 0, 3000}, {8000, 5000, 3300});
        const WorldPt3 centre{4000, 2500, 3150};
        const double run = 1500 * std::cos(c.slope * kDegree), rise = 1500 * std::sin(c.slope * kDegree);
        HostObject* pipe = Duct(c.section, Along(centre, c.direction, -run, -rise),
                                Along(centre, c.direction, run, rise), c.width, c.height);
        const double section = Standin::VolumeOf(BodyOf(pipe)) / 3000;
        const double inside = 300 / std::sin(c.slope * kDegree);

        const std::optional<TriangleMesh> common =
            Standin::SolidMeshes::Intersection(BodyOf(slab), BodyOf(pipe));
        ASSERT_TRUE(common.has_value());
        EXPECT_NEAR(Standin::VolumeOf(*common), section * inside, 1e-6 * section * inside);
    }
}

// Faces that lie in one plane and bodies that meet only at their faces, edges or corners, the duct along
// the wall's line and the wall turned: the common volume is the overlap of the two, worked out in the
// wall's own frame.
TEST_F(SolidCrossingTest, CoplanarAndTouchingFacesGiveTheOverlapOrNothing) {
    const struct {
        const char* what;
        WorldPt3 from, to; // the duct's axis in the wall's frame: x along its line, y across, z up
        double width, height;
        double volume;
    } cases[] = {
        {"a duct as thick as the wall along its line",
         {2000, 0, 1500},
         {5000, 0, 1500},
         200,
         200,
         3000 * 200 * 200},
        {"a wider duct along its line", {2000, 0, 1500}, {5000, 0, 1500}, 400, 200, 3000 * 200 * 200},
        {"a duct along its top, half in", {2000, 0, 3000}, {5000, 0, 3000}, 200, 200, 3000 * 200 * 100},
        {"a duct past its end", {9000, 0, 1500}, {11000, 0, 1500}, 400, 200, 1000 * 200 * 200},
        {"a duct ending at its face", {5000, -1000, 1500}, {5000, -100, 1500}, 400, 200, 0},
        {"a duct lying on its top", {2000, 0, 3100}, {5000, 0, 3100}, 400, 200, 0},
        {"a duct along its face", {2000, 200, 1500}, {5000, 200, 1500}, 200, 200, 0},
        {"a duct along its top edge", {2000, 200, 3100}, {5000, 200, 3100}, 200, 200, 0},
        {"a duct beside its end", {10100, -1000, 1500}, {10100, 1000, 1500}, 200, 200, 0},
    };
    for (const double turn : {0.0, 30.0, 90.0, 123.0}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", the wall turned by " + std::to_string(turn));
            const auto placed = [turn](const WorldPt3& point) {
                const WorldPt3 along = Along({0, 0, point.z}, turn, point.x);
                return Along(along, turn + 90, point.y);
            };
            HostObject* wall = Wall({0, 0, 0}, placed({10000, 0, 0}), 200, 3000);
            HostObject* duct = Duct(Section::Rectangle, placed(c.from), placed(c.to), c.width, c.height);
            const std::optional<TriangleMesh> common =
                Standin::SolidMeshes::Intersection(BodyOf(wall), BodyOf(duct));
            ASSERT_TRUE(common.has_value());
            // Corners placed by a turn are rounded: bodies that touch may share a sliver of rounding.
            EXPECT_NEAR(Standin::VolumeOf(*common), c.volume, std::max(1e-6 * c.volume, 1e-3));
        }
    }
}

// A box of the corners, as faces.
TriangleMesh BoxMesh(const WorldPt3& lower, const WorldPt3& upper) {
    const auto at = [&](int x, int y, int z) {
        return WorldPt3{x ? upper.x : lower.x, y ? upper.y : lower.y, z ? upper.z : lower.z};
    };
    const std::optional<TriangleMesh> box = Standin::SolidMeshes::FromFaces({
        {at(0, 0, 0), at(1, 0, 0), at(1, 1, 0), at(0, 1, 0)},
        {at(0, 0, 1), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1)},
        {at(0, 0, 0), at(1, 0, 0), at(1, 0, 1), at(0, 0, 1)},
        {at(0, 1, 0), at(1, 1, 0), at(1, 1, 1), at(0, 1, 1)},
        {at(0, 0, 0), at(0, 1, 0), at(0, 1, 1), at(0, 0, 1)},
        {at(1, 0, 0), at(1, 1, 0), at(1, 1, 1), at(1, 0, 1)},
    });
    EXPECT_TRUE(box.has_value());
    return box.value_or(TriangleMesh{});
}

// The mesh with the first edge of its first triangle split at its middle, the triangle halved, and a flat
// triangle across the edge and its middle keeping the mesh closed.
TriangleMesh WithFlatTriangle(TriangleMesh mesh) {
    const auto [a, b, c] = mesh.triangles.front();
    const WorldPt3 &pa = mesh.points[a], &pb = mesh.points[b];
    const uint32_t m = uint32_t(mesh.points.size());
    mesh.points.push_back({(pa.x + pb.x) / 2, (pa.y + pb.y) / 2, (pa.z + pb.z) / 2});
    mesh.triangles.front() = {a, m, c};
    mesh.triangles.push_back({m, b, c});
    mesh.triangles.push_back({a, b, m});
    return mesh;
}

// Bodies the corefinement cannot take are refused and those it can after a repair are mended: an operand
// with a triangle without area shares its volume, one that passes through itself or is open is refused.
TEST_F(SolidCrossingTest, AnOperandWithAFlatTriangleIsMendedAndOnePassingThroughItselfRefused) {
    const TriangleMesh box = BoxMesh({0, 0, 0}, {100, 100, 100});
    const TriangleMesh other = BoxMesh({50, 20, -10}, {300, 60, 40});
    const double shared = 50 * 40 * 40;
    for (const auto& [first, second] :
         {std::pair{WithFlatTriangle(box), other}, std::pair{box, WithFlatTriangle(other)}}) {
        const std::optional<TriangleMesh> common = Standin::SolidMeshes::Intersection(first, second);
        ASSERT_TRUE(common.has_value());
        EXPECT_NEAR(Standin::VolumeOf(*common), shared, 1e-6 * shared);
    }
    TriangleMesh open = box;
    open.triangles.pop_back();
    const struct {
        const char* what;
        TriangleMesh mesh;
    } refused[] = {
        {"two boxes in one mesh, passing through each other",
         Standin::Joined(box, BoxMesh({50, 50, 50}, {150, 150, 150}))},
        {"a box less a triangle", open},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Standin::SolidMeshes::Intersection(c.mesh, other).has_value());
        EXPECT_FALSE(Standin::SolidMeshes::Intersection(other, c.mesh).has_value());
        EXPECT_FALSE(Standin::SolidMeshes::Union(c.mesh, other).has_value());
    }
}

// Far from the origin the floating sum of a body's tetrahedra errs by hundreds of cubic millimetres, more
// than a thin body encloses: whether a body has volume is told exactly there, so that a thin one is kept and
// a flat one, or the face two bodies share, gives none.
TEST_F(SolidCrossingTest, AThinBodyFarOffKeepsItsVolumeAndAFlatOneHasNone) {
    constexpr double far = 1e6;              // 1 km off on every axis
    constexpr double thin = 1.0 / (1 << 10); // a step of exact coordinates there
    const WorldPt3 a{far, far, far}, b{far + 1, far, far}, c{far, far + 1, far},
        top{far + 0.25, far + 0.25, far + thin};
    const TriangleMesh box = BoxMesh({far, far, far}, {far + 100, far + 100, far + 100});
    const auto beside = [&](double from) {
        return BoxMesh({far + from, far, far}, {far + 200, far + 100, far + 100});
    };
    const struct {
        const char* what;
        std::optional<TriangleMesh> body;
        bool volume;
    } cases[] = {
        {"a tetrahedron 1/1024 high",
         Standin::SolidMeshes::FromFaces({{a, b, c}, {a, b, top}, {b, c, top}, {c, a, top}}), true},
        {"boxes overlapping by 1/1024", Standin::SolidMeshes::Intersection(box, beside(100 - thin)), true},
        {"boxes sharing a face", Standin::SolidMeshes::Intersection(box, beside(100)), false},
        {"a triangle seen from both sides", Standin::SolidMeshes::FromFaces({{a, b, c}, {a, c, b}}), false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(row.body.has_value());
        EXPECT_EQ(!row.body->IsEmpty(), row.volume);
    }
}

} // namespace
