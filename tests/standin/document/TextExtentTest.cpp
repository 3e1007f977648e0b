// The room texts take in plan, which the bounds of texts and of the groups holding them read; and moving an
// object before another member of a container.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

// A text size of 72 points measures 25.4 mm a row on a layer at 1:1.
constexpr double kTextInchSize = 72;
constexpr double kTextRow = 25.4;
// Width goes by the number of characters, whatever the letters: each takes 0.6 of a row, which is
// 15.24 mm. The expected bounds can therefore be given as plain counts of characters and rows.
constexpr double kTextCharacter = 0.6 * kTextRow;

class TextExtentTest : public DocumentFixture {
protected:
    // Makes a text with its origin at a given point. The cases below show the codes: justification
    // 1, 2 and 3 is left, centre and right; alignment 1 to 5 is top, first baseline, centre, last
    // baseline and bottom.
    HostObject* Text(const char* characters, WorldPt origin, int16_t justification, int16_t alignment,
                     HostObject* container = nullptr) {
        HostObject* text = doc.CreateObject(ObjectKinds::Text, container);
        text->points = {{origin.x, origin.y, 0}};
        text->text = characters;
        sdk.SetTextJustification(text, justification);
        sdk.SetTextVerticalAlignment(text, alignment);
        // All texts get the 72 points on which the row and character sizes above rest; with
        // another size every expected bound would be off.
        doc.SetObjectVariable(text, Standin::kObjectVariable_TextSize, TVariableBlock(kTextInchSize));
        return text;
    }
};

TEST_F(TextExtentTest, ATextLiesAboutItsOriginAsItsJustificationAndAlignmentPlaceIt) {
    struct Case {
        const char* what;
        const char* characters;
        int16_t justification;
        int16_t alignment;
        // Left, top, right, bottom from the origin (100, 50), in rows and characters.
        double leftCharacters, topRows, rightCharacters, bottomRows;
    };
    // A baseline lies 0.2 of a row above the bottom of its row. For "two lines, last baseline" the
    // longer line has 4 characters, so right is 100 + 4 * 15.24 = 160.96; top is 50 + 1.8 * 25.4 =
    // 95.72 and bottom 50 - 0.2 * 25.4 = 44.92. "\r\n" counts as one line break, and so does a
    // single "\r".
    const Case cases[] = {
        {"left, top", "ABCDE", 1, 1, 0, 0, 5, -1},
        {"centre, centre", "ABCDE", 2, 3, -2.5, 0.5, 2.5, -0.5},
        {"right, bottom", "ABCDE", 3, 5, -5, 1, 0, 0},
        {"left, first baseline", "ABCDE", 1, 2, 0, 0.8, 5, -0.2},
        {"two lines, last baseline", "AB\r\nABCD", 1, 4, 0, 1.8, 4, -0.2},
        {"three lines, the longest counts", "ABC\rA\nABCDEF", 3, 1, -6, 0, 0, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WorldRect bounds =
            sdk.GetObjectBounds(Text(c.characters, {100, 50}, c.justification, c.alignment));
        EXPECT_NEAR(bounds.left, 100 + c.leftCharacters * kTextCharacter, 1e-9);
        EXPECT_NEAR(bounds.right, 100 + c.rightCharacters * kTextCharacter, 1e-9);
        // y grows upwards, so rows below the origin are negative and top is greater than bottom.
        EXPECT_NEAR(bounds.top, 50 + c.topRows * kTextRow, 1e-9);
        EXPECT_NEAR(bounds.bottom, 50 + c.bottomRows * kTextRow, 1e-9);
    }
}

TEST_F(TextExtentTest, ATextMeasuresAtItsLayersScale) {
    HostObject* layer = doc.CreateLayer("Plan 1:50");
    // The scale is set on the layer while the text lies in a group on it, so measuring has to look
    // past the direct container. "AB" becomes 50 * 2 * 15.24 = 1524 mm wide and 1270 mm high.
    layer->layer.scale = 50;
    HostObject* group = doc.CreateObject(ObjectKinds::Group, layer);
    const WorldRect scaled = sdk.GetObjectBounds(Text("AB", {0, 0}, 1, 1, group));
    EXPECT_NEAR(scaled.right - scaled.left, 50 * 2 * kTextCharacter, 1e-9) << "in a group on the layer";
    EXPECT_NEAR(scaled.top - scaled.bottom, 50 * kTextRow, 1e-9);

    // The definition is not placed on the 1:50 layer, so the same "AB" measures 30.48 mm here.
    HostObject* definition = doc.CreateSymbolDefinition("Tag");
    const WorldRect inSymbol = sdk.GetObjectBounds(Text("AB", {0, 0}, 1, 1, definition));
    EXPECT_NEAR(inSymbol.right - inSymbol.left, 2 * kTextCharacter, 1e-9)
        << "a symbol's texts are drawn at 1:1";
}

// A symbol's texts measure where its instance stands, as the plan draws them: at the scale of the instance's
// layer, a linked text showing what the instance's record holds.
TEST_F(TextExtentTest, AnInstancesTextsMeasureAtItsLayersScaleAsTheyShow) {
    HostObject* fields = doc.CreateRecordFormat("Label Fields");
    doc.AddField(fields, {"Size", 4, "DN?", {}, {}, {}});
    HostObject* definition = doc.CreateSymbolDefinition("Tag");
    // The text's own characters are "Size", but the link makes it show the field of that name.
    Text("Size", {0, 0}, 1, 1, definition)->fieldLink = {"Label Fields", "Size"};
    // The record goes onto the definition before the instance is made, since the instance is asked
    // below for its own record of this format.
    doc.AttachRecord(definition, fields);
    HostObject* layer = doc.CreateLayer("Plan 1:50");
    layer->layer.scale = 50;
    HostObject* instance = doc.CreateSymbolInstance(definition, layer);
    HostObject* record = doc.RecordByName(instance, "Label Fields");
    // The three texts that could be measured differ in length, so the width tells which was used:
    // "DN1000" gives 50 * 6 * 15.24 = 4572 mm, the characters "Size" would give 3048 and the
    // default "DN?" 2286.
    ASSERT_TRUE(
        Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, "Size"), "DN1000"));
    const WorldRect bounds = sdk.GetObjectBounds(instance);
    EXPECT_NEAR(bounds.right - bounds.left, 50 * 6 * kTextCharacter, 1e-9) << "\"DN1000\" at 1:50";
    EXPECT_NEAR(bounds.top - bounds.bottom, 50 * kTextRow, 1e-9);
}

