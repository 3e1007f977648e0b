// The radiator's Object-Info pane as a user meets it: its rows, the rows that follow the radiator's values,
// the symbol buttons and "Select device", which writes the chosen product in one undo step.

#include "RadiatorCatalogueFixture.h"
#include "RadiatorPaneTestType.h"
#include "frame/VWStyledParametricObj.h"
#include "host/CGenericParamProvider.h"
#include "host/VWRecordFormatObj.h"
#include "support/PaneRowExpectations.h"

namespace {

using namespace RadiatorPaneTesting;
using P = Zeruzid::CProviderShapePane_Radiator;
using Standin::DialogUser;
using ::testing::ElementsAreArray;

// Drives the real pane on an object of the test type. Set-up leaves one radiator with default
// values and one product in the catalogue; a test then writes parameters, shows the pane, presses
// a button and reads the parameters or the undo journal back.
class RadiatorPaneTest : public RadiatorCatalogueFixture {
protected:
    void SetUp() override {
        RadiatorCatalogueFixture::SetUp();
        // The module has to be registered before the next line, because the object is created by
        // the name of the type the module provides.
        app.Register(app.LoadLinked("RadiatorPaneTests", &RadiatorPaneTestModuleMain,
                                    &RadiatorPaneTestModuleVersion, &RadiatorPaneTestModuleDeinit));
        radiator = app.SDK().CreateCustomObject("QV_RadiatorPaneTest", {}, 0);
        // The folders and the file name become type, brand, model and sub-model. In the table the
        // first line holds the width 100 and the heights 300 and 600; each further line holds a
        // length and its power at each height. Length 1000 at height 600 thus gives 1800, and
        // length 400 at height 300 gives 215.
        WriteProduct("Panel/B1/T22/P1.csv", "100;300;600\n400;215;385\n1000;950;1800\n");
    }

    std::string Param(const char* name) {
        return VWFC::Tools::CGenericParamProvider(radiator).GetParamString(name).GetStdString();
    }
    // Writes the value and nothing more, so a test has to show the pane again before it looks at
    // the rows that depend on it.
    void SetParam(const char* name, const TXString& value) {
        VWFC::Tools::CGenericParamProvider(radiator).SetParamString(name, value);
    }
    // The id must name a row of the pane that is shown now, because the row found is dereferenced
    // at once.
    const SShapePaneWidget& Row(int32_t id) { return app.ObjectInfo().Row(id)->Record(); }

    // The product parameters the chooser writes, as "name=value".
    std::vector<std::string> Product() {
        // The fixed order of names lets two snapshots be compared as a whole, before and after a
        // press, and a mismatch prints the name along with the value.
        std::vector<std::string> values;
        for (const char* name :
             {"Type", "Brand", "Model", "SubModel", "ModelThermalPower", "ThermalPower_Request",
              "ThermalPower_Balance", "ModelLength", "ModelWidth", "ModelHeight"})
            values.push_back(std::string(name) + "=" + Param(name));
        return values;
    }

