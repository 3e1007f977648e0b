// What a segment label draws: the fallbacks, its class and height, the symbol instance and its scaling, the
// leader to its target; regenerating every label, and a label regenerated with its run.

#include "SegmentLabelFixture.h"
#include "annotation/CObjTagLabelAssoc.h"
#include "host/VWLayerObj.h"

#include <cmath>
#include <filesystem>
#include <functional>

namespace {

// Builds targets and labels in a drawing, regenerates them and inspects what each label drew:
// texts, plan loci, leader lines and the symbol instance. Drawn points are in the label's own
// coordinates, so an expected leader end is the target's middle minus the label's place. Targets
// are mostly left unregenerated; a test that needs their bounding box resets them first. The later
// tests follow regeneration from the other side, through the reset of all labels, a target's own
// reset and the associations between objects.
class SegmentLabelDrawingTest : public SegmentLabelFixture {
protected:
    // A duct segment along x from the origin, 1000 mm long, 400 × 200.
    MCObjectHandle Duct() { return Target(MEP::kDucting, MEP::kSegment, kRectangularDuct400x200); }

    // The object placed at the offset, turned counter-clockwise by the angle about z.
    MCObjectHandle Turned(MCObjectHandle object, double degrees, const WorldPt3& offset) {
        VWFC::Math::VWTransformMatrix matrix;
        // The rotation turns the object about its own origin and the offset then places it
        // unturned: with 90 degrees and (100, 0), the local point (500, 0) lands at (100, 500).
        matrix.SetRotation(degrees, {0, 0, 1});
        matrix.SetOffset(offset);
        EXPECT_TRUE(sdk.SetEntityMatrix(object, matrix));
        return object;
    }
    // A duct segment along x from the origin inside a plug-in object at (1000, 2000), turned by the angle.
    MCObjectHandle Member(double degrees) {
        // The container is turned and placed before the segment is made inside it, and the
        // segment's vertices stay in the container's coordinates. At 0 degrees the segment's
        // middle (500, 0) therefore shows at (1500, 2000) in the drawing.
        const MCObjectHandle container =
            Turned(sdk.CreateCustomObject("Stake Object", {}, 0), degrees, {1000, 2000, 0});
        HostObject* segment = app.ParametricTypes().Create(UniversalName(MEP::kDucting), container);
        for (const WorldPt3& vertex : kAlongX)
            EXPECT_TRUE(sdk.AddVertex(sdk.GetCustomObjectPath(segment), vertex));
        Set(segment, {{"ComponentType", "1"}}, false);
        return segment;
    }

    // The points of the plan loci the label drew.
    static std::vector<WorldPt3> Loci(MCObjectHandle label) {
        std::vector<WorldPt3> points;
        // A locus has no points of its own here; its place is the offset of its matrix, relative
        // to the label.
        for (const HostObject* locus : Drawn(label, ObjectKinds::Locus2D))
            points.push_back(locus->matrix.offset);
        return points;
    }

    std::string ClassOf(MCObjectHandle object) {
        return sdk.ClassIndexToName(sdk.GetObjectClass(object)).GetStdString();
    }

    double Variable(MCObjectHandle object, int16_t selector) {
        TVariableBlock value;
        EXPECT_TRUE(sdk.GetObjectVariable(object, selector, value)) << selector;
        double real = 0;
        int16_t whole = 0;
        // Tries the whole number first because the scale type is stored as one while the scale
        // factors are reals; either way the caller compares a double.
        if (value.GetInt16(whole))
            return whole;
        EXPECT_TRUE(value.GetReal(real)) << selector;
        return real;
    }

