// Dragging a placeholder: its straight run moves with it and the placeholders joined to the run at an angle
// stretch to stay joined (only when such a joint exists), crossings with placeholders of its family are
// marked and cut on the drop, a crossing at its end gets the indicator and is not cut.

#include "PlaceholderFixture.h"
#include "connectors/MEPAssociation.h"
#include "placeholders/MEPPlaceholder_EventSink.h"
#include "services/DrawColors.h"
#include "standin/dialogs/ColorText.h"

#include <string>

namespace {

using Zeruzid::MEPPlaceholder_EventSink;

class PlaceholderDragTest : public PlaceholderFixture {
protected:
    MCObjectHandle Duct(const WorldPt3& from, const WorldPt3& to, const Overrides& values = {}) {
        return CreatePlaceholder(MEP::kDucting, {from, to}, values);
    }
    // GetEventSink hands out a counted reference. Releasing it at once leaves the extension's own
    // reference as the one that keeps the sink alive, so the result must not be used after the
    // extension is gone. The cast to a reference throws if the sink is of another type.
    MEPPlaceholder_EventSink& DuctSink() {
        IExtensionParametric* extension = app.ParametricTypes().Find("QV_DuctPlaceholder");
        IParametricEventSink* sink = extension->GetEventSink();
        sink->Release(); // the extension keeps its own reference
        return dynamic_cast<MEPPlaceholder_EventSink&>(*sink);
    }
    // The colours of the last drag message's feedback lines, in order.
    std::vector<std::string> FeedbackColours() {
        std::vector<std::string> colours;
        for (const Standin::DragFeedbackLine& line : app.Drag().Feedback())
            colours.push_back(Standin::ColorText(line.highlight));
        return colours;
    }
    static std::vector<int32_t> Listed(MCObjectHandle object,
                                       VWFC::PluginSupport::CMEPAssociation::eTags tag) {
        return VWFC::PluginSupport::CMEPAssociation(object).GetAttached(tag);
    }
    size_t Placeholders() { return Placeholder::GetAll(MEP::kDucting, 3).size(); }
};

const std::string kGreen = Standin::ColorText(Colors::Green());
const std::string kRed = Standin::ColorText(Colors::Red());
const std::string kYellow = Standin::ColorText(Colors::Yellow());

// The offset is (3000, -500) minus (3000, 0), so 500 down. The run goes from y 0 to y -500 and the
// branch's start follows to (6000, -500), while its far end at y 3000 stays: the branch grows from
// 3000 to 3500.
TEST_F(PlaceholderDragTest, TheRunMovesWithTheDraggedOneAndTheBranchAtItsEndStretches) {
    const MCObjectHandle first = Duct({0, 0, 0}, {2000, 0, 0});
    const MCObjectHandle middle = Duct({2000, 0, 0}, {4000, 0, 0});
    const MCObjectHandle last = Duct({4000, 0, 0}, {6000, 0, 0});
    const MCObjectHandle branch = Duct({6000, 0, 0}, {6000, 3000, 0});
    ASSERT_TRUE(app.Drag().Run(middle, {3000, 0, 0}, {{3000, -500, 0}}));

    // Feedback: the dragged one, the stretched branch, then the two run members, all in green.
    ASSERT_EQ(app.Drag().Feedback().size(), 4u);
    EXPECT_EQ(app.Drag().Feedback()[1], (Standin::FeedbackLine{{6000, -500, 0}, {6000, 3000, 0}}));
    EXPECT_EQ(FeedbackColours(), std::vector<std::string>(4, kGreen));
    EXPECT_EQ(Placed(first), (std::vector<WorldPt3>{{0, -500, 0}, {2000, -500, 0}}));
    EXPECT_EQ(Placed(middle), (std::vector<WorldPt3>{{2000, -500, 0}, {4000, -500, 0}}));
    EXPECT_EQ(Placed(last), (std::vector<WorldPt3>{{4000, -500, 0}, {6000, -500, 0}}));
    EXPECT_EQ(Placed(branch), (std::vector<WorldPt3>{{6000, -500, 0}, {6000, 3000, 0}}));
    // Stretching gives the branch a new start point, so the joint has to be listed there once
    // more; 0 would mean that it came loose from the run.
    EXPECT_EQ(Listed(branch, VWFC::PluginSupport::CMEPAssociation::kAtStart).size(), 1u)
        << "the branch found the run again";
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "Drag") << "all in the drag's undo event";
    EXPECT_EQ(Placeholders(), 4u);
}

