// The kinds of the vertices of polygons and polylines: which objects take them, kinds following their
// vertices when one is deleted, copies, and saving and loading them.

#include "standin/DocumentFixture.h"

#include <nlohmann/json.hpp>

namespace {

// Builds polygons and polylines of three vertices through the SDK calls and follows the kind kept
// with each vertex. Kinds are set and read by a vertex index counted from 0, then checked after a
// vertex is deleted or added, on a duplicate, and after the drawing is saved to JSON and loaded
// into a second application. Spoiled copies of that JSON must be refused with a message that names
// the offending place.
class VertexTypeTest : public DocumentFixture {
protected:
    MCObjectHandle Three(MCObjectHandle poly) {
        for (const WorldPt3& vertex : {WorldPt3{0, 0, 0}, WorldPt3{100, 0, 0}, WorldPt3{100, 100, 0}})
            sdk.AddVertex(poly, vertex);
        return poly;
    }
    EVertexType TypeOf(MCObjectHandle poly, int32_t index) {
        // Starts from a kind that no caller expects, so a result left unwritten cannot pass for
        // the right one.
        EVertexType type = EVertexType::Radius;
        EXPECT_TRUE(sdk.GetVertexType(poly, index, type));
        return type;
    }
};

TEST_F(VertexTypeTest, OnlyPlanPolygonVerticesTakeAKind) {
    struct Case {
        const char* what;
        MCObjectHandle poly;
        int32_t index;
        bool taken;
    };
    // Each object has the vertices 0 to 2, so 3 is the first index past the end.
    const Case cases[] = {
        {"polygon", Three(sdk.CreatePolygon()), 1, true},
        {"polyline", Three(sdk.CreatePolyline()), 2, true},
        {"3D polygon", Three(sdk.Create3DPolygon()), 1, false},
        {"past the last vertex", Three(sdk.CreatePolyline()), 3, false},
        {"below 0", Three(sdk.CreatePolyline()), -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sdk.SetVertexType(c.poly, c.index, EVertexType::Bezier), c.taken);
        EVertexType type = EVertexType::Radius;
        EXPECT_EQ(sdk.GetVertexType(c.poly, c.index, type), c.taken);
        if (c.taken) {
            EXPECT_EQ(type, EVertexType::Bezier);
        }
    }
}

TEST_F(VertexTypeTest, KindsStartAsCornersFollowTheirVerticesAndAreCopied) {
    const MCObjectHandle poly = Three(sdk.CreatePolyline());
    EXPECT_EQ(TypeOf(poly, 2), EVertexType::Corner);
    ASSERT_TRUE(sdk.SetVertexType(poly, 1, EVertexType::Arc));
    ASSERT_TRUE(sdk.SetVertexType(poly, 2, EVertexType::Cubic));
    const MCObjectHandle copy = sdk.DuplicateObject(poly);
    // Vertex 2 with its Cubic kind moves down to index 1. The duplicate was made before this and
    // must keep Arc there.
    ASSERT_TRUE(sdk.DeleteVertex(poly, 1));
    EXPECT_EQ(TypeOf(poly, 1), EVertexType::Cubic) << "the kind went with its vertex";
    EXPECT_EQ(TypeOf(copy, 1), EVertexType::Arc);
    // The added vertex takes index 2, where Cubic stood before the deletion; it must start as a
    // corner and not inherit that kind.
    ASSERT_TRUE(sdk.AddVertex(poly, {0, 100, 0}));
    EXPECT_EQ(TypeOf(poly, 2), EVertexType::Corner) << "a new vertex";
}

TEST_F(VertexTypeTest, KindsAreSavedAndLoaded) {
    ASSERT_TRUE(sdk.SetVertexType(Three(sdk.CreatePolygon()), 1, EVertexType::Radius));
    const nlohmann::json saved = doc.Save();
    Standin::Application other;
    other.Doc().Load(saved);
    EXPECT_EQ(other.Doc().Save(), saved);
    // Differs from the kind expected, so the check proves that loading brought the value back.
    EVertexType type = EVertexType::Corner;
    ASSERT_TRUE(other.SDK().GetVertexType(other.SDK().FirstMemberObj(other.Doc().ActiveLayer()), 1, type));
    EXPECT_EQ(type, EVertexType::Radius);

    // The first object's kind and vertex types replaced.
    const auto spoilWith = [](ObjectKind kind, nlohmann::json types) {
        // The kind and the list are captured by value because the returned function runs only
        // after spoilWith has ended.
        return [kind, types](nlohmann::json& drawing) {
            drawing["layers"][0]["objects"][0]["vertexTypes"] = types;
            drawing["layers"][0]["objects"][0]["kind"] = kind;
        };
    };
    const SpoiledDrawing cases[] = {
        {"unknown kind", spoilWith(ObjectKinds::Polygon, {0, 5}),
         "layers[0].objects[0].vertexTypes[1]: a vertex type other than 0 to 4"},
        {"more than vertices", spoilWith(ObjectKinds::Polygon, {0, 1, 2, 3}),
         "layers[0].objects[0].vertexTypes: more vertex types than vertices"},
        {"on a 3D polygon", spoilWith(ObjectKinds::Polygon3D, {0, 1}),
         "layers[0].objects[0].vertexTypes: only a polygon (5) or polyline (21) has vertex types"},
    };
    ExpectRefused(saved, cases);
}

} // namespace
