// The cursor handles of components, used through the host as a user uses them: the answers per kind of
// component, the elbow's rotation and its conversion into a junction, the junction's leg handles and the
// transition's end handle with the run met at its end.

#include "ComponentFixture.h"

#include "components/JunctionLegs.h"
#include "components/VWMEPElbowObj.h"
#include "components/VWMEPTransitionObj.h"
#include "host/VWLayerObj.h"
#include "standin/tools/CursorHandleDrag.h"
#include "support/PathExpectations.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;

// Reads the path with GetPolygon's second argument true, where PathOf in ElbowTest.cpp passes
// false. The tests compare the result with the vertices given to Create, so both must be in the
// same coordinates.
std::vector<VWPoint3D> PlacedPathVertices(MCObjectHandle object) {
    VWPolygon3D path;
    VWFC::VWObjects::VWPathObj(object).GetPolygon(path, true);
    std::vector<VWPoint3D> vertices;
    for (size_t i = 0; i < path.GetVertexCount(); ++i)
        vertices.push_back(path.GetVertexAt(i));
    return vertices;
}

// The directions come in the order JunctionLegs::Read gives the legs. The expected lists are
// written in that order, with a leg added by a press last. Leg lengths are left out.
std::vector<VWPoint3D> LegDirections(MCObjectHandle junction) {
    std::vector<VWPoint3D> directions;
    for (const sUserData_JunctionLeg& leg : JunctionLegs::Read(junction))
        directions.push_back(leg.direction);
    return directions;
}

// The right-angle elbow's handles: 0 at (600, 0) beyond the corner on the first leg's line, 1 at (300, -300)
// beyond the corner on the second leg's line, 2 on the corner.
class CursorHandlesTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }

    const Overrides kRectangular{
        {"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", "200"}, {"Height", "200"}};

    MCObjectHandle Elbow(const std::vector<WorldPt3>& path) {
        return Create(MEP::kDucting, MEP::kElbow, path, kRectangular);
    }
    MCObjectHandle Group(const std::vector<WorldPt3>& path) {
        return Create(MEP::kDucting, MEP::kSegmentGroup, path, kRectangular);
    }
    // Extends a copy of kRectangular, so the height is 200 at both ends while the width goes from
    // 200 at the start to 100 at the end.
    MCObjectHandle Transition(const std::vector<WorldPt3>& path) {
        Overrides overrides = kRectangular;
        overrides.insert(overrides.end(), {{"EndShape", "1"}, {"EndWidth", "100"}, {"EndHeight", "200"}});
        return Create(MEP::kDucting, MEP::kTransition, path, overrides);
    }
    // The object has to exist before legs can be written on it, so they follow Create, inside an
    // undo event, and the reset regenerates the junction with them. A test that counts events must
    // take its first count after this call.
    MCObjectHandle Junction(const std::vector<sUserData_JunctionLeg>& legs) {
        const MCObjectHandle junction = Create(MEP::kDucting, MEP::kJunction, kMainRun, kRectangular);
        InEvent([&] { JunctionLegs::Write(junction, legs); });
        sdk.ResetObject(junction);
        return junction;
    }
    static sUserData_JunctionLeg Leg(const VWPoint3D& direction) {
        sUserData_JunctionLeg leg;
        leg.direction = direction;
        return leg;
    }

    // A missing answer fails the test and still returns default answers, so the caller can go on.
    // EXPECT_TRUE is needed here because the ASSERT macros return without a value and do not
    // compile in a function that returns one.
    Standin::HandleAnswers Ask(MCObjectHandle object, int32_t index) {
        const std::optional<Standin::HandleAnswers> answers = Standin::AskCursorHandle(app, object, index);
        EXPECT_TRUE(answers.has_value());
        return answers.value_or(Standin::HandleAnswers{});
    }
    // Without moves the handle is only pressed, and with complete false the drag ends as
    // cancelled. The result's mouseDown tells whether a real drag began: it is expected true for
    // the elbow's rotation and false for presses that add or remove a leg.
    Standin::HandleDragResult Drag(MCObjectHandle object, int32_t index,
                                   const std::vector<WorldPt3>& moves = {}, bool complete = true) {
        const std::optional<Standin::HandleDragResult> drag =
            Standin::DragCursorHandle(app, object, index, moves, complete);
        EXPECT_TRUE(drag.has_value());
        return drag.value_or(Standin::HandleDragResult{});
    }
    // A press of the handle alone, as a click.
    Standin::HandleDragResult Press(MCObjectHandle object, int32_t index) { return Drag(object, index); }

    size_t EventCount() { return Doc().Journal().Events().size(); }
    // The reference points into the journal, and back() on an empty list is undefined. The callers
    // therefore assert first that the event count has grown.
    const Standin::UndoEvent& LastEvent() { return Doc().Journal().Events().back(); }

    // Reads the flag kept with the control point, which is not the same as the visible answer from
    // Ask. After a rotation to 135 degrees this flag is expected true for handle 1, although Ask
    // is expected to hide the add-leg handles when the angle is not right, as at 89.9.
    bool HandleShown(MCObjectHandle object, int32_t index) {
        bool visible = false;
        EXPECT_TRUE(sdk.GetCustomControlPointVisible(object, index, visible));
        return visible;
    }
    // The value is compared as a position, not as an offset: an untouched transition from (0,
    // 1000, 0) to (300, 1000, 0) is expected to give (300, 1000, 0).
    VWPoint3D EndShift(MCObjectHandle transition) {
        return VWFC::VWObjects::VWMEPTransitionObj(transition).GetEndShift();
    }
};

