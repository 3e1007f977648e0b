// The Object-Info pane of the equipment types as a user works it through the stand-in host's pane: the rows
// of each type, the connector sections and their selectors, the rows that follow the object's values, the
// edits that go to the current connector, the symbol chooser over several selected objects, the connector
// group, bringing up the system tool on a connector's system, taking a connector out of its system, and the
// default record of a type (settings mode).

#include "EquipmentFixture.h"
#include "support/DrawingChanges.h"
#include "support/NamedPaneRows.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "equipment/CProviderShapePane_MEPEquipment.h"
#include "equipment/VWEquipmentKinds.h"
#include "frame/VWStyledParametricObj.h"
#include "host/CGenericParamProvider.h"
#include "host/ProviderShapePane.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "standin/object_info/ObjectInfoRows.h"

#include <string>
#include <vector>

namespace {

using Standin::DialogUser;
using Standin::ObjectInfoRow;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VazavaZerev::Extension::SShapePaneWidgetTransferValue;
using Zeruzid::CProviderShapePane_MEPEquipment;
using Zeruzid::EquipmentFittingKind;
using Zeruzid::EquipmentTypeLayout;

// These universal names create the objects in Make, find a type's pane provider in Provider, and
// fetch a type's default record through GetParametricFormat, so a wrong one shows up as a null
// handle or provider.
constexpr const char* kAirTerminal = "QV_AirTerminal";
constexpr const char* kPlumbingFixture = "QV_PlumbingFixture";
constexpr const char* kMechanicalEquipment = "QV_MechanicalEquipment";
constexpr const char* kDuctAccessory = "QV_DuctAccessory";
constexpr const char* kPipeAccessory = "QV_PipeAccessory";
// The symbol name the tests enter in the chooser. It has to be defined before the tests run, since
// none of them creates it, and it has to bring one duct connector: the multi-selection test
// expects the counter "1/1" after it is chosen.
constexpr const char* kDiffuser600 = "Square Ceiling Diffuser 600";

// Selector parts.
constexpr int32_t kMarkAgain = 2;
// Stepping wraps at both ends: from "1/3" this part leads to "3/3", and kNext leads from there
// back to "1/3". Parts 1, 4 and 6 leave the current connector as it is and mark nothing.
constexpr int32_t kPrevious = 3;
constexpr int32_t kNext = 5;

// The module's equipment types, with their connectors placed in the profile group as the host places them.
class EquipmentPaneTest : public EquipmentFixture, protected NamedPaneRows<CProviderShapePane_MEPEquipment> {
protected:
    // Bases are constructed in the order of the class head, so EquipmentFixture, which supplies
    // app, has to stay in front of NamedPaneRows, which takes it here.
    EquipmentPaneTest() : NamedPaneRows(app) {}

    // The base set-up comes first. The discipline settings are verified on top of it, before the
    // body of a test creates its first object.
    void SetUp() override {
        EquipmentFixture::SetUp();
        VerifyDisciplineSettings();
    }

    Standin::ObjectInfoPane& Pane() { return app.ObjectInfo(); }

    // A new object of the module's type, given the values and regenerated: its first regeneration, which
    // builds it from its symbol anew, is behind it.
    MCObjectHandle Make(const char* universalName, const Overrides& values = {}, WorldPt3 at = {0, 0, 0}) {
        const MCObjectHandle object = sdk.CreateCustomObject(universalName, at, 0);
        // An EXPECT rather than an ASSERT, because gtest's fatal assertions return without a value
        // and this function returns a handle. After a failed creation the caller therefore
        // receives null, with the universal name in the report.
        EXPECT_NE(object, nullptr) << universalName;
        // Set runs even when no values are given, as it is the step that regenerates the object.
        // Skipping it for empty values would leave the first regeneration to happen in the middle
        // of a test.
        if (object)
            Set(object, values);
        return object;
    }

    // The provider is needed where a test calls it directly, to see its answers or to send
    // requests the host's pane would not send. Callers assert that it is not null before using it.
    CProviderShapePane_MEPEquipment* Provider(const char* universalName) {
        return PaneProvider(universalName);
    }

