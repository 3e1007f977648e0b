// The framework's extrusion along a segment: the profile square to the segment at its first point, extruded
// by the segment's length from the lower point upwards (from the first point to the second when level), and
// turned the other way by a negative thickness; and the small object checks beside it (walls and their centre
// lines, viewport groups).

#include "host/VWExtrudeObj.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWViewportObj.h"
#include "host/VWWallObj.h"
#include "standin/document/ViewportGroups.h"
#include "support/HostFixture.h"

#include <limits>

namespace {

using namespace VWFC::VWObjects;
using VWFC::Math::VWPoint3D;

class VWExtrudeObjTest : public HostFixture {
protected:
    // A profile 200 wide (its x) and 100 high (its y) around its origin.
    MCObjectHandle Profile() { return gSDK->CreateRectangle({-100, 50}, {100, -50}); }
};

// Each case makes an extrusion from a fresh profile, checks its length and its level x axis,
// changes the thickness where the case gives one, and then compares the bounding cube of the
// object with the expected corners.
TEST_F(VWExtrudeObjTest, TheProfileStandsAtTheFirstPointAndRisesFromTheLowerPoint) {
    // NaN cannot be a wanted thickness, so it marks the cases without one. It has to be tested
    // with isnan because NaN is unequal even to itself.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    // On a vertical segment the profile lies flat, so its width spans x from -100 to 100 and its
    // height spans y from -50 to 50. On a segment along x the width turns to y and the height to
    // z, which gives y from -100 to 100 and z from -50 to 50.
    const struct {
        const char* name;
        VWPoint3D first;
        VWPoint3D second;
        double thickness; // set after making it; NaN keeps the segment's length
        WorldCube expected;
    } cases[] = {
        {"rising", {0, 0, 0}, {0, 0, 1000}, kNone, {{-100, -50, 0}, {100, 50, 1000}}},
        {"falling: up from the first point",
         {0, 0, 1000},
         {0, 0, 0},
         kNone,
         {{-100, -50, 1000}, {100, 50, 2000}}},
        {"falling, negative thickness: down to the second",
         {0, 0, 1000},
         {0, 0, 0},
         -1000,
         {{-100, -50, 0}, {100, 50, 1000}}},
        {"level: first to second, x level",
         {0, 0, 0},
         {1000, 0, 0},
         kNone,
         {{0, -100, -50}, {1000, 100, 50}}},
        {"level within 0.1 mm: first to second",
         {1000, 0, 0.05},
         {0, 0, 0},
         kNone,
         {{0, -100, -50}, {1000, 100, 50.05}}},
        {"level, negative thickness", {0, 0, 0}, {1000, 0, 0}, -1000, {{-1000, -100, -50}, {0, 100, 50}}},
        {"along y", {0, 0, 0}, {0, 500, 0}, kNone, {{-100, 0, -50}, {100, 500, 50}}},
    };
    for (const auto& c : cases) {
        VWExtrudeObj extrude(Profile(), c.first, c.second);
        ASSERT_TRUE(VWExtrudeObj::IsExtrudeObject(extrude)) << c.name;
        // The thickness starts as the plain distance between the points, so it is positive for
        // falling segments too: 1000 for the one from z 1000 down to 0.
        EXPECT_NEAR(extrude.GetThickness(), c.first.DistanceTo(c.second), 1e-9) << c.name;
        EXPECT_NEAR(extrude.GetTransformMatrix().GetUVector().z, 0, 1e-12) << c.name << ": x level";
        if (!std::isnan(c.thickness)) {
            // The sign turns the extrusion about the same base. The falling case spans z 1000 to
            // 2000 with its own thickness and z 0 to 1000 with -1000.
            extrude.SetThickness(c.thickness);
            EXPECT_DOUBLE_EQ(extrude.GetThickness(), c.thickness) << c.name;
        }
        // The cube is read after the thickness is set. The tolerance of 0.01 also covers the
        // nearly level case: its axis tilts by 0.05 over 1000, which moves the profile's edges, 50
        // from the axis, by about 0.0025 in x.
        const WorldCube cube = gSDK->GetObjectCube(extrude);
        for (const auto& [got, wanted] :
             {std::pair{cube.lower, c.expected.lower}, std::pair{cube.upper, c.expected.upper}}) {
            EXPECT_NEAR(got.x, wanted.x, 0.01) << c.name;
            EXPECT_NEAR(got.y, wanted.y, 0.01) << c.name;
            EXPECT_NEAR(got.z, wanted.z, 0.01) << c.name;
        }
    }
}

// A height difference of 0.05 counts as level in the table above and runs from first to second,
// but 0.2 counts as falling. The axis then points from the second point to the first, so its x is
// near +1 where the level rule would give -1.
TEST_F(VWExtrudeObjTest, FallingBeyondTheToleranceExtrudesUpFromTheFirstPoint) {
    VWExtrudeObj extrude(Profile(), {1000, 0, 0.2}, {0, 0, 0});
    const VWPoint3D axis = extrude.GetTransformMatrix().GetWVector();
    EXPECT_GT(axis.x, 0.99) << "from the lower point, the second, to the higher";
    EXPECT_GT(axis.z, 0);
}

TEST_F(VWExtrudeObjTest, NothingIsMadeOfCoincidentPointsOrANonProfile) {
    const MCObjectHandle profile = Profile();
    // Coincident points give no direction to extrude along. A failed construction shows as a null
    // object handle.
    EXPECT_EQ(VWExtrudeObj(profile, {5, 5, 5}, {5, 5, 5}).GetThisObject(), nullptr);
    // The parent is still the layer, so the failed attempt has not moved the profile into another
    // object.
    EXPECT_EQ(gSDK->ParentObject(profile), app.Doc().ActiveLayer()) << "the profile is left as it was";
    EXPECT_EQ(VWExtrudeObj(gSDK->CreateLine({0, 0}, {1, 0}), {0, 0, 0}, {0, 0, 10}).GetThisObject(), nullptr);
    EXPECT_EQ(VWExtrudeObj(nullptr, {0, 0, 0}, {0, 0, 10}).GetThisObject(), nullptr);

    VWExtrudeObj extrude(Profile(), {0, 0, 0}, {0, 0, 10});
    // Zero and infinity are refused without an error: the former thickness of 10 stays in force.
    for (const double refused : {0.0, std::numeric_limits<double>::infinity()}) {
        extrude.SetThickness(refused);
        EXPECT_EQ(extrude.GetThickness(), 10) << refused;
    }
    // The constructor with one argument wraps the given object and makes nothing, and a rectangle
    // has no thickness to report.
    EXPECT_EQ(VWExtrudeObj(Profile()).GetThickness(), 0) << "a wrapper of another object";
}

TEST_F(VWExtrudeObjTest, WallsAreObjectsOfKind68) {
    // Null is a valid question here and simply counts as no wall.
    EXPECT_FALSE(VWWallObj::IsWallObject(nullptr));
    EXPECT_FALSE(VWWallObj::IsWallObject(Profile()));
    EXPECT_TRUE(VWWallObj::IsWallObject(app.Doc().CreateObject(ObjectKinds::Wall)));
}

TEST_F(VWExtrudeObjTest, AWallAnswersItsCentreLineWhereItStands) {
    HostObject* wall = app.Doc().CreateObject(ObjectKinds::Wall);
    // The points are in the wall's own coordinates and the matrix offset places them in the
    // document: the end (0, 3000) moved by (200, -100) becomes (200, 2900).
    wall->points = {{0, 0, 0}, {0, 3000, 0}};
    wall->wall = {250, 2400};
    wall->matrix.offset = {200, -100, 0};
    const VWFC::Math::VWLine2D line = VWWallObj(wall).GetWall();
    EXPECT_EQ(line.GetStart(), (VWFC::Math::VWPoint2D{200, -100}));
    EXPECT_EQ(line.GetEnd(), (VWFC::Math::VWPoint2D{200, 2900}));
    EXPECT_EQ(VWWallObj(Profile()).GetWall().GetEnd(), (VWFC::Math::VWPoint2D{})) << "no wall";
}

TEST_F(VWExtrudeObjTest, ViewportGroupContainmentAsksForTheAnnotationsType) {
    HostObject* group = app.Doc().CreateObject(ObjectKinds::Group);
    // The containment checks below depend on this mark, which makes an ordinary group count as a
    // viewport group.
    Standin::MarkViewportGroup(group);
    HostObject* inside = app.Doc().CreateObject(ObjectKinds::Locus, group);
    HostObject* outside = app.Doc().CreateObject(ObjectKinds::Locus);
    EXPECT_TRUE(VWViewportObj::IsViewportGroupContainedObject(inside, kViewportGroupType_Annotations));
    EXPECT_FALSE(VWViewportObj::IsViewportGroupContainedObject(inside, 2)) << "a type the host keeps none of";
    // A locus created without a parent argument lies outside the group, and null is likewise
    // answered with false.
    EXPECT_FALSE(VWViewportObj::IsViewportGroupContainedObject(outside, kViewportGroupType_Annotations));
    EXPECT_FALSE(VWViewportObj::IsViewportGroupContainedObject(nullptr, kViewportGroupType_Annotations));
}

} // namespace
