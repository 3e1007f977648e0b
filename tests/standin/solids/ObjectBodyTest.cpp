// The bodies of the host's 3D objects, seen through the generic solid each converts into: its box, and the
// volume it shares with a probe where the body has a hole.

#include "standin/solids/SolidFixture.h"

namespace {

// Its makers are open to the table's cases.
class ObjectBodyTest : public SolidFixture {
public:
    using SolidFixture::Box;
    using SolidFixture::sdk;

    // A slab on the rectangle from (0, 0) to (4000, 3000), 200 thick, regenerated with the clips cut out.
    HostObject* Slab(const std::vector<std::vector<WorldPt3>>& clips) {
        // The slab's shape is laid down in three places before it is built: the outline in its
        // path, the thickness as text in a field of its record, and one polygon per clip in its
        // profile group. With no clips the last step adds nothing and the slab is whole.
        HostObject* slab = app.ParametricTypes().Create("Slab");
        Standin::Document::PathOf(slab)->points = {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}};
        HostObject* record = Standin::Document::ParametricRecord(slab);
        Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, "Thickness"), "200");
        for (const std::vector<WorldPt3>& outline : clips)
            doc.CreateObject(ObjectKinds::Polygon,
                             Standin::Document::RoleMember(slab, Standin::MemberRole::ProfileGroup))
                ->points = outline;
        // The reset comes last, since the body is regenerated from the path, field and clips as
        // they stand then.
        sdk.ResetObject(slab);
        return slab;
    }

    // A square of the side about (x, y) at the height, as a closed 3D polygon.
    HostObject* Square(double x, double y, double z, double side) {
        HostObject* square = sdk.Create3DPolygon();
        const double h = side / 2;
        // The first corner is added again at the end to close the outline: five vertices for four
        // sides.
        for (const WorldPt3& corner : {WorldPt3{x - h, y - h, z},
                                       {x + h, y - h, z},
                                       {x + h, y + h, z},
                                       {x - h, y + h, z},
                                       {x - h, y - h, z}})
            sdk.AddVertex(square, corner);
        return square;
    }
};

// The maker takes the running test, so that the object is built in that test's own document.
struct ObjectBodyCase {
    const char* what;
    std::function<HostObject*(ObjectBodyTest&)> make;
    WorldCube cube;
};

TEST_F(ObjectBodyTest, EachKindOfObjectHasTheBodyOfItsShape) {
    const ObjectBodyCase cases[] = {
        {"a slab", [](ObjectBodyTest& t) { return t.Slab({}); }, {{0, 0, 0}, {4000, 3000, 200}}},
        {"a solid loft between a square and a smaller one above it",
         [](ObjectBodyTest& t) {
             HostObject* sections = t.sdk.CreateGroup();
             t.sdk.AddObjectToContainer(t.Square(0, 0, 0, 100), sections);
             t.sdk.AddObjectToContainer(t.Square(0, 0, 300, 40), sections);
             // The lower square reaches 50 each way and the upper one only 20, so the box is the
             // lower square's plan carried up to 300.
             return t.sdk.CreateLoftSurfaces(sections, true, true, true);
         },
         {{-50, -50, 0}, {50, 50, 300}}},
        {"a square duct along a path turning a corner, mitred there",
         [](ObjectBodyTest& t) {
             HostObject* axis = t.sdk.Create3DPolygon();
             for (const WorldPt3& vertex : {WorldPt3{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}})
                 t.sdk.AddVertex(axis, vertex);
             HostObject* path = t.sdk.ConvertToNurbs(axis, false);
             HostObject* profile = t.sdk.ConvertToPolygon(t.sdk.CreateRectangle({-50, -50}, {50, 50}));
             // The profile reaches 50 to each side of the path. The leg along x gives the lower y
             // of -50, the leg along y the upper x of 1000 + 50, and the flat ends stop at x = 0
             // and y = 1000.
             return t.sdk.ExtrudeAlongPath(path, profile);
         },
         {{0, -50, -50}, {1050, 1000, 50}}},
        {"a symbol placing a box",
         [](ObjectBodyTest& t) {
             HostObject* definition = t.sdk.CreateSymbolDefinition("Block");
             t.sdk.AddObjectToContainer(t.Box({0, 0, 0}, {100, 50, 20}), definition);
             // The quarter turn takes (x, y) to (-y, x): the 100 × 50 box covers x from -50 to 0
             // and y from 0 to 100 before the shift by (1000, 2000).
             return t.sdk.PlaceSymbol(definition, {1000, 2000}, 90);
         },
         {{950, 2000, 0}, {1000, 2100, 20}}},
        {"a group of two boxes apart",
         [](ObjectBodyTest& t) {
             HostObject* group = t.sdk.CreateGroup();
             t.sdk.AddObjectToContainer(t.Box({0, 0, 0}, {10, 10, 10}), group);
             t.sdk.AddObjectToContainer(t.Box({100, 0, 50}, {110, 10, 60}), group);
             return group;
         },
         {{0, 0, 0}, {110, 10, 60}}},
    };
    for (const ObjectBodyCase& c : cases) {
        SCOPED_TRACE(c.what);
        HostObject* object = c.make(*this);
        ASSERT_NE(object, nullptr);
        HostObject* generic = sdk.ConvertToGenericSolid(object);
        ASSERT_NE(generic, nullptr);
        ExpectCubeNear(sdk.GetObjectCube(generic), c.cube);
    }
}

TEST_F(ObjectBodyTest, TheBoxOfAnExtrusionAlongAPathIsThatOfItsBody) {
    HostObject* axis = sdk.Create3DPolygon();
    for (const WorldPt3& vertex : {WorldPt3{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}})
        sdk.AddVertex(axis, vertex);
    // The same sweep as in the table above, but measured on the object itself with no conversion
    // to a generic solid, so both ways must agree on the box.
    HostObject* sweep = sdk.ExtrudeAlongPath(sdk.ConvertToNurbs(axis, false),
                                             sdk.ConvertToPolygon(sdk.CreateRectangle({-50, -50}, {50, 50})));
    ExpectCubeNear(sdk.GetObjectCube(sweep), {{0, -50, -50}, {1050, 1000, 50}});
}

TEST_F(ObjectBodyTest, AClipCutOutOfASlabLeavesAHoleThroughItsBody) {
    HostObject* slab = Slab({{{1000, 1000, 0}, {1400, 1000, 0}, {1400, 1400, 0}, {1000, 1400, 0}}});
    MCObjectHandle result = nullptr;
    // The probe is 200 square and stands 100 clear of the hole's sides. Sharing nothing is a
    // success with a null result, not an error.
    EXPECT_EQ(sdk.IntersectSolids(Box({1100, 1100, -500}, {1300, 1300, 500}), slab, result), 0);
    EXPECT_EQ(result, nullptr) << "a riser through the hole";
    // The probe meets the plate from x = 900 to 1000 and is in the hole from there to 1300; its
    // height is cut to the slab's 0 to 200.
    EXPECT_EQ(sdk.IntersectSolids(Box({900, 1100, -500}, {1300, 1300, 500}), slab, result), 0);
    ASSERT_NE(result, nullptr) << "a riser wider than the hole";
    ExpectCubeNear(sdk.GetObjectCube(result), {{900, 1100, 0}, {1000, 1300, 200}});
}

} // namespace