TEST_F(TextExtentTest, GroupBoundsReadTheWidthsOfTheirTexts) {
    HostObject* group = doc.CreateObject(ObjectKinds::Group);
    Text("Supply air", {0, 0}, 1, 3, group);
    Text("Heating", {0, -100}, 1, 3, group);
    const WorldRect bounds = sdk.GetObjectBounds(group);
    EXPECT_NEAR(bounds.right - bounds.left, 10 * kTextCharacter, 1e-9) << "the longer text's width";
    EXPECT_NEAR(bounds.top, kTextRow / 2, 1e-9);
    EXPECT_NEAR(bounds.bottom, -100 - kTextRow / 2, 1e-9);

    HostObject* empty = Text("", {30, 40}, 1, 1);
    // Compared exactly, as nothing is added to the origin: both corners are the point itself.
    EXPECT_EQ(sdk.GetObjectBounds(empty), (WorldRect{30, 40, 30, 40})) << "an empty text is its origin";
}

TEST_F(TextExtentTest, AnObjectIsInsertedBeforeAnotherMemberOfItsContainer) {
    HostObject* group = Named(ObjectKinds::Group, "Group");
    HostObject* first = Named(ObjectKinds::Line, "First", group);
    HostObject* second = Named(ObjectKinds::Line, "Second", group);
    HostObject* frame = Named(ObjectKinds::Rectangle, "Frame");

    // The rectangle starts outside the group, so this call changes its container as well as its
    // place in the order.
    ASSERT_TRUE(sdk.InsertObjectBefore(frame, second));
    EXPECT_THAT(Labels(doc.Members(group)), ElementsAre("First", "Frame", "Second"));
    ASSERT_TRUE(sdk.InsertObjectBefore(second, first));
    EXPECT_THAT(Labels(doc.Members(group)), ElementsAre("Second", "First", "Frame"))
        << "within its container";

    // The handle is kept after the deletion, to show that a deleted object is refused on either
    // side of the call.
    HostObject* gone = Named(ObjectKinds::Line, "Gone");
    sdk.DeleteObject(gone);
    struct Refused {
        const char* what;
        MCObjectHandle object;
        MCObjectHandle before;
    };
    // "into itself" names a member of the group as the place for the group, which would make the
    // group its own container.
    const Refused refused[] = {
        {"before itself", first, first},    {"into itself", group, first},
        {"before nothing", first, nullptr}, {"before a layer", first, doc.ActiveLayer()},
        {"a deleted object", gone, first},  {"before a deleted object", first, gone},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(sdk.InsertObjectBefore(c.object, c.before));
        // Checked after every refusal: a call that returned false but had already taken the object
        // out of its place would show here, and would otherwise spoil the cases that follow.
        EXPECT_THAT(Labels(doc.Members(group)), ElementsAre("Second", "First", "Frame"));
        EXPECT_EQ(group->container, doc.ActiveLayer());
    }
}

} // namespace
