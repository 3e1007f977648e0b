// Layers and their elevation, reference numbers, and the view: zoom, redrawing, fitting and tools.

#include "services/UtilityLayers.h"
#include "services/UtilityReferenceNumbers.h"
#include "services/UtilityView.h"
#include "support/HostFixture.h"

namespace {

using ::testing::ElementsAre;

class UtilityLayersViewTest : public HostFixture {
protected:
    // The two layers get different elevations, 1200 and 3000, so a result shows which layer it
    // came from. The first stays the active one when the second is created.
    void SetUp() override {
        HostFixture::SetUp();
        active = app.SDK().GetActiveLayer();
        app.SDK().SetLayerElevation(active, 1200, 0);
        upper = app.Doc().CreateLayer("Level 2");
        app.SDK().SetLayerElevation(upper, 3000, 0);
    }

    MCObjectHandle active = nullptr;
    MCObjectHandle upper = nullptr;
};

TEST_F(UtilityLayersViewTest, ElevationOfTheObjectsLayerAndItsNullForms) {
    MCObjectHandle above = app.Doc().CreateObject(ObjectKinds::Locus, upper);
    // The locus sits in a group, and GetLayer looks only at the direct parent. It therefore has no
    // layer here, and its layer elevation is 0.
    MCObjectHandle grouped =
        app.Doc().CreateObject(ObjectKinds::Locus, app.Doc().CreateObject(ObjectKinds::Group));

    EXPECT_EQ(Utility::GetLayer(above), upper);
    EXPECT_EQ(Utility::GetLayer(grouped), nullptr) << "its parent is a group";
    EXPECT_EQ(Utility::GetLayerElevation(above), 3000);
    EXPECT_EQ(Utility::GetLayerElevation(nullptr), 1200) << "the active layer's";
    EXPECT_EQ(Utility::GetLayerElevation(grouped), 0);

    // The overload with the flag treats null differently: it answers 0 instead of the active
    // layer's 1200. The flag starts as true to show that it is cleared as well as set.
    bool onActive = true;
    EXPECT_EQ(Utility::GetLayerElevation(nullptr, onActive), 0);
    EXPECT_FALSE(onActive);
    EXPECT_EQ(Utility::GetLayerElevation(above, onActive), 3000);
    EXPECT_FALSE(onActive);
    EXPECT_EQ(Utility::GetLayerElevation(app.Doc().CreateObject(ObjectKinds::Locus), onActive), 1200);
    EXPECT_TRUE(onActive);
}

TEST_F(UtilityLayersViewTest, TheHoldingLayerIsFoundThroughContainers) {
    // Unlike GetLayer, GetHoldingLayer climbs from parent to parent until it meets a layer. From
    // the inner group it passes the outer one and reaches the upper layer; from a symbol
    // definition it meets none. The object itself is not considered, so a layer gives null.
    MCObjectHandle outer = app.Doc().CreateObject(ObjectKinds::Group, upper);
    MCObjectHandle inner = app.Doc().CreateObject(ObjectKinds::Group, outer);
    HostObject* definition = app.Doc().CreateSymbolDefinition("Holder");
    const struct {
        const char* what;
        MCObjectHandle object;
        MCObjectHandle expected;
    } cases[] = {
        {"directly in a layer", app.Doc().CreateObject(ObjectKinds::Locus, upper), upper},
        {"two groups deep", app.Doc().CreateObject(ObjectKinds::Locus, inner), upper},
        {"in a symbol definition", app.Doc().CreateObject(ObjectKinds::Locus, definition), nullptr},
        {"the layer itself", upper, nullptr},
        {"null", nullptr, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utility::GetHoldingLayer(c.object), c.expected) << c.what;
}

TEST_F(UtilityLayersViewTest, TheIndicatorKeepsItsSizeOnScreen) {
    struct Case {
        TVariableBlock zoom;
        double factor;
        double radius;
    };
    // The factor is the host's value divided by 10, and the radius is 2 divided by the factor: 40
    // gives 4 and 0.5, and 5 gives 0.5 and 4. A factor of 0 cannot be divided by, so the radius
    // falls back to 2.
    const Case cases[] = {
        {TVariableBlock(10.0), 1, 2},
        {TVariableBlock(40.0), 4, 0.5},
        {TVariableBlock(5.0), 0.5, 4},
        {TVariableBlock(0.0), 0, 2}, // no zoom: as at factor 1
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(app.SDK().SetProgramVariable(500, c.zoom));
        EXPECT_DOUBLE_EQ(Utility::GetZoomFactor(), c.factor);
        EXPECT_DOUBLE_EQ(Utility::GetIndicatorRadius(), c.radius);
    }
}

TEST_F(UtilityLayersViewTest, FocusingSelectsShowsTheLayersAndFits) {
    // The pump's layer starts out hidden, and focusing has to show it before fitting makes sense.
    app.SDK().SetLayerVisibility(upper, -1);
    MCObjectHandle pump = app.Doc().CreateObject(ObjectKinds::Locus, upper);
    app.Doc().SetName(pump, "Pump");
    MCObjectHandle other = app.Doc().CreateObject(ObjectKinds::Locus);
    // Something else is selected beforehand, because the fit command works on the selection:
    // focusing must replace it, not add to it.
    app.SDK().SetSelected(other, true);

    Utility::FocusOnObjects({pump}, true);
    EXPECT_EQ(app.SDK().GetLayerVisibility(upper), 0);
    EXPECT_TRUE(app.SDK().IsSelected(pump));
    EXPECT_FALSE(app.SDK().IsSelected(other));
    ASSERT_EQ(app.Requests().menuCommands.size(), 1u);
    EXPECT_EQ(app.Requests().menuCommands[0].name, "Fit To Objects");
    // The host notes the selection at the moment of the command, so this also proves the order:
    // the pump is selected first and the fit is requested after that.
    EXPECT_THAT(app.Requests().menuCommands[0].selection, ElementsAre("Pump"));

    Utility::FocusOnObjects({pump}, false);
    // With false the selection serves the fit only and is taken back afterwards.
    EXPECT_FALSE(app.SDK().IsSelected(pump));
}

TEST_F(UtilityLayersViewTest, RedrawToolsAndReferenceNumbers) {
    Utility::RefreshView();
    ASSERT_EQ(app.Requests().redrawnRects.size(), 1u);
    // The rectangle has to reach beyond the legal coordinates on all four sides, so that no part
    // of the drawing is left out of the redraw.
    const WorldRect& all = app.Requests().redrawnRects[0];
    EXPECT_TRUE(all.left < -kMaxLegalWorldCoord && all.right > kMaxLegalWorldCoord);
    EXPECT_TRUE(all.bottom < -kMaxLegalWorldCoord && all.top > kMaxLegalWorldCoord);

    // A tool the module builds but does not register: the host has none of that name to activate.
    EXPECT_FALSE(Utility::CallToolByName("qf_ArrayObject Tool"));
    // The tool is asked for through a script call, which is made even though the answer is false.
    ASSERT_EQ(app.Requests().scriptCalls.size(), 1u);
    EXPECT_THAT(app.Requests().scriptCalls[0].arguments, ElementsAre(TXString("qf_ArrayObject Tool")));

    // The first call takes number 40 and leaves it with the object. The second finds it there and
    // answers 40 again instead of taking 41.
    app.Doc().SetNextReferenceNumber(40);
    MCObjectHandle object = app.Doc().CreateObject(ObjectKinds::Locus);
    EXPECT_EQ(Utility::AssignOrGetRefNumber(object), 40);
    EXPECT_EQ(Utility::AssignOrGetRefNumber(object), 40);
}

} // namespace
