// Object names: unique across every kind of object in the document, found exactly, freed when an object
// is renamed or deleted.

#include "standin/DocumentFixture.h"

namespace {

using Names = DocumentFixture;

TEST_F(Names, ANameBelongsToOneObjectOfAnyKind) {
    HostObject* line = Named(ObjectKinds::Line, "Pump");
    HostObject* other = doc.CreateObject(ObjectKinds::Line);
    // A refused name is not altered to make it fit: the object stays unnamed, as the next check
    // shows.
    EXPECT_FALSE(sdk.SetObjectName(other, "Pump"));
    EXPECT_EQ(sdk.GetObjectName(other), "");
    // The creating calls obey the same rule across kinds and answer null, so the line remains the
    // one holder of Pump.
    EXPECT_EQ(sdk.CreateRecordFormat("Pump", 1), nullptr);
    EXPECT_EQ(sdk.CreateLayer("Pump"), nullptr);
    EXPECT_EQ(doc.CreateSymbolDefinition("Pump"), nullptr);
    EXPECT_EQ(sdk.GetNamedObject("Pump"), line);
    EXPECT_TRUE(sdk.SetObjectName(line, "Pump")) << "an object may take the name it has";
}

TEST_F(Names, LookupIsExact) {
    HostObject* line = Named(ObjectKinds::Line, "Pump");
    // Letter case counts in object names, unlike in the parameter names of plug-in styles.
    EXPECT_EQ(sdk.GetNamedObject("pump"), nullptr);
    EXPECT_EQ(sdk.GetNamedObject(""), nullptr);
    EXPECT_EQ(sdk.GetNamedObject("Pump"), line);
}

TEST_F(Names, RenamingAndDeletingFreeTheName) {
    HostObject* first = Named(ObjectKinds::Line, "A");
    EXPECT_TRUE(sdk.SetObjectName(first, "B"));
    EXPECT_EQ(sdk.GetNamedObject("A"), nullptr);
    HostObject* second = Named(ObjectKinds::Line, "A");
    // Setting an empty name succeeds and takes the name away, so A is free again although second
    // still exists.
    EXPECT_TRUE(sdk.SetObjectName(second, ""));
    EXPECT_EQ(sdk.GetNamedObject("A"), nullptr);
    sdk.DeleteObject(first);
    EXPECT_EQ(sdk.GetNamedObject("B"), nullptr);
    // This succeeds only because deleting first released B.
    EXPECT_TRUE(sdk.SetObjectName(second, "B"));
}

TEST_F(Names, DuplicatesAndGroupMembersCarryNoNameAway) {
    HostObject* group = Named(ObjectKinds::Group, "G");
    Named(ObjectKinds::Line, "Member", group);
    HostObject* copy = sdk.DuplicateObject(group);
    ASSERT_NE(copy, nullptr);
    // Names are unique, so a copy cannot bring its name along; this holds for the copied member
    // inside the group as well.
    EXPECT_EQ(sdk.GetObjectName(copy), "");
    EXPECT_EQ(sdk.GetObjectName(sdk.FirstMemberObj(copy)), "");
    EXPECT_EQ(sdk.NextObject(group), copy) << "the copy follows the original";

    sdk.DeleteObject(group);
    EXPECT_EQ(sdk.GetNamedObject("Member"), nullptr) << "a member's name goes with its container";
}

} // namespace