// Moving towards the branch shortens it. The run now lies at y 500 and the branch at x 4000, so
// they meet at (4000, 500) and 2500 of the branch's 3000 remain.
TEST_F(PlaceholderDragTest, ABranchPushedAlongMeetsTheMovedRunWhereItCrossesIt) {
    Duct({0, 0, 0}, {2000, 0, 0});
    const MCObjectHandle last = Duct({2000, 0, 0}, {4000, 0, 0});
    const MCObjectHandle branch = Duct({4000, 0, 0}, {4000, 3000, 0});
    ASSERT_TRUE(app.Drag().Run(last, {3000, 0, 0}, {{3000, 500, 0}}));
    EXPECT_EQ(Placed(branch), (std::vector<WorldPt3>{{4000, 500, 0}, {4000, 3000, 0}}));
}

// The same drag as in the first test, without the branch. The three red lines stand for the three
// run members; the drop is still carried out, but the neighbours stay at y 0 and the run comes
// apart.
TEST_F(PlaceholderDragTest, ARunWithoutAnAngledJointIsShownInRedAndOnlyTheDraggedOneMoves) {
    const MCObjectHandle first = Duct({0, 0, 0}, {2000, 0, 0});
    const MCObjectHandle middle = Duct({2000, 0, 0}, {4000, 0, 0});
    const MCObjectHandle last = Duct({4000, 0, 0}, {6000, 0, 0});
    ASSERT_TRUE(app.Drag().Run(middle, {3000, 0, 0}, {{3000, -500, 0}}));
    EXPECT_EQ(FeedbackColours(), std::vector<std::string>(3, kRed));
    EXPECT_EQ(Placed(first), (std::vector<WorldPt3>{{0, 0, 0}, {2000, 0, 0}}));
    EXPECT_EQ(Placed(middle), (std::vector<WorldPt3>{{2000, -500, 0}, {4000, -500, 0}}));
    EXPECT_EQ(Placed(last), (std::vector<WorldPt3>{{4000, 0, 0}, {6000, 0, 0}}));
}

TEST_F(PlaceholderDragTest, APlaceholderJoinedToNothingDrawsNoFeedbackAndMovesAlone) {
    const MCObjectHandle lone = Duct({0, 0, 0}, {2000, 0, 0});
    const MCObjectHandle far = Duct({0, 5000, 0}, {2000, 5000, 0});
    ASSERT_TRUE(app.Drag().Run(lone, {1000, 0, 0}, {{1000, 300, 0}}));
    EXPECT_TRUE(app.Drag().Feedback().empty());
    EXPECT_EQ(Placed(lone), (std::vector<WorldPt3>{{0, 300, 0}, {2000, 300, 0}}));
    EXPECT_EQ(Placed(far), (std::vector<WorldPt3>{{0, 5000, 0}, {2000, 5000, 0}}));
}

TEST_F(PlaceholderDragTest, ASelectedRunMemberIsMovedOnceByTheHost) {
    const MCObjectHandle first = Duct({0, 0, 0}, {2000, 0, 0});
    const MCObjectHandle middle = Duct({2000, 0, 0}, {4000, 0, 0});
    // This branch gives the run its angled joint, so the first duct would be moved along with the
    // middle one. The host moves it as well because it is selected; moved by both it would end at
    // y -1000 instead of -500.
    Duct({4000, 0, 0}, {4000, 3000, 0});
    sdk.DeselectAll();
    sdk.SetSelected(first, true);
    sdk.SetSelected(middle, true);
    ASSERT_TRUE(app.Drag().Run(middle, {3000, 0, 0}, {{3000, -500, 0}}));
    EXPECT_EQ(Placed(first), (std::vector<WorldPt3>{{0, -500, 0}, {2000, -500, 0}}));
}

