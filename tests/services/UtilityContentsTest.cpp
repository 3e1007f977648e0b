// The contents of plug-in objects: clearing them, the profile group, clipping, decomposing and entering.

#include "services/UtilityContents.h"
#include "frame/UndoSupport.h"
#include "support/HostFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UtilityContentsTest : public HostFixture {
protected:
    // The slab stands at x = 1000 and its path is a 100 by 100 square in its own coordinates, so
    // it covers x 1000 to 1100 and y 0 to 100 in the drawing. The clip test depends on these
    // numbers.
    void SetUp() override {
        HostFixture::SetUp();
        Doc().DefineParametricType({"QV_Slab", "Slab", {}});
        slab = sdk().CreateCustomObject("QV_Slab", {1000, 0, 0}, 0);
        MCObjectHandle outline = sdk().CreatePolygon();
        for (const WorldPt3& vertex :
             std::vector<WorldPt3>{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}})
            sdk().AddVertex(outline, vertex);
        sdk().SetCustomObjectPath(slab, outline);
    }

    Standin::Document& Doc() { return app.Doc(); }
    ISDK& sdk() { return app.SDK(); }

    // A member of the slab of the kind, named.
    MCObjectHandle Member(ObjectKind kind, const char* name) {
        MCObjectHandle member = Doc().CreateObject(kind, slab);
        Doc().SetName(member, name);
        return member;
    }

    MCObjectHandle slab = nullptr;
};

TEST_F(UtilityContentsTest, ClearingKeepsPathOwnerAndProfileGroupUnlessAsked) {
    Utility::CreateProfileGroup(slab);
    MCObjectHandle profile = sdk().GetCustomObjectProfileGroup(slab);
    ASSERT_NE(profile, nullptr);
    EXPECT_THAT(Doc().Members(profile), IsEmpty()) << "the square it was made with is gone";
    // These two loose members are what the first clearing has to delete; they account for the two
    // undo records expected below.
    Member(ObjectKinds::Line, "Edge");
    Member(ObjectKinds::Locus, "Mark");
    // The path is not itself a direct member of the slab, but its parent is. That parent is
    // therefore what the member lists are checked for.
    MCObjectHandle owner = sdk().ParentObject(sdk().GetCustomObjectPath(slab));

    {
        // The records are counted while this event is still open, and the inner scope ends it
        // before the later clearings run.
        CUndoSupport undo(21, "Regenerate");
        Utility::ClearParametricObjectContents(slab, false, false);
        EXPECT_EQ(Doc().Journal().OpenEvents()[0].records.size(), 2u) << "each deletion is recorded";
    }
    EXPECT_THAT(Doc().Members(slab), ElementsAre(owner, profile));

    // The two flags are independent: the second argument lets the path and its owner go, the third
    // the profile group. With false and true only the owner is left.
    Utility::ClearParametricObjectContents(slab, false, true);
    EXPECT_THAT(Doc().Members(slab), ElementsAre(owner));
    Utility::ClearParametricObjectContents(slab, true, true);
    EXPECT_THAT(Doc().Members(slab), IsEmpty());
    EXPECT_EQ(sdk().GetCustomObjectPath(slab), nullptr);
}

TEST_F(UtilityContentsTest, AClipThatAddsAProfileMemberIsReturned) {
    Utility::CreateProfileGroup(slab);
    // This rectangle runs from x 1050 to 1200, so it overlaps the slab between 1050 and 1100. The
    // next one lies around the origin, far from the slab, and cannot cut it.
    MCObjectHandle inside = sdk().CreateRectangle({1050, 50}, {1200, 60});
    MCObjectHandle outside = sdk().CreateRectangle({0, 0}, {10, 10});
    CUndoSupport undo(21, "Clip");

    EXPECT_EQ(Utility::AddClipObject(slab, outside), nullptr) << "the clip changed nothing";
    MCObjectHandle clipped = Utility::AddClipObject(slab, inside);
    ASSERT_NE(clipped, nullptr);
    EXPECT_EQ(sdk().ParentObject(clipped), sdk().GetCustomObjectProfileGroup(slab));
    EXPECT_EQ(slab->regenerations, 2);
    // Clipping must not leave the slab selected as a side effect.
    EXPECT_FALSE(sdk().IsSelected(slab));

    std::vector<MCObjectHandle> members;
    EXPECT_TRUE(Utility::GetProfileGroupObjects(slab, members));
    EXPECT_THAT(members, ElementsAre(clipped));
    EXPECT_EQ(Utility::AddClipObject(sdk().CreateGroup(), inside), nullptr) << "not a plug-in object";

    // The event is closed by hand because undoing works on a finished event, while the undo object
    // itself lives until the test ends.
    undo.Close();
    Doc().UndoLastEvent();
    members.clear();
    // Undoing takes the clipped member out of the profile group again, and a group without members
    // is answered with false.
    EXPECT_FALSE(Utility::GetProfileGroupObjects(slab, members)) << "recorded before the clip went in";
}

TEST_F(UtilityContentsTest, DecomposingHandsPlugInMembersToTheLayer) {
    sdk().SetLayerElevation(sdk().GetActiveLayer(), 300, 0);
    MCObjectHandle part = Doc().CreateParametric("QV_Slab", slab);
    // The offset is relative to the slab. Moving the part to the layer adds the slab's position
    // and the layer's elevation: x is 1000 + 5 = 1005 and z is 0 + 10 + 300 = 310.
    part->matrix.offset = {5, 0, 10};
    Member(ObjectKinds::Line, "Edge");

    Utility::DecomposeObject(slab);
    EXPECT_FALSE(Doc().Contains(slab));
    EXPECT_EQ(sdk().ParentObject(part), sdk().GetActiveLayer());
    EXPECT_EQ(part->matrix.offset, (WorldPt3{1005, 0, 310}))
        << "placed where it was drawn, raised by the layer";
    EXPECT_EQ(part->regenerations, 1);
}

TEST_F(UtilityContentsTest, EnteringAGroupAsksTheHost) {
    Utility::EnterObjectGroup(slab);
    // A null handle makes no request, so the list below holds a single entry, the slab's.
    Utility::EnterObjectGroup(nullptr);
    EXPECT_THAT(app.Requests().enteredGroups, ElementsAre("kind 86"));
}

} // namespace