// --- what the handles show

TEST_F(CursorHandlesTest, AnswersByKindOfComponent) {
    const MCObjectHandle elbow = Elbow(kRightAngle);
    // Placed at y 1000, and the group below at y 2000, so that neither meets the elbow, which ends
    // at y 300.
    const MCObjectHandle transition = Transition({{0, 1000, 0}, {300, 1000, 0}});
    // One leg along y: handle 0 at its end, handle 1 where no leg is.
    const MCObjectHandle junction = Junction({Leg({0, 1, 0})});
    const MCObjectHandle group = Group({{0, 2000, 0}, {1000, 2000, 0}});
    const TXString plus = "Zeruzid/Images/Controlpoints/ControlPoint_PlusSign.png";
    const TXString minus = "Zeruzid/Images/Controlpoints/ControlPoint_MinusSign.png";
    const TXString addVertex = "Vazavazerev/Cursors/2DReshape_AddVertex.png";
    struct Case {
        const char* what;
        MCObjectHandle object;
        int32_t index;
        int32_t type;
        TXString cue;
        TXString cursor;
        TXString image;
        VazavaZerev::Extension::ViewPt offset;
        bool visible;
    };
    // The rows with index -1 fix the answers when there is no handle: both kinds are hidden, but
    // the elbow still gives the add-leg text and image while the junction gives empty ones. For a
    // junction's real handles the text and image depend on whether a leg is there.
    const Case cases[] = {
        {"elbow rotate",
         elbow,
         2,
         1,
         "Rotate leg",
         "Vazavazerev/Cursors/SpaceTwist.png",
         "Zeruzid/Images/Controlpoints/Rotate.png",
         {10, 13},
         true},
        {"elbow add leg", elbow, 0, 1, "Add leg", addVertex, plus, {4, 4}, true},
        {"elbow add leg 1", elbow, 1, 1, "Add leg", addVertex, plus, {4, 4}, true},
        {"elbow no handle", elbow, -1, 1, "Add leg", "", plus, {4, 4}, false},
        {"transition end", transition, 0, 0, "", "", "", {16, 16}, true},
        {"junction leg", junction, 0, 1, "Remove leg", "", minus, {4, 4}, true},
        {"junction no leg", junction, 1, 1, "Add leg", "", plus, {4, 4}, true},
        {"junction no handle", junction, -1, 1, "", "", "", {0, 0}, false},
        {"segment group", group, 0, 1, "", "", "", {0, 0}, true},
    };
    for (const Case& c : cases) {
        const Standin::HandleAnswers answers = Ask(c.object, c.index);
        EXPECT_EQ(answers.type, c.type) << c.what;
        EXPECT_EQ(answers.cueText, c.cue) << c.what;
        EXPECT_EQ(answers.cursor, c.cursor) << c.what;
        EXPECT_EQ(answers.image, c.image) << c.what;
        EXPECT_EQ(answers.imageOffset, c.offset) << c.what;
        EXPECT_EQ(answers.visible, c.visible) << c.what;
    }
}

