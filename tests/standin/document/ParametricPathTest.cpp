// The path, profile group and custom control points of plug-in objects.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// Each test starts with a fresh duct whose type has an incomplete set of control points: the first
// has both coordinates, the second only X and the third only Y.
class ParametricPathTest : public DocumentFixture {
protected:
    void SetUp() override {
        doc.DefineParametricType({"QV_Duct",
                                  "Duct",
                                  {{"ControlPoint01X", 3, "1.5", {}, {}, {}},
                                   {"ControlPoint01Y", 3, "-2", {}, {}, {}},
                                   {"ControlPoint02X", 3, "4", {}, {}, {}},
                                   {"ControlPoint03Y", 3, "9", {}, {}, {}}}});
        duct = sdk.CreateCustomObject("QV_Duct", {0, 0, 0}, 0);
    }

    MCObjectHandle duct = nullptr;
};

TEST_F(ParametricPathTest, ThePathLivesInAnOwnerMemberThatReplacesItsFormerPath) {
    MCObjectHandle first = sdk.CreatePolyline();
    ASSERT_TRUE(sdk.SetCustomObjectPath(duct, first));
    EXPECT_EQ(sdk.GetCustomObjectPath(duct), first);
    // The path is not a direct member of the duct: the chain is duct, owner, path, so asking the
    // path for its parent gives the owner and not the plug-in object.
    MCObjectHandle owner = sdk.ParentObject(first);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(sdk.ParentObject(owner), duct) << "the owner is a member of the object";

    MCObjectHandle second = sdk.CreateNurbsCurve();
    ASSERT_TRUE(sdk.SetCustomObjectPath(duct, second));
    EXPECT_EQ(sdk.GetCustomObjectPath(duct), second);
    // Replacing the path swaps only the owner's content, so a handle to the owner stays good while
    // the handle to the former path does not.
    EXPECT_EQ(sdk.ParentObject(second), owner) << "one owner for the life of the object";
    EXPECT_FALSE(doc.Contains(first)) << "the former path is deleted";

    // A refusal can come from either argument: first the path is of an unfit kind, then the target
    // is a plain group.
    EXPECT_FALSE(sdk.SetCustomObjectPath(duct, sdk.CreateLocus({0, 0}))) << "a locus is no path";
    EXPECT_FALSE(sdk.SetCustomObjectPath(sdk.CreateGroup(), sdk.CreatePolyline())) << "not a plug-in object";
    EXPECT_EQ(sdk.GetCustomObjectPath(sdk.CreateCustomObject("QV_Duct", {0, 0, 0}, 0)), nullptr);
}

TEST_F(ParametricPathTest, AProfileGroupReplacesTheFormerOneAndLeavesWithItsGroup) {
    MCObjectHandle group = sdk.CreateGroup();
    ASSERT_TRUE(sdk.SetCustomObjectProfileGroup(duct, group));
    EXPECT_EQ(sdk.GetCustomObjectProfileGroup(duct), group);
    EXPECT_EQ(sdk.ParentObject(group), duct);

    // A copy lands beside its original and so inside the duct too. Being a group among the duct's
    // members is therefore not enough to be the profile group.
    MCObjectHandle copy = sdk.DuplicateObject(group);
    EXPECT_EQ(sdk.GetCustomObjectProfileGroup(duct), group) << "a copy beside it is a plain member";

    MCObjectHandle other = sdk.CreateGroup();
    // Only the group holding the role is deleted on replacement; the copy survives as an ordinary
    // member.
    ASSERT_TRUE(sdk.SetCustomObjectProfileGroup(duct, other));
    EXPECT_FALSE(doc.Contains(group));
    EXPECT_TRUE(doc.Contains(copy));

    // The role ends with the membership: once the group is in the layer, the duct answers null and
    // does not follow it there.
    sdk.AddObjectToContainer(other, doc.ActiveLayer());
    EXPECT_EQ(sdk.GetCustomObjectProfileGroup(duct), nullptr) << "moved out, it is an ordinary group again";
    EXPECT_FALSE(sdk.SetCustomObjectProfileGroup(duct, doc.ActiveLayer())) << "a layer";
    EXPECT_FALSE(sdk.SetCustomObjectProfileGroup(duct, nullptr));
    EXPECT_FALSE(sdk.SetCustomObjectProfileGroup(sdk.CreatePolygon(), sdk.CreateGroup()))
        << "no plug-in object";
}

TEST_F(ParametricPathTest, AnotherObjectHandedAsProfileGroupGoesIntoANewGroup) {
    MCObjectHandle former = sdk.CreateGroup();
    ASSERT_TRUE(sdk.SetCustomObjectProfileGroup(duct, former));
    // An extrusion is no group, so the call has to make one around it and still delete the former
    // profile group.
    MCObjectHandle solid = sdk.CreateExtrude(sdk.CreateRectangle({0, 20}, {40, 0}), 0, 300);
    ASSERT_TRUE(sdk.SetCustomObjectProfileGroup(duct, solid));
    MCObjectHandle group = sdk.GetCustomObjectProfileGroup(duct);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->kind, ObjectKinds::Group);
    EXPECT_EQ(sdk.ParentObject(group), duct);
    // The solid itself is moved into the new group, not a copy of it, so the caller's handle stays
    // valid.
    EXPECT_THAT(Standin::Document::Members(group), ElementsAre(solid));
    EXPECT_FALSE(doc.Contains(former)) << "replaced";

    // The duct is no group either, so it would need a wrapper, but it cannot go inside its own
    // member. A wrapper left over from the refused call would raise this count by one.
    const size_t members = Standin::Document::Members(duct).size();
    EXPECT_FALSE(sdk.SetCustomObjectProfileGroup(duct, duct)) << "the object itself";
    EXPECT_EQ(sdk.GetCustomObjectProfileGroup(duct), group);
    EXPECT_EQ(Standin::Document::Members(duct).size(), members) << "no group left behind";
}

TEST_F(ParametricPathTest, ControlPointsAreReadFromTheirParameterPairs) {
    WorldPt3 point;
    // Indexes start at 0 while the parameter names start at 01, so index 0 reads ControlPoint01X
    // and ControlPoint01Y. Their texts "1.5" and "-2" become numbers, and z is 0 as there is no
    // third parameter.
    ASSERT_TRUE(sdk.GetCustomObjectControlPoint(duct, 0, point));
    EXPECT_EQ(point, (WorldPt3{1.5, -2, 0}));
    EXPECT_FALSE(sdk.GetCustomObjectControlPoint(duct, 1, point)) << "ControlPoint02Y is missing";
    EXPECT_FALSE(sdk.GetCustomObjectControlPoint(duct, -1, point));
    EXPECT_FALSE(sdk.GetCustomObjectControlPoint(sdk.CreateGroup(), 0, point));
}

} // namespace
