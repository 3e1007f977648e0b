// The segment label tool through the stand-in: its definition and mode bar, what it highlights and which
// cursor it shows, the labels a click places (named after their target, at its target point, one a
// target, the earlier one back on undo), the modes that place nothing, and the label's default settings
// from the options button and a double click.

#include "SegmentLabelFixture.h"
#include "support/CursorOnObject.h"
#include "support/PickToolExpectations.h"
#include "support/ToolDefinitionExpectations.h"

namespace {

constexpr const char* kLabelTool = "qf_MEP Segment Label Tool";
// The hand marks an object the tool accepts. The selection cursor stands for the rest, and also
// for an accepted object once a first point has been placed.
constexpr const char* kHandCursor = "Vazavazerev/Cursors/HandIndicating.png";
constexpr const char* kSelectionCursor = "Vazavazerev/Cursors/2DSelection_OnObject.png";

class SegmentLabelToolTest : public SegmentLabelFixture {
protected:
    void SetUp() override {
        SegmentLabelFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests can take the
        // tool as chosen.
        ASSERT_TRUE(app.ChooseTool(kLabelTool));
    }

    // A duct segment on the vertices, 400 × 200.
    MCObjectHandle Duct(const std::vector<WorldPt3>& vertices = kAlongX) {
        return Target(MEP::kDucting, MEP::kSegment, kRectangularDuct400x200, vertices);
    }

    // The segment labels on the active layer.
    std::vector<HostObject*> Labels() {
        // Collected afresh on each call, so the list follows deletions and undo. Labels are
        // recognised by their type's universal name and not by their object name, which differs
        // from target to target. The document keeps ownership of the objects.
        std::vector<HostObject*> found;
        for (HostObject* member : Standin::Document::Members(sdk.GetActiveLayer()))
            if (member->kind == ObjectKinds::Parametric && member->universalName == Label::kUniversalName)
                found.push_back(member);
        return found;
    }

    // The one label on the active layer, null (with a failure) for none or several.
    HostObject* OnlyLabel() {
        const std::vector<HostObject*> labels = Labels();
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and null is returned; callers assert on the result before using it.
        EXPECT_EQ(labels.size(), 1u);
        return labels.size() == 1 ? labels[0] : nullptr;
    }

    // The label's own record of its target, kept as the target's name in a text parameter.
    std::string OnID(MCObjectHandle label) {
        return VWFC::VWObjects::VWParametricObj(label).GetParamString("__OnID").GetStdString();
    }
};

TEST_F(SegmentLabelToolTest, TheToolIsAPlainPickingToolWithAModeAndAnOptionsButton) {
    IExtensionTool* tool = app.FindExtensionTool(kLabelTool);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetVersion(), 1);
    ExpectToolDefinition(tool->GetToolDefinition(), {.parametricName = "QV_MEPLabel",
                                                     .icon = "Zeruzid/Images/Tools/MEPStamp.png",
                                                     .toolType = 0,
                                                     .versionCreated = 20,
                                                     .planar = false,
                                                     .versionRetired = 22});
    ExpectPickToolModeBar(app.Tools());
    // In the mode the tool starts in, a single click completes it; another mode asks for two
    // points, as a later test shows.
    EXPECT_EQ(app.Tools().Sink()->GetStatus(), kToolStatus_OnePoint);
}

