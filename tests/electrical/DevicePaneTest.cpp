// The Object-Info pane of the electrical devices and panels as a user works it through the stand-in host's
// pane: the rows of each kind, the current connector and its selector, the rows that follow the connector,
// the symbol choosers, a connector's circuit, the panel's circuit count, plug-in styles, and the resource
// content the pane holds.

#include "DeviceFixture.h"
#include "support/LimitAlerts.h"
#include "support/NamedPaneRows.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "electrical/CPSP_ElectricalDevice.h"
#include "electrical/ElectricalIdentifiers.h"
#include "electrical/IElectricalSystemSupport.h"
#include "electrical/VWPanelObj.h"
#include "frame/VWStyledParametricObj.h"
#include "host/CGenericParamProvider.h"
#include "host/ModuleExports.h"
#include "host/ProviderShapePane.h"
#include "organisation/CMEPSettingsDialog_ManageOA.h"
#include "organisation/CMEPSettingsDialog_NewOperatingArea.h"
#include "standin/application/UpdateSupports.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "standin/object_info/ObjectInfoRows.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace MEP::Electrical;
using Standin::DialogUser;
using Standin::ObjectInfoRow;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VazavaZerev::Extension::SShapePaneWidgetTransferValue;
using Zeruzid::CPSP_ElectricalDevice;

// Part codes passed with a press of ButtonToggleConnectors. One button serves both directions, and
// the part pressed decides whether the current connector steps back or forward.
constexpr int32_t kPrevious = 3;
constexpr int32_t kNext = 5;
// The control of the symbol chooser that takes the name of the symbol to pick. Tests set it before
// they close the dialog with OK or Cancel.
constexpr int32_t kThumbnails = 10;

// The order of the bases matters: C++ constructs them as listed, and NamedPaneRows is handed the
// app that DeviceFixture brings. The tests address rows by name, and the provider turns each name
// into the widget id the host works with.
class DevicePaneTest : public DeviceFixture, protected NamedPaneRows<CPSP_ElectricalDevice> {
protected:
    DevicePaneTest() : NamedPaneRows(app) {}

    Standin::ObjectInfoPane& Pane() { return app.ObjectInfo(); }

    // The parametric name of the kind is the key the tests use to find its provider, its
    // parametric format and its default record, so all of these go through this one conversion.
    static std::string Type(eDeviceType kind) {
        return VWFC::VWObjects::VWDeviceObj::GetDeviceParametricName(kind).GetStdString();
    }
    // The result can be null, so callers check it before they use it.
    CPSP_ElectricalDevice* Provider(eDeviceType kind) { return PaneProvider(Type(kind)); }

    // An electrical connector of the family, primary or not, with further values.
    MCObjectHandle Connector(MCObjectHandle device, int32_t family, bool primary, Overrides values = {},
                             WorldPt3 at = {}) {
        // The caller's values arrive as a copy, so appending here leaves the caller's list alone.
        // Connector(device, 1, true) hands over "__Family" = "1" and "Primary" = "TRUE" after
        // whatever was passed in.
        values.push_back({"__Family", std::to_string(family)});
        values.push_back({"Primary", primary ? "TRUE" : "FALSE"});
        return AddConnector(device, kElectrical, values, at);
    }

    // Reads the parameter stored on the object, not the text in the pane. Comparing it with Shown
    // tells an edit that reached the record from one that merely changed the display.
    static std::string Param(MCObjectHandle object, const char* name) {
        return VWFC::Tools::CGenericParamProvider(object).GetParamString(name).GetStdString();
    }

    // The change of a button as the host sends it, straight to the provider; answers needs-reset.
    bool PressDirectly(eDeviceType kind, const char* button, bool needsReset) {
        // Goes around the pane, so nothing is refreshed or regenerated by the host's side. The
        // handler receives needsReset by reference: pass true and get false to see that it cleared
        // the flag, pass false and get true to see that it set it.
        CPSP_ElectricalDevice* provider = Provider(kind);
        EXPECT_NE(provider, nullptr);
        // EXPECT_NE records the failure but goes on, and an ASSERT cannot be used in a function
        // that returns a value. The early return keeps a null provider from being dereferenced.
        if (!provider)
            return needsReset;
        // The widget id comes from the button's name, so the call keeps working when rows are
        // inserted before the button and the ids shift.
        SShapePaneWidgetOnWidgetChange change;
        change.fWidgetID = provider->WidgetID(button);
        bool accepted = false;
        EXPECT_TRUE(provider->OnWidgetChange(change, needsReset, accepted));
        EXPECT_TRUE(accepted);
        return needsReset;
    }
};

// ---------------------------------------------------------------------------------------------------------
// Rows

using NamedRows = std::vector<std::pair<const char*, int32_t>>; // (name, indent)

// The closing block of each kind's pane, in display order with its indents. The style test walks
// the same list and expects each of these rows to be hidden, so a row added here is checked there
// too.
const NamedRows kConnectorRows = {{"DividerConnectors", 0},
                                  {"__ReloadConnectors", 1},
                                  {"ButtonManageConnectors", 1},
                                  {"ButtonToggleConnectors", 1},
                                  {"NumConnector", 1},
                                  {"_Description", 2},
                                  {"CFamily", 2},
                                  {"CFamilyTypeName", 2},
                                  {"CSystemName", 2},
                                  {"ButtonCEditSystem", 3},
                                  {"ButtonCRemoveFromSystem", 3},
                                  {"ApparentLoad_Balance", 2},
                                  {"CALoadPhase1", 2},
                                  {"CALoadPhase2", 2},
                                  {"CALoadPhase3", 2},
                                  {"CLoadClassification", 2}};
// The block between a kind's own rows and the connector rows. It is the same for the kinds tested,
// so a change of order here shifts the expected ids of the connector rows in each of them.
const NamedRows kSymbolRows = {{"Attach Tag", 1},
                               {"ButtonManageOperatingAreas", 1},
                               {"ShowOperatingareas", 1},
                               {"DividerSymbol", 0},
                               {"Symbol_VAlign", 1},
                               {"Length", 1},
                               {"Width", 1},
                               {"Height", 1},
                               {"Symbol", 1},
                               {"ButtonSelectSymbol", 2},
                               {"ButtonModifySymbol", 2},
                               {"SecondarySymbol", 1},
                               {"ButtonSelectSymbol2D", 2},
                               {"ButtonModifySymbol2D", 2},
                               {"Rotation", 2},
                               {"CONTROLPOINT01X", 2},
                               {"CONTROLPOINT01Y", 2}};

// Builds the full expected list: four common rows, the kind's own head, the symbol block, the
// connector block. A lighting fixture has a head of 3, so it expects 4 + 3 + 17 + 16 = 40 rows,
// and "DividerConnectors" gets id 25.
NamedRows Rows(NamedRows head) {
    NamedRows all{{"UID", 0}, {"Warning_UnassignedConnectors", 0}, {"DividerSettings", 0}, {"Class", 1}};
    // std::as_const makes the address of head a pointer to const like the other two. Without it
    // the braced list would hold two pointer types and the loop's element type could not be
    // deduced.
    for (const NamedRows* part : {&std::as_const(head), &kSymbolRows, &kConnectorRows})
        all.insert(all.end(), part->begin(), part->end());
    return all;
}