TEST_F(PlaceholderDragTest, ACrossingOfTheSameFamilyIsMarkedAndBothAreCutOnTheDrop) {
    const MCObjectHandle crossed = Duct({0, 1000, 0}, {2000, 1000, 0});
    const MCObjectHandle dragged = Duct({1000, 2000, 0}, {1000, 3000, 0});
    // The offset of -1500 brings the dragged duct to y 500 to 1500, so it crosses the other one at
    // (1000, 1000), inside both.
    ASSERT_TRUE(app.Drag().Run(dragged, {1000, 2500, 0}, {{1000, 1000, 0}}));
    // Two yellow lines of 100 mm centred on the crossing, one along each, in pen colour 11.
    ASSERT_EQ(app.Drag().Feedback().size(), 2u);
    EXPECT_EQ(app.Drag().Feedback()[0], (Standin::FeedbackLine{{1000, 950, 0}, {1000, 1050, 0}}));
    EXPECT_EQ(app.Drag().Feedback()[1], (Standin::FeedbackLine{{950, 1000, 0}, {1050, 1000, 0}}));
    EXPECT_EQ(FeedbackColours(), std::vector<std::string>(2, kYellow));
    EXPECT_EQ(app.Drag().Feedback()[0].penColor, 11);

    // Two ducts cut once each make four. Each known handle keeps the piece from its start up to
    // the crossing.
    EXPECT_EQ(Placeholders(), 4u);
    EXPECT_EQ(Placed(crossed), (std::vector<WorldPt3>{{0, 1000, 0}, {1000, 1000, 0}}));
    EXPECT_EQ(Placed(dragged), (std::vector<WorldPt3>{{1000, 500, 0}, {1000, 1000, 0}}));
    EXPECT_TRUE(DuctSink().Crossings().empty()) << "consumed by the drop";
}

// The dragged placeholder is cut at every crossing, each on the piece that holds it by then.
TEST_F(PlaceholderDragTest, ADragAcrossTwoPlaceholdersCutsEachOfThemAndTheDraggedOneTwice) {
    Duct({500, 0, 0}, {500, 1000, 0});
    Duct({1500, 0, 0}, {1500, 1000, 0});
    const MCObjectHandle dragged = Duct({0, 2000, 0}, {2000, 2000, 0});
    ASSERT_TRUE(app.Drag().Run(dragged, {1000, 2000, 0}, {{1000, 500, 0}}));
    EXPECT_EQ(app.Drag().Feedback().size(), 4u) << "two crosses";
    // The two crossed ducts become four pieces and the dragged one, cut at x 500 and x 1500,
    // becomes three: seven in all. Its handle keeps the piece from 0 to 500.
    EXPECT_EQ(Placeholders(), 7u);
    EXPECT_EQ(Placed(dragged), (std::vector<WorldPt3>{{0, 500, 0}, {500, 500, 0}}));
}

TEST_F(PlaceholderDragTest, AfterACancelledDragAMoveOfAnotherPlaceholderAppliesNothingOfIt) {
    const MCObjectHandle first = Duct({0, 0, 0}, {2000, 0, 0});
    const MCObjectHandle middle = Duct({2000, 0, 0}, {4000, 0, 0});
    Duct({4000, 0, 0}, {4000, 3000, 0});
    const MCObjectHandle crossed = Duct({3000, -1000, 0}, {3000, -2000, 0});
    const MCObjectHandle other = Duct({9000, 0, 0}, {9000, 1000, 0});
    // The false cancels the drag instead of dropping. At y -1500 the middle duct crosses the one
    // at x 3000, and that crossing must still be in the sink, or the rest of the test would prove
    // nothing.
    ASSERT_TRUE(app.Drag().Run(middle, {3000, 0, 0}, {{3000, -1500, 0}}, false));
    ASSERT_FALSE(DuctSink().Crossings().empty());
    // Moving an unrelated duct brings the sink into play again. The leftovers must be discarded by
    // then, not applied: no run member moves, nothing is cut and the count stays at five.
    InEvent([&] { sdk.MoveObject(other, {100, 0, 0}); });
    EXPECT_EQ(Placed(first), (std::vector<WorldPt3>{{0, 0, 0}, {2000, 0, 0}}));
    EXPECT_EQ(Placed(crossed), (std::vector<WorldPt3>{{3000, -1000, 0}, {3000, -2000, 0}}));
    EXPECT_EQ(Placeholders(), 5u);
    EXPECT_TRUE(DuctSink().Crossings().empty());
}