TEST_F(CursorHandlesTest, AddLegHandlesShowOnlyAtARightAngle) {
    // The heading is measured from the x axis, but the angle between the legs is measured from the
    // first leg looking back from the corner, so 180 - 90.1 = 89.9.
    const double turned = 90.1 * std::numbers::pi / 180; // the second leg's heading for an angle of 89.9
    // A right angle off the axes, whose angle comes out a rounding error beside 90.
    const double off = 20 * std::numbers::pi / 180;
    const VWPoint3D start(1000.3, 2000.7, 0);
    // The first leg is 300 long at 20 degrees. The second is 450 long at 110 degrees, because
    // (-sin, cos) is (cos, sin) turned by a quarter. The sines and the fractional start bring in
    // the rounding.
    const VWPoint3D corner = start + VWPoint3D(300 * std::cos(off), 300 * std::sin(off), 0);
    const VWPoint3D end = corner + VWPoint3D(-450 * std::sin(off), 450 * std::cos(off), 0);
    struct Case {
        const char* what;
        std::vector<WorldPt3> path;
        bool addLegShown;
    };
    const Case cases[] = {
        {"90 degrees", kRightAngle, true},
        {"89.9 degrees",
         {{0, 0, 0}, {300, 0, 0}, {300 + 300 * std::cos(turned), 300 * std::sin(turned), 0}},
         false},
        {"90 degrees off the axes", {start.AsWorldPt3(), corner.AsWorldPt3(), end.AsWorldPt3()}, true},
    };
    for (const Case& c : cases) {
        const MCObjectHandle elbow = Elbow(c.path);
        EXPECT_EQ(Ask(elbow, 0).visible, c.addLegShown) << c.what;
        EXPECT_EQ(Ask(elbow, 1).visible, c.addLegShown) << c.what;
        EXPECT_TRUE(Ask(elbow, 2).visible) << c.what;
    }
    // Guards the premise of the third row. If this angle came out as exactly 90, the row would
    // pass with an exact comparison too and would say nothing about the tolerance.
    EXPECT_NE(VWFC::VWObjects::VWMEPElbowObj(Elbow(cases[2].path)).GetAngle(), 90);
}

// --- the elbow's rotation