    MCObjectHandle radiator = nullptr;
};

TEST_F(RadiatorPaneTest, RowsStandInTheirGroupsInTheirOrder) {
    ASSERT_TRUE(app.ObjectInfo().Show(radiator));
    // The last two columns are visible and enabled, as they stand for a radiator with default
    // values. The radius row is hidden because the shape is "0", and the edit-symbol button is
    // disabled because no label symbol is named. The balance and the space rows are shown but
    // cannot be edited.
    const ExpectedPaneRow expected[] = {
        {P::kUID, kWidgetEditText, 0, true, false},
        {P::kClass, kWidgetEditText, 0, true, true},
        {P::kProductDivider, kWidgetDivider, 0, true, true},
        {P::kType, kWidgetEditText, 1, true, true},
        {P::kBrand, kWidgetEditText, 1, true, true},
        {P::kModel, kWidgetEditText, 1, true, true},
        {P::kSubModel, kWidgetEditText, 1, true, true},
        {P::kSelectDevice, kWidgetButton, 2, true, true},
        {P::kModelDataDivider, kWidgetDivider, 1, true, true},
        {P::kNumber, kWidgetEditText, 2, true, true},
        {P::kModelShape, kWidgetEditText, 2, true, true},
        {P::kRectangleRadius, kWidgetEditText, 3, false, true},
        {P::kRequestedThermalPower, kWidgetEditText, 2, true, true},
        {P::kModelThermalPower, kWidgetEditText, 2, true, true},
        {P::kBalance, kWidgetEditText, 2, true, false},
        {P::kModelLength, kWidgetEditText, 2, true, true},
        {P::kModelWidth, kWidgetEditText, 2, true, true},
        {P::kModelHeight, kWidgetEditText, 2, true, true},
        {P::kThermostatPosition, kWidgetEditText, 2, true, true},
        {P::kPositionDivider, kWidgetDivider, 0, true, true},
        {P::kRelativePosition, kWidgetEditText, 1, true, true},
        {P::kControlPointX, kWidgetEditText, 1, true, true},
        {P::kControlPointY, kWidgetEditText, 1, true, true},
        {P::kControlPointZ, kWidgetEditText, 1, true, true},
        {P::kSpaceDivider, kWidgetDivider, 1, true, true},
        {P::kSpaceBuilding, kWidgetEditText, 2, true, false},
        {P::kSpaceRoomName, kWidgetEditText, 2, true, false},
        {P::kSpaceRoomNumber, kWidgetEditText, 2, true, false},
        {P::kLabelDivider, kWidgetDivider, 0, true, true},
        {P::kLabelSymbolName, kWidgetEditText, 1, true, false},
        {P::kLabelApproachAngle, kWidgetEditText, 1, true, true},
        {P::kLabelShoulderAngle, kWidgetEditText, 1, true, true},
        {P::kLabelOrientation, kWidgetEditText, 1, true, true},
        {P::kChooseSymbol, kWidgetButton, 1, true, true},
        {P::kEditSymbol, kWidgetButton, 1, true, false},
        {P::kVersion, kWidgetEditText, 1, false, true},
    };
    ExpectPaneRows(app.ObjectInfo().Rows(), expected);
    EXPECT_EQ(Row(P::kSelectDevice).fLabel, "Select device");
    EXPECT_EQ(Row(P::kProductDivider).fLabel, "Product");
}

// Any shape that reads as a number other than 0 shows the row; an empty text or "x" counts as 0.
// The radius itself is still 0 here and must not matter, or a user could never enter the first
// one.
TEST_F(RadiatorPaneTest, TheRadiusRowShowsForARoundedShape) {
    const std::pair<const char*, bool> cases[] = {
        {"0", false}, {"1", true}, {"2", true}, {"", false}, {"x", false}};
    for (const auto& [shape, visible] : cases) {
        SetParam("ModelShape", shape);
        ASSERT_TRUE(app.ObjectInfo().Show(radiator));
        EXPECT_EQ(Row(P::kRectangleRadius).fVisible, visible) << '"' << shape << '"';
    }
}

// The button needs more than a name: the name must belong to an object, and that object must be a
// symbol definition. The named line covers the case where the lookup succeeds but the kind is
// wrong.
TEST_F(RadiatorPaneTest, EditSymbolServesOnlyASymbolDefinition) {
    app.SDK().CreateSymbolDefinition("Radiator_LabelSymbol");
    MCObjectHandle line = app.SDK().CreateLine({0, 0}, {10, 0});
    app.SDK().SetObjectName(line, "A line");
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"Missing", false}, {"A line", false}, {"Radiator_LabelSymbol", true}};
    for (const auto& [name, enabled] : cases) {
        SetParam("Label_SymbolName", name);
        ASSERT_TRUE(app.ObjectInfo().Show(radiator));
        EXPECT_EQ(Row(P::kEditSymbol).fEnabled, enabled) << name;
        // A press on a disabled button is refused, so its result follows the enabled state.
        EXPECT_EQ(app.ObjectInfo().Press(P::kEditSymbol), enabled) << name;
    }
    // One entry after four presses shows that the three refused ones opened nothing.
    EXPECT_THAT(app.Requests().enteredGroups, ElementsAreArray({"Radiator_LabelSymbol"}));
    // The pane's event lies inside the press's.
    EXPECT_EQ(app.Doc().Journal().Events().back().nestedNames, std::vector<TXString>{"Modify symbol"});
}

