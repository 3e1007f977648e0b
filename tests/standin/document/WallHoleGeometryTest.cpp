// The wall-hole geometry of plug-in objects: a solid member the host keeps in the object, replaced by the
// next one set, saved with the drawing and read back.

#include "standin/DocumentFixture.h"

namespace {

// Sets a solid as the wall-hole geometry of a plug-in object, reads it back through the sdk and
// looks at who owns it afterwards. The solid itself moves into the object, without a copy being
// made, and setting another one deletes it. The stake is created first, in SetUp, so it is the
// first object of the layer when a saved drawing is read back or spoiled.
class WallHoleGeometryTest : public DocumentFixture {
protected:
    void SetUp() override { stake = sdk.CreateCustomObject("Stake Object", {0, 0, 0}, 0); }

    // The solids share one outline and differ in their top, so the extrusion tells which one an
    // object holds.
    HostObject* Solid(double top) { return sdk.CreateExtrude(sdk.CreateRectangle({0, 20}, {40, 0}), 0, top); }

    HostObject* stake = nullptr;
};

TEST_F(WallHoleGeometryTest, TheGeometryMovesIntoTheObjectAndReplacesTheFormerOne) {
    HostObject* first = Solid(100);
    HostObject* second = Solid(300);
    ASSERT_TRUE(sdk.SetCustomObjectWallHoleGeometry(stake, first));
    EXPECT_EQ(sdk.GetCustomObjectWallHoleGeometry(stake), first);
    EXPECT_EQ(sdk.ParentObject(first), stake);
    EXPECT_EQ(first->role, Standin::MemberRole::WallHoleGeometry);
    ASSERT_TRUE(sdk.SetCustomObjectWallHoleGeometry(stake, second));
    EXPECT_EQ(sdk.GetCustomObjectWallHoleGeometry(stake), second);
    EXPECT_FALSE(doc.Contains(first));
}

TEST_F(WallHoleGeometryTest, WhatCannotBeTheGeometryIsLeftAlone) {
    HostObject* solid = Solid(100);
    HostObject* layer = doc.ActiveLayer();
    EXPECT_FALSE(sdk.SetCustomObjectWallHoleGeometry(solid, Solid(50))) << "no plug-in object";
    EXPECT_FALSE(sdk.SetCustomObjectWallHoleGeometry(stake, layer)) << "a layer";
    EXPECT_FALSE(sdk.SetCustomObjectWallHoleGeometry(stake, nullptr));
    EXPECT_FALSE(sdk.SetCustomObjectWallHoleGeometry(nullptr, solid));
    EXPECT_EQ(sdk.GetCustomObjectWallHoleGeometry(stake), nullptr);
    EXPECT_EQ(sdk.GetCustomObjectWallHoleGeometry(nullptr), nullptr);
    // A refused solid keeps its layer as parent; it is neither moved nor deleted.
    EXPECT_EQ(sdk.ParentObject(solid), layer);
}

TEST_F(WallHoleGeometryTest, TheGeometryIsSavedAndReadBack) {
    ASSERT_TRUE(sdk.SetCustomObjectWallHoleGeometry(stake, Solid(250)));
    HostObject* read = SavedAndReadBack();
    HostObject* geometry = sdk.GetCustomObjectWallHoleGeometry(read);
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->kind, ObjectKinds::Extrude);
    EXPECT_EQ(geometry->extrusion, (Standin::ExtrudeSpan{0, 250}));
}

TEST_F(WallHoleGeometryTest, ASavedDrawingHoldsOneGeometryPerObject) {
    ASSERT_TRUE(sdk.SetCustomObjectWallHoleGeometry(stake, Solid(250)));
    const nlohmann::json good = doc.Save();
    const SpoiledDrawing cases[] = {
        {"a second geometry",
         [](nlohmann::json& d) {
             // The object's one member is appended once more, so objects[1] is an exact second
             // geometry, and the message names it rather than the first.
             auto& members = d["layers"][0]["objects"][0]["objects"];
             members.push_back(members[0]);
         },
         "layers[0].objects[0].objects[1].role: only one member of a plug-in object can be its "
         "wallHoleGeometry"},
    };
    ExpectRefused(good, cases);
}

} // namespace