    // Reads the stored value as text, whereas Shown gives what the pane displays. The two can
    // differ: after choosing "Out" the pane shows "Out" and the connector stores "1", and a flow
    // shown as "360 m³/h" is stored in mm³/s.
    std::string Param(MCObjectHandle object, const char* name) {
        return VWFC::Tools::CGenericParamProvider(object).GetParamString(name).GetStdString();
    }
};

// ---------------------------------------------------------------------------------------------------------
// Rows

struct RowExpectation {
    const char* label;
    EWidgetType type;
    int32_t indent;
};

// The terminal has no connectors, yet the rows of all three connector sections are in the list.
// Rows() thus includes hidden rows, and this test fixes order, type and indent while the later
// ones check visibility.
TEST_F(EquipmentPaneTest, AnAirTerminalShowsItsRowsInOrder) {
    ASSERT_TRUE(Show(Make(kAirTerminal)));
    const RowExpectation expected[] = {
        {"Unique number", kWidgetEditText, 0},
        {"Some connectors belong to no system.", kWidgetStaticText, 0},
        {"Settings", kWidgetDivider, 0},
        {"Class", kWidgetEditText, 1},
        {"Name", kWidgetEditText, 1},
        {"Description", kWidgetEditText, 1},
        {"Type", kWidgetPopUp, 1},
        {"Type", kWidgetEditText, 2},
        {"Airflow type", kWidgetEditText, 2},
        {"Flow direction", kWidgetDivider, 1},
        {"Arrow left", kWidgetCheckBox, 2},
        {"Arrow top", kWidgetCheckBox, 2},
        {"Arrow bottom", kWidgetCheckBox, 2},
        {"Arrow right", kWidgetCheckBox, 2},
        {"Offset", kWidgetEditText, 3},
        {"Length", kWidgetEditText, 3},
        {"Attach tag", kWidgetCheckBox, 1},
        {"Symbol", kWidgetDivider, 0},
        {"Vertical alignment", kWidgetPopUp, 1},
        {"Symbol", kWidgetEditText, 1},
        {"Choose Symbol...", kWidgetButton, 2},
        {"Edit Symbol", kWidgetButton, 2},
        {"Connectors", kWidgetDivider, 0},
        {"", kWidgetCheckBox, 1},
        {"Manage", kWidgetButton, 1},
        {"Duct connector", kWidgetEditText, 1},
        {"Duct connector", kWidgetButtonSelector, 1},
        {"Description", kWidgetEditText, 2},
        {"Family", kWidgetPopUp, 2},
        {"Family type", kWidgetEditText, 2},
        {"System", kWidgetEditText, 2},
        {"Edit system", kWidgetButton, 3},
        {"Remove from system", kWidgetButton, 3},
        {"Flow configuration", kWidgetPopUp, 2},
        {"Flow direction", kWidgetPopUp, 2},
        {"The flow is out of range.", kWidgetStaticText, 2},
        {"Flow", kWidgetEditText, 2},
        {"Attach tag", kWidgetCheckBox, 2},
        {"", kWidgetDivider, 1},
        {"Pipe connector", kWidgetEditText, 1},
        {"Pipe connector", kWidgetButtonSelector, 1},
        {"Description", kWidgetEditText, 2},
        {"Family", kWidgetPopUp, 2},
        {"Family type", kWidgetEditText, 2},
        {"System", kWidgetEditText, 2},
        {"Edit system", kWidgetButton, 3},
        {"Remove from system", kWidgetButton, 3},
        {"Flow configuration", kWidgetPopUp, 2},
        {"Flow direction", kWidgetPopUp, 2},
        {"The flow is out of range.", kWidgetStaticText, 2},
        {"Flow", kWidgetEditText, 2},
        {"Attach tag", kWidgetCheckBox, 2},
        {"", kWidgetDivider, 1},
        {"Electrical connector", kWidgetEditText, 1},
        {"Electrical connector", kWidgetButtonSelector, 1},
        {"Description", kWidgetEditText, 2},
        {"Family", kWidgetPopUp, 2},
        {"Family type", kWidgetEditText, 2},
        {"System", kWidgetEditText, 2},
        {"Edit system", kWidgetButton, 3},
        {"Remove from system", kWidgetButton, 3},
        {"Load balance", kWidgetPopUp, 2},
        {"Apparent load, phase 1", kWidgetEditText, 2},
        {"Apparent load, phase 2", kWidgetEditText, 2},
        {"Apparent load, phase 3", kWidgetEditText, 2},
        {"", kWidgetPopUp, 2},
        {"Attach tag", kWidgetCheckBox, 2},
    };
    const std::vector<const ObjectInfoRow*> rows = Pane().Rows();
    // Fatal, because the loop indexes both lists by the same i. A row added to or dropped from the
    // pane would otherwise run past the end of the shorter one.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const SShapePaneWidget& row = rows[i]->Record();
        // Ids start at 1 and follow the position, so inserting a row shifts the id of each row
        // after it. The tests therefore look ids up by name, through Id or WidgetID, rather than
        // writing numbers.
        EXPECT_EQ(row.fWidgetID, int32_t(i + 1)) << "ids follow the order";
        EXPECT_EQ(row.fLabel, expected[i].label);
        EXPECT_EQ(row.fType, expected[i].type);
        EXPECT_EQ(row.fIndent, expected[i].indent);
    }
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// What the other types show above the connector rows; the connector rows follow as for air terminals.
TEST_F(EquipmentPaneTest, EachTypeShowsItsOwnRowsAboveTheConnectors) {
    struct Case {
        const char* universalName;
        std::vector<std::pair<std::string, int32_t>> head; // (label, indent) from "Description" on
    };
    // The fixture's fourth row carries the bare parameter name, where the air terminal has
    // "Airflow type". The row is part of the list although the type has no such parameter, and the
    // visibility test further down expects it hidden.
    const Case cases[] = {
        {kPlumbingFixture,
         {{"Description", 1}, {"Type", 1}, {"Type", 2}, {"AirFlowType", 2}, {"Attach tag", 1}}},
        {kMechanicalEquipment, {{"Description", 1}, {"Type", 1}, {"Attach tag", 1}}},
        {kDuctAccessory, {{"Description", 1}, {"Attach tag", 1}}},
        {kPipeAccessory, {{"Description", 1}, {"Attach tag", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.universalName);
        ASSERT_TRUE(Show(Make(c.universalName)));
        const std::vector<const ObjectInfoRow*> rows = Pane().Rows();
        // Five rows come before "Description", hence the offset 5 and the bound that keeps the
        // indexing in range. The total follows from the air terminal's 67 rows: its 12 rows from
        // "Description" to "Attach tag" give way to the type's own, so a plumbing fixture has 67 -
        // 12 + 5 = 60 and a duct accessory 67 - 12 + 2 = 57.
        ASSERT_GT(rows.size(), 5 + c.head.size());
        for (size_t i = 0; i < c.head.size(); ++i) {
            EXPECT_EQ(rows[5 + i]->Record().fLabel, c.head[i].first) << i;
            EXPECT_EQ(rows[5 + i]->Record().fIndent, c.head[i].second) << i;
        }
        // Below the symbol rows the list is the air terminal's.
        EXPECT_EQ(rows.size(), 67 - 12 + c.head.size());
    }
}

TEST_F(EquipmentPaneTest, EachTypeOffersItsPaneWithItsKindValues) {
    struct Case {
        const char* universalName;
        MEP::eDiscipline discipline;
        EquipmentTypeLayout layout;
        EquipmentFittingKind fitting;
    };
    // The layout value matches the rows checked above: TypeAndCustomType has a pop-up with a text
    // row indented below it, CustomTypeOnly has one type row, and NoType goes straight from
    // "Description" to "Attach tag".
    const Case cases[] = {
        {kAirTerminal, MEP::kDucting, EquipmentTypeLayout::TypeAndCustomType,
         EquipmentFittingKind::AirTerminal},
        {kPlumbingFixture, MEP::kPiping, EquipmentTypeLayout::TypeAndCustomType, EquipmentFittingKind::Other},
        {kMechanicalEquipment, MEP::kDucting, EquipmentTypeLayout::CustomTypeOnly,
         EquipmentFittingKind::Other},
        {kDuctAccessory, MEP::kDucting, EquipmentTypeLayout::NoType, EquipmentFittingKind::DuctAccessory},
        {kPipeAccessory, MEP::kPiping, EquipmentTypeLayout::NoType, EquipmentFittingKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.universalName);
        const CProviderShapePane_MEPEquipment* provider = Provider(c.universalName);
        ASSERT_NE(provider, nullptr);
        EXPECT_EQ(provider->GetDiscipline(), c.discipline);
        EXPECT_EQ(provider->GetTypeLayout(), c.layout);
        EXPECT_EQ(provider->GetFittingKind(), c.fitting);
    }
}

// A fixture's table has no "AirFlowType": the host hides the row bound to it.
TEST_F(EquipmentPaneTest, TheCustomTypeShowsForTheUserDefinedTypeOnly) {
    struct Case {
        const char* universalName;
        const char* type;
        bool customType;
    };
    // The user-defined entry has a different stored value in each type: "10" for fixtures, "4" for
    // air terminals. The fixture's "4" is in the list to catch a test against one shared number,
    // and "11" and "5" show that values past the user-defined one hide the row as well.
    const Case cases[] = {
        {kPlumbingFixture, "10", true}, {kPlumbingFixture, "4", false}, {kPlumbingFixture, "11", false},
        {kAirTerminal, "4", true},      {kAirTerminal, "2", false},     {kAirTerminal, "5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.universalName) + " " + c.type);
        ASSERT_TRUE(Show(Make(c.universalName, {{"Type", c.type}})));
        EXPECT_EQ(Visible("CustomType"), c.customType);
        EXPECT_EQ(Visible("AirFlowType"), std::string(c.universalName) == kAirTerminal);
    }
    ASSERT_TRUE(Show(Make(kMechanicalEquipment)));
    EXPECT_TRUE(Visible("CustomType")) << "mechanical equipment has no type to choose";
}

TEST_F(EquipmentPaneTest, TheArrowsOffsetAndLengthShowWithAnyArrow) {
    const char* arrows[] = {"Arrow_Left", "Arrow_Top", "Arrow_Bottom", "Arrow_Right"};
    ASSERT_TRUE(Show(Make(kAirTerminal)));
    // The state without arrows comes first, so that the checks in the loop prove the tick made the
    // rows appear.
    EXPECT_FALSE(Visible("Arrow_Offset"));
    EXPECT_FALSE(Visible("Arrow_Length"));
    for (const char* arrow : arrows) {
        SCOPED_TRACE(arrow);
        // Each arrow gets a fresh terminal. On a shared one the first ticked arrow would keep
        // offset and length visible, and the other three would pass without having any effect.
        ASSERT_TRUE(Show(Make(kAirTerminal)));
        ASSERT_TRUE(Pane().Tick(Id(arrow), true));
        EXPECT_TRUE(Visible("Arrow_Offset"));
        EXPECT_TRUE(Visible("Arrow_Length"));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Connector sections

TEST_F(EquipmentPaneTest, SectionsShowForTheDisciplinesTheObjectHasConnectorsOf) {
    struct Case {
        const char* what;
        // Connectors are added in this order. Some cases list the pipe or electrical connector
        // before the duct, so the sections have to follow the discipline and not the order of
        // creation.
        std::vector<std::pair<const char*, bool>> connectors; // kind, primary
        const char* ducts;                                    // the counters shown; "" hidden
        const char* pipes;
        const char* electrical;
        bool pipeDivider;
        bool electricalDivider;
    };
    // A divider separates a section from one shown above it. The pipe divider therefore needs a
    // duct section as well, and the electrical divider needs a duct or a pipe section; with pipes
    // and electrical connectors alone, only the latter shows. The counter starts at 1 unless a
    // primary connector decides otherwise, as in "2/2".
    const Case cases[] = {
        {"two ducts", {{kDuct, false}, {kDuct, false}}, "1/2", "", "", false, false},
        {"two ducts, the second primary", {{kDuct, false}, {kDuct, true}}, "2/2", "", "", false, false},
        {"pipe and electrical", {{kPipe, false}, {kElectrical, false}}, "", "1/1", "1/1", false, true},
        {"duct and pipe", {{kPipe, false}, {kDuct, false}}, "1/1", "1/1", "", true, false},
        {"duct and electrical", {{kElectrical, false}, {kDuct, false}}, "1/1", "", "1/1", false, true},
        {"none", {}, "", "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle object = Make(kMechanicalEquipment);
        for (const auto& [kind, primary] : c.connectors)
            AddConnector(object, kind, {{"Primary", primary ? "TRUE" : "FALSE"}});
        ASSERT_TRUE(Show(object));
        // The rows of the three sections share their name endings and differ in the prefix, so one
        // loop can check the same four rows for each discipline.
        const std::pair<const char*, const char*> sections[] = {
            {"DC_", c.ducts}, {"PC_", c.pipes}, {"EC_", c.electrical}};
        for (const auto& [prefix, counter] : sections) {
            SCOPED_TRACE(prefix);
            const bool shown = *counter != '\0';
            const std::string name = prefix;
            EXPECT_EQ(Visible((name + "NumConnector").c_str()), shown);
            EXPECT_EQ(Visible((name + "ButtonToggleConnectors").c_str()), shown);
            EXPECT_EQ(Visible((name + "Description").c_str()), shown);
            EXPECT_EQ(Visible((name + "AttachTag").c_str()), shown);
            if (shown) {
                EXPECT_EQ(Shown((name + "NumConnector").c_str()), counter);
            }
        }
        EXPECT_EQ(Visible("PC_Divider"), c.pipeDivider);
        EXPECT_EQ(Visible("EC_Divider"), c.electricalDivider);
        EXPECT_EQ(Visible("EC_LoadClassification"), *c.electrical != '\0')
            << "the classification goes with the electrical rows";
        // The heading and the manage button do not depend on the connectors found. They have to
        // show in the "none" case too, because that button leads to the group where connectors are
        // placed.
        EXPECT_TRUE(Visible("DividerConnectors"));
        EXPECT_TRUE(Visible("ButtonManageConnectors"));
    }
}

TEST_F(EquipmentPaneTest, TheSelectorStepsThroughTheConnectorsAndMarksTheCurrentOne) {
    const MCObjectHandle layer = sdk.GetActiveLayer();
    // The layer is raised so that a mark given in layer coordinates would be noticed. The expected
    // height is 2800 for the layer plus 50 for the connector, 2850; the 3000 does not enter into
    // it.
    ASSERT_TRUE(sdk.SetLayerElevation(layer, 2800, 3000));
    // The object's position is part of the marked points as well: a connector at x = 100 within an
    // object at x = 1000 is expected at 1100.
    const MCObjectHandle object = Make(kAirTerminal, {}, {1000, 0, 0});
    for (double x : {100.0, 200.0, 300.0})
        AddConnector(object, kDuct, {}, {x, 0, 50});
    ASSERT_TRUE(Show(object));
    ASSERT_EQ(Shown("DC_NumConnector"), "1/3");
    struct Step {
        int32_t part;
        const char* shown;
        std::vector<WorldPt3> marked;
    };
    // The steps build on one another, each starting from the connector the previous one left
    // current. Marking again repeats the point of the second connector without moving on, and the
    // last three parts neither step nor mark.
    const Step steps[] = {
        {kPrevious, "3/3", {{1300, 0, 2850}}},
        {kNext, "1/3", {{1100, 0, 2850}}},
        {kNext, "2/3", {{1200, 0, 2850}}},
        {kMarkAgain, "2/3", {{1200, 0, 2850}}},
        {1, "2/3", {}},
        {4, "2/3", {}},
        {6, "2/3", {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.part);
        // The pane keeps the marked points of all earlier presses. Remembering the count limits
        // the comparison to what this press added, which also allows "no mark" to be checked as an
        // empty list.
        const size_t before = Pane().MarkedPoints().size();
        ASSERT_TRUE(Pane().Press(Id("DC_ButtonToggleConnectors"), step.part));
        EXPECT_EQ(Shown("DC_NumConnector"), step.shown);
        const std::vector<WorldPt3>& marked = Pane().MarkedPoints();
        EXPECT_EQ(std::vector<WorldPt3>(marked.begin() + std::ptrdiff_t(before), marked.end()), step.marked);
        EXPECT_EQ(Pane().LastAnswer(), 0) << "the host's own answer for the parts it handles";
    }
}

// The lists are read again at each refresh: connectors that went since leave no current index past the end.
TEST_F(EquipmentPaneTest, ACurrentIndexBeyondAShrunkListWrapsAround) {
    const MCObjectHandle object = Make(kMechanicalEquipment);
    std::vector<MCObjectHandle> ducts;
    // Each duct is described by its x position, so the text shown later tells which connector
    // became current, and not merely that the counter looks right.
    for (double x : {100.0, 200.0, 300.0})
        ducts.push_back(AddConnector(object, kDuct, {{"Description", std::to_string(int(x))}}, {x, 0, 0}));
    ASSERT_TRUE(Show(object));
    ASSERT_TRUE(Pane().Press(Id("DC_ButtonToggleConnectors"), kPrevious));
    ASSERT_EQ(Shown("DC_NumConnector"), "3/3");
    // The middle connector goes while the third is current. The remembered zero-based index 2 then
    // lies past the end of the two that remain, and wrapping it, 2 modulo 2, gives 0.
    InEvent([&] { sdk.DeleteObject(ducts[1]); });
    // Deleting the connector does not go through the pane. An edit in an unrelated row makes it
    // refresh, and that is when the lists are read again.
    ASSERT_TRUE(Pane().TypeText(Id("Name"), "Fan"));
    EXPECT_EQ(Shown("DC_NumConnector"), "1/2") << "index 2 of 2 connectors is the first";
    EXPECT_EQ(Shown("DC_Description"), "100");
}

TEST_F(EquipmentPaneTest, TheFirstShowingMakesThePrimaryConnectorCurrent) {
    const MCObjectHandle object = Make(kMechanicalEquipment);
    AddConnector(object, kPipe, {{"Description", "return"}});
    // The primary connector sits between two others, so neither the first nor the last of the list
    // can be taken for it.
    AddConnector(object, kPipe, {{"Description", "flow"}, {"Primary", "TRUE"}});
    AddConnector(object, kPipe, {{"Description", "drain"}});
    ASSERT_TRUE(Show(object));
    EXPECT_EQ(Shown("PC_NumConnector"), "2/3");
    EXPECT_EQ(Shown("PC_Description"), "flow");
    CProviderShapePane_MEPEquipment* provider = Provider(kMechanicalEquipment);
    ASSERT_NE(provider, nullptr);
    const VWFC::VWObjects::sConnectorBaseData* current = provider->GetActiveConnectorData(MEP::kPiping);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(Param(current->object, "Description"), "flow");
    // A discipline without connectors gives null, and so does kDisciplineNone. Code that asks for
    // the active connector has to test for null before it uses the object.
    EXPECT_EQ(provider->GetActiveConnectorData(MEP::kDucting), nullptr);
    EXPECT_EQ(provider->GetActiveConnectorData(MEP::kDisciplineNone), nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// Values of the current connector

TEST_F(EquipmentPaneTest, ConnectorRowsWriteIntoTheCurrentConnectorOnly) {
    // Object and connector both have a "Description". Giving the object a text of its own reveals
    // a connector row that writes into the object's record instead.
    const MCObjectHandle object = Make(kAirTerminal, {{"Description", "Terminal"}});
    AddConnector(object, kDuct, {{"Description", "first"}});
    const MCObjectHandle second = AddConnector(object, kDuct, {{"Description", "second"}});
    ASSERT_TRUE(Show(object));
    ASSERT_TRUE(Pane().Press(Id("DC_ButtonToggleConnectors"), kNext));
    ASSERT_TRUE(Pane().TypeText(Id("DC_Description"), "Supply spigot"));
    ASSERT_TRUE(Pane().Choose(Id("DC_FlowDirection"), "Out"));
    // The pop-ups are operated by their displayed texts, while the connector stores keys: "Out"
    // and "Preset" both end up as "1" in their own parameters.
    ASSERT_TRUE(Pane().Choose(Id("DC_FlowConfiguration"), "Preset"));
    EXPECT_EQ(Param(second, "Description"), "Supply spigot");
    EXPECT_EQ(Param(second, "FlowDirection"), "1");
    EXPECT_EQ(Param(second, "FlowConfiguration"), "1");
    EXPECT_EQ(Param(object, "Description"), "Terminal");
    EXPECT_EQ(Shown("DC_Description"), "Supply spigot");
    EXPECT_EQ(Shown("DC_FlowDirection"), "Out");
}

// Only the flow direction concerns the placeholders attached to the connector: the placeholder service
// sends 'QVRN' for the current connector once it holds the new value.
TEST_F(EquipmentPaneTest, AFlowDirectionChoiceTellsThePlaceholdersOfTheCurrentConnector) {
    const MCObjectHandle object = Make(kAirTerminal);
    AddConnector(object, kDuct);
    const MCObjectHandle second = AddConnector(object, kDuct);
    ASSERT_TRUE(Show(object));
    ASSERT_TRUE(Pane().Press(Id("DC_ButtonToggleConnectors"), kNext));
    // Two other edits of the same connector come first, and the list of notifications has to be
    // empty after them. The single entry counted further down can then come only from the flow
    // direction.
    ASSERT_TRUE(Pane().TypeText(Id("DC_Description"), "Supply spigot"));
    ASSERT_TRUE(Pane().Choose(Id("DC_FlowConfiguration"), "Preset"));
    EXPECT_THAT(app.Requests().notifications, ::testing::IsEmpty());
    ASSERT_TRUE(Pane().Choose(Id("DC_FlowDirection"), "Out"));
    ASSERT_EQ(app.Requests().notifications.size(), 1u);
    EXPECT_EQ(app.Requests().notifications[0].code, MakeOSType("QVRN"));
    EXPECT_EQ(app.Requests().notifications[0].data, Doc().ReferenceNumber(second));
}

// The placeholders that turned with the connector's new flow direction turn back with the undo of the choice.
TEST_F(EquipmentPaneTest, UndoingAFlowDirectionChoiceTurnsThePlaceholdersBack) {
    const MCObjectHandle object = Make(kAirTerminal);
    AddConnector(object, kDuct, {{"FlowDirection", "0"}}, {2000, 0, 0});
    // The placeholders form a chain: this one ends at the connector's x = 2000, and the next meets
    // it at x = 1000 without touching the connector. Turning the second one shows that the change
    // travels along the chain.
    const MCObjectHandle near = CreatePlaceholder(MEP::kDucting, {{1000, 0, 0}, {2000, 0, 0}});
    const MCObjectHandle far = CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {1000, 0, 0}});
    ASSERT_TRUE(Show(object));
    const std::vector<MCObjectHandle> chain{near, far};
    // Reads the reversal flag of each placeholder in chain order, so that the states before and
    // after the choice can be compared index by index.
    const auto directions = [&] {
        std::vector<std::string> reversed;
        for (const MCObjectHandle placeholder : chain)
            reversed.push_back(Param(placeholder, "__DirectionIsReversed"));
        return reversed;
    };
    const std::vector<std::string> before = directions();
    EXPECT_EQ(ChangesLeftAfterUndo(Doc(),
                                   [&] {
                                       // The choice and the checks that both placeholders turned
                                       // run inside the helper's action, before the undo. Without
                                       // those checks a choice that turned nothing would also
                                       // leave nothing to undo, and the test would pass. A failing
                                       // ASSERT leaves just this lambda, not the test.
                                       ASSERT_TRUE(Pane().Choose(Id("DC_FlowDirection"), "Out"));
                                       const std::vector<std::string> after = directions();
                                       for (size_t i = 0; i < chain.size(); ++i)
                                           EXPECT_NE(after[i], before[i]) << "placeholder " << i << " turned";
                                   }),
              "");
}

TEST_F(EquipmentPaneTest, WithoutAConnectorOfTheDisciplineNothingIsTransferred) {
    const MCObjectHandle object = Make(kAirTerminal, {{"Description", "Terminal"}});
    ASSERT_TRUE(Show(object));
    CProviderShapePane_MEPEquipment* provider = Provider(kAirTerminal);
    ASSERT_NE(provider, nullptr);
    // A row list of its own supplies the value, since the requests go straight to the provider and
    // the pane hides connector rows when there is no connector. One edit row is enough, as the
    // target is named by the widget id in the request.
    Standin::ObjectInfoRows rows(sdk, sdk.GetParametricFormat(kAirTerminal));
    rows.AddWidget(1, kWidgetEditText, "");
    ObjectInfoRow* value = rows.Find(1);
    ASSERT_NE(value, nullptr);
    for (const char* name :
         {"DC_Description", "DC_Family", "DC_Flow", "PC_FlowDirection", "EC_ALoadPhase1"}) {
        SCOPED_TRACE(name);
        // The text is set anew for each name, so every request carries "7" whatever the one before
        // did to the row.
        value->SetText(0, "7");
        SShapePaneWidgetTransferValue request{false, object, sdk.GetParametricRecord(object),
                                              value, 0,      provider->WidgetID(name)};
        EXPECT_TRUE(provider->TransferValue(request));
    }
    // The object has parameters called "Description" and "Flow" too. A request that found no
    // connector and fell through to the object would leave "7" in them, although TransferValue
    // reports the request as handled.
    EXPECT_EQ(Param(object, "Description"), "Terminal");
    EXPECT_EQ(Param(object, "Flow"), "0");
}

TEST_F(EquipmentPaneTest, APresetFlowIsEditedInTheDuctingFlowUnit) {
    const MCObjectHandle object = Make(kAirTerminal);
    const MCObjectHandle duct = AddConnector(object, kDuct, {{"FlowConfiguration", "0"}});
    ASSERT_TRUE(Show(object));
    EXPECT_FALSE(Enabled("DC_Flow")) << "a calculated flow";
    // The pop-up is set by its key here, where other tests use the displayed text "Preset".
    // Changing the configuration from "0" to "1" is what opens the flow row for typing.
    ASSERT_TRUE(Pane().Choose(Id("DC_FlowConfiguration"), "1"));
    ASSERT_TRUE(Enabled("DC_Flow"));
    ASSERT_TRUE(Pane().TypeText(Id("DC_Flow"), "360"));
    // A cubic metre is 1e9 mm³ and an hour 3600 s, so 360 m³/h is stored as 100,000,000 mm³/s. The
    // tolerance of 1 absorbs the rounding of the conversion and of the text.
    EXPECT_NEAR(std::stod(Param(duct, "Flow")), 360e9 / 3600, 1) << "360 m³/h in mm³/s";
    EXPECT_EQ(Shown("DC_Flow"), "360 m³/h");
}

TEST_F(EquipmentPaneTest, TheFlowWarningShowsForAFlowOutOfItsBounds) {
    struct Case {
        const char* minimum;
        const char* maximum;
        const char* flow;
        bool warning;
    };
    // A bound of 0 means that there is no bound on that side. So 250 passes with "0" and "0" and
    // with a minimum of 100 alone, but is warned about with a maximum of 200, whether or not a
    // minimum is set.
    const Case cases[] = {
        {"100", "200", "250", true}, {"100", "200", "50", true}, {"100", "200", "150", false},
        {"0", "0", "250", false},    {"0", "200", "250", true},  {"100", "0", "250", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.minimum) + " " + c.maximum + " " + c.flow);
        const MCObjectHandle object = Make(kAirTerminal);
        AddConnector(object, kDuct, {{"MinFlow", c.minimum}, {"MaxFlow", c.maximum}, {"Flow", c.flow}});
        ASSERT_TRUE(Show(object));
        EXPECT_EQ(Visible("DC_Warning_FlowBoundaryMismatch"), c.warning);
    }
    ASSERT_TRUE(Show(Make(kAirTerminal)));
    EXPECT_FALSE(Visible("DC_Warning_FlowBoundaryMismatch")) << "no connector";
}

TEST_F(EquipmentPaneTest, AnUnbalancedElectricalConnectorTakesThreeLoads) {
    const MCObjectHandle object = Make(kMechanicalEquipment);
    // The stored value "1" is the balanced state, in which one load is entered and the rows of
    // phases 2 and 3 are locked. Choosing "Unbalanced" opens them without the object being shown
    // again.
    AddConnector(object, kElectrical, {{"ApparentLoad_Balance", "1"}});
    ASSERT_TRUE(Show(object));
    EXPECT_TRUE(Enabled("EC_ALoadPhase1"));
    EXPECT_FALSE(Enabled("EC_ALoadPhase2"));
    EXPECT_FALSE(Enabled("EC_ALoadPhase3"));
    ASSERT_TRUE(Pane().Choose(Id("EC_ApparentLoad_Balance"), "Unbalanced"));
    EXPECT_TRUE(Enabled("EC_ALoadPhase2"));
    EXPECT_TRUE(Enabled("EC_ALoadPhase3"));
}

// ---------------------------------------------------------------------------------------------------------
// Systems

class EquipmentPaneSystemTest : public EquipmentPaneTest {
protected:
    // A duct connector of an air terminal in the system "Supply" of the family type "Supply air".
    MCObjectHandle AssignedTerminal(MCObjectHandle& connector) {
        // The order matters: the system refers to the family type by its id, and the connector can
        // be assigned only once the system is stored. The id is kept in the fixture for the tests
        // to compare with.
        const int32_t familyType = AddFamilyType(MEP::kDucting, 0, "Supply air", "Altshul-Tsal equation");
        systemID = AddSystem(MEP::kDucting, "Supply", 0, familyType);
        // AssignToSystem takes the whole definition and not an id, so the stored system is read
        // back by discipline and id first.
        VWFC::Definitions::sSystem system;
        EXPECT_TRUE(VWFC::Definitions::Systems::Get(MEP::kDucting, uint32_t(systemID), system));
        const MCObjectHandle object = Make(kAirTerminal);
        connector = AddConnector(object, kDuct);
        InEvent([&] {
            // The wrapper is held by a unique_ptr and released when the event's action ends; the
            // connector itself stays in the drawing and goes back to the caller through the
            // reference parameter.
            std::unique_ptr<VWFC::VWObjects::VWMEPConnectorObj> wrapper(
                VWFC::VWObjects::VWMEPConnectorObj::GetConnectorPointer(connector));
            wrapper->AssignToSystem(system);
        });
        return object;
    }
    // The systems service, which keeps the active systems.
    static VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> Service() {
        return VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport>(Zeruzid::IID_IMEPSystemSupport);
    }
    // Stays -1 until AssignedTerminal has stored a system. The same number stands for "none"
    // elsewhere: in a connector's "__SystemIndex" after removal, and as the id of the active
    // system when none is set.
    int32_t systemID = -1;
};

TEST_F(EquipmentPaneSystemTest, AnAssignedConnectorShowsItsSystemAndIsFreeAgainAfterRemoval) {
    MCObjectHandle connector = nullptr;
    const MCObjectHandle object = AssignedTerminal(connector);
    ASSERT_TRUE(Show(object));
    EXPECT_EQ(Shown("DC_FamilyTypeName"), "Supply air");
    EXPECT_EQ(Shown("DC_SystemName"), "Supply");
    EXPECT_FALSE(Enabled("DC_FamilyTypeName"));
    EXPECT_FALSE(Enabled("DC_SystemName"));
    EXPECT_FALSE(Enabled("DC_Family")) << "the system decides the family";
    EXPECT_TRUE(Visible("DC_ButtonRemoveFromSystem"));

    // Counted just before the press, so the difference covers the removal alone and not the events
    // that built the objects.
    const size_t events = app.Doc().Journal().Events().size();
    ASSERT_TRUE(Pane().Press(Id("DC_ButtonRemoveFromSystem")));
    EXPECT_EQ(app.Doc().Journal().Events().size(), events + 1) << "one undo step";
    EXPECT_EQ(Param(connector, "__SystemIndex"), "-1");
    EXPECT_TRUE(Enabled("DC_Family"));
    EXPECT_FALSE(Visible("DC_SystemName"));
    EXPECT_FALSE(Visible("DC_ButtonRemoveFromSystem"));
    // The enabled state alone would not prove that the row works. Choosing a family and reading it
    // back from the connector shows that the system no longer holds the value.
    ASSERT_TRUE(Pane().Choose(Id("DC_Family"), "1"));
    EXPECT_EQ(Param(connector, "__Family"), "1");
}

TEST_F(EquipmentPaneSystemTest, ASystemIdNamingNoSystemShowsEmptyTexts) {
    const MCObjectHandle object = Make(kAirTerminal);
    // No system is created in this test, so 99 is a reference that resolves to nothing. Unlike -1,
    // it still says that the connector was assigned, and the lookup has to come back empty instead
    // of showing another system's names.
    AddConnector(object, kDuct, {{"__SystemIndex", "99"}});
    ASSERT_TRUE(Show(object));
    EXPECT_EQ(Shown("DC_FamilyTypeName"), "");
    EXPECT_EQ(Shown("DC_SystemName"), "");
}

TEST_F(EquipmentPaneSystemTest, EditSystemBringsUpTheDuctSystemToolOnTheConnectorsSystem) {
    MCObjectHandle connector = nullptr;
    const MCObjectHandle object = AssignedTerminal(connector);
    ASSERT_TRUE(Show(object));
    ASSERT_TRUE(Pane().Press(Id("DC_ButtonEditSystem")));
    EXPECT_EQ(Service()->GetActiveSystem(MEP::kDucting).id, systemID);
    EXPECT_EQ(Service()->GetActiveSystem(MEP::kDucting).name, "Supply");
    // The active system is kept per discipline. Bringing up a duct system must leave the piping
    // entry unset.
    EXPECT_FALSE(Service()->GetActiveSystem(MEP::kPiping).IsValid()) << "only the ducting discipline";
    EXPECT_TRUE(app.Tools().IsActive());
    EXPECT_EQ(app.Tools().ToolName(), "qf_DuctSystem Tool");
    EXPECT_EQ(Param(connector, "__SystemIndex"), std::to_string(systemID)) << "the connector stays";
}

// The buttons as the host's pane never sends them: with no connector shown, and with a connector whose
// system is not stored. Edit system then leaves the active system and the tool alone.
TEST_F(EquipmentPaneSystemTest, TheSystemButtonsAskForTheirResetsWithOrWithoutAConnector) {
    const MCObjectHandle unknownSystem = Make(kAirTerminal);
    AddConnector(unknownSystem, kDuct, {{"__SystemIndex", "99"}});
    const MCObjectHandle unassigned = Make(kAirTerminal);
    AddConnector(unassigned, kDuct);
    struct Case {
        const char* what;
        MCObjectHandle object;
        const char* button;
        bool needsReset;
    };
    // Removing asks for a reset even without a connector to act on, whereas editing does not ask
    // for one in any of these cases. A reset for editing would regenerate the object although
    // nothing about it changed.
    const Case cases[] = {
        {"remove, no connector", Make(kAirTerminal), "DC_ButtonRemoveFromSystem", true},
        {"edit, no connector", Make(kAirTerminal), "DC_ButtonEditSystem", false},
        {"edit, a system id naming no system", unknownSystem, "DC_ButtonEditSystem", false},
        {"edit, no system", unassigned, "DC_ButtonEditSystem", false},
    };
    CProviderShapePane_MEPEquipment* provider = Provider(kAirTerminal);
    ASSERT_NE(provider, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The request names only a widget, not an object. Showing the case's object first is what
        // gives the provider, shared by all cases, its object and current connector.
        ASSERT_TRUE(Show(c.object));
        SShapePaneWidgetOnWidgetChange change;
        change.fWidgetID = provider->WidgetID(c.button);
        // The flag starts as the opposite of the expected answer, and accepted starts as false. A
        // provider that left either untouched would fail instead of passing on the initial value.
        bool needsReset = !c.needsReset;
        bool accepted = false;
        EXPECT_TRUE(provider->OnWidgetChange(change, needsReset, accepted));
        EXPECT_TRUE(accepted);
        EXPECT_EQ(needsReset, c.needsReset);
    }
    // Checked once after all cases, since one edit that went through would leave its trace in the
    // active system, in the tool or in the script calls.
    EXPECT_EQ(Service()->GetActiveSystem(MEP::kDucting).id, -1);
    EXPECT_FALSE(app.Tools().IsActive());
    EXPECT_TRUE(app.Requests().scriptCalls.empty()) << "no tool asked for";
}

// ---------------------------------------------------------------------------------------------------------
// Symbols and the connector group

TEST_F(EquipmentPaneTest, TheChosenSymbolGoesToEverySelectedTerminalInOneUndoStep) {
    std::vector<MCObjectHandle> terminals;
    for (double x : {0.0, 2000.0, 4000.0})
        terminals.push_back(Make(kAirTerminal, {}, {x, 0, 0}));
    // An object of another type is selected along with the terminals, so that applying the symbol
    // to the whole selection without regard to type would be noticed.
    const MCObjectHandle other = Make(kDuctAccessory, {}, {6000, 0, 0});
    for (MCObjectHandle object : terminals)
        sdk.SetSelected(object, true);
    sdk.SetSelected(other, true);
    // The pane shows the middle terminal, while the change has to reach the ones before and after
    // it as well.
    ASSERT_TRUE(Show(terminals[1]));
    const size_t events = app.Doc().Journal().Events().size();
    // The answer is prepared before the press, because the dialog opens and closes within that
    // press. The symbol name goes into the dialog's item 10.
    app.Dialogs().Respond([](DialogUser& user) {
        user.SetValue(10, kDiffuser600);
        user.OK();
    });
    ASSERT_TRUE(Pane().Press(Id("ButtonSelectSymbol")));
    EXPECT_EQ(app.Doc().Journal().Events().size(), events + 1) << "one undo step";
    for (MCObjectHandle object : terminals) {
        EXPECT_EQ(Param(object, "Symbol"), kDiffuser600);
        EXPECT_EQ(Param(object, "__ReloadConnectors"), "FALSE") << "reloaded and regenerated";
        EXPECT_FALSE(ProfileMembers(object).empty()) << "the symbol's connectors";
    }
    EXPECT_EQ(Param(other, "Symbol"), "") << "another type keeps its symbol";
    // Read without showing the object again: the pane must have picked up the connector that came
    // with the symbol by itself.
    EXPECT_EQ(Shown("DC_NumConnector"), "1/1");
}

// Nothing is selected by the test, so there is no selection to go through. The object in the pane
// has to take the symbol all the same, and another of the same type has to stay as it was.
TEST_F(EquipmentPaneTest, AChoiceApartFromAWalkGoesToThePanesObjectAlone) {
    const MCObjectHandle shown = Make(kAirTerminal);
    const MCObjectHandle unselected = Make(kAirTerminal, {}, {2000, 0, 0});
    ASSERT_TRUE(Show(shown));
    app.Dialogs().Respond([](DialogUser& user) {
        user.SetValue(10, kDiffuser600);
        user.OK();
    });
    ASSERT_TRUE(Pane().Press(Id("ButtonSelectSymbol")));
    EXPECT_EQ(Param(shown, "Symbol"), kDiffuser600);
    EXPECT_EQ(Param(unselected, "Symbol"), "");
}

TEST_F(EquipmentPaneTest, ACancelledChooserChangesNothingAndAsksNoReset) {
    const MCObjectHandle object = Make(kAirTerminal, {{"Symbol", "Missing symbol"}});
    ASSERT_TRUE(Show(object));
    CProviderShapePane_MEPEquipment* provider = Provider(kAirTerminal);
    ASSERT_NE(provider, nullptr);
    app.Dialogs().Respond([](DialogUser& user) {
        // A symbol is entered before cancelling, so the test covers a choice that is discarded and
        // not just a dialog left untouched.
        user.SetValue(10, kDiffuser600);
        user.Cancel();
    });
    SShapePaneWidgetOnWidgetChange change;
    change.fWidgetID = provider->WidgetID("ButtonSelectSymbol");
    // Starts as true, which means the provider has to clear it. Otherwise a cancelled dialog would
    // regenerate the object for nothing.
    bool needsReset = true;
    bool accepted = false;
    EXPECT_TRUE(provider->OnWidgetChange(change, needsReset, accepted));
    EXPECT_FALSE(needsReset);
    EXPECT_EQ(app.Dialogs().Shown().size(), 1u);
    EXPECT_EQ(Param(object, "Symbol"), "Missing symbol");
    EXPECT_FALSE(Visible("ButtonModifySymbol")) << "the symbol names no definition";
}

TEST_F(EquipmentPaneTest, TheDefaultRecordTakesTheChosenSymbolAndShowsNoConnectors) {
    // In settings mode the pane works on the type's default record, with no object in the drawing
    // behind it. There is no connector group to read, so the connector rows are hidden.
    ASSERT_TRUE(ShowDefaults(kAirTerminal));
    EXPECT_FALSE(Visible("Attach Tag"));
    EXPECT_FALSE(Visible("DividerConnectors"));
    EXPECT_FALSE(Visible("DC_NumConnector"));
    app.Dialogs().Respond([](DialogUser& user) {
        user.SetValue(10, kDiffuser600);
        user.OK();
    });
    ASSERT_TRUE(Pane().Press(Id("ButtonSelectSymbol")));
    // The choice is written to the format record itself, which is where the default for the type
    // is kept.
    EXPECT_EQ(Param(sdk.GetParametricFormat(kAirTerminal), "Symbol"), kDiffuser600);
}

TEST_F(EquipmentPaneTest, TheSymbolAndConnectorGroupsAreEntered) {
    // The symbol has to be defined before the object names it: the edit button is hidden when the
    // name has no definition, as the cancelled chooser's test shows.
    Symbol("Grille");
    const MCObjectHandle object = Make(kAirTerminal, {{"Symbol", "Grille"}, {"Name", "AT-1"}});
    AddConnector(object, kDuct);
    ASSERT_TRUE(Show(object));
    ASSERT_TRUE(Visible("ButtonModifySymbol"));
    ASSERT_TRUE(Pane().Press(Id("ButtonModifySymbol")));
    ASSERT_TRUE(Pane().Press(Id("ButtonManageConnectors")));
    ASSERT_EQ(app.Requests().enteredGroups.size(), 2u);
    EXPECT_EQ(app.Requests().enteredGroups[0], "Grille");
    // Only the start of the group's name is compared, which leaves the part that identifies the
    // object open.
    EXPECT_THAT(app.Requests().enteredGroups[1], ::testing::StartsWith("Connector Group of "));
}

// ---------------------------------------------------------------------------------------------------------
// Plug-in styles

TEST_F(EquipmentPaneTest, WhileAStyleIsEditedTheObjectsOwnRowsAreHidden) {
    const MCObjectHandle object = Make(kAirTerminal);
    AddConnector(object, kDuct);
    // The style is made from the object, and the finalizing call below completes it with the style
    // map. Both must succeed before the cases mean anything, hence the fatal assertions.
    HostObject* style = app.Doc().CreatePluginStyle(object, "Terminal style");
    ASSERT_NE(style, nullptr);
    ASSERT_EQ(VWFC::PluginSupport::VWStyledParametricObj::OnFinalizeCreatePluginStyle(
                  object, VWFC::VWObjects::VWDuctFittingObj::GetStyleMap()),
              0);
    const MCObjectHandle plain = Make(kAirTerminal);
    AddConnector(plain, kDuct);
    struct Case {
        const char* what;
        MCObjectHandle shown;
        bool chooser;    // the style decides the symbol
        bool objectRows; // hidden while the style itself is edited
    };
    // The chooser and the object's own rows depend on different conditions. An object following a
    // style keeps its rows but loses the chooser; the instance inside the style, its first member,
    // is the reverse; an object without a style has both.
    const Case cases[] = {
        {"follows the style", object, false, true},
        {"the style's own instance", Standin::Document::Members(style).at(0), true, false},
        {"follows no style", plain, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Show(c.shown));
        EXPECT_EQ(Visible("ButtonSelectSymbol"), c.chooser);
        for (const char* name : {"UID", "DividerConnectors", "ButtonManageConnectors", "__ReloadConnectors"})
            EXPECT_EQ(Visible(name), c.objectRows) << name;
    }
    // The connector sections follow the same rule as the manage button. The styled object shows
    // its duct connector, and the style's instance, shown next in the same pane, has to hide that
    // section again.
    ASSERT_TRUE(Show(object));
    EXPECT_TRUE(Visible("DC_NumConnector"));
    ASSERT_TRUE(Show(Standin::Document::Members(style).at(0)));
    EXPECT_FALSE(Visible("DC_NumConnector"));
    EXPECT_FALSE(Visible("EC_Divider"));
}

} // namespace
