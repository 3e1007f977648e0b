// A pane provider built on the widget kit, shown by the host's Object-Info pane and edited as a user would.

#include "ShapePaneTestType.h"
#include "frame/CShapePaneWidgetParam.h"
#include "frame/CShapePaneWidgetUnit.h"
#include "frame/CShapePaneWidgetWarning.h"

namespace {

using namespace ShapePaneTesting;
using namespace VWFC::Definitions;

// The base fixture creates the object, while SetUp here only stores a function in gBuildPane. The
// rows come later, when the host initialises the pane and PaneTestProvider::Init calls that
// function. Ids follow the order of adding, so a row inserted in the middle shifts the ids that
// both tests use.
class ShapePaneProviderTest : public ShapePaneFixture {
protected:
    void SetUp() override {
        // Has to run first: the base clears gBuildPane, which would drop the builder set below,
        // and creates the object that SetParam writes to.
        ShapePaneFixture::SetUp();
        UsePipingDisplayUnits(true);
        gBuildPane = [](CShapePaneWidgetContainer& widgets, CWidgetsEditProvider& rows) {
            widgets.AddWidget(rows, 0, "Flow",
                              new CShapePaneWidgetUnit(eCustomUnit_Flow, "Flow", "Flow rate", MEP::kPiping),
                              3);                                                              // 1, twin 2
            widgets.AddWidget(rows, 0, "Note", new CShapePaneWidgetParam("Note"), 0);          // 3
            widgets.AddWidget(rows, 1, "Visible", new CShapePaneWidgetParam("Visible"), 0);    // 4
            widgets.AddWidget(rows, 0, "Warning", new CShapePaneWidgetWarning("Check me"), 0); // 5
        };
        // One litre per second is stored as 1,000,000, so 1234567 is 1.234567 l/s and shows as
        // "1.2 l/s" with the single decimal set by UsePipingDisplayUnits.
        SetParam("Flow", "1234567");
        SetParam("Note", "first");
    }

    std::string Shown(int32_t widgetID) {
        // A missing row yields a text that no expectation matches, so a check fails readably
        // instead of dereferencing null.
        const Standin::ObjectInfoRow* row = app.ObjectInfo().Row(widgetID);
        return row ? row->Shown().GetStdString() : "<no row>";
    }
};

TEST_F(ShapePaneProviderTest, ThePaneShowsTheKitsRowsWithTheObjectsValues) {
    ASSERT_TRUE(app.ObjectInfo().Show(object));
    struct Expected {
        int32_t id;
        EWidgetType type;
        const char* label;
        const char* shown; // letter case aside
        int32_t indent;
    };
    // The Note and Visible widgets get no label of their own; theirs come from the parameter
    // definitions, keyed param_Name and param_RoundElbow in kPaneTestParams.
    const Expected rowsShown[] = {
        {1, kWidgetEditText, "Flow rate", "1.2 l/s", 0},
        {2, kWidgetStaticTextParam, "Flow rate", "1.2 l/s", 0},
        {3, kWidgetEditText, "Name", "first", 0},
        {4, kWidgetCheckBox, "Round elbow", "false", 1},
        {5, kWidgetStaticText, "Check me", "", 0},
    };
    ASSERT_EQ(app.ObjectInfo().Rows().size(), std::size(rowsShown));
    for (const Expected& e : rowsShown) {
        SCOPED_TRACE(e.id);
        const SShapePaneWidget& row = app.ObjectInfo().Row(e.id)->Record();
        EXPECT_EQ(row.fType, e.type);
        EXPECT_EQ(row.fLabel.GetStdString(), e.label);
        EXPECT_EQ(row.fIndent, e.indent);
        EXPECT_TRUE(TXString(Shown(e.id).c_str()).EqualNoCase(e.shown)) << Shown(e.id);
    }
    EXPECT_TRUE(app.ObjectInfo().Row(5)->Record().fRedText);
}

TEST_F(ShapePaneProviderTest, EditsThroughThePaneReachTheObject) {
    ASSERT_TRUE(app.ObjectInfo().Show(object));
    EXPECT_TRUE(app.ObjectInfo().TypeText(1, "2.5 l/s"));
    // The typed 2.5 l/s is stored as 2.5 times 1,000,000. Reading it through a new provider checks
    // the object's value, not the row's text.
    EXPECT_NEAR(VWFC::Tools::CGenericParamProvider(object).GetParamReal("Flow"), 2500000, 1e-6);
    EXPECT_EQ(Shown(1), "2.5 l/s");
    EXPECT_EQ(Shown(2), "2.5 l/s") << "the twin shows the stored value";

    EXPECT_TRUE(app.ObjectInfo().TypeText(3, "second"));
    EXPECT_EQ(Param("Note"), "second");

    EXPECT_TRUE(app.ObjectInfo().Tick(4, true));
    EXPECT_TRUE(VWFC::Tools::CGenericParamProvider(object).GetParamBool("Visible"));
    EXPECT_TRUE(TXString(Shown(4).c_str()).EqualNoCase("true")) << Shown(4);

    EXPECT_FALSE(app.ObjectInfo().TypeText(2, "7")) << "a twin is a static text";
}

} // namespace
