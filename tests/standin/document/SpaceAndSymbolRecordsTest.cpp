// What the host brings for rooms and symbols: its "Space" type on a plan path, drawn as its outline, and
// the records a placed symbol instance copies from its definition.

#include "standin/DocumentFixture.h"

namespace {

using SpaceHostTest = DocumentFixture;

// Checks the type as created, before any regeneration: the path must already be there and closed,
// since the tests below only fill in its points.
TEST_F(SpaceHostTest, SpaceIsTheHostsOwnTypeOnAClosedPlanPath) {
    HostObject* space = app.ParametricTypes().Create("Space");
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(sdk.GetParametricName(space), "Space");
    const HostObject* path = Standin::Document::PathOf(space);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->kind, ObjectKinds::Polygon);
    EXPECT_TRUE(path->closed);

    const HostObject* record = Standin::Document::ParametricRecord(space);
    // Fields are looked up by their exact names, so their order in the record is free. "Name" and
    // "11_Name" are separate fields, as are "Number" and "11_Number", and each must exist.
    const struct {
        const char* name;
        EFieldStyle style;
    } fields[] = {{"11_Name", 4},        {"Name", 4},      {"Number", 4},       {"11_Building", 4},
                  {"11_NameDisplay", 4}, {"11_Number", 4}, {"11_Net Height", 3}};
    for (const auto& field : fields) {
        const int16_t index = Standin::Document::FieldIndex(record, field.name);
        ASSERT_GE(index, 0) << field.name;
        EXPECT_EQ(Standin::Document::Field(record, index)->style, field.style) << field.name;
    }
}

TEST_F(SpaceHostTest, RegeneratedSpaceDrawsItsOutlineOnce) {
    HostObject* space = app.ParametricTypes().Create("Space");
    const std::vector<WorldPt3> outline = {{0, 0, 0}, {5000, 0, 0}, {5000, 4000, 0}, {0, 4000, 0}};
    Standin::Document::PathOf(space)->points = outline;
    // The second pass shows that a regeneration replaces what the previous one drew; if it only
    // added, two polygons would be found.
    for (int pass = 0; pass < 2; ++pass) {
        sdk.ResetObject(space);
        std::vector<HostObject*> drawn;
        // The path is a member of the space too but carries a role of its own. Members with the
        // role None are what the regeneration drew.
        for (HostObject* member : Standin::Document::Members(space))
            if (member->role == Standin::MemberRole::None)
                drawn.push_back(member);
        ASSERT_EQ(drawn.size(), 1u) << "pass " << pass;
        EXPECT_EQ(drawn[0]->kind, ObjectKinds::Polygon);
        EXPECT_TRUE(drawn[0]->closed);
        EXPECT_EQ(drawn[0]->points, outline);
    }
}

TEST_F(SpaceHostTest, SpaceWithoutOutlineDrawsNothing) {
    HostObject* space = app.ParametricTypes().Create("Space");
    // Two points enclose no area, so there is no outline to draw. Members that carry a role may
    // stay.
    Standin::Document::PathOf(space)->points = {{0, 0, 0}, {10, 0, 0}};
    sdk.ResetObject(space);
    for (HostObject* member : Standin::Document::Members(space))
        EXPECT_NE(member->role, Standin::MemberRole::None);
}

using SymbolRecordsTest = DocumentFixture;

TEST_F(SymbolRecordsTest, PlacedInstanceCopiesTheDefinitionsRecords) {
    HostObject* format = doc.CreateRecordFormat("Label");
    // "#" is the default of field 0. It is what an instance shows there as long as nobody sets the
    // field.
    doc.AddField(format, {"Number", 4, "#", {}, {}, {}});
    doc.AddField(format, {"Room", 4, "", {}, {}, {}});
    HostObject* definition = doc.CreateSymbolDefinition("Tag");
    // Sets field 1 on the definition's own record and not on the format, so finding "Hall" on an
    // instance proves that values are copied, not just the format attached.
    Standin::Document::SetFieldValue(doc.AttachRecord(definition, format), 1, "Hall");

    const MCObjectHandle first = sdk.PlaceSymbol(definition, {0, 0}, 0);
    const MCObjectHandle second = sdk.PlaceSymbol(definition, {10, 0}, 0);
    const MCObjectHandle record = sdk.GetRecordByName(first, "Label");
    ASSERT_NE(record, nullptr);
    ASSERT_NE(sdk.GetRecordByName(second, "Label"), nullptr);
    // Two instances of one definition must not share a record, otherwise an edit of one tag would
    // show on the other.
    EXPECT_NE(record, sdk.GetRecordByName(second, "Label"));
    TXString value;
    ASSERT_TRUE(sdk.GetFieldValue(record, 1, value));
    EXPECT_EQ(value, "Hall");

    // Each copy is the instance's own; a field the record lacks changes nothing.
    ASSERT_TRUE(sdk.SetFieldValue(record, 0, "7"));
    EXPECT_FALSE(sdk.SetFieldValue(record, sdk.GetFieldIndex(record, "Missing"), "x"));
    // After field 0 of the first instance became "7", its field 1 is still "Hall", and field 0 of
    // both the second instance and the definition is still "#". So the edit reached neither the
    // sibling nor the source.
    const struct {
        MCObjectHandle from;
        int16_t field;
        const char* value;
    } cases[] = {{record, 0, "7"},
                 {record, 1, "Hall"},
                 {sdk.GetRecordByName(second, "Label"), 0, "#"},
                 {Standin::Document::RecordByName(definition, "Label"), 0, "#"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(sdk.GetFieldValue(c.from, c.field, value));
        EXPECT_EQ(value, c.value);
    }
    // Neither the edit nor the refused write has attached another record.
    EXPECT_EQ(sdk.GetNumRecords(first), 1);
}

// The instance must not gain an empty record of its own when there is nothing to copy.
TEST_F(SymbolRecordsTest, DefinitionWithoutRecordsGivesBareInstances) {
    HostObject* definition = doc.CreateSymbolDefinition("Plain");
    EXPECT_EQ(sdk.GetNumRecords(sdk.PlaceSymbol(definition, {0, 0}, 0)), 0);
}

} // namespace