TEST_F(DevicePaneTest, EachKindShowsItsRowsInOrder) {
    struct Case {
        eDeviceType kind;
        NamedRows rows;
    };
    const NamedRows panelHead = {{"ReferenceLevel", 1}, {"PanelID", 1},       {"PanelName", 1},
                                 {"Description", 1},    {"LimitCircuits", 1}, {"MaxCircuits", 2},
                                 {"NumCircuits", 1}};
    // Power panels have one row more than the data panel. Position 4 is where "LimitCircuits"
    // stands, so "DistributionSystem" lands between "Description" and "LimitCircuits".
    NamedRows powerPanelHead = panelHead;
    powerPanelHead.insert(powerPanelHead.begin() + 4, {"DistributionSystem", 1});
    const Case cases[] = {
        {kLightingFixture, Rows({{"Name", 1}, {"Description", 1}, {"ReferenceLevel", 1}})},
        {kElectricalSwitch, Rows({{"Name", 1},
                                  {"Description", 1},
                                  {"Type", 1},
                                  {"CustomType", 2},
                                  {"ReferenceLevel", 1},
                                  {"SwitchID", 1}})},
        {kBranchPanel, Rows(powerPanelHead)},
        {kSwitchBoard, Rows(powerPanelHead)},
        {kDataPanel, Rows(panelHead)},
        {kGenericElectricalDevice,
         Rows({{"Name", 1}, {"Description", 1}, {"CustomType", 1}, {"ReferenceLevel", 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Type(c.kind));
        ASSERT_TRUE(Show(Device(c.kind)));
        const std::vector<const ObjectInfoRow*> rows = Pane().Rows();
        // This has to stop the test on a mismatch, since the loop below indexes both lists with
        // the same counter.
        ASSERT_EQ(rows.size(), c.rows.size());
        CPSP_ElectricalDevice* provider = Provider(c.kind);
        ASSERT_NE(provider, nullptr);
        EXPECT_EQ(provider->GetDeviceType(), c.kind);
        // Ids start at 1, so the row at index 0 must have id 1. The name is checked through the
        // provider: WidgetID(name) has to give the id of the row at that place, which ties name,
        // order and id together.
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(c.rows[i].first);
            EXPECT_EQ(rows[i]->Record().fWidgetID, int32_t(i + 1)) << "ids follow the order";
            EXPECT_EQ(provider->WidgetID(c.rows[i].first), int32_t(i + 1));
            EXPECT_EQ(rows[i]->Record().fIndent, c.rows[i].second);
        }
    }
    // Checked once after the loop, so it covers the strings asked for by each of the kinds shown
    // above.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

TEST_F(DevicePaneTest, TheRowsOfTheKindFollowTheObjectsValues) {
    struct Case {
        const char* what;
        eDeviceType kind;
        Overrides values;
        // Lists just the rows a case is about. Rows left out are not checked, so a case does not
        // describe the whole pane.
        std::vector<std::pair<const char*, bool>> visible;
    };
    // The two panel cases without a limit differ on purpose: with LimitCircuits at FALSE the
    // branch panel hides "MaxCircuits", while the data panel keeps it visible and has no
    // "DistributionSystem" to show.
    const Case cases[] = {
        {"a switch of the custom type",
         kElectricalSwitch,
         {{"Type", "9"}},
         {{"CustomType", true}, {"SwitchID", true}}},
        {"a switch of another type",
         kElectricalSwitch,
         {{"Type", "5"}},
         {{"CustomType", false}, {"SwitchID", true}}},
        {"the generic device", kGenericElectricalDevice, {}, {{"CustomType", true}}},
        {"a device with unassigned connectors",
         kElectricalFixture,
         {{"NumUnassignedConnectors", "1"}},
         {{"Warning_UnassignedConnectors", true}}},
        {"a device without", kElectricalFixture, {}, {{"Warning_UnassignedConnectors", false}}},
        {"a branch panel without limit",
         kBranchPanel,
         {{"LimitCircuits", "FALSE"}},
         {{"MaxCircuits", false}, {"PanelID", true}, {"NumCircuits", true}, {"DistributionSystem", true}}},
        {"a branch panel with limit", kBranchPanel, {{"LimitCircuits", "TRUE"}}, {{"MaxCircuits", true}}},
        {"a data panel without limit",
         kDataPanel,
         {{"LimitCircuits", "FALSE"}},
         {{"MaxCircuits", true}, {"PanelID", true}, {"NumCircuits", true}, {"DistributionSystem", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Show(Device(c.kind, c.values)));
        for (const auto& [name, visible] : c.visible)
            EXPECT_EQ(Visible(name), visible) << name;
        EXPECT_FALSE(Enabled("UID"));
    }
    ASSERT_TRUE(Show(Device(kBranchPanel)));
    EXPECT_FALSE(Enabled("PanelID")) << "the panel numbers itself";
    EXPECT_FALSE(Enabled("NumCircuits"));
    // The tick goes through the pane and the panel is not shown again, so the row has to appear as
    // a result of the change itself.
    ASSERT_TRUE(Pane().Tick(Id("LimitCircuits"), true));
    EXPECT_TRUE(Visible("MaxCircuits"));
}

// A "Symbol" naming a definition of the drawing offers its editing instead of the sizes of the box drawn in
// its place; a plan symbol brings its control point.
// A panel's circuit limit typed, or set by a script or another module, outside 1 to 1000 is refused: the
// panel keeps its limit, the circuits it takes stay as they were, and one alert names the limit.
TEST_F(DevicePaneTest, APanelsCircuitLimitOutsideItsRangeIsRefusedWithAnAlert) {
    const char* const advice = "Maximum number of circuits: from 1 to 1000";
    // The bounds 1 and 1000 are accepted and their neighbours 0 and 1001 refused. "10000000000"
    // does not fit 32 bits, and "1e10" would pass as 1 if reading stopped at the letter, so both
    // check that the whole text is judged.
    const struct {
        const char* value;
        bool refused;
    } cases[] = {{"0", true},    {"-3", true}, {"1001", true}, {"10000000000", true},
                 {"1e10", true}, {"1", false}, {"1000", false}};
    for (const bool typed : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.value) + (typed ? ", typed" : ", set by a script"));
            // A new panel for each value, so the limit to fall back on is 24 each time and an
            // accepted value such as "1000" does not carry over into the next case.
            const MCObjectHandle panel =
                Device(kBranchPanel, {{"LimitCircuits", "TRUE"}, {"MaxCircuits", "24"}});
            // Alerts pile up in the application, which the cases share. Clearing them here makes
            // the count below that of this case alone.
            app.ClearAlerts();
            if (typed) {
                ASSERT_TRUE(Show(panel));
                EXPECT_TRUE(Pane().TypeText(Id("MaxCircuits"), c.value));
            } else {
                // The old values must be read before Set overwrites them, because
                // ParametersChanged is told what the panel held before. Both calls run in one
                // event, as a script's change and the update that answers it.
                const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(panel);
                InEvent([&] {
                    Set(panel, {{"MaxCircuits", c.value}}, false);
                    app.ObjectUpdates().ParametersChanged(panel, before);
                });
            }
            // Compares the stored text, so a refused value has to be put back to "24" and an
            // accepted one kept exactly as it was given.
            EXPECT_EQ(Param(panel, "MaxCircuits"), c.refused ? "24" : c.value);
            if (!c.refused) {
                EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
                continue;
            }
            // Beyond the parameter's text, the panel's own data must still give 24. ElementsAre
            // with a single entry also fails when the refusal is shown twice.
            EXPECT_EQ(VWFC::VWObjects::VWPanelObj(panel).GetData().maxCircuits, 24);
            EXPECT_THAT(RefusalsShown(app), ::testing::ElementsAre(advice));
        }
    }
}

// Two definitions exist in the drawing, "Lamp" and "Lamp_2D". A parameter counts as set for these
// rows when its name finds a definition, so "Missing" behaves like an empty name.
TEST_F(DevicePaneTest, TheSymbolRowsFollowTheDefinitionsTheSymbolsName) {
    Symbol("Lamp");
    Symbol("Lamp_2D");
    struct Case {
        const char* symbol;
        const char* planSymbol;
        bool primary;
        bool secondary;
    };
    // The last case has a plan symbol but no symbol, which shows that the two groups of rows are
    // decided independently: the box sizes stay visible while the plan symbol's control point
    // appears.
    const Case cases[] = {
        {"Lamp", "Lamp_2D", true, true}, {"Missing", "", false, false}, {"", "Lamp_2D", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " " + c.planSymbol);
        ASSERT_TRUE(
            Show(Device(kLightingFixture, {{"Symbol", c.symbol}, {"SecondarySymbol", c.planSymbol}})));
        EXPECT_EQ(Visible("ButtonModifySymbol"), c.primary);
        // The sizes are the opposite of the edit button: once the symbol is found, Length, Width
        // and Height have nothing to size and go away.
        for (const char* size : {"Length", "Width", "Height"})
            EXPECT_EQ(Visible(size), !c.primary) << size;
        for (const char* name : {"ButtonModifySymbol2D", "CONTROLPOINT01X", "CONTROLPOINT01Y"})
            EXPECT_EQ(Visible(name), c.secondary) << name;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The current connector

TEST_F(DevicePaneTest, WithoutConnectorsTheConnectorRowsHideAndMoveNothing) {
    const MCObjectHandle device = Device(kElectricalFixture, {{"Description", "Socket"}});
    ASSERT_TRUE(Show(device));
    for (const char* name :
         {"ButtonToggleConnectors", "NumConnector", "_Description", "CFamily", "CFamilyTypeName",
          "CSystemName", "ApparentLoad_Balance", "CALoadPhase1", "CLoadClassification"})
        EXPECT_FALSE(Visible(name)) << name;
    // These two stay, so the user can still enter the connector group of a device that has no
    // connectors yet.
    EXPECT_TRUE(Visible("DividerConnectors"));
    EXPECT_TRUE(Visible("ButtonManageConnectors"));

    CPSP_ElectricalDevice* provider = Provider(kElectricalFixture);
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->GetCurrentConnector(), nullptr);
    // A set of rows apart from the pane's, with a single text widget. It serves as the source of
    // each transfer below, so hidden rows can be driven without the pane, which would not offer
    // them.
    Standin::ObjectInfoRows rows(sdk, sdk.GetParametricFormat(Type(kElectricalFixture)));
    rows.AddWidget(1, kWidgetEditText, "");
    ObjectInfoRow* value = rows.Find(1);
    ASSERT_NE(value, nullptr);
    const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(device);
    for (const char* name : {"_Description", "CFamily", "CALoadPhase1", "ApparentLoad_Balance",
                             "CLoadClassification", "CSystemName", "NumConnector"}) {
        SCOPED_TRACE(name);
        // The text is set again for each row, so every transfer starts from the same "7" whatever
        // the one before did to the widget.
        value->SetText(0, "7");
        // The leading false makes this a transfer from the widget to the object; true is the other
        // direction, as in the last test of the file. The request carries the device's own record,
        // so a value that found no connector could end up on the device by mistake.
        SShapePaneWidgetTransferValue request{false, device, sdk.GetParametricRecord(device),
                                              value, 0,      provider->WidgetID(name)};
        EXPECT_TRUE(provider->TransferValue(request));
    }
    // TransferValue answered true each time, which means handled and not stored: the parameters of
    // the device are the same as before the loop.
    EXPECT_EQ(Standin::UpdateSupports::ParameterValues(device), before);
}

TEST_F(DevicePaneTest, TheSelectorWrapsAroundAndMarksTheCurrentConnector) {
    // The device stands at x = 1000 and its connectors at 100, 200 and 300 within it. The marks
    // are expected in drawing coordinates, so the connector at 300 is marked at 1300.
    const MCObjectHandle device = Device(kElectricalFixture, {}, {1000, 0, 0});
    for (double x : {100.0, 200.0, 300.0})
        Connector(device, 0, false, {{"Description", std::to_string(int(x))}}, {x, 0, 0});
    ASSERT_TRUE(Show(device));
    ASSERT_EQ(Shown("NumConnector"), "1/3");
    struct Step {
        int32_t part;
        const char* shown;
        const char* description;
        double markedX;
    };
    // The steps build on each other and must keep their order. From 1/3, previous wraps to 3/3;
    // next then wraps to 1/3, and a further next gives 2/3.
    const Step steps[] = {
        {kPrevious, "3/3", "300", 1300}, {kNext, "1/3", "100", 1100}, {kNext, "2/3", "200", 1200}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.shown);
        ASSERT_TRUE(Pane().Press(Id("ButtonToggleConnectors"), step.part));
        EXPECT_EQ(Shown("NumConnector"), step.shown);
        EXPECT_EQ(Shown("_Description"), step.description);
        // Stops the test if nothing is marked, since back() on an empty list is undefined. The
        // last mark is the one read, as each press may add to those before it.
        ASSERT_FALSE(Pane().MarkedPoints().empty());
        EXPECT_EQ(Pane().MarkedPoints().back().x, step.markedX);
    }
    EXPECT_FALSE(Enabled("NumConnector"));
}

// A panel's primary connector carries the load the panel computes: its phases cannot be typed over.
TEST_F(DevicePaneTest, AFreshPanelShowsItsPrimaryConnectorFirstWithItsLoadsLocked) {
    const MCObjectHandle panel = Device(kBranchPanel);
    // The spare is added first, so the primary connector is second in order. "2/2" then shows that
    // the pane looks for the primary one and does not simply start at the first.
    Connector(panel, 0, false, {{"Description", "spare"}});
    Connector(panel, 0, true, {{"Description", "supply"}});
    ASSERT_TRUE(Show(panel));
    EXPECT_EQ(Shown("NumConnector"), "2/2");
    EXPECT_EQ(Shown("_Description"), "supply");
    for (const char* phase : {"CALoadPhase1", "CALoadPhase2", "CALoadPhase3"}) {
        EXPECT_TRUE(Visible(phase)) << phase;
        EXPECT_FALSE(Enabled(phase)) << phase;
    }
    // From 2/2 next wraps to the spare. The same rows become editable, so the lock belongs to the
    // primary connector and not to the panel as a whole.
    ASSERT_TRUE(Pane().Press(Id("ButtonToggleConnectors"), kNext));
    EXPECT_EQ(Shown("_Description"), "spare");
    for (const char* phase : {"CALoadPhase1", "CALoadPhase2", "CALoadPhase3"})
        EXPECT_TRUE(Enabled(phase)) << phase;
}

// The current connector survives showing another device; it goes back to the first connector only after
// the pane was put away, and then to the primary one.
TEST_F(DevicePaneTest, TheCurrentConnectorMovesToThePrimaryOnlyAfterADeactivation) {
    const MCObjectHandle first = Device(kElectricalFixture);
    for (const char* description : {"a", "b", "c"})
        Connector(first, 0, false, {{"Description", description}});
    // Has as many connectors as the first device, so index 2 remains valid here. Its primary one
    // is at index 1, which lets the kept index ("z") and the search for the primary ("y") give
    // different answers.
    const MCObjectHandle second = Device(kElectricalFixture);
    Connector(second, 0, false, {{"Description", "x"}});
    Connector(second, 0, true, {{"Description", "y"}});
    Connector(second, 0, false, {{"Description", "z"}});
    ASSERT_TRUE(Show(first));
    // Stepping back from the first of three wraps to the last, which leaves the current index at
    // 2.
    ASSERT_TRUE(Pane().Press(Id("ButtonToggleConnectors"), kPrevious));
    ASSERT_EQ(Shown("_Description"), "c");
    CPSP_ElectricalDevice* provider = Provider(kElectricalFixture);
    ASSERT_NE(provider, nullptr);
    // Activates the provider directly with no Deactivate before it, as when the selection moves
    // from one device to another. Going through the pane could add a deactivation and hide the
    // difference tested here.
    provider->Activate(second, {false, true});
    ASSERT_NE(provider->GetCurrentConnector(), nullptr);
    EXPECT_EQ(Param(provider->GetCurrentConnector()->base.object, "Description"), "z") << "index 2 kept";
    provider->Deactivate();
    provider->Activate(second, {false, true});
    EXPECT_EQ(Param(provider->GetCurrentConnector()->base.object, "Description"), "y");
}

TEST_F(DevicePaneTest, ABalancedPowerConnectorTakesTheFirstPhaseOnly) {
    const MCObjectHandle device = Device(kElectricalFixture);
    // The stored "1" is displayed as "Balanced", and choosing "Unbalanced" below stores "0". The
    // pane works with the display text, the record with the number.
    const MCObjectHandle connector = Connector(device, 0, true, {{"ApparentLoad_Balance", "1"}});
    ASSERT_TRUE(Show(device));
    EXPECT_EQ(Shown("ApparentLoad_Balance"), "Balanced");
    EXPECT_TRUE(Enabled("CALoadPhase1"));
    EXPECT_FALSE(Enabled("CALoadPhase2"));
    EXPECT_FALSE(Enabled("CALoadPhase3"));
    ASSERT_TRUE(Pane().Choose(Id("ApparentLoad_Balance"), "Unbalanced"));
    EXPECT_EQ(Param(connector, "ApparentLoad_Balance"), "0");
    EXPECT_TRUE(Enabled("CALoadPhase2"));
    EXPECT_TRUE(Enabled("CALoadPhase3"));
    ASSERT_TRUE(Pane().TypeText(Id("CALoadPhase1"), "240"));
    // Only the beginning is compared, since the display may add to the typed number. The stored
    // value is checked just for having moved away from "0", so the test does not depend on how it
    // is written.
    EXPECT_THAT(Shown("CALoadPhase1"), ::testing::StartsWith("240"));
    EXPECT_NE(Param(connector, "ApparentLoad_Phase1"), "0");
    EXPECT_EQ(Param(device, "ApparentLoad_Phase1"), "") << "the device has no loads of its own";
    // The row is "_Description" with an underscore, while the parameter is "Description" on the
    // connector. The device has a "Description" row and parameter of its own, and this edit must
    // not land there.
    ASSERT_TRUE(Pane().TypeText(Id("_Description"), "Oven"));
    EXPECT_EQ(Param(connector, "Description"), "Oven");
    EXPECT_NE(Param(device, "Description"), "Oven");
}

TEST_F(DevicePaneTest, OnlyAPowerConnectorShowsLoads) {
    const MCObjectHandle device = Device(kDataDevice);
    // Family 1 in place of 0. The family row remains, but the load rows follow the family and go
    // away even though the connector is primary.
    Connector(device, 1, true);
    ASSERT_TRUE(Show(device));
    EXPECT_TRUE(Visible("CFamily"));
    for (const char* name : {"ApparentLoad_Balance", "CALoadPhase1", "CLoadClassification"})
        EXPECT_FALSE(Visible(name)) << name;
}

// ---------------------------------------------------------------------------------------------------------
// Circuits

class DevicePaneCircuitTest : public DevicePaneTest {
protected:
    // A fixture whose power connector is on circuit "C1" of family type "Lighting", drawn by "C1 object".
    MCObjectHandle AssignedFixture(MCObjectHandle& connector) {
        // The circuit stays in the member so tests can compare its id, and the connector is handed
        // back through the reference. The circuit has to exist before the connector can be put on
        // it.
        circuit = Circuit("C1", ElectricalFamilyType("Lighting", 0, true));
        const MCObjectHandle device = Device(kLightingFixture);
        connector = ElectricalConnector(device, circuit);
        CircuitObject(circuit, "C1 object");
        return device;
    }
    // Filled by AssignedFixture. Tests that do not call it must not read it.
    sSystem circuit;
};

TEST_F(DevicePaneCircuitTest, AnAssignedConnectorIsRemovedInOneStepAndItsCircuitRedrawn) {
    MCObjectHandle connector = nullptr;
    const MCObjectHandle device = AssignedFixture(connector);
    ASSERT_TRUE(Show(device));
    EXPECT_EQ(Shown("CSystemName"), "C1");
    EXPECT_EQ(Shown("CFamilyTypeName"), "Lighting");
    EXPECT_FALSE(Enabled("CSystemName"));
    EXPECT_FALSE(Enabled("CFamilyTypeName"));
    EXPECT_FALSE(Enabled("CFamily")) << "the circuit decides the family";
    EXPECT_TRUE(Visible("ButtonCRemoveFromSystem"));

    // Both counts are taken after Show and right before the press, so whatever building and
    // showing the fixture caused is left out of the differences.
    const size_t events = app.Doc().Journal().Events().size();
    const size_t resets = Resets("C1 object");
    ASSERT_TRUE(Pane().Press(Id("ButtonCRemoveFromSystem")));
    EXPECT_EQ(app.Doc().Journal().Events().size(), events + 1) << "one undo step";
    // A system index of -1 means the connector is on no circuit.
    EXPECT_EQ(SystemIndex(connector), -1);
    EXPECT_EQ(Resets("C1 object"), resets + 1) << "the former circuit is redrawn without the connector";
    // Undo can restore the assignment only if the connector itself is among the records of the
    // event, so the last event is searched for its handle.
    const auto& records = app.Doc().Journal().Events().back().records;
    EXPECT_TRUE(std::ranges::any_of(records, [&](const Standin::UndoRecord& record) {
        return record.object == connector;
    })) << "the connector is recorded";
    // The device is not shown again after the press, so these rows must have been refreshed by the
    // change. With no circuit left to dictate the family, the user may choose it again.
    EXPECT_TRUE(Enabled("CFamily"));
    EXPECT_FALSE(Visible("CSystemName"));
    EXPECT_FALSE(Visible("ButtonCRemoveFromSystem"));
    ASSERT_TRUE(Pane().Choose(Id("CFamily"), "1"));
    EXPECT_EQ(Param(connector, "__Family"), "1");
    EXPECT_FALSE(Visible("CALoadPhase1")) << "no power connector any more";
}

TEST_F(DevicePaneCircuitTest, EditSystemBringsUpTheElectricalSystemToolOnTheCircuit) {
    MCObjectHandle connector = nullptr;
    ASSERT_TRUE(Show(AssignedFixture(connector)));
    ASSERT_TRUE(Pane().Press(Id("ButtonCEditSystem")));
    VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> systems(Zeruzid::IID_IMEPSystemSupport);
    ASSERT_TRUE(systems);
    // The circuit of the current connector must be made the active electrical system, so that the
    // tool, checked next, works on that circuit and not on one used earlier.
    EXPECT_EQ(systems->GetActiveSystem(MEP::kElectrical).id, circuit.id);
    EXPECT_TRUE(app.Tools().IsActive());
    EXPECT_EQ(SystemIndex(connector), circuit.id) << "the connector stays";
}

// Without connector records there is no current connector to take a circuit from: both system buttons
// leave the drawing, the systems and the tools alone.
TEST_F(DevicePaneCircuitTest, TheSystemButtonsDoNothingWithoutConnectors) {
    ASSERT_TRUE(Show(Device(kLightingFixture)));
    const size_t events = app.Doc().Journal().Events().size();
    // The two handlers answer differently with nothing to work on: the edit button clears a reset
    // that was asked for, while the remove button asks for one. The starting values are chosen as
    // the opposite, so an untouched flag would fail.
    EXPECT_FALSE(PressDirectly(kLightingFixture, "ButtonCEditSystem", true));
    EXPECT_TRUE(PressDirectly(kLightingFixture, "ButtonCRemoveFromSystem", false));
    EXPECT_EQ(app.Doc().Journal().Events().size(), events);
    EXPECT_FALSE(app.Tools().IsActive());
}

TEST_F(DevicePaneCircuitTest, APanelCountsTheCircuitsItHolds) {
    const MCObjectHandle panel = Device(kBranchPanel);
    Regenerate(panel); // numbers it
    // Circuits refer to their panel by this number, which the panel gets when it is regenerated.
    // Reading it before Regenerate would not give the circuits below a panel to belong to.
    const int32_t panelID = VWFC::VWObjects::VWParametricObj(panel).GetParamLong("PanelID");
    ASSERT_GT(panelID, 0);
    for (const char* name : {"C1", "C2"}) {
        sSystem onPanel = Circuit(name, ElectricalFamilyType(name, 0, true));
        // onPanel is a local copy, so setting panelId changes nothing in the drawing until Edit_
        // writes it back, and that happens inside an event.
        onPanel.panelId = panelID;
        InEvent([&] { VWFC::Definitions::Systems::Edit_(MEP::kElectrical, onPanel); });
    }
    // A third circuit that is not put on the panel. The expected count of 2 shows that circuits
    // are counted by panel and not over the whole drawing.
    Circuit("elsewhere", ElectricalFamilyType("other", 0, true));
    ASSERT_TRUE(Show(panel));
    EXPECT_EQ(Shown("NumCircuits"), "2");
}

// A switchboard SB feeding a branch panel BP through the feeder F, which holds BP's primary connector, and a
// lamp of 60 VA on phase 1 on BP's circuit L, the panels summed. Each edit of the lamp's connector in its
// pane reaches both panels' sums once the pane shows the lamp again, as a recount of the drawing gives them;
// taking the connector off its circuit takes its loads away, and undo gives the sums back.
TEST_F(DevicePaneCircuitTest, ThePanelsSumsFollowEachEditOfADevicesLoads) {
    // The panel gets its primary connector first and is then regenerated, which gives it the
    // PanelID that onPanel reads. A circuit cannot be put on a panel before this has run.
    const auto numbered = [this](eDeviceType kind) {
        const MCObjectHandle panel = Device(kind);
        Connector(panel, 0, true);
        Regenerate(panel);
        return panel;
    };
    const MCObjectHandle board = numbered(kSwitchBoard);
    const MCObjectHandle branch = numbered(kBranchPanel);
    const auto onPanel = [this](const char* name, MCObjectHandle panel) {
        sSystem onIt = Circuit(name, ElectricalFamilyType(name, 0, true));
        onIt.panelId = VWFC::VWObjects::VWParametricObj(panel).GetParamLong("PanelID");
        InEvent([&] { VWFC::Definitions::Systems::Edit_(MEP::kElectrical, onIt); });
        return onIt;
    };
    // This join makes the chain: BP's connector sits on circuit F, and F belongs to SB. A load on
    // BP's circuit L therefore counts for BP and, through F, for SB as well.
    Join(ProfileMembers(branch).front(), MEP::kElectrical, onPanel("F", board));
    const MCObjectHandle lamp = Device(kLightingFixture);
    Join(Connector(lamp, 0, false, {{"ApparentLoad_Phase1", "60"}}), MEP::kElectrical, onPanel("L", branch));
    // Brings the sums to the starting 60 VA before the pane is used. The steps then test that
    // edits keep them current, not that they are computed for the first time.
    InEvent([] { VWFC::VWObjects::VWPanelObj::CalculatePanels(); });
    ASSERT_TRUE(Show(lamp));

    // The phase 1 and 2 sums of SB and BP as they stand, and as a recount gives them (the recount undone).
    const auto sums = [&] {
        // The sums are read from each panel's connector, where they are stored, in the order SB
        // phase 1, SB phase 2, BP phase 1, BP phase 2. The expected lists in the steps rely on
        // this order.
        std::vector<double> loads;
        for (MCObjectHandle panel : {board, branch})
            for (const char* phase : {"ApparentLoad_Phase1", "ApparentLoad_Phase2"})
                loads.push_back(std::stod(Param(ProfileMembers(panel).front(), phase)));
        return loads;
    };
    const auto recounted = [&] {
        // The recount runs in an event of its own and its result is read before that event is
        // undone. UndoAndRemove also takes the event out of the journal; if it stayed there, the
        // last step would undo the recount and not the removal from the circuit.
        app.Doc().OpenUndoEvent();
        VWFC::VWObjects::VWPanelObj::CalculatePanels();
        const std::vector<double> loads = sums();
        app.Doc().UndoAndRemove();
        return loads;
    };
    struct Step {
        const char* what;
        std::function<bool()> edit;
        std::vector<double> sums; // SB phase 1, 2, BP phase 1, 2
    };
    // Each step starts from the state the one before left. Typing 100 replaces the 60, 40 is added
    // on phase 2, the removal brings the sums to 0, and its undo returns both phases to 100 and
    // 40.
    const Step steps[] = {
        {"phase 1 typed", [&] { return Pane().TypeText(Id("CALoadPhase1"), "100"); }, {100, 0, 100, 0}},
        {"phase 2 typed", [&] { return Pane().TypeText(Id("CALoadPhase2"), "40"); }, {100, 40, 100, 40}},
        {"taken off its circuit", [&] { return Pane().Press(Id("ButtonCRemoveFromSystem")); }, {0, 0, 0, 0}},
        {"that undone", [&] { return app.Doc().UndoLastEvent().has_value(); }, {100, 40, 100, 40}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(step.edit());
        // Read before recounted runs, so these are the sums the edit itself left behind. Taking
        // them afterwards would no longer show whether the edit had updated them.
        const std::vector<double> standing = sums();
        EXPECT_EQ(standing, step.sums);
        EXPECT_EQ(standing, recounted());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Symbols, operating areas and the connector group

class DevicePaneSymbolTest : public DevicePaneTest {
protected:
    void Choose(const char* button, const char* symbol) {
        // The answer is given before the press, because the dialog opens and closes while the
        // press is being handled.
        app.Dialogs().Respond([symbol](DialogUser& user) {
            user.SetValue(kThumbnails, symbol);
            user.OK();
        });
        // A failed ASSERT in a helper leaves only the helper. The test goes on and its own checks
        // then report the missing result.
        ASSERT_TRUE(Pane().Press(Id(button)));
    }
};

TEST_F(DevicePaneSymbolTest, ChoosingASymbolTakesItsPlanSymbolAlong) {
    Symbol("Lamp");
    Symbol("Lamp_2D");
    Symbol("Spot");
    struct Case {
        const char* chosen;
        const char* secondary;
    };
    // "Lamp" has a partner named "Lamp_2D" in the drawing, so that replaces the former plan
    // symbol. "Spot" has none, and the device keeps "Former_2D" where an empty name would lose the
    // user's choice.
    const Case cases[] = {{"Lamp", "Lamp_2D"}, {"Spot", "Former_2D"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const MCObjectHandle device = Device(kLightingFixture, {{"SecondarySymbol", "Former_2D"}});
        ASSERT_TRUE(Show(device));
        const size_t events = app.Doc().Journal().Events().size();
        Choose("ButtonSelectSymbol", c.chosen);
        EXPECT_EQ(app.Doc().Journal().Events().size(), events + 1) << "one undo step";
        EXPECT_EQ(Param(device, "Symbol"), c.chosen);
        EXPECT_EQ(Param(device, "SecondarySymbol"), c.secondary);
        // The choice sets connectors to be reloaded, and regenerating the device turns the flag
        // off again, so "FALSE" at the end stands for the completed round.
        EXPECT_EQ(Param(device, "__ReloadConnectors"), "FALSE") << "reloaded and regenerated";
    }
}

TEST_F(DevicePaneSymbolTest, ThePlanSymbolChooserSetsThePlanSymbolOnly) {
    Symbol("Lamp");
    Symbol("Lamp_2D");
    const MCObjectHandle device = Device(kLightingFixture, {{"Symbol", "Lamp"}});
    ASSERT_TRUE(Show(device));
    Choose("ButtonSelectSymbol2D", "Lamp_2D");
    EXPECT_EQ(Param(device, "Symbol"), "Lamp");
    EXPECT_EQ(Param(device, "SecondarySymbol"), "Lamp_2D");
    EXPECT_TRUE(Visible("ButtonModifySymbol2D"));
    // The plan symbol is pressed first and the symbol second. The order of the entered groups then
    // shows that each button opens its own definition.
    ASSERT_TRUE(Pane().Press(Id("ButtonModifySymbol2D")));
    ASSERT_TRUE(Pane().Press(Id("ButtonModifySymbol")));
    EXPECT_THAT(app.Requests().enteredGroups, ::testing::ElementsAre("Lamp_2D", "Lamp"));
}

// A change that names no walk through the selection goes to the object shown alone.
TEST_F(DevicePaneSymbolTest, AChoiceGoesToTheSelectedDevicesOfTheKindOrToTheShownOneAlone) {
    Symbol("Lamp");
    const MCObjectHandle shown = Device(kLightingFixture);
    const MCObjectHandle selected = Device(kLightingFixture, {}, {2000, 0, 0});
    const MCObjectHandle unselected = Device(kLightingFixture, {}, {4000, 0, 0});
    const MCObjectHandle otherKind = Device(kElectricalFixture, {}, {6000, 0, 0});
    // The device of the other kind is selected as well, so its empty "Symbol" below comes from the
    // check of the kind and not from being outside the selection.
    for (MCObjectHandle object : {shown, selected, otherKind})
        sdk.SetSelected(object, true);
    ASSERT_TRUE(Show(shown));
    Choose("ButtonSelectSymbol", "Lamp");
    EXPECT_EQ(Param(shown, "Symbol"), "Lamp");
    EXPECT_EQ(Param(selected, "Symbol"), "Lamp");
    EXPECT_EQ(Param(unselected, "Symbol"), "");
    EXPECT_EQ(Param(otherKind, "Symbol"), "");
    // With nothing selected, the second choice has just the shown device to go to. The first one
    // was part of the earlier choice and must keep "Lamp".
    for (MCObjectHandle object : {shown, selected, otherKind})
        sdk.SetSelected(object, false);
    Symbol("Spot");
    ASSERT_TRUE(Show(selected));
    Choose("ButtonSelectSymbol", "Spot");
    EXPECT_EQ(Param(selected, "Symbol"), "Spot");
    EXPECT_EQ(Param(shown, "Symbol"), "Lamp");
}

TEST_F(DevicePaneSymbolTest, CancelledDialogsChangeNothing) {
    Symbol("Lamp");
    // "Missing" differs from the "Lamp" picked in the dialog, so a choice stored in spite of
    // Cancel would show up in the comparison of the parameters.
    const MCObjectHandle device = Device(kLightingFixture, {{"Symbol", "Missing"}});
    ASSERT_TRUE(Show(device));
    const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(device);
    for (const char* button : {"ButtonSelectSymbol", "ButtonSelectSymbol2D"}) {
        SCOPED_TRACE(button);
        app.Dialogs().Respond([](DialogUser& user) {
            user.SetValue(kThumbnails, "Lamp");
            user.Cancel();
        });
        // Starts with true and expects false: a cancelled dialog has to withdraw the reset, or the
        // device would be regenerated for no change.
        EXPECT_FALSE(PressDirectly(kLightingFixture, button, true));
    }
    app.Dialogs().RespondTo("ManageOperatingAreas", [](DialogUser& user) { user.Cancel(); });
    EXPECT_FALSE(PressDirectly(kLightingFixture, "ButtonManageOperatingAreas", true));
    EXPECT_EQ(Standin::UpdateSupports::ParameterValues(device), before);
    std::vector<VWFC::Definitions::sOperatingArea> areas;
    // Get answers false when the device has no areas stored, so cancelling must not leave even an
    // empty list behind.
    EXPECT_FALSE(VWFC::Definitions::OperatingArea::Get(device, areas));
}

// The operating areas of the device shown are listed; OK stores them on that device alone and has it
// regenerated, which draws them while "ShowOperatingareas" is on.
TEST_F(DevicePaneSymbolTest, OperatingAreasConfirmedRedrawTheDevice) {
    using VWFC::Definitions::OperatingArea;
    using VWFC::Definitions::sOperatingArea;
    const MCObjectHandle device = Device(kLightingFixture, {{"ShowOperatingareas", "TRUE"}});
    const MCObjectHandle other = Device(kLightingFixture, {{"ShowOperatingareas", "TRUE"}}, {2000, 0, 0});
    sdk.SetSelected(device, true);
    sdk.SetSelected(other, true);
    // One active circle is stored and the device regenerated, which gives the single oval the
    // later counts start from. The second device shows areas too but has none stored.
    InEvent([&] { OperatingArea::Save(device, {{"Reach", sOperatingArea::kCircle, 1500, 0, 0, true, ""}}); });
    Regenerate(device);
    ASSERT_TRUE(Show(device));
    // Counts the device's direct members of one kind, so the areas are judged by what is drawn and
    // not by what is stored.
    const auto shapes = [device](ObjectKind kind) {
        return std::ranges::count_if(Standin::Document::Members(device),
                                     [kind](const HostObject* member) { return member->kind == kind; });
    };
    ASSERT_EQ(shapes(ObjectKinds::Oval), 1);

    // Answers the inner dialog, which opens when Add is pressed in the manager below. It has to be
    // registered before the pane's button starts the outer one.
    app.Dialogs().RespondTo("NewOperatingArea", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(VWFC::VWUI::CMEPSettingsDialog_NewOperatingArea::kNameField, "Service"));
        EXPECT_TRUE(user.Press(VWFC::VWUI::CMEPSettingsDialog_NewOperatingArea::kSectorButton));
        EXPECT_TRUE(user.SetValue(VWFC::VWUI::CMEPSettingsDialog_NewOperatingArea::kRadiusField, "1000"));
        EXPECT_TRUE(user.SetValue(VWFC::VWUI::CMEPSettingsDialog_NewOperatingArea::kAngleField, "90"));
        EXPECT_TRUE(user.OK());
    });
    app.Dialogs().RespondTo("ManageOperatingAreas", [](DialogUser& user) {
        EXPECT_EQ(user.Browser(VWFC::VWUI::CMEPSettingsDialog_ManageOA::kList)->GetRowCount(), 1);
        EXPECT_TRUE(user.Press(VWFC::VWUI::CMEPSettingsDialog_ManageOA::kAdd));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_TRUE(Pane().Press(Id("ButtonManageOperatingAreas")));
    std::vector<sOperatingArea> areas;
    OperatingArea::Get(device, areas);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[1].name, "Service");
    // The assignment empties the list and passes the same list on, so the two areas read from the
    // first device cannot be mistaken for areas of the other.
    EXPECT_FALSE(OperatingArea::Get(other, areas = {})) << "only the device shown, though both are selected";
    EXPECT_EQ(shapes(ObjectKinds::Oval), 1);
    EXPECT_EQ(shapes(ObjectKinds::Arc), 1) << "regenerated with the new sector";

    // Switches off the first area in the list and then cancels. Had the change been stored and
    // redrawn, the oval would be gone, so the count of 1 shows that it was dropped.
    app.Dialogs().RespondTo("ManageOperatingAreas", [](DialogUser& user) {
        EXPECT_TRUE(user.ClickCell(VWFC::VWUI::CMEPSettingsDialog_ManageOA::kList, 0,
                                   VWFC::VWUI::CMEPSettingsDialog_ManageOA::kActiveColumn));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_FALSE(PressDirectly(kLightingFixture, "ButtonManageOperatingAreas", true));
    EXPECT_EQ(shapes(ObjectKinds::Oval), 1) << "cancelled: neither stored nor redrawn";
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

TEST_F(DevicePaneSymbolTest, TheConnectorGroupIsEntered) {
    const MCObjectHandle device = Device(kLightingFixture, {{"Name", "L-1"}});
    Connector(device, 0, true);
    ASSERT_TRUE(Show(device));
    ASSERT_TRUE(Pane().Press(Id("ButtonManageConnectors")));
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(app.Requests().enteredGroups.size(), 1u);
    EXPECT_THAT(app.Requests().enteredGroups[0], ::testing::StartsWith("Connector Group of "));
}

// The kind's own library folder is offered, with the content's three settings passed on.
class DevicePaneLibraryTest : public DevicePaneSymbolTest {
protected:
    void SetUp() override {
        // The base has to be set up first, since the folder path below is asked from its
        // application.
        DevicePaneSymbolTest::SetUp();
        // A document separate from the drawing, saved to the kind's folder as a library file. The
        // symbol is therefore unknown to the drawing until it is chosen.
        Standin::Document library;
        library.CreateObject(ObjectKinds::Line, library.CreateSymbolDefinition("Downlight"))->points = {
            {0, 0, 0}, {0, 10, 0}};
        const std::filesystem::path folder = std::filesystem::path(app.Filing().FolderPath(
                                                 VazavaZerev::Filing::eFolderSpecifier_PluginContent, true)) /
                                             "Zeruzid/Electrical - Symbols/Devices/LightingFixture";
        // The folders must exist before the file can be written into them.
        std::filesystem::create_directories(folder);
        library.SaveFile((folder / "Downlights.json").string());
    }
};

TEST_F(DevicePaneLibraryTest, TheKindsLibraryFolderIsOffered) {
    const MCObjectHandle device = Device(kLightingFixture);
    ASSERT_TRUE(Show(device));
    EXPECT_THAT(app.CallLog(), ::testing::Contains("SetContentSettings(144,119,190)"));
    Choose("ButtonSelectSymbol", "Downlight");
    EXPECT_EQ(Param(device, "Symbol"), "Downlight");
    // The drawing had no such definition when the device was made, so finding it now means that
    // choosing it brought it over from the library file.
    EXPECT_NE(sdk.GetNamedObject("Downlight"), nullptr) << "imported";
    EXPECT_FALSE(Visible("Length")) << "the symbol is drawn";
}

// ---------------------------------------------------------------------------------------------------------
// Plug-in styles and settings mode

TEST_F(DevicePaneTest, WhileAStyleIsEditedTheObjectsOwnRowsAreHidden) {
    struct Case {
        eDeviceType kind;
        std::vector<const char*> hidden;
    };
    const Case cases[] = {{kBranchPanel, {"PanelID", "NumCircuits"}}, {kElectricalSwitch, {"SwitchID"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Type(c.kind));
        const MCObjectHandle object = Device(c.kind);
        Connector(object, 0, false);
        // The style is made from the object and then finalised with the device's style map, which
        // must answer 0. Only then do the object and the one inside the style stand for the two
        // situations compared below.
        HostObject* style = app.Doc().CreatePluginStyle(object, TXString(Type(c.kind) + " style"));
        ASSERT_NE(style, nullptr);
        ASSERT_EQ(VWFC::PluginSupport::VWStyledParametricObj::OnFinalizeCreatePluginStyle(
                      object, VWFC::VWObjects::VWDeviceObj::GetStyleMap()),
                  0);
        // The rows expected to hide are the kind's own ones, the whole connector block and "UID":
        // values that belong to a single object and not to a style shared by many.
        std::vector<const char*> hidden = c.hidden;
        for (const auto& [name, indent] : kConnectorRows)
            hidden.push_back(name);
        hidden.push_back("UID");
        ASSERT_TRUE(Show(object));
        for (const char* name : {"UID", "DividerConnectors", "NumConnector", "CALoadPhase1"})
            EXPECT_TRUE(Visible(name)) << "shown for the styled object: " << name;
        // The first member of the style is the object that stands for it, and showing it is what
        // editing the style amounts to. at() throws if the style is empty, where an index would
        // read past the end.
        ASSERT_TRUE(Show(Standin::Document::Members(style).at(0)));
        for (const char* name : hidden)
            EXPECT_FALSE(Visible(name)) << "hidden while the style is edited: " << name;
        // Showing the object again checks that the hiding is decided anew for what is shown and
        // does not stick to the provider.
        ASSERT_TRUE(Show(object));
        EXPECT_TRUE(Visible("UID")) << "back for the object";
        EXPECT_TRUE(Visible(c.hidden[0]));
    }
}

TEST_F(DevicePaneTest, TheDefaultRecordShowsNoConnectorsNorObjectButtons) {
    // The defaults belong to no object in the drawing, so there is nothing to hold connectors, a
    // tag or operating areas, and the rows that need an object are hidden.
    ASSERT_TRUE(ShowDefaults(Type(kLightingFixture).c_str()));
    for (const char* name : {"Attach Tag", "ButtonManageOperatingAreas", "DividerConnectors", "NumConnector",
                             "Warning_UnassignedConnectors"})
        EXPECT_FALSE(Visible(name)) << name;
}

// ---------------------------------------------------------------------------------------------------------
// References

TEST_F(DevicePaneTest, ThePaneReleasesItsResourceContent) {
    // The count is compared with the one before, since other parts of the application may already
    // hold filing objects.
    const uint32_t before = app.Filing().LiveObjects();
    auto* pane = new Zeruzid::CProviderShapePane_LightingFixture;
    // The pane is counted by reference and destroys itself with the last Release, so there is no
    // delete. Its symbol content must be let go at that moment, or the count stays one too high.
    pane->AddRef();
    EXPECT_EQ(app.Filing().LiveObjects(), before + 1) << "the symbol content";
    pane->Release();
    EXPECT_EQ(app.Filing().LiveObjects(), before);
}

// The electrical systems service is out of reach once the host has let go of the module's classes (as at
// shutdown, when the host still serves its own interfaces): the panel's circuit count is 0.
class DevicePaneWithoutServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Register(
            app.LoadLinked("Zeruzid", &plugin_module_main, &plugin_module_ver, &plugin_module_deinit));
        // The smallest format the panel needs here. PanelID is 4, so the panel does have a number,
        // and the count of 0 cannot come from an unnumbered panel.
        const ParameterRow fields[] = {{"PanelID", FieldStyle::kInteger, "4"}};
        app.Doc().DefineParametricType({"QV_BranchPanel", "QV_BranchPanel", ParameterDefinitions(fields)});
    }

    Standin::Application app;
};

TEST_F(DevicePaneWithoutServicesTest, ThePanelCountsNoCircuits) {
    // The module is let go first and everything after it runs without its classes. The shutdown
    // itself must report nothing, or the rest would start from a half-closed application.
    ASSERT_THAT(app.Shutdown(), ::testing::IsEmpty());
    // Makes sure that the service really is out of reach. If it could still be had, a count of 0
    // would merely mean that the drawing has no circuits.
    ASSERT_FALSE(
        VCOMPtr<VazavaZerev::Objects::IElectricalSystemSupport>(Zeruzid::IID_IElectricalSystemSupport));
    const MCObjectHandle panel = app.Doc().CreateParametric("QV_BranchPanel");
    Standin::ObjectInfoRows rows(app.SDK(), app.Doc().ParametricFormat("QV_BranchPanel"));
    // Created directly, because the host can no longer supply the module's provider after the
    // shutdown.
    auto* pane = new Zeruzid::CProviderShapePane_BranchPanel;
    pane->AddRef();
    VWFC::PluginSupport::CWidgetsEditProvider editor(rows);
    // Init builds the widgets into rows through the editor, so it must run before WidgetID and
    // Find can lead to the count's row.
    pane->Init(editor);
    pane->Activate(panel, {false, true});
    ObjectInfoRow* count = rows.Find(pane->WidgetID("NumCircuits"));
    ASSERT_NE(count, nullptr);
    // The row starts with "9", so the "0" found afterwards was written by the transfer and is not
    // a leftover.
    count->SetText(0, "9");
    // The leading true asks the provider to fill the widget from the object, the opposite of the
    // transfers in the test without connectors.
    SShapePaneWidgetTransferValue request{true,  panel, app.SDK().GetParametricRecord(panel),
                                          count, 0,     pane->WidgetID("NumCircuits")};
    EXPECT_TRUE(pane->TransferValue(request));
    EXPECT_EQ(count->GetText(0), "0");
    // Deactivated before it is released, so the pane lets go of the panel while it still exists.
    pane->Deactivate();
    pane->Release();
}

} // namespace