TEST_F(PlaceholderDragTest, AcrossAnotherFamilyNothingIsMarkedOrCut) {
    // The layout is that of the crossing that gets cut; only the family of the crossed duct
    // differs, so the family alone decides the outcome.
    Duct({0, 1000, 0}, {2000, 1000, 0}, {{"Family", "5"}});
    const MCObjectHandle dragged = Duct({1000, 2000, 0}, {1000, 3000, 0});
    ASSERT_TRUE(app.Drag().Run(dragged, {1000, 2500, 0}, {{1000, 1000, 0}}));
    EXPECT_TRUE(app.Drag().Feedback().empty());
    EXPECT_EQ(Placeholders(), 2u);
}

TEST_F(PlaceholderDragTest, ACrossingAtAnEndGetsTheIndicatorAndIsNotCut) {
    const MCObjectHandle crossed = Duct({0, 1000, 0}, {2000, 1000, 0});
    const MCObjectHandle dragged = Duct({1000, 2000, 0}, {1000, 3000, 0});
    // Grabbed at its start and moved by -1000, the dragged duct begins exactly on the other one at
    // (1000, 1000) instead of passing through it.
    ASSERT_TRUE(app.Drag().Run(dragged, {1000, 2000, 0}, {{1000, 1000, 0}}));
    ASSERT_EQ(app.Drag().ScreenFeedback().size(), 1u);
    const Standin::ScreenFeedbackItem& oval = app.Drag().ScreenFeedback()[0];
    EXPECT_EQ(oval.kind, Standin::FeedbackKind::Oval);
    // The radius is taken from the oval itself, so the test fixes its centre on the crossing but
    // not its size.
    const double radius = (oval.end.x - oval.start.x) / 2;
    EXPECT_GT(radius, 0);
    EXPECT_EQ(oval.start, (WorldPt3{1000 - radius, 1000 - radius, 0}));
    EXPECT_EQ(oval.pen.foreground, 11);
    EXPECT_THAT(app.Drag().Tracked(), ::testing::ElementsAre(crossed)) << "the host tracked the tool";
    EXPECT_EQ(Placeholders(), 2u);
}

TEST_F(PlaceholderDragTest, MovingAStraightRunMovesEachOfItsPlaceholdersOnce) {
    const MCObjectHandle first = Duct({0, 0, 0}, {2000, 0, 0});
    const MCObjectHandle middle = Duct({2000, 0, 0}, {4000, 0, 0});
    const MCObjectHandle last = Duct({4000, 0, 0}, {6000, 0, 0});
    const MCObjectHandle branch = Duct({6000, 0, 0}, {6000, 3000, 0});
    MEPPlaceholder_EventSink::OnMove(middle, {0, 0, 0});
    EXPECT_EQ(Placed(middle), (std::vector<WorldPt3>{{2000, 0, 0}, {4000, 0, 0}})) << "no offset";
    // A member moved twice would be at y 200. Unlike a drag, OnMove leaves the branch alone: it is
    // neither moved nor stretched to the new corner.
    MEPPlaceholder_EventSink::OnMove(middle, {0, 100, 0});
    for (const MCObjectHandle member : {first, middle, last})
        EXPECT_EQ(Placed(member)[0].y, 100);
    EXPECT_EQ(Placed(branch), (std::vector<WorldPt3>{{6000, 0, 0}, {6000, 3000, 0}})) << "not in line";
}

TEST_F(PlaceholderDragTest, OutsideADragTheSinkOnlyAnswersTheMessage) {
    const MCObjectHandle run = Duct({0, 0, 0}, {2000, 0, 0});
    // With a duct joined at an angle there is something a drag could collect, so the empty lists
    // at the end come from there being no drag.
    Duct({2000, 0, 0}, {2000, 2000, 0});
    MEPPlaceholder_EventSink& sink = DuctSink();
    sink.SetParametricHandle(run);
    EXPECT_EQ(sink.OnDrag(ParametricDragMessage(7)), 7);
    EXPECT_EQ(sink.OnDrag(ParametricMessage{5}), 5);
    sink.SetParametricHandle(nullptr);
    EXPECT_TRUE(sink.DragState().movedAlong.empty()) << "the host's drag state is 0";
    EXPECT_TRUE(sink.DragState().vertexMoves.empty());
}

} // namespace
