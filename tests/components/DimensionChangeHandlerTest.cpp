// After a component's size changed, the transitions it meets (or the transition itself) take the other
// component's size at the meeting end; other neighbours, selected ones and non-components stay as they were.

#include "ComponentFixture.h"

#include "components/VWMEPComponentObj.h"

namespace {

using VWFC::VWObjects::VWMEPComponentObj;

class DimensionChangeHandlerTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }

    // The two ends differ in width, 400 and 200, so a test can tell which end took a new size.
    // Sizes gives "400x200 to 200x200" until something changes it.
    MCObjectHandle Transition(const std::vector<WorldPt3>& vertices) {
        return Create(MEP::kDucting, MEP::kTransition, vertices,
                      {{"Material", "Galvanised rectangular duct"},
                       {"Shape", "1"},
                       {"EndShape", "1"},
                       {"Width", "400"},
                       {"Height", "200"},
                       {"EndWidth", "200"},
                       {"EndHeight", "200"}});
    }
    MCObjectHandle Group(const std::vector<WorldPt3>& vertices, const char* width, const char* height) {
        return Create(MEP::kDucting, MEP::kSegmentGroup, vertices,
                      {{"Material", "Galvanised rectangular duct"},
                       {"Shape", "1"},
                       {"Width", width},
                       {"Height", height}});
    }
    static std::string Sizes(MCObjectHandle transition) {
        return Param(transition, "Width") + "x" + Param(transition, "Height") + " to " +
               Param(transition, "EndWidth") + "x" + Param(transition, "EndHeight");
    }
};

TEST_F(DimensionChangeHandlerTest, ATransitionMetTakesTheChangedSizeAtTheEndWhereItIsMet) {
    // Ends at the transition's start (0, 0, 0), while the second group begins at its end (300, 0,
    // 0). These shared points are what makes the components meet.
    const MCObjectHandle before = Group({{-2000, 0, 0}, {0, 0, 0}}, "500", "300");
    const MCObjectHandle transition = Transition({{0, 0, 0}, {300, 0, 0}});
    const MCObjectHandle after = Group({{300, 0, 0}, {2000, 0, 0}}, "250", "150");

    Doc().OpenUndoEvent();
    // Only the start changes here. The group at the other end also differs in size, but has no
    // effect until the handler is called for it.
    VWMEPComponentObj::DimensionChangeHandler(before);
    EXPECT_EQ(Sizes(transition), "500x300 to 200x200");
    VWMEPComponentObj::DimensionChangeHandler(after);
    EXPECT_EQ(Sizes(transition), "500x300 to 250x150");
    Doc().EndUndoEvent();
    // No value for Size is passed to Create, so the new text comes from drawing the transition
    // again after its parameters changed.
    EXPECT_EQ(Param(transition, "Size"), "500x300") << "the transition was regenerated";
    EXPECT_EQ(Param(before, "Width"), "500");
}

TEST_F(DimensionChangeHandlerTest, AChangedTransitionTakesTheSizesOfTheComponentsAtItsEnds) {
    Group({{-2000, 0, 0}, {0, 0, 0}}, "600", "300");
    const MCObjectHandle transition = Transition({{0, 0, 0}, {300, 0, 0}});
    Group({{300, 0, 0}, {2000, 0, 0}}, "300", "150");
    Doc().OpenUndoEvent();
    // With the transition itself as the argument the sizes flow the other way, from both groups
    // into it.
    VWMEPComponentObj::DimensionChangeHandler(transition);
    Doc().EndUndoEvent();
    EXPECT_EQ(Sizes(transition), "600x300 to 300x150");
}

TEST_F(DimensionChangeHandlerTest, TwoTransitionsMeetingTheChangedOneGivesItsEndSize) {
    const MCObjectHandle changed = Transition({{0, 0, 0}, {300, 0, 0}});
    const MCObjectHandle next = Transition({{300, 0, 0}, {600, 0, 0}});
    Doc().OpenUndoEvent();
    VWMEPComponentObj::DimensionChangeHandler(changed);
    Doc().EndUndoEvent();
    // The start of the second transition was 400 wide and takes the 200 of the end it meets.
    // Nothing flows back: the changed one keeps its own 400 and 200.
    EXPECT_EQ(Sizes(next), "200x200 to 200x200");
    EXPECT_EQ(Param(next, "Size"), "200x200") << "the transition that changed was regenerated";
    EXPECT_EQ(Sizes(changed), "400x200 to 200x200");
}

TEST_F(DimensionChangeHandlerTest, SelectedNeighboursAndOtherComponentsStayAsTheyWere) {
    const MCObjectHandle changed = Group({{-2000, 0, 0}, {0, 0, 0}}, "500", "300");
    const MCObjectHandle transition = Transition({{0, 0, 0}, {300, 0, 0}});
    const MCObjectHandle other = Group({{-4000, 0, 0}, {-2000, 0, 0}}, "250", "150");
    // The selection is what sets this apart from the first test, where a group of the same size at
    // the same place gave the transition 500x300.
    sdk.SetSelected(transition, true);
    Doc().OpenUndoEvent();
    VWMEPComponentObj::DimensionChangeHandler(changed);
    Doc().EndUndoEvent();
    EXPECT_EQ(Sizes(transition), "400x200 to 200x200");
    EXPECT_EQ(Param(other, "Width"), "250");
    EXPECT_EQ(Param(changed, "Width"), "500");
}

TEST_F(DimensionChangeHandlerTest, AnObjectThatIsNoComponentChangesNothing) {
    const MCObjectHandle transition = Transition({{0, 0, 0}, {300, 0, 0}});
    // This path ends at the transition's start just as a neighbouring group would, so only its
    // kind keeps it from passing on a size. The null handle must be accepted too.
    VWMEPComponentObj::DimensionChangeHandler(Path({{-2000, 0, 0}, {0, 0, 0}}));
    VWMEPComponentObj::DimensionChangeHandler(nullptr);
    EXPECT_EQ(Sizes(transition), "400x200 to 200x200");
}

} // namespace