TEST_F(CursorHandlesTest, RotationKeepsTheFirstLegsLengthTowardsTheCursor) {
    const MCObjectHandle elbow = Elbow(kRightAngle);
    const size_t events = EventCount();

    // From the corner (300, 0) to the cursor is (1000, 1000): a heading of 45 degrees and a
    // distance of about 1414. Only the heading counts, since the leg keeps a length of 300.
    const Standin::HandleDragResult drag = Drag(elbow, 2, {{1300, 1000, 0}});

    EXPECT_TRUE(drag.mouseDown);
    ASSERT_TRUE(drag.dataBarAfterPress.has_value());
    EXPECT_EQ(drag.dataBarAfterPress->at(0).label, "A:");
    EXPECT_FALSE(drag.dataBarAfterPress->at(0).locked);
    ASSERT_EQ(drag.moves.size(), 1u);
    ASSERT_TRUE(drag.moves[0].dataBar.has_value());
    // The angle lies between the first leg looking back from the corner and the new second leg:
    // 180 - 45 = 135.
    EXPECT_EQ(drag.moves[0].dataBar->at(0).value, "135°");
    // The circle the leg's end can reach, both legs and the box at the new end.
    const std::vector<Standin::ScreenFeedbackItem>& feedback = drag.moves[0].feedback;
    ASSERT_EQ(feedback.size(), 4u);
    EXPECT_EQ(feedback[0].kind, Standin::FeedbackKind::Oval);
    // The oval is given by two opposite corners of its box. Centre (300, 0) and radius 300 give x
    // from 0 to 600 and y from -300 to 300.
    EXPECT_EQ(feedback[0].start, (WorldPt3{0, -300, 0}));
    EXPECT_EQ(feedback[0].end, (WorldPt3{600, 300, 0}));
    EXPECT_EQ(feedback[2].kind, Standin::FeedbackKind::Line3D);
    // A length of 300 at 45 degrees is about 212.13 in x and in y, which puts the new end at
    // (512.13, 212.13).
    const double half = 300 / std::numbers::sqrt2;
    EXPECT_TRUE(VWPoint3D(feedback[2].end).Equal({300 + half, half, 0}, kGeometryTolerance));
    EXPECT_EQ(feedback[3].kind, Standin::FeedbackKind::Box);
    EXPECT_EQ(feedback[3].pen, (Standin::FeedbackPen{3, 2, 2, 11, 11}));
    ASSERT_TRUE(drag.complete.has_value());
    EXPECT_TRUE(*drag.complete);

    ExpectPoints(PlacedPathVertices(elbow), {{0, 0, 0}, {300, 0, 0}, {300 + half, half, 0}});
    EXPECT_NEAR(Real(elbow, "Angle"), 135, kGeometryTolerance);
    EXPECT_FALSE(app.Screen().InstalledBar().has_value());
    EXPECT_EQ(app.Screen().BarCount(), 0u);
    EXPECT_TRUE(HandleShown(elbow, 1));
    EXPECT_TRUE(HandleShown(elbow, 2));
    // The press, the move and the release together make a single undo event.
    ASSERT_EQ(EventCount(), events + 1);
    EXPECT_EQ(LastEvent().name, "Drag Handle");
}

TEST_F(CursorHandlesTest, RotationBackOntoTheFirstLegOrTheCornerChangesNothing) {
    const MCObjectHandle elbow = Elbow(kRightAngle);
    const size_t events = EventCount();
    // The first cursor gives a heading straight back along the first leg, an angle of 0. The
    // second is the corner itself and gives no heading at all. Neither can place a second leg, so
    // the drag completes without touching the path.
    for (const WorldPt3& cursor : {WorldPt3{-500, 0, 0}, WorldPt3{300, 0, 0}}) {
        const Standin::HandleDragResult drag = Drag(elbow, 2, {cursor});
        EXPECT_TRUE(drag.complete.value_or(false));
        ExpectPoints(PlacedPathVertices(elbow), {kRightAngle.begin(), kRightAngle.end()});
        EXPECT_FALSE(app.Screen().InstalledBar().has_value());
        EXPECT_TRUE(HandleShown(elbow, 1));
        EXPECT_TRUE(HandleShown(elbow, 2));
    }
    EXPECT_EQ(EventCount(), events);
}

TEST_F(CursorHandlesTest, CancelledRotationLeavesNoDataBarAndShowsTheHandles) {
    const MCObjectHandle elbow = Elbow(kRightAngle);
    // The same cursor as in the completed rotation, so the path would visibly change if the cancel
    // were ignored. The data bar put up by the press has to go on this way out as well.
    const Standin::HandleDragResult drag = Drag(elbow, 2, {{1300, 1000, 0}}, false);
    EXPECT_TRUE(drag.cancelled);
    ExpectPoints(PlacedPathVertices(elbow), {kRightAngle.begin(), kRightAngle.end()});
    EXPECT_EQ(app.Screen().BarCount(), 0u);
    EXPECT_TRUE(HandleShown(elbow, 1));
    EXPECT_TRUE(HandleShown(elbow, 2));
}

