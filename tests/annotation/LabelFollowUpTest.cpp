// The follow-up of companion labels through the host's own edits: a labelled object moved in plan takes its
// label along by the same offset in the same undo event, a vertical move leaves the label; an object the
// user deletes from a layer or a group takes its label with it and undo brings both back, while a member
// its plug-in container deletes keeps its label; any object named after a watched one followed by "LABEL"
// is followed alike. A turn, which the host reports without an offset, moves a segment label by as much as
// its run's target point moved and draws it again, its leader with it. A label selected with its object is
// placed by the host's command itself and follows no further.

#include "SegmentLabelFixture.h"
#include "standin/tools/SelectionEdits.h"
#include "support/PlanPlacements.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace {

class LabelFollowUpTest : public SegmentLabelFixture {
protected:
    // A duct segment along x from the origin, 1000 mm long, 400 × 200.
    MCObjectHandle Duct() { return Target(MEP::kDucting, MEP::kSegment, kRectangularDuct400x200); }

    // Where the object stands in plan; a label takes its height from its target at each regeneration.
    std::pair<double, double> Placement(MCObjectHandle object) {
        TransformMatrix matrix;
        EXPECT_TRUE(sdk.GetEntityMatrix(object, matrix));
        return {matrix.offset.x, matrix.offset.y};
    }

    void Move(MCObjectHandle object, const WorldPt3& offset) {
        Standin::MoveObjects(app, {object}, offset, "Move");
    }
    void Delete(MCObjectHandle object) { Standin::DeleteObjects(app, {object}, "Delete"); }
    void Turn(MCObjectHandle object, double degrees, const WorldPt& centre) {
        Standin::RotateObjects(app, {object}, degrees, centre, "Rotate");
    }
    // The point turned counter-clockwise about the centre.
    static WorldPt Turned(const WorldPt& point, double degrees, const WorldPt& centre) {
        const double radians = degrees * std::numbers::pi / 180;
        const double dx = point.x - centre.x, dy = point.y - centre.y;
        return {centre.x + dx * std::cos(radians) - dy * std::sin(radians),
                centre.y + dx * std::sin(radians) + dy * std::cos(radians)};
    }
};

TEST_F(LabelFollowUpTest, ALabelMovesWithItsSegmentAndItsLeaderStillEndsAtTheSegment) {
    const MCObjectHandle duct = Duct();
    const MCObjectHandle label = LabelOf(duct, {}, {500, 300, 0});
    ASSERT_EQ(LeaderEnds(label), (std::vector<WorldPt3>{{0, -300, 0}}));

    Move(duct, {100, 50, 0});

    EXPECT_EQ(Placement(label), (std::pair{600.0, 350.0}));
    InEvent([&] { sdk.ResetObject(label); });
    EXPECT_EQ(LeaderEnds(label), (std::vector<WorldPt3>{{0, -300, 0}}));
}