TEST_F(RadiatorPaneTest, TheSymbolButtonPicksTheLabelSymbol) {
    app.SDK().CreateSymbolDefinition("Radiator_LabelSymbol");
    app.SDK().CreateSymbolDefinition("Compact label");
    SetParam("Label_SymbolName", "Radiator_LabelSymbol");
    struct Case {
        const char* what;
        bool confirm;
        const char* symbol;
    };
    // The cancelled case has to come first. It leaves the original symbol in place, which the
    // dialog of the second case then expects to find preselected.
    const Case cases[] = {{"cancelled", false, "Radiator_LabelSymbol"}, {"confirmed", true, "Compact label"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(app.ObjectInfo().Show(radiator));
        // The answer is set up before the press, since the dialog opens and closes while Press is
        // still running.
        app.Dialogs().Respond([&](DialogUser& user) {
            EXPECT_EQ(user.Value(10), "Radiator_LabelSymbol") << "the current symbol is preselected";
            user.SetValue(10, "Compact label");
            // Both cases pick the other symbol and differ only in how the dialog is closed, so a
            // write that ignored Cancel would show.
            c.confirm ? user.OK() : user.Cancel();
        });
        // The press counts as handled even when the dialog is cancelled, and its undo event is
        // recorded in both cases.
        EXPECT_TRUE(app.ObjectInfo().Press(P::kChooseSymbol));
        EXPECT_EQ(Param("Label_SymbolName"), c.symbol) << c.what;
        EXPECT_EQ(app.Doc().Journal().Events().back().nestedNames, std::vector<TXString>{"Select symbol"})
            << c.what;
    }
}

TEST_F(RadiatorPaneTest, SelectDeviceWritesTheChosenProductInOneUndoStep) {
    // The chosen values would give 1800 - 1750 = 50, so a balance still at -5 afterwards shows
    // that the chooser leaves it alone. The test type does not calculate on a reset, so nothing
    // else overwrites it either.
    SetParam("ThermalPower_Balance", "-5");
    ASSERT_TRUE(app.ObjectInfo().Show(radiator));
    app.Dialogs().Respond([](DialogUser& user) {
        ChooseProduct(user, "Panel-B1-T22-P1");
        // This is the requested power typed by the user; it ends up in ThermalPower_Request.
        user.SetValue(16, "1750");
        // Row 1 is the length 1000 and column 2 the height 600, so this cell carries 1800 and sets
        // length, height and power together.
        user.ClickCell(8, 1, 2);
        user.OK();
    });
    // The journal's length before the press is kept so that exactly one new event can be demanded
    // afterwards.
    const size_t events = app.Doc().Journal().Events().size();
    EXPECT_TRUE(app.ObjectInfo().Press(P::kSelectDevice));
    EXPECT_EQ(app.Dialogs().Shown().size(), 1u);
    EXPECT_THAT(Product(), ElementsAreArray({"Type=Panel", "Brand=B1", "Model=T22", "SubModel=P1",
                                             "ModelThermalPower=1800", "ThermalPower_Request=1750",
                                             "ThermalPower_Balance=-5", "ModelLength=1000", "ModelWidth=100",
                                             "ModelHeight=600"}));
    // The press and the product it wrote are one step: the pane's own event lies inside the press's.
    ASSERT_EQ(app.Doc().Journal().Events().size(), events + 1);
    const Standin::UndoEvent& step = app.Doc().Journal().Events().back();
    EXPECT_EQ(step.name, "Select device");
    EXPECT_EQ(step.nestedNames, std::vector<TXString>{"Select device"});
    ASSERT_FALSE(step.records.empty());
    // The radiator's earlier state has to be the first thing recorded, because undo can only bring
    // back what was saved before the write.
    EXPECT_EQ(step.records.front().kind, Standin::UndoRecordKind::BeforeSwap);
    // The request was served: showing the pane again opens no chooser.
    app.ObjectInfo().Show(radiator);
    EXPECT_EQ(app.Dialogs().Shown().size(), 1u);
}

// Undoing the press's step (the stand-in undoes an event while it is open, so the press runs inside one that
// stands for the user's undo) brings back the product the radiator had and the drawing as it was.
TEST_F(RadiatorPaneTest, UndoingSelectDeviceBringsBackThePreviousProduct) {
    // The radiator starts with a full product of its own, so undo has to restore real values and
    // not just empty defaults. The first entry spells out std::pair, which fixes the element type
    // for the brace-only entries after it.
    for (const auto& [name, value] : {std::pair{"Type", "Column"},
                                      {"Brand", "V1"},
                                      {"Model", "C2"},
                                      {"SubModel", "S"},
                                      {"ModelThermalPower", "900"},
                                      {"ModelLength", "600"},
                                      {"ModelHeight", "500"}})
        SetParam(name, value);
    ASSERT_TRUE(app.ObjectInfo().Show(radiator));
    const std::vector<std::string> before = Product();
    // The whole document is saved as well, which catches a change outside the ten parameters that
    // Product lists.
    const auto drawing = app.Doc().Save();
    app.Dialogs().Respond([](DialogUser& user) {
        ChooseProduct(user, "Panel-B1-T22-P1");
        user.ClickCell(8, 1, 2);
        user.OK();
    });
    app.Doc().OpenUndoEvent();
    ASSERT_TRUE(app.ObjectInfo().Press(P::kSelectDevice));
    // Without this check the test would also pass if the press had written nothing.
    ASSERT_NE(Product(), before);
    app.Doc().UndoAndRemove();
    EXPECT_EQ(Product(), before);
    EXPECT_EQ(app.Doc().Save(), drawing);
}

// The user picks a product and a cell before cancelling, so the chooser holds a complete choice
// that must be thrown away. The values set at the start would be overwritten by it.
TEST_F(RadiatorPaneTest, CancellingTheChooserChangesNothing) {
    SetParam("Type", "Column");
    SetParam("ModelThermalPower", "900");
    ASSERT_TRUE(app.ObjectInfo().Show(radiator));
    const std::vector<std::string> before = Product();
    const size_t events = app.Doc().Journal().Events().size();
    app.Dialogs().Respond([](DialogUser& user) {
        ChooseProduct(user, "Panel-B1-T22-P1");
        user.ClickCell(8, 1, 2);
        user.Cancel();
    });
    EXPECT_TRUE(app.ObjectInfo().Press(P::kSelectDevice));
    EXPECT_EQ(Product(), before);
    // Only the press itself was recorded.
    ASSERT_EQ(app.Doc().Journal().Events().size(), events + 1);
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "Select device");
}