TEST_F(CursorHandlesTest, HandleIndexNegativeOrPastThePointsChangesNothing) {
    const MCObjectHandle elbow = Elbow(kRightAngle);
    const MCObjectHandle transition = Transition({{0, 1000, 0}, {300, 1000, 0}});
    // Starts at the transition's end, so it would be carried along if one of the drags below moved
    // that end.
    const MCObjectHandle next = Group({{300, 1000, 0}, {1300, 1000, 0}});
    const MCObjectHandle junction = Junction({Leg({0, 1, 0})});
    // Counted after all four components are made, because Junction opens an undo event itself.
    const size_t events = EventCount();
    Press(junction, -1);
    // The elbow's points are 0 to 2, so 3 is the first index past them.
    for (const int32_t index : {-1, 3, 9}) {
        const Standin::HandleDragResult onElbow = Drag(elbow, index, {{1300, 1000, 0}});
        EXPECT_FALSE(onElbow.mouseDown) << index;
        EXPECT_FALSE(onElbow.dataBarAfterPress.has_value()) << index;
        Drag(transition, index, {{450, 1250, 0}});
    }
    // "4" is the type of an elbow here; a conversion into a junction would leave "6".
    EXPECT_EQ(Param(elbow, "ComponentType"), "4");
    ExpectPoints(PlacedPathVertices(elbow), {kRightAngle.begin(), kRightAngle.end()});
    EXPECT_TRUE(EndShift(transition).Equal({300, 1000, 0}, kGeometryTolerance));
    ExpectPoints(PlacedPathVertices(next), {{300, 1000, 0}, {1300, 1000, 0}});
    EXPECT_EQ(app.Screen().BarCount(), 0u);
    EXPECT_EQ(EventCount(), events);
    // A junction's press past its points changes nothing; its undo event holds only the junction's record.
    Press(junction, 5);
    ExpectPoints(LegDirections(junction), {{0, 1, 0}});
}

// --- the elbow turned into a junction

TEST_F(CursorHandlesTest, AddLegHandlesTurnARightAngleElbowIntoAJunction) {
    struct Case {
        int32_t handle;
        std::vector<VWPoint3D> legs;
    };
    // Handle 0 lies on the first leg's line: one leg, on the side of the old second leg; handle 1 gives one
    // leg on each side.
    const Case cases[] = {{0, {{0, 1, 0}}}, {1, {{0, 1, 0}, {0, -1, 0}}}};
    for (const Case& c : cases) {
        const MCObjectHandle elbow = Elbow(kRightAngle);
        const size_t events = EventCount();

        const Standin::HandleDragResult press = Press(elbow, c.handle);

        EXPECT_FALSE(press.mouseDown);
        EXPECT_EQ(Param(elbow, "ComponentType"), "6") << c.handle;
        // In both cases the run is the first leg carried on through the old corner to handle 0,
        // from x 0 to 600. The old second leg, from (300, 0) to (300, 300), lives on only as the
        // direction (0, 1, 0).
        ExpectPoints(PlacedPathVertices(elbow), {{0, 0, 0}, {600, 0, 0}});
        ExpectPoints(LegDirections(elbow), c.legs);
        // The length is expected to be -1 in both cases, not the 300 of the old second leg.
        for (const sUserData_JunctionLeg& leg : JunctionLegs::Read(elbow))
            EXPECT_EQ(leg.length, -1);
        // The conversion happens in place: the handle of the former elbow is still valid, now
        // names the junction and ends up selected.
        EXPECT_TRUE(sdk.IsSelected(elbow));
        ASSERT_EQ(EventCount(), events + 1);
        EXPECT_EQ(LastEvent().nestedNames, std::vector<TXString>{"Convert into junction"});
    }
}

TEST_F(CursorHandlesTest, OnAnElevatedLayerTheFirstHandleStillGivesOneLeg) {
    const MCObjectHandle layer = sdk.CreateLayer("Ceiling");
    VWFC::VWObjects::VWLayerObj(layer).SetLayerElevation(2800);
    // The layer must be active before the elbow is made, so that the elbow is put on it. The legs
    // must then come out as for handle 0 in the test above, whatever the elevation.
    sdk.SetActiveLayer(layer);
    const MCObjectHandle elbow = Elbow(kRightAngle);

    Press(elbow, 0);

    ExpectPoints(LegDirections(elbow), {{0, 1, 0}});
}