TEST_F(SegmentLabelToolTest, OnlyAcceptedObjectsAreHighlightedUnderTheHand) {
    const MCObjectHandle line = sdk.CreateLine({0, 500}, {1000, 500});
    // A label without a target is enough here, as it serves only as an object to be refused: a
    // label cannot itself be labelled.
    const MCObjectHandle label = LabelOf(nullptr);
    const struct {
        const char* what;
        MCObjectHandle object;
        bool accepted;
    } kCases[] = {
        {"a plain line", line, false},
        {"a duct segment", Duct(), true},
        {"a flexible pipe", Target(MEP::kPiping, MEP::kFlexibleSegment, kCopperTube22), true},
        {"a cable carrier placeholder", Target(MEP::kElectrical, MEP::kPlaceholder, {}), true},
        {"an air terminal", sdk.CreateCustomObject("QV_AirTerminal", {3000, 0, 0}, 0), true},
        {"a segment label", label, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.object, nullptr);
        HoverOn(app, c.object);
        const std::vector<HostObject*>& highlighted = app.Tools().Highlights().Current();
        // The whole list is compared, so the highlight of the object hovered before must be gone
        // as well, including when one accepted object follows another.
        EXPECT_EQ(highlighted, c.accepted ? std::vector<HostObject*>{c.object} : std::vector<HostObject*>{});
        EXPECT_EQ(app.Tools().CursorImage(), c.accepted ? kHandCursor : kSelectionCursor);
    }
    app.Tools().SetObjectUnderCursor(nullptr);
    ASSERT_TRUE(app.ToolMoveCursor(kCursorAway));
    EXPECT_TRUE(app.Tools().Highlights().Current().empty()) << "nothing under the cursor";
}

TEST_F(SegmentLabelToolTest, AClickOnAnUnnamedPlaceholderNamesItAndLinksItsLabel) {
    const MCObjectHandle placeholder = Target(MEP::kDucting, MEP::kPlaceholder, {});
    // The starting point of the test: the link needs a name on the target, and this one has none
    // until the click.
    ASSERT_TRUE(sdk.GetObjectName(placeholder).IsEmpty());
    HoverOn(app, placeholder);
    ClickOn(app, placeholder);

    const std::string id = sdk.GetObjectName(placeholder).GetStdString();
    // A UUID has 32 hexadecimal digits and 4 hyphens; the two braces make it 38 characters.
    ASSERT_EQ(id.size(), 38u) << "a braced UUID: " << id;
    EXPECT_EQ(id.front(), '{');
    HostObject* label = OnlyLabel();
    ASSERT_NE(label, nullptr);
    // The link is kept in two places, the label's object name (the target's name with a suffix)
    // and its stored id. Both have to match the name the target has just been given for the label
    // to be found from the target and the target from the label.
    EXPECT_EQ(sdk.GetObjectName(label), TXString(id) + Label::kNameSuffix);
    EXPECT_EQ(OnID(label), id);
    EXPECT_EQ(Label(label).GetTarget(), placeholder);
    EXPECT_TRUE(app.Tools().Highlights().Current().empty());
    const auto& journal = Doc().Journal().Events();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().name, "Create MEP Segment Label");
    EXPECT_EQ(journal.back().method, 21);
}

TEST_F(SegmentLabelToolTest, LabellingAgainLeavesOneLabelAndUndoBringsTheEarlierBack) {
    const MCObjectHandle duct = Duct();
    HoverOn(app, duct);
    ClickOn(app, duct);
    HostObject* earlier = OnlyLabel();
    ASSERT_NE(earlier, nullptr);
    // Read before the second click, which removes the earlier label from the document.
    const TXString name = sdk.GetObjectName(earlier);

    HoverOn(app, duct);
    ClickOn(app, duct);
    EXPECT_FALSE(Doc().Contains(earlier));
    HostObject* newer = OnlyLabel();
    ASSERT_NE(newer, nullptr);
    EXPECT_EQ(sdk.GetObjectName(newer), name);
    // A name leads to one object, so the earlier label must have given it up before the newer one
    // could take it unchanged.
    EXPECT_EQ(sdk.GetNamedObject(name), newer);

    // A single undo has to take back both the placing of the newer label and the removal of the
    // earlier one, so the two must belong to the same event.
    EXPECT_EQ(Doc().UndoLastEvent(), TXString("Create MEP Segment Label"));
    EXPECT_TRUE(Doc().Contains(earlier));
    EXPECT_EQ(Labels(), std::vector<HostObject*>{earlier});
    // The name must come back with the label, or a further click on the duct could not find the
    // label to replace.
    EXPECT_EQ(sdk.GetNamedObject(name), earlier);
}