TEST_F(RadiatorPaneTest, AStyledRadiatorOffersItsButtonsOnlyInTheStyle) {
    HostObject* style = app.Doc().CreatePluginStyle(radiator, "Radiator style");
    // Created after the style was made from the other radiator, this one follows no style and
    // serves as the comparison.
    MCObjectHandle plain = app.SDK().CreateCustomObject("QV_RadiatorPaneTest", {}, 0);
    ASSERT_EQ(VWFC::PluginSupport::VWStyledParametricObj::OnFinalizeCreatePluginStyle(
                  radiator, {{"Label_SymbolName", 1}, {"Type", 0}}),
              0);
    struct Case {
        const char* what;
        MCObjectHandle shown;
        bool buttons;   // "Select device" and the symbol chooser
        bool ownFields; // the identifier, the space rows and the edit-symbol button
    };
    // What belongs to the style can be changed only in the style, so an instance that follows it
    // loses the two buttons but keeps its identifier and space rows. The style's own instance is
    // the reverse: it has the buttons, but stands in no room and has nothing of its own to show. A
    // radiator without a style has both.
    const Case cases[] = {
        {"follows the style", radiator, false, true},
        {"the style's own instance", Standin::Document::Members(style).at(0), true, false},
        {"follows no style", plain, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app.ObjectInfo().Show(c.shown));
        EXPECT_EQ(Row(P::kSelectDevice).fVisible, c.buttons);
        EXPECT_EQ(Row(P::kChooseSymbol).fVisible, c.buttons);
        for (int32_t id : {P::kUID, P::kSpaceDivider, P::kSpaceBuilding, P::kSpaceRoomName,
                           P::kSpaceRoomNumber, P::kEditSymbol})
            EXPECT_EQ(Row(id).fVisible, c.ownFields) << id;
    }
}

// Here the pane is shown for the type and not for an object, so the choice must land in the
// parameter format that new radiators start from.
TEST_F(RadiatorPaneTest, InSettingsModeTheProductGoesIntoTheDefaults) {
    ASSERT_TRUE(app.ObjectInfo().ShowDefaults("QV_RadiatorPaneTest"));
    app.Dialogs().Respond([](DialogUser& user) {
        ChooseProduct(user, "Panel-B1-T22-P1");
        // Row 0 is the length 400 and column 1 the height 300, which gives the 215 expected below.
        user.ClickCell(8, 0, 1);
        user.OK();
    });
    EXPECT_TRUE(app.ObjectInfo().Press(P::kSelectDevice));
    VWFC::VWObjects::VWRecordFormatObj defaults(app.SDK().GetParametricFormat("QV_RadiatorPaneTest"));
    EXPECT_EQ(defaults.GetParamString("SubModel"), "P1");
    EXPECT_DOUBLE_EQ(defaults.GetParamReal("ModelThermalPower"), 215);
    EXPECT_EQ(Param("SubModel"), "") << "the radiator keeps its own product";
}

} // namespace