// --- the junction's legs

TEST_F(CursorHandlesTest, EachJunctionPressAddsOrRemovesOneLegInAnUndoEventOfItsOwn) {
    const MCObjectHandle junction = Junction({Leg({0, 1, 0})});
    const size_t events = EventCount();

    EXPECT_FALSE(Press(junction, 1).mouseDown); // where no leg is: (200, -200)
    // The new leg points the opposite way to the one already there and is stored after it.
    ExpectPoints(LegDirections(junction), {{0, 1, 0}, {0, -1, 0}});
    ASSERT_EQ(EventCount(), events + 1);
    EXPECT_EQ(LastEvent().nestedNames, std::vector<TXString>{"Modify junction leg"});

    Press(junction, 0); // on the first leg
    // The leg at the pressed handle goes, not the one added last, so only (0, -1, 0) remains.
    ExpectPoints(LegDirections(junction), {{0, -1, 0}});
    ASSERT_EQ(EventCount(), events + 2);
    EXPECT_EQ(LastEvent().nestedNames, std::vector<TXString>{"Modify junction leg"});
}

// --- the transition's end

TEST_F(CursorHandlesTest, ALevelTransitionsEndMovesOnlyAcrossItsAxisWithItsNeighbour) {
    const MCObjectHandle transition = Transition({{0, 0, 0}, {300, 0, 0}});
    const MCObjectHandle next = Group({{300, 0, 0}, {2300, 0, 0}});

    // The cursor is 150 beyond the end along the axis and 250 to its side. The part along the axis
    // is dropped, which gives (300, 250). The group that starts there shifts as a whole, its far
    // end included, and so keeps its length and heading.
    const Standin::HandleDragResult drag = Drag(transition, 0, {{450, 250, 0}});

    ASSERT_EQ(drag.moves.size(), 1u);
    const std::vector<Standin::ScreenFeedbackItem>& feedback = drag.moves[0].feedback;
    ASSERT_EQ(feedback.size(), 3u);
    EXPECT_EQ(feedback[0].kind, Standin::FeedbackKind::Line2D);
    EXPECT_TRUE(VWPoint3D(feedback[0].end).Equal({300, 250, 0}, kGeometryTolerance));
    EXPECT_TRUE(EndShift(transition).Equal({300, 250, 0}, kGeometryTolerance));
    ExpectPoints(PlacedPathVertices(next), {{300, 250, 0}, {2300, 250, 0}});
}

TEST_F(CursorHandlesTest, AVerticalTransitionsEndFollowsTheCursorInPlanWithItsNeighbour) {
    const MCObjectHandle transition = Transition({{0, 0, 0}, {0, 0, 300}});
    const MCObjectHandle next = Group({{0, 0, 300}, {0, 0, 2300}});

    Drag(transition, 0, {{200, 100, 0}});

    // The axis is z here, so x and y both lie across it and are taken from the cursor. The end
    // keeps its height of 300 although the cursor is at z 0.
    EXPECT_TRUE(EndShift(transition).Equal({200, 100, 300}, kGeometryTolerance));
    ExpectPoints(PlacedPathVertices(next), {{200, 100, 300}, {200, 100, 2300}});
}

TEST_F(CursorHandlesTest, ATransitionDragStartsWithoutThePreviousDragsOffset) {
    const MCObjectHandle transition = Transition({{0, 0, 0}, {300, 0, 0}});
    Drag(transition, 0, {{450, 250, 0}});

    // A press without a move must add nothing. If the 250 of the first drag were still held, this
    // press would take the end from y 250 to y 500.
    Press(transition, 0);

    EXPECT_TRUE(EndShift(transition).Equal({300, 250, 0}, kGeometryTolerance));
}

} // namespace
