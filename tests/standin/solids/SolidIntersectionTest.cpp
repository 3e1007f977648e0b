// The host's solid intersection: the volume two bodies share becomes a solid in the first one's place,
// holding both; bodies that only touch or lie apart share nothing; an object without a closed body is
// refused and stays where it was.

#include "standin/solids/SolidFixture.h"

#include <numbers>

namespace {

class SolidIntersectionTest : public SolidFixture {};

TEST_F(SolidIntersectionTest, TheSolidTakesTheSharedVolumeAndBothOperandsInThePlaceOfTheFirst) {
    // The loci stand on both sides of the first box, and the second box comes after them, so the
    // layer's order tells whose place the solid takes.
    HostObject* before = Named(ObjectKinds::Locus, "Before");
    HostObject* a = Box({0, 0, 0}, {100, 100, 100});
    HostObject* after = Named(ObjectKinds::Locus, "After");
    HostObject* b = Box({50, 20, -10}, {300, 60, 40});
    MCObjectHandle result = nullptr;
    ASSERT_EQ(sdk.IntersectSolids(a, b, result), 0);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(sdk.GetObjectType(result), ObjectKinds::Solid);
    // On each axis the overlap runs from the greater lower bound to the lesser upper one: x from
    // 50 to 100, y from 20 to 60, z from 0 to 40.
    ExpectCubeNear(sdk.GetObjectCube(result), {{50, 20, 0}, {100, 60, 40}});
    // The second box has left its place after the last locus, and inside the solid the operands
    // keep the order of the call.
    EXPECT_EQ(doc.Members(doc.ActiveLayer()), (std::vector<HostObject*>{before, result, after}));
    EXPECT_EQ(doc.Members(result), (std::vector<HostObject*>{a, b}));
}

struct SolidApartCase {
    const char* what;
    WorldPt3 lower;
    WorldPt3 upper;
};

TEST_F(SolidIntersectionTest, BodiesThatOnlyTouchOrLieApartMakeNoSolid) {
    const SolidApartCase cases[] = {
        {"touching on a face", {100, 0, 0}, {200, 100, 100}},
        {"touching along an edge", {100, 100, 0}, {200, 200, 100}},
        {"touching at a corner", {100, 100, 100}, {200, 200, 200}},
        {"apart", {300, 0, 0}, {400, 100, 100}},
        {"apart in height", {0, 0, 150}, {100, 100, 250}},
    };
    for (const SolidApartCase& c : cases) {
        SCOPED_TRACE(c.what);
        HostObject* a = Box({0, 0, 0}, {100, 100, 100});
        HostObject* b = Box(c.lower, c.upper);
        // The handle starts out non-null, so the check below fails if the call leaves it untouched
        // instead of clearing it.
        MCObjectHandle result = a;
        EXPECT_EQ(sdk.IntersectSolids(a, b, result), 0);
        EXPECT_EQ(result, nullptr);
        EXPECT_EQ(sdk.ParentObject(a), doc.ActiveLayer());
        EXPECT_EQ(sdk.ParentObject(b), doc.ActiveLayer());
    }
}

struct SolidRefusedCase {
    const char* what;
    std::function<HostObject*(ISDK&)> make;
};

TEST_F(SolidIntersectionTest, AnObjectWithoutAClosedBodyIsRefusedAndBothStayWhereTheyWere) {
    const SolidRefusedCase cases[] = {
        {"a plan rectangle",
         [](ISDK& sdk) {
             return sdk.CreateRectangle({0, 0}, {50, 50});
         }},
        {"an open loft surface",
         [](ISDK& sdk) {
             HostObject* curves = sdk.CreateGroup();
             for (const double z : {0.0, 80.0}) {
                 HostObject* section = sdk.Create3DPolygon();
                 for (const WorldPt3& corner :
                      {WorldPt3{10, 10, z}, {60, 10, z}, {60, 60, z}, {10, 60, z}, {10, 10, z}})
                     sdk.AddVertex(section, corner);
                 sdk.AddObjectToContainer(section, curves);
             }
             // The sections are closed squares, yet with these flags the loft is only the skin
             // between them, open at z = 0 and z = 80.
             return sdk.CreateLoftSurfaces(curves, true, false, false);
         }},
        {"an extrusion of an open outline",
         [](ISDK& sdk) {
             HostObject* line = sdk.CreatePolyline();
             for (const WorldPt3& vertex : {WorldPt3{0, 0, 0}, {50, 0, 0}, {50, 50, 0}})
                 sdk.AddVertex(line, vertex);
             // The outline is left open, so the extrusion exists as an object but encloses
             // nothing.
             sdk.SetPolyClosed(line, false);
             return sdk.CreateExtrude(line, 0, 50);
         }},
        {"an empty group", [](ISDK& sdk) { return sdk.CreateGroup(); }},
    };
    for (const SolidRefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The box spans 0 to 100 on every axis and the other shapes, apart from the empty group,
        // lie within that range, so a refusal is not for want of contact.
        HostObject* box = Box({0, 0, 0}, {100, 100, 100});
        HostObject* other = c.make(sdk);
        ASSERT_NE(other, nullptr);
        // The snapshot is taken once both objects exist and holds the earlier rows' objects too,
        // so comparing it after each call shows an operand that was moved, lost or put in another
        // order.
        const std::vector<HostObject*> layer = doc.Members(doc.ActiveLayer());
        for (const auto& [a, b] : {std::pair{box, other}, std::pair{other, box}}) {
            MCObjectHandle result = box;
            EXPECT_NE(sdk.IntersectSolids(a, b, result), 0);
            EXPECT_EQ(result, nullptr);
            EXPECT_EQ(doc.Members(doc.ActiveLayer()), layer);
        }
    }
    MCObjectHandle result = nullptr;
    HostObject* box = Box({0, 0, 0}, {100, 100, 100});
    EXPECT_NE(sdk.IntersectSolids(box, nullptr, result), 0);
    EXPECT_NE(sdk.IntersectSolids(nullptr, box, result), 0);
    EXPECT_NE(sdk.IntersectSolids(box, box, result), 0) << "one object is no pair";
}

struct SolidDuctCase {
    const char* what;
    SolidDuctMake make;
    double degrees; // between the duct and the wall's line
};

TEST_F(SolidIntersectionTest, ARoundDuctThroughAWallSharesTheWallsThicknessAcrossItsDiameter) {
    // A wall along x, 200 thick and 3,000 high; a duct of diameter 200 with its axis at 1,500 crossing the
    // centre line at x = 2,000. Across the wall's 200 the duct's side runs 200 / tan(angle) along it, and
    // the duct's plan width, 200 / sin(angle), adds to that.
    const SolidDuctCase cases[] = {
        {"square, along a path", SolidDuctMake::AlongPath, 90},
        {"square, between two points", SolidDuctMake::TwoPoints, 90},
        {"at 30 degrees, along a path", SolidDuctMake::AlongPath, 30},
        {"at 30 degrees, between two points", SolidDuctMake::TwoPoints, 30},
        {"at 150 degrees, along a path", SolidDuctMake::AlongPath, 150},
    };
    for (const SolidDuctCase& c : cases) {
        SCOPED_TRACE(c.what);
        HostObject* wall = Wall({0, 0, 0}, {4000, 0, 0}, 200, 3000);
        const double angle = c.degrees * std::numbers::pi / 180;
        // The duct reaches 1500 along its axis each way from the crossing. At 30 degrees that is
        // 750 across the wall, well past its faces at 100, so the duct's ends do not shape the
        // shared volume.
        const WorldPt3 along{1500 * std::cos(angle), 1500 * std::sin(angle), 0};
        HostObject* duct =
            RoundDuct(c.make, {2000 - along.x, -along.y, 1500}, {2000 + along.x, along.y, 1500}, 200);
        MCObjectHandle result = nullptr;
        ASSERT_EQ(sdk.IntersectSolids(wall, duct, result), 0);
        ASSERT_NE(result, nullptr);
        // At 30 degrees the sum is 346.41 + 400 and its half 373.2, so x runs from 1626.8 to
        // 2373.2. At 90 the first term is all but zero and the half is 100. At 150 the tangent is
        // negative, and its absolute value makes the box the same as at 30.
        const double halfRun = (200 / std::abs(std::tan(angle)) + 200 / std::sin(angle)) / 2;
        ExpectCubeNear(sdk.GetObjectCube(result),
                       {{2000 - halfRun, -100, 1400}, {2000 + halfRun, 100, 1600}});
    }
}

TEST_F(SolidIntersectionTest, AGroupOrAPlugInObjectIntersectsWithItsMembersBodies) {
    HostObject* group = sdk.CreateGroup();
    sdk.AddObjectToContainer(Box({0, 0, 0}, {100, 100, 100}), group);
    sdk.AddObjectToContainer(Box({500, 0, 0}, {600, 100, 100}), group);
    sdk.AddObjectToContainer(sdk.CreateLine({0, 0}, {1000, 1000}), group); // plan objects add nothing
    HostObject* stake = sdk.CreateCustomObject("Stake Object", {0, 0, 0}, 0);
    HostObject* stakeBox = Box({0, 40, 40}, {1000, 60, 60});
    ASSERT_TRUE(doc.MoveToContainer(stakeBox, stake));
    stake->matrix.offset = {0, 0, 10}; // the plug-in object places its members

    MCObjectHandle result = nullptr;
    ASSERT_EQ(sdk.IntersectSolids(group, stake, result), 0);
    ASSERT_NE(result, nullptr);
    // The stake's box crosses both boxes of the group, so the shared volume is in two pieces, x
    // from 0 to 100 and from 500 to 600, and the cube spans the gap. The heights 50 to 70 are the
    // member's 40 to 60 raised by the offset.
    ExpectCubeNear(sdk.GetObjectCube(result), {{0, 40, 50}, {600, 60, 70}});
}

TEST_F(SolidIntersectionTest, UndoingTheIntersectionPutsTheOperandsBackAndTakesTheSolidAway) {
    HostObject* a = Box({0, 0, 0}, {100, 100, 100});
    // The locus separates the boxes, so the order checked at the end shows that each went back to
    // its own place.
    HostObject* between = Named(ObjectKinds::Locus, "Between");
    HostObject* b = Box({50, 50, 50}, {150, 150, 150});
    // The event opens after the boxes are made, so undoing it takes back the intersection and
    // leaves the boxes.
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Intersect");
    MCObjectHandle result = nullptr;
    ASSERT_EQ(sdk.IntersectSolids(a, b, result), 0);
    sdk.EndUndoEvent();
    EXPECT_EQ(doc.UndoLastEvent(), TXString("Intersect"));
    EXPECT_FALSE(doc.Contains(result));
    EXPECT_EQ(doc.Members(doc.ActiveLayer()), (std::vector<HostObject*>{a, between, b}));
}

} // namespace