TEST_F(SegmentLabelToolTest, ALabelStandsAtItsTargetsPointInTheWorld) {
    const MCObjectHandle terminal = sdk.CreateCustomObject("QV_AirTerminal", {700, 800, 0}, 0);
    const MCObjectHandle turned = Duct();
    VWFC::Math::VWTransformMatrix matrix;
    // The turn takes the run's local middle (500, 0) to (0, 500), and the offset then moves it to
    // (5000, 1500). Leaving out the matrix, or applying its parts in the wrong order, gives
    // another point.
    matrix.SetRotation(90, {0, 0, 1});
    matrix.SetOffset({5000, 1000, 0});
    ASSERT_TRUE(sdk.SetEntityMatrix(turned, matrix));
    const struct {
        const char* what;
        MCObjectHandle target;
        WorldPt expected;
    } kCases[] = {
        {"the middle of a straight run", Duct({{1000, 2000, 0}, {5000, 2000, 0}}), {3000, 2000}},
        {"the middle of a turned run", turned, {5000, 1500}},
        {"an air terminal's insertion point", terminal, {700, 800}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        HoverOn(app, c.target);
        ClickOn(app, c.target);
        // Looked up by the name derived from its target, because the labels of the earlier cases
        // are still on the layer.
        HostObject* label = sdk.GetNamedObject(Utility::GetUID(c.target) + Label::kNameSuffix);
        ASSERT_NE(label, nullptr);
        EXPECT_NEAR(label->matrix.offset.x, c.expected.x, 1e-6);
        EXPECT_NEAR(label->matrix.offset.y, c.expected.y, 1e-6);
        // Line points are in the label's own coordinates, where the origin is the insertion point.
        // A label standing on its target's point therefore has a leader that ends at (0, 0).
        for (const HostObject* line : Drawn(label, ObjectKinds::Line))
            EXPECT_NEAR(std::hypot(line->points.back().x, line->points.back().y), 0, 1e-6)
                << "the leader has no length";
    }
}

TEST_F(SegmentLabelToolTest, NothingIsPlacedWithoutAnAcceptedObjectOrInAnotherMode) {
    const MCObjectHandle line = sdk.CreateLine({0, 500}, {1000, 500});
    const MCObjectHandle duct = Duct();
    ASSERT_TRUE(app.ToolClick(kCursorAway));
    EXPECT_TRUE(Labels().empty()) << "nothing under the cursor";
    HoverOn(app, line);
    ClickOn(app, line);
    EXPECT_TRUE(Labels().empty()) << "a plain line";

    // Sent straight to the tool's event sink, since the mode bar gives no way to choose it.
    app.Tools().Sink()->DoModeEvent(0, 1, 0); // a second mode, which the mode bar does not offer
    EXPECT_EQ(app.Tools().Sink()->GetStatus(), kToolStatus_TwoPoint);
    HoverOn(app, duct);
    ClickOn(app, duct);
    EXPECT_EQ(app.Tools().CursorImage(), kSelectionCursor) << "a point is placed";
    ASSERT_TRUE(app.ToolMoveCursor({100, 200, 0}));
    // With one point placed, moving the cursor draws a single line from that point to the cursor.
    ASSERT_EQ(app.Tools().Drawn().size(), 1u);
    EXPECT_EQ(app.Tools().Drawn()[0].start, kCursorAway);
    EXPECT_EQ(app.Tools().Drawn()[0].end, (WorldPt3{100, 200, 0}));
    ASSERT_TRUE(app.ToolComplete());
    EXPECT_TRUE(Labels().empty()) << "a mode other than the first";
    // An unnamed target gets its name as part of placing a label, so a mode that places none must
    // leave the target unchanged.
    EXPECT_TRUE(sdk.GetObjectName(duct).IsEmpty()) << "nor is the target named";
}

TEST_F(SegmentLabelToolTest, OptionsAndDoubleClickShowTheLabelsDefaultSettings) {
    // The steps are in a helper shared with other tools; only the dialog's title is particular to
    // this one.
    ExpectOptionsShowDefaults(app, "MEP Segment Label Properties");
}

} // namespace
