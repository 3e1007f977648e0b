// Inserting an object after another: it moves into the other's container, right after it.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Moves named objects about and compares the member names of the group and of the layer, in order.
// SetUp builds the same start for each test: a group holding First and Second, followed on the
// active layer by Frame. One test takes a chain of accepted moves, the other a list of refused
// ones after which the group must be unchanged.
class InsertObjectAfterTest : public DocumentFixture {
protected:
    void SetUp() override {
        group = Named(ObjectKinds::Group, "Group");
        Named(ObjectKinds::Line, "First", group);
        Named(ObjectKinds::Line, "Second", group);
        Named(ObjectKinds::Rectangle, "Frame");
    }

    std::vector<std::string> GroupMembers() const { return Labels(doc.Members(group)); }
    std::vector<std::string> LayerMembers() const { return Labels(doc.Members(doc.ActiveLayer())); }

    HostObject* group = nullptr;
};

TEST_F(InsertObjectAfterTest, TheObjectLandsRightAfterTheOther) {
    struct Case {
        const char* what;
        const char* object;
        const char* after;
        std::vector<std::string> group;
        std::vector<std::string> layer;
    };
    // Each row starts from the order the one before it left: Second leaves the group in the fourth
    // row, so in the last one Group can move behind it on the layer.
    const Case cases[] = {
        {"into the other's container", "Frame", "First", {"First", "Frame", "Second"}, {"Group"}},
        {"after the last member", "First", "Second", {"Frame", "Second", "First"}, {"Group"}},
        {"where it stands already", "Second", "Frame", {"Frame", "Second", "First"}, {"Group"}},
        {"out of its container", "Second", "Group", {"Frame", "First"}, {"Group", "Second"}},
        {"after a later neighbour", "Group", "Second", {"Frame", "First"}, {"Second", "Group"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(sdk.InsertObjectAfter(doc.Find(c.object), doc.Find(c.after)));
        EXPECT_THAT(GroupMembers(), ElementsAreArray(c.group));
        EXPECT_THAT(LayerMembers(), ElementsAreArray(c.layer));
    }
}

TEST_F(InsertObjectAfterTest, WhatCannotBeInsertedThereStays) {
    HostObject* first = doc.Find("First");
    HostObject* gone = Named(ObjectKinds::Line, "Gone");
    sdk.DeleteObject(gone);
    HostObject* wall = doc.CreateObject(ObjectKinds::Wall);
    wall->points = {{0, 0, 0}, {1000, 0, 0}};
    wall->wall = {200, 2700};
    // Gives the wall a member that belongs to a break, which serves as the place to insert after
    // in the last row.
    ASSERT_TRUE(
        sdk.AddBreak(wall, 500, kWallBreakKind_Object, {sdk.CreateLocus3D({0, 0, 0}), 0, 0, 0, 0, 2, 0}));
    ASSERT_TRUE(doc.SetName(wall->firstMember, "Held"));
    struct Refused {
        const char* what;
        MCObjectHandle object;
        MCObjectHandle after;
    };
    // In the second row first is a member of group, so the move would put group inside itself.
    const Refused refused[] = {
        {"after itself", first, first},
        {"into itself", group, first},
        {"after nothing", first, nullptr},
        {"after a layer", first, doc.ActiveLayer()},
        {"a deleted object", gone, first},
        {"after a deleted object", first, gone},
        {"into a wall", first, wall->firstMember},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(sdk.InsertObjectAfter(c.object, c.after));
        EXPECT_THAT(GroupMembers(), ElementsAre("First", "Second"));
        EXPECT_THAT(Labels(doc.Members(wall)), ElementsAre("Held"));
    }
}

} // namespace
