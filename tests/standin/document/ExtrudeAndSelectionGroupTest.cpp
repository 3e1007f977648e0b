// Plain extrusions of plan outlines and the custom selection groups of plug-in objects: made, measured,
// saved and read back.

#include "standin/DocumentFixture.h"

#include "host/SDKGeometry.h"

#include <limits>

namespace {

class ExtrudeAndSelectionGroup : public DocumentFixture {};

TEST_F(ExtrudeAndSelectionGroup, AnExtrusionStandsBetweenItsHeightsAroundItsOutline) {
    // The two corners span a circle 50 across around the origin, which gives the -25 and 25 in the
    // cube and bounds below.
    HostObject* profile = sdk.CreateOval({-25, 25}, {25, -25});
    HostObject* extrusion = sdk.CreateExtrude(profile, 10, 160);
    ASSERT_NE(extrusion, nullptr);
    EXPECT_EQ(extrusion->kind, ObjectKinds::Extrude);
    // The extrusion takes the profile in as its member and stands on the layer itself, so the
    // outline is no longer directly on the layer.
    EXPECT_EQ(profile->container, extrusion);
    EXPECT_EQ(extrusion->container, doc.ActiveLayer());
    const WorldCube cube = sdk.GetObjectCube(extrusion);
    EXPECT_EQ(cube.lower, (WorldPt3{-25, -25, 10}));
    EXPECT_EQ(cube.upper, (WorldPt3{25, 25, 160}));
    // In plan the heights 10 and 160 play no part: the bounds are those of the outline alone.
    EXPECT_EQ(sdk.GetObjectBounds(extrusion), (WorldRect{-25, 25, 25, -25}));
}

TEST_F(ExtrudeAndSelectionGroup, WhatCannotBeExtrudedIsLeftAlone) {
    HostObject* rectangle = sdk.CreateRectangle({0, 10}, {10, 0});
    HostObject* line = sdk.CreateLine({0, 0}, {10, 0});
    EXPECT_EQ(sdk.CreateExtrude(rectangle, 5, 5), nullptr);
    // A top below the bottom is refused when an extrusion is made, although SetExtrudeValues
    // accepts one for an extrusion that exists.
    EXPECT_EQ(sdk.CreateExtrude(rectangle, 5, -1), nullptr);
    EXPECT_EQ(sdk.CreateExtrude(rectangle, 0, std::numeric_limits<double>::infinity()), nullptr);
    // The heights are good here; it is the line that is refused, as it encloses no area.
    EXPECT_EQ(sdk.CreateExtrude(line, 0, 10), nullptr);
    EXPECT_EQ(sdk.CreateExtrude(nullptr, 0, 10), nullptr);
    // A refused call must not have moved its profile: both objects are still directly on the layer
    // after all the attempts.
    EXPECT_EQ(rectangle->container, doc.ActiveLayer());
    EXPECT_EQ(line->container, doc.ActiveLayer());
}

TEST_F(ExtrudeAndSelectionGroup, AnExtrusionCanBeTurnedDownwardsMeasuredSavedAndReadBack) {
    HostObject* extrusion = sdk.CreateExtrude(sdk.CreateRectangle({0, 20}, {40, 0}), 10, 85);
    // The heights are kept as given, not sorted: bottom stays 10 and top becomes -65, while the
    // cube below still runs from the lower value, -65, up to 10.
    ASSERT_TRUE(sdk.SetExtrudeValues(extrusion, 10, -65));
    double bottom = 0, top = 0;
    ASSERT_TRUE(sdk.GetExtrudeValues(extrusion, bottom, top));
    EXPECT_EQ(bottom, 10);
    EXPECT_EQ(top, -65);
    EXPECT_EQ(sdk.GetObjectCube(extrusion).lower, (WorldPt3{0, 0, -65}));
    EXPECT_EQ(sdk.GetObjectCube(extrusion).upper, (WorldPt3{40, 20, 10}));
    HostObject* read = SavedAndReadBack();
    EXPECT_EQ(read->extrusion, (Standin::ExtrudeSpan{10, -65}));

    // What remains forbidden once downward extrusions are allowed: two equal heights, which leave
    // no body, and a height that is not finite.
    for (const auto& [low, high] :
         {std::pair{5.0, 5.0}, std::pair{0.0, std::numeric_limits<double>::infinity()}})
        EXPECT_FALSE(sdk.SetExtrudeValues(read, low, high)) << low << " " << high;
    EXPECT_FALSE(sdk.SetExtrudeValues(sdk.CreateRectangle({0, 1}, {1, 0}), 0, 1)) << "no extrusion";
    EXPECT_FALSE(sdk.GetExtrudeValues(nullptr, bottom, top));
}

TEST_F(ExtrudeAndSelectionGroup, ASelectionGroupReplacesTheFormerOne) {
    HostObject* stake = sdk.CreateCustomObject("Stake Object", {0, 0, 0}, 0);
    HostObject* first = sdk.CreateGroup();
    HostObject* second = sdk.CreateGroup();
    // Both sides are checked: a rectangle cannot serve as the selection group, and in the next
    // call a plain group cannot own one.
    EXPECT_FALSE(sdk.SetCustomObjectSelectionGroup(stake, sdk.CreateRectangle({0, 1}, {1, 0})));
    EXPECT_FALSE(sdk.SetCustomObjectSelectionGroup(first, second));
    ASSERT_TRUE(sdk.SetCustomObjectSelectionGroup(stake, first));
    EXPECT_EQ(sdk.GetCustomObjectSelectionGroup(stake), first);
    ASSERT_TRUE(sdk.SetCustomObjectSelectionGroup(stake, second));
    EXPECT_EQ(sdk.GetCustomObjectSelectionGroup(stake), second);
    // Replacing the group deletes the former one from the document, so a handle to it must not be
    // used after the second call.
    EXPECT_FALSE(doc.Contains(first));
    sdk.PrepareCustomSelectionGroup(0);
    EXPECT_EQ(app.Requests().selectionGroupPreparations, std::vector<int32_t>{0});
}

TEST_F(ExtrudeAndSelectionGroup, BothAreSavedAndReadBack) {
    HostObject* stake = sdk.CreateCustomObject("Stake Object", {0, 0, 0}, 0);
    HostObject* group = sdk.CreateGroup();
    HostObject* outline = sdk.CreateRectangle({0, 20}, {40, 0});
    HostObject* extrusion = sdk.CreateExtrude(outline, 0, 75);
    // Builds a chain three levels deep, outline in extrusion, extrusion in group, group at the
    // plug-in object, so that reading back has to restore nested members and not just the group.
    ASSERT_TRUE(sdk.AddObjectToContainer(extrusion, group));
    ASSERT_TRUE(sdk.SetCustomObjectSelectionGroup(stake, group));
    HostObject* read = SavedAndReadBack();
    HostObject* readGroup = sdk.GetCustomObjectSelectionGroup(read);
    // Stops the test here if the group was lost, as the lines below follow its pointers.
    ASSERT_NE(readGroup, nullptr);
    ASSERT_NE(readGroup->firstMember, nullptr);
    EXPECT_EQ(readGroup->firstMember->kind, ObjectKinds::Extrude);
    EXPECT_EQ(readGroup->firstMember->extrusion, (Standin::ExtrudeSpan{0, 75}));
}

TEST_F(ExtrudeAndSelectionGroup, ASavedExtrusionNeedsTwoDifferentHeights) {
    HostObject* extrusion = sdk.CreateExtrude(sdk.CreateRectangle({0, 20}, {40, 0}), 0, 75);
    ASSERT_NE(extrusion, nullptr);
    // The drawing as saved is valid; each case below spoils one thing in it, so that the refusal
    // can only come from that change.
    const nlohmann::json good = doc.Save();
    // Each case gives a label, the change to the saved drawing, and the message expected, which
    // starts with the path of the spoiled value.
    const SpoiledDrawing cases[] = {
        {"flat",
         [](nlohmann::json& d) {
             d["layers"][0]["objects"][0]["extrusion"] = {5, 5};
         },
         "layers[0].objects[0].extrusion: an extrusion needs two different heights"},
        {"one height", [](nlohmann::json& d) { d["layers"][0]["objects"][0]["extrusion"] = {5}; },
         "layers[0].objects[0].extrusion: expected two numbers"},
        {"no heights", [](nlohmann::json& d) { d["layers"][0]["objects"][0].erase("extrusion"); },
         "layers[0].objects[0]: an extrusion needs its \"extrusion\" heights"},
        {"heights of a rectangle",
         [](nlohmann::json& d) {
             // The inner objects[0] is the rectangle held by the extrusion as its profile. Its
             // heights 0 and 1 would do for an extrusion, so it is refused for its kind and not
             // for the values.
             d["layers"][0]["objects"][0]["objects"][0]["extrusion"] = {0, 1};
         },
         "layers[0].objects[0].objects[0].extrusion: only an extrusion (24) has heights"},
    };
    // Reading must refuse every one of these drawings with its own message, instead of filling in
    // or ignoring the heights.
    ExpectRefused(good, cases);
}

} // namespace