TEST_F(LabelFollowUpTest, OnlyThePlanOffsetOfAMoveMovesTheLabel) {
    struct Case {
        const char* what;
        WorldPt3 offset;
        std::pair<double, double> labelAt;
    };
    const Case cases[] = {
        {"along the plan", {100, 50, 0}, {600, 350}},
        {"vertically only", {0, 0, 500}, {500, 300}},
        {"vertically and by less than the tolerance in plan", {1e-7, -1e-7, 500}, {500, 300}},
        {"rising and along the plan", {-200, 100, 500}, {300, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle duct = Duct();
        const MCObjectHandle label = LabelOf(duct, {}, {500, 300, 0});

        Move(duct, c.offset);

        EXPECT_EQ(Placement(label), c.labelAt);
        ASSERT_TRUE(Doc().UndoLastEvent());
        EXPECT_EQ(Placement(label), (std::pair{500.0, 300.0})) << "undone with the move";
    }
}

// The duct runs from (0, 0) to (1000, 0): its label points to its middle, (500, 0). Turned, the middle goes
// where the turn takes it, and the label follows by as much, keeping its leader.
TEST_F(LabelFollowUpTest, ATurnedRunTakesItsLabelAlongByTheMoveOfItsMiddleWithItsLeader) {
    struct Case {
        const char* what;
        double degrees;
        WorldPt centre;
        WorldPt3 labelAt;
    };
    const Case cases[] = {
        {"on the middle, 90 degrees about the end", 90, {1000, 0}, {500, 0, 0}},
        {"beside the middle, 90 degrees about the end", 90, {1000, 0}, {500, 300, 0}},
        {"beside the middle, 90 degrees about a point off the run", 90, {-2000, 1500}, {500, 300, 0}},
        {"beside the middle, 30 degrees about the start", 30, {0, 0}, {200, -400, 0}},
        {"about the middle itself", 90, {500, 0}, {500, 300, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle duct = Duct();
        const MCObjectHandle label = LabelOf(duct, {}, c.labelAt);
        const WorldPt middle{500, 0};
        const WorldPt leader{middle.x - c.labelAt.x, middle.y - c.labelAt.y};

        Turn(duct, c.degrees, c.centre);

        const WorldPt turned = Turned(middle, c.degrees, c.centre);
        const std::pair<double, double> at = Placement(label);
        EXPECT_NEAR(at.first, turned.x - leader.x, 1e-9);
        EXPECT_NEAR(at.second, turned.y - leader.y, 1e-9);
        const std::vector<WorldPt3> ends = LeaderEnds(label);
        ASSERT_EQ(ends.size(), 1u) << "drawn again at once";
        EXPECT_NEAR(ends[0].x, leader.x, 1e-9);
        EXPECT_NEAR(ends[0].y, leader.y, 1e-9);
        EXPECT_NEAR(std::hypot(ends[0].x, ends[0].y), std::hypot(leader.x, leader.y), 1e-9);

        ASSERT_EQ(Doc().UndoLastEvent(), TXString("Rotate"));
        EXPECT_EQ(Placement(label), (std::pair{c.labelAt.x, c.labelAt.y})) << "undone with the turn";
    }
}

// Over the angle table: a label selected with its run is turned and mirrored by the command alone, exactly
// as the run, so it stands where the command puts its place; a label left out of the selection follows the
// run's middle, keeping its offset from it. Moved with its run, a selected label is moved once.
TEST_F(LabelFollowUpTest, ALabelSelectedWithItsRunIsPlacedByTheCommandAloneAtEveryAngle) {
    const WorldPt3 labelAt{500, 300, 0};
    const WorldPt3 middle{500, 0, 0};
    for (const bool selected : {true, false})
        for (const PlanPlacement& c : TurnsThenMirrored()) {
            SCOPED_TRACE(c.name + (selected ? ", label selected" : ", label not selected"));
            const MCObjectHandle duct = Duct();
            const MCObjectHandle label = LabelOf(duct, {}, labelAt);
            sdk.DeselectAll();
            sdk.SetSelected(duct, true);
            sdk.SetSelected(label, selected);

            PlaceObjects(app, c, selected ? std::vector{duct, label} : std::vector{duct});

            const WorldPt3 runMiddle = PlacedBy(c, middle);
            const WorldPt3 expected = selected ? PlacedBy(c, labelAt)
                                               : WorldPt3{runMiddle.x - (middle.x - labelAt.x),
                                                          runMiddle.y - (middle.y - labelAt.y), 0};
            const std::pair<double, double> at = Placement(label);
            EXPECT_NEAR(at.first, expected.x, 1e-9);
            EXPECT_NEAR(at.second, expected.y, 1e-9);
        }

    const MCObjectHandle duct = Duct();
    const MCObjectHandle label = LabelOf(duct, {}, labelAt);
    sdk.DeselectAll();
    sdk.SetSelected(duct, true);
    sdk.SetSelected(label, true);
    Standin::MoveObjects(app, {duct, label}, {1000, 500, 0}, "Move");
    EXPECT_EQ(Placement(label), (std::pair{1500.0, 800.0}));
}

// Only a segment label pointing to the object is placed again from its middle; any other companion keeps
// the rule of moves: without an offset it stays where it is.
TEST_F(LabelFollowUpTest, ATurnLeavesOtherCompanionsWhereTheyAre) {
    const MCObjectHandle terminal = sdk.CreateCustomObject("QV_AirTerminal", {700, 800, 0}, 0);
    ASSERT_TRUE(sdk.SetObjectName(terminal, "Terminal-1"));
    const MCObjectHandle note = sdk.CreateRectangle({0, 0}, {200, 100});
    ASSERT_TRUE(sdk.SetObjectName(note, "Terminal-1LABEL"));

    Turn(terminal, 90, {0, 0});

    EXPECT_EQ(sdk.GetObjectBounds(note), (WorldRect{0, 100, 200, 0}));
}

TEST_F(LabelFollowUpTest, DeletingAPlaceholderFromItsLayerDeletesItsLabelAndUndoBringsBothBack) {
    const MCObjectHandle placeholder = CreatePlaceholder(MEP::kDucting, kAlongX);
    const MCObjectHandle label = LabelOf(placeholder, {}, {500, 300, 0});
    const TXString labelName = sdk.GetObjectName(label);

    Delete(placeholder);

    EXPECT_FALSE(Doc().Contains(placeholder));
    EXPECT_FALSE(Doc().Contains(label));
    EXPECT_EQ(sdk.GetNamedObject(labelName), nullptr);

    ASSERT_EQ(Doc().UndoLastEvent(), TXString("Delete")) << "one event for both";
    EXPECT_TRUE(Doc().Contains(placeholder));
    EXPECT_EQ(sdk.GetNamedObject(labelName), label);
    EXPECT_EQ(Placement(label), (std::pair{500.0, 300.0}));
}

// The host deletes the object as the user's delete command or the object's container does; the label goes
// only with an object that lies directly in a layer or a group.
TEST_F(LabelFollowUpTest, OnlyAnObjectOfALayerOrAGroupTakesItsLabelWhenDeleted) {
    struct Case {
        const char* what;
        std::function<MCObjectHandle()> container; // none for the layer
        bool labelGoes;
    };
    const Case cases[] = {
        {"in a layer", [] { return MCObjectHandle{}; }, true},
        {"in a group", [&] { return sdk.CreateGroup(); }, true},
        {"a member segment its segment group deletes while regenerating",
         [&] { return Target(MEP::kDucting, MEP::kSegmentGroup, kRectangularDuct400x200); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle duct = Duct();
        if (const MCObjectHandle container = c.container())
            ASSERT_TRUE(sdk.AddObjectToContainer(duct, container));
        const MCObjectHandle label = LabelOf(duct, {}, {500, 300, 0});

        InEvent([&] { sdk.DeleteObject(duct); });

        EXPECT_NE(Doc().Contains(label), c.labelGoes);
    }
}

TEST_F(LabelFollowUpTest, AnyObjectNamedAfterAWatchedObjectFollowsIt) {
    const MCObjectHandle terminal = sdk.CreateCustomObject("QV_AirTerminal", {700, 800, 0}, 0);
    ASSERT_TRUE(sdk.SetObjectName(terminal, "Terminal-1"));
    const MCObjectHandle note = sdk.CreateRectangle({0, 0}, {200, 100});
    ASSERT_TRUE(sdk.SetObjectName(note, "Terminal-1LABEL"));

    Move(terminal, {100, 50, 0});

    EXPECT_EQ(sdk.GetObjectBounds(note), (WorldRect{100, 150, 300, 50}));

    Delete(terminal);
    EXPECT_FALSE(Doc().Contains(note));
}

TEST_F(LabelFollowUpTest, AnUnnamedObjectLeavesAnObjectNamedLabelAlone) {
    const MCObjectHandle duct = Duct();
    ASSERT_TRUE(sdk.GetObjectName(duct).IsEmpty());
    const MCObjectHandle bare = sdk.CreateRectangle({0, 0}, {200, 100});
    ASSERT_TRUE(sdk.SetObjectName(bare, "LABEL"));

    Move(duct, {100, 50, 0});
    Delete(duct);

    EXPECT_TRUE(Doc().Contains(bare));
    EXPECT_EQ(sdk.GetObjectBounds(bare), (WorldRect{0, 100, 200, 0}));
}

} // namespace

namespace {

// The drawing as saved, without the counters of what the host handed out, which undo leaves as they are.
nlohmann::json SavedWithoutCounters(Standin::Document& document) {
    nlohmann::json saved = document.Save();
    saved.erase("identifierDraws");
    saved.erase("nextReferenceNumber");
    return saved;
}

} // namespace

// A change in the run's pane regenerates the run and, through it, its label: undo gives back the label as
// it was, its contents once.
TEST_F(LabelFollowUpTest, UndoingAPaneChangeOfALabelledRunGivesBackItsLabelAsItWas) {
    const MCObjectHandle duct = Duct();
    InEvent([&] { sdk.ResetObject(duct); });
    const MCObjectHandle label = LabelOf(duct, {}, {500, 300, 0});
    const nlohmann::json before = SavedWithoutCounters(Doc());
    const std::string sizeText = Field(label, "Size_Outer_Start");

    ASSERT_TRUE(app.ObjectInfo().Show(duct));
    const auto rows = app.ObjectInfo().Rows();
    const auto shape =
        std::ranges::find_if(rows, [](const auto* row) { return row->Parameter() == "Shape"; });
    ASSERT_NE(shape, rows.end());
    ASSERT_TRUE(app.ObjectInfo().Choose((*shape)->Record().fWidgetID, "0"));
    app.ObjectInfo().Hide();
    ASSERT_NE(Field(label, "Size_Outer_Start"), sizeText) << "the label shows the round size";

    EXPECT_TRUE(Doc().UndoLastEvent());
    EXPECT_EQ(SavedWithoutCounters(Doc()), before);
}