    // A drawing saved in the plug-in's symbol library holding label symbols of the names, with the record.
    void SaveSymbolLibrary(const std::vector<const char*>& names) {
        // A document apart from the drawing, so its symbols reach the drawing only if the label
        // imports them from the saved file.
        Standin::Document library;
        HostObject* format = library.CreateRecordFormat(Label::kFieldsFormat);
        // One field is enough: a test reads "Flow" to tell whether the record arrived with the
        // symbol.
        library.AddField(format, {"Flow", 4, "Flow", {}, {}, {}});
        for (const char* name : names) {
            HostObject* definition = library.CreateSymbolDefinition(name);
            library.CreateObject(ObjectKinds::Line, definition)->points = {{0, 0, 0}, {10, 0, 0}};
            library.AttachRecord(definition, format);
        }
        const std::filesystem::path folder = std::filesystem::path(app.Filing().FolderPath(
                                                 VazavaZerev::Filing::eFolderSpecifier_PluginContent, true)) /
                                             "Zeruzid" / "MEP - Symbols";
        std::filesystem::create_directories(folder);
        library.SaveFile((folder / "Test labels.json").string());
    }
};

TEST_F(SegmentLabelDrawingTest, WithoutATargetTheLabelShowsUnreferenced) {
    struct Case {
        const char* what;
        std::function<MCObjectHandle()> label;
    };
    // Each label is made by a function called inside the loop, and deleted at its end, so no case
    // sees the objects of the one before.
    const Case cases[] = {
        {"no target named",
         [&] {
             return LabelOf(nullptr, {{"Class", "Labels"}}, {50, 60, 0});
         }},
        {"the target deleted by its container, which leaves the label",
         [&] {
             const MCObjectHandle member = Member(0);
             const MCObjectHandle label = LabelOf(member, {}, {50, 60, 0});
             // Deleting the member does not take the label with it; the reset that follows makes
             // the label look for its target again and find none.
             sdk.DeleteObject(member);
             sdk.ResetObject(label);
             return label;
         }},
        {"a line named as target",
         [&] {
             // The line exists and has an identifier, so the lookup can succeed; it is the kind of
             // object that makes it no valid target.
             return LabelOf(sdk.CreateLine({0, 0}, {10, 0}), {{"Class", "Labels"}}, {50, 60, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle label = c.label();
        EXPECT_THAT(Texts(label), ::testing::ElementsAre("UNREFERENCED"));
        EXPECT_THAT(Loci(label), ::testing::ElementsAre(WorldPt3{0, 0, 0}));
        EXPECT_EQ(Instance(label), nullptr);
        EXPECT_TRUE(Drawn(label, ObjectKinds::Line).empty()) << "no leader";
        // Without a target the label's "Class" value is not applied, unlike the case of a missing
        // symbol in the next test.
        EXPECT_NE(ClassOf(label), "Labels");
        sdk.DeleteObject(label);
    }
}

TEST_F(SegmentLabelDrawingTest, AMissingSymbolKeepsClassHeightAndLeader) {
    const MCObjectHandle duct = Duct();
    // Target leaves the duct unregenerated, yet its bounding box is read below as the expected
    // height.
    sdk.ResetObject(duct);
    const MCObjectHandle label =
        LabelOf(duct, {{"LabelSymbol", "No such symbol"}, {"Class", "Labels"}}, {500, 300, 0});
    EXPECT_THAT(Texts(label), ::testing::ElementsAre("NO LABEL ASSIGNED"));
    EXPECT_EQ(Instance(label), nullptr);
    EXPECT_EQ(ClassOf(label), "Labels");
    // The duct's middle (500, 0) minus the label's place (500, 300) gives (0, -300): the leader is
    // drawn although there is no symbol.
    EXPECT_THAT(LeaderEnds(label), ::testing::ElementsAre(WorldPt3{0, -300, 0}));
    TransformMatrix matrix;
    ASSERT_TRUE(sdk.GetEntityMatrix(label, matrix));
    EXPECT_DOUBLE_EQ(matrix.offset.z, sdk.GetObjectCube(duct).upper.z);
}

TEST_F(SegmentLabelDrawingTest, TheDefaultSymbolIsImportedWhenMissing) {
    // The fixture put the default symbol in the drawing, so it has to go before an import can be
    // observed.
    sdk.DeleteObject(sdk.GetNamedObject(Label::kDefaultSymbol));
    SaveSymbolLibrary({Label::kDefaultSymbol, "Other label"});
    // Both names are in the library, so the different outcome of the two labels comes from the
    // name alone and not from a file that was not found.
    const MCObjectHandle other = LabelOf(Duct(), {{"LabelSymbol", "Other label"}});
    EXPECT_THAT(Texts(other), ::testing::ElementsAre("NO LABEL ASSIGNED")) << "only the default is imported";
    EXPECT_EQ(sdk.GetNamedObject("Other label"), nullptr);
    const MCObjectHandle label = LabelOf(Duct());
    ASSERT_NE(Instance(label), nullptr);
    EXPECT_EQ(sdk.GetSymbolDefinition(Instance(label)), sdk.GetNamedObject(Label::kDefaultSymbol));
    EXPECT_NE(Field(label, "Flow"), "<none>") << "the record came with the symbol";
}

TEST_F(SegmentLabelDrawingTest, AnInstanceWithoutTheRecordIsPlacedAlone) {
    // With false the definition carries no record: the symbol is still placed, there are just no
    // fields to fill, and no fallback text appears.
    LabelSymbol("Plain label", false);
    const MCObjectHandle label = LabelOf(Duct(), {{"LabelSymbol", "Plain label"}});
    ASSERT_NE(Instance(label), nullptr);
    EXPECT_EQ(Field(label, "Flow"), "<none>");
    EXPECT_TRUE(Texts(label).empty());
}

TEST_F(SegmentLabelDrawingTest, TheInstanceIsScaledByTheLabelsMode) {
    struct Case {
        const char* mode;
        double type;
        double x, y, z;
    };
    // The factors 2, 5 and 7 are given in every mode. Mode "1" applies the X factor to all three
    // axes, hence 2, 2, 2; mode "0" still passes the factors on, but with the type for an unscaled
    // instance.
    const Case cases[] = {
        {"0", 1, 2, 5, 7},
        {"1", 2, 2, 2, 2},
        {"2", 3, 2, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const MCObjectHandle label = LabelOf(Duct(), {{"LabelSymbolScale", c.mode},
                                                      {"LabelSymbolScaleX", "2"},
                                                      {"LabelSymbolScaleY", "5"},
                                                      {"LabelSymbolScaleZ", "7"}});
        const MCObjectHandle instance = Instance(label);
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(Variable(instance, 101), c.type);
        EXPECT_EQ(Variable(instance, 102), c.x);
        EXPECT_EQ(Variable(instance, 103), c.y);
        EXPECT_EQ(Variable(instance, 104), c.z);
        TVariableBlock flag;
        bool on = true;
        ASSERT_TRUE(sdk.GetObjectVariable(instance, 1160, flag));
        EXPECT_TRUE(flag.GetBoolean(on));
        EXPECT_FALSE(on);
    }
}

TEST_F(SegmentLabelDrawingTest, TheLabelStandsOnTopOfItsTargetAboveItsLayer) {
    // Raises the layer by 1000 so that a height measured from the layer differs from one measured
    // from the ground; at elevation 0 both would be the same.
    ASSERT_TRUE(sdk.SetLayerElevation(sdk.GetActiveLayer(), 1000, 0));
    const MCObjectHandle duct =
        Target(MEP::kDucting, MEP::kSegment, kRectangularDuct400x200, {{0, 0, 2800}, {1000, 0, 2800}});
    sdk.ResetObject(duct);
    const double top = sdk.GetObjectCube(duct).upper.z;
    // Makes sure the box has the duct's thickness and not just its path, so that the label's
    // height is shown to come from the top and not from the path.
    ASSERT_GT(top, 2800);
    const MCObjectHandle label = LabelOf(duct, {}, {500, 300, 0});
    TransformMatrix matrix;
    ASSERT_TRUE(sdk.GetEntityMatrix(label, matrix));
    // The label's own height counts from its layer: a top at 2900, for example, would put it at
    // 1900.
    EXPECT_DOUBLE_EQ(matrix.offset.z, top - 1000);
    EXPECT_EQ(matrix.offset.x, 500) << "only the height changes";
}

TEST_F(SegmentLabelDrawingTest, TheLeaderRunsToTheMiddleOfTheTarget) {
    struct Case {
        const char* what;
        std::function<MCObjectHandle()> target;
        WorldPt3 labelAt;
        bool showLeader;
        std::vector<WorldPt3> loci;
        std::vector<WorldPt3> leaders;
    };
    // Expected points are the target's point minus the label's place: the air terminal at (700,
    // 800) seen from (700, 500) gives (0, 300). The locus depends on that distance alone and
    // vanishes when it is zero, whereas the leader depends on "ShowLeader" alone and is drawn even
    // with no length.
    const Case cases[] = {
        {"beside the middle", [&] { return Duct(); }, {500, 300, 0}, true, {{0, -300, 0}}, {{0, -300, 0}}},
        {"without leader the locus stays", [&] { return Duct(); }, {500, 300, 0}, false, {{0, -300, 0}}, {}},
        {"at the middle: no locus, a line of no length",
         [&] { return Duct(); },
         {500, 0, 0},
         true,
         {},
         {{0, 0, 0}}},
        {"an object without a path: its insertion point",
         [&] {
             return sdk.CreateCustomObject("QV_AirTerminal", {700, 800, 0}, 0);
         },
         {700, 500, 0},
         true,
         {{0, 300, 0}},
         {{0, 300, 0}}},
        {"a member of a plug-in object: its container's place added",
         [&] { return Member(0); },
         {0, 0, 0},
         true,
         {{1500, 2000, 0}},
         {{1500, 2000, 0}}},
        {"a member of a plain group: nothing added",
         [&] {
             const MCObjectHandle group = sdk.CreateGroup();
             const MCObjectHandle duct = Duct();
             // The duct moves into the group after it was made. A group contributes no offset, so
             // the result equals that of the free duct in the first case.
             EXPECT_TRUE(sdk.AddObjectToContainer(duct, group));
             return duct;
         },
         {500, 300, 0},
         true,
         {{0, -300, 0}},
         {{0, -300, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle label =
            LabelOf(c.target(), {{"ShowLeader", c.showLeader ? "True" : "False"}}, c.labelAt);
        EXPECT_EQ(Loci(label), c.loci);
        EXPECT_EQ(LeaderEnds(label), c.leaders);
    }
}

// The tool places a label at its target's anchor as the target shows it, turned: such a label has no
// leader to speak of, from its first regeneration on.
TEST_F(SegmentLabelDrawingTest, TurnedTargetsAnchorWhereTheyShowTheirMiddle) {
    struct Case {
        const char* what;
        std::function<MCObjectHandle()> target;
        VWFC::Math::VWPoint3D anchor;
    };
    // Both anchors are the duct's middle (500, 0) turned by 90 degrees to (0, 500) and then moved:
    // by (100, 0) to (100, 500), and by the container's (1000, 2000) to (1000, 2500).
    const Case cases[] = {
        {"a turned target",
         [&] {
             return Turned(Duct(), 90, {100, 0, 0});
         },
         {100, 500, 0}},
        {"a member of a turned plug-in object", [&] { return Member(90); }, {1000, 2500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle label = LabelOf(c.target());
        // The label was made at the origin; the anchor is asked of it there and then used as its
        // new place, as the tool would do.
        const VWFC::Math::VWPoint3D anchor = Label(label).GetTargetPoint();
        // Compared with a tolerance because the rotation's sine and cosine leave small rounding
        // errors.
        EXPECT_NEAR(anchor.x, c.anchor.x, 1e-9);
        EXPECT_NEAR(anchor.y, c.anchor.y, 1e-9);
        VWFC::Math::VWTransformMatrix matrix;
        matrix.SetOffset(anchor);
        ASSERT_TRUE(sdk.SetEntityMatrix(label, matrix));
        sdk.ResetObject(label);
        EXPECT_TRUE(Loci(label).empty());
        EXPECT_EQ(LeaderEnds(label), (std::vector<WorldPt3>{{0, 0, 0}}));
    }
}

TEST_F(SegmentLabelDrawingTest, EveryLabelIsRegeneratedAndRecorded) {
    const MCObjectHandle duct = Duct();
    const MCObjectHandle first = LabelOf(duct);
    const MCObjectHandle second = LabelOf(nullptr);
    // Changes the duct without regenerating it, so the label still reads 400x200 and only the
    // reset of all labels can bring the new width.
    Set(duct, {{"Width", "500"}}, false);
    // Taken after creation, since LabelOf has already regenerated both labels; exactly one more is
    // expected of each, the unreferenced one included.
    const int32_t firstBefore = first->regenerations;
    const int32_t secondBefore = second->regenerations;
    // Opened after the width was changed, so undoing it leaves the duct at 500. The 400x200 read
    // at the end is thus the label's recorded state coming back and not a new reading of the duct.
    Doc().OpenUndoEvent();
    Label::ResetAllObjects();
    EXPECT_EQ(first->regenerations, firstBefore + 1);
    EXPECT_EQ(second->regenerations, secondBefore + 1);
    EXPECT_EQ(Field(first, "Size_Outer_Start"), "500x200");
    ASSERT_FALSE(app.Progress().Records().empty());
    EXPECT_EQ(app.Progress().Records().back().title, "Updating all instances of: QV_MEPLabel");
    Doc().UndoAndRemove();
    EXPECT_EQ(Field(first, "Size_Outer_Start"), "400x200") << "recorded before";
}

TEST_F(SegmentLabelDrawingTest, ARegeneratedTargetRegeneratesItsLabel) {
    const MCObjectHandle duct = Create(MEP::kDucting, MEP::kSegment, kAlongX, kRectangularDuct400x200);
    const MCObjectHandle label = LabelOf(duct);
    EXPECT_EQ(Field(label, "Size_Outer_Start"), "400x200");
    // Regenerates the duct only; the test never resets the label itself, so the new text proves
    // that the duct passed its reset on.
    Set(duct, {{"Width", "500"}});
    EXPECT_EQ(Field(label, "Size_Outer_Start"), "500x200");

    const MCObjectHandle terminal = sdk.CreateCustomObject("QV_AirTerminal", {700, 800, 0}, 0);
    const MCObjectHandle terminalLabel = LabelOf(terminal);
    const int32_t before = terminalLabel->regenerations;
    sdk.ResetObject(terminal);
    EXPECT_EQ(terminalLabel->regenerations, before + 1) << "equipment regenerates its label too";
}

TEST_F(SegmentLabelDrawingTest, LabelsTiedToAnObjectByAResetAssociation) {
    const MCObjectHandle duct = Duct();
    const MCObjectHandle label = LabelOf(duct);
    const MCObjectHandle tag = sdk.CreateCustomObject("Tag Label", {}, 0);
    Zerazuzuro::Data::CObjTagLabelAssoc::AddAssociation(duct, tag);
    // The segment label already names the duct as its target by now, and still the answer is
    // false: only an association counts, and only one to a segment label.
    EXPECT_FALSE(Label::HasAssociatedTag(duct)) << "a tag label is no segment label";
    Zerazuzuro::Data::CObjTagLabelAssoc::AddAssociation(duct, label);
    EXPECT_TRUE(Label::HasAssociatedTag(duct));
    // The deletion has to be recorded in an open event for the undo below to bring the label back.
    Doc().OpenUndoEvent();
    // Goes by the type of the associated object as well: the tag label is tied to the duct in the
    // same way and has to survive.
    Label::DeleteAllAssociatedTags(duct);
    EXPECT_FALSE(Doc().Contains(label));
    EXPECT_TRUE(Doc().Contains(tag));
    Doc().UndoAndRemove();
    EXPECT_TRUE(Doc().Contains(label));
}

} // namespace
