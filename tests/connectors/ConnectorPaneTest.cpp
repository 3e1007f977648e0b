// The Object-Info panes of the four connector types as a user works them through the stand-in host's pane:
// the rows of each pane, the rows that follow the connector's shape, flow configuration, loss method, flow
// bounds, family, balance and system, the system's texts, taking a connector out of its system, and
// switching "Primary" on among the connectors of an equipment object.

#include "connectors/CProviderShapePane_MEPConnector.h"
#include "connectors/MEPSystemConnected.h"
#include "connectors/VWMEPConnectorObj.h"
#include "definitions/LoadClassification.h"
#include "equipment/EquipmentFixture.h"
#include "host/ProviderShapePane.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "support/DrawingChanges.h"
#include "support/NamedPaneRows.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Standin::ObjectInfoRow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::Definitions::sSystem;
using VWFC::PluginSupport::CMEPSystemConnected;
using Zeruzid::CProviderShapePane_MEPConnector;

// Fixture for the pane tests: equipment objects and connectors come from the one base, access to
// the pane's rows by parameter name from the other. Looking rows up by name keeps the tests
// independent of widget ids, which differ between panes because the sets of rows differ.
class ConnectorPaneTest : public EquipmentFixture, protected NamedPaneRows<CProviderShapePane_MEPConnector> {
protected:
    // Base classes are constructed in the order they are listed, so the fixture that supplies app
    // is complete before the row helper receives it. Swapping the two bases would break this.
    ConnectorPaneTest() : NamedPaneRows(app) {}

    // The override hides the base version, so it has to call it itself, and does so before its own
    // step. Each test therefore starts with the discipline settings verified and before it places
    // its first connector.
    void SetUp() override {
        EquipmentFixture::SetUp();
        VerifyDisciplineSettings();
    }

    Standin::ObjectInfoPane& Pane() { return app.ObjectInfo(); }

    // A stored system of the discipline in a family type of its own; answers the system.
    sSystem System(MEP::eDiscipline discipline, const char* familyTypeName, const char* name,
                   int32_t family) {
        // The family type has to exist first, because its id is an argument of the call that adds
        // the system.
        const int32_t familyType = AddFamilyType(discipline, family, familyTypeName, "");
        sSystem system;
        // A fatal assertion needs a function returning void, so a failed lookup is only reported
        // here; the caller then goes on with the system as it was default-constructed.
        EXPECT_TRUE(VWFC::Definitions::Systems::Get(
            discipline, uint32_t(AddSystem(discipline, name, family, familyType)), system));
        return system;
    }
    // The names of the objects the undo event recorded, once per record.
    static std::multiset<std::string> Recorded(const Standin::UndoEvent& event) {
        // A multiset keeps repeated names, so a count of 1 shows that an object was recorded
        // exactly once, and not merely that it was recorded.
        std::multiset<std::string> names;
        for (const Standin::UndoRecord& record : event.records)
            names.insert(record.objectName.GetStdString());
        return names;
    }
    // Joins the connector to the system through the connector's own wrapper, inside an event of
    // its own, so the change is not part of the edit a test makes later. The handle must be that
    // of a connector, since the wrapper is used without a check. The wrapper is owned here and
    // released when the callback returns.
    void Assign(MCObjectHandle connector, const sSystem& system) {
        InEvent([&] {
            const std::unique_ptr<VWFC::VWObjects::VWMEPConnectorObj> wrapper(
                VWFC::VWObjects::VWMEPConnectorObj::GetConnectorPointer(connector));
            wrapper->AssignToSystem(system);
        });
    }
};

// ---------------------------------------------------------------------------------------------------------
// Rows

struct RowExpectation {
    // The name by which Id, Visible, Enabled and Shown find the row. For most rows it is the
    // parameter; dividers, the button and the warning have names of their own.
    const char* name;
    EWidgetType type;
    const char* label;
    // Dividers stand at 0 and ordinary rows at 1; a row that depends on the one above its group,
    // such as the pressure drop under the loss method, stands at 2.
    int32_t indent;
};

// This and the following tables are the sections from which the expected panes are put together.
// The order within a table matters, because a row's position decides the id expected of it.
constexpr RowExpectation kSettingsRows[] = {
    {"DividerSettings", kWidgetDivider, "Settings", 0},
    {"Class", kWidgetEditText, "Class", 1},
    {"Description", kWidgetEditText, "Description", 1},
    {"Primary", kWidgetCheckBox, "Primary", 1},
};
// Kept apart from the flow section because these two rows stand between the settings and the
// classification, and only in the duct and pipe panes.
constexpr RowExpectation kFlowBoundRows[] = {
    {"MinFlow", kWidgetEditText, "Minimum flow", 1},
    {"MaxFlow", kWidgetEditText, "Maximum flow", 1},
};
constexpr RowExpectation kClassificationRows[] = {
    {"DividerClassification", kWidgetDivider, "Classification", 0},
    {"__Family", kWidgetPopUp, "Family", 1},
    {"FamilyTypeName", kWidgetEditText, "Family type", 1},
    {"SystemName", kWidgetEditText, "System", 1},
    {"ButtonRemoveFromSystem", kWidgetButton, "Remove from system", 2},
};
// Lists rows that are never seen together, such as the pressure drop and the loss coefficient: the
// table describes which rows exist, and the update tests describe which of them show.
constexpr RowExpectation kFlowRows[] = {
    {"DividerMechanicalFlow", kWidgetDivider, "Flow", 0},
    {"FlowConfiguration", kWidgetPopUp, "Flow configuration", 1},
    {"FlowDirection", kWidgetPopUp, "Flow direction", 1},
    {"LossMethod", kWidgetPopUp, "Loss method", 1},
    {"PressureDrop", kWidgetEditText, "Pressure drop", 2},
    {"LossCoefficient", kWidgetEditText, "Loss coefficient", 2},
    {"FlowFactor", kWidgetEditText, "Flow factor", 1},
    {"Warning_FlowBoundaryMismatch", kWidgetStaticText, "The flow is out of range.", 1},
    {"Flow", kWidgetEditText, "Flow", 1},
};
// Used twice: for the order of the electrical pane's rows and for the section's visibility by
// family. A row added here is therefore checked in both places.
constexpr RowExpectation kLoadRows[] = {
    {"DividerElectrical", kWidgetDivider, "Electrical", 0},
    {"ApparentLoad_Balance", kWidgetPopUp, "Load balance", 1},
    {"ApparentLoad_Phase1", kWidgetEditText, "Apparent load, phase 1", 1},
    {"ApparentLoad_Phase2", kWidgetEditText, "Apparent load, phase 2", 1},
    {"ApparentLoad_Phase3", kWidgetEditText, "Apparent load, phase 3", 1},
    {"RealLoad_Phase1", kWidgetEditText, "Real load, phase 1", 1},
    {"RealLoad_Phase2", kWidgetEditText, "Real load, phase 2", 1},
    {"RealLoad_Phase3", kWidgetEditText, "Real load, phase 3", 1},
    {"__LoadCategory", kWidgetPopUp, "Load category", 1},
    {"NumPoles", kWidgetPopUp, "Poles", 1},
    {"PowerFactor", kWidgetEditText, "Power factor", 1},
    {"Voltage", kWidgetEditText, "Voltage", 1},
    {"PowerFactorState", kWidgetPopUp, "Power factor state", 1},
};
constexpr RowExpectation kDimensionRows[] = {
    {"DividerDimensions", kWidgetDivider, "Dimensions", 0},
    {"Shape", kWidgetPopUp, "Shape", 1},
    {"Width", kWidgetEditText, "Width", 1},
    {"Height", kWidgetEditText, "Height", 1},
    {"Radius", kWidgetEditText, "Radius", 1},
    {"ConnectorHeight", kWidgetEditText, "Depth", 1},
};

// Each array's length is deduced as its own N, and the fold over the comma operator appends the
// arrays from left to right, so the order of the arguments becomes the order of the pane. For the
// electrical pane this gives 4 + 5 + 13 + 6 = 28 rows, for the duct pane 4 + 2 + 5 + 9 + 6 = 26.
template <size_t... N> std::vector<RowExpectation> Joined(const RowExpectation (&... parts)[N]) {
    std::vector<RowExpectation> rows;
    (rows.insert(rows.end(), parts, parts + N), ...);
    return rows;
}

// The expected rows include Width, Height and Radius together, although no shape shows all three.
// The comparison is thus of all the rows a pane holds, hidden ones included, and does not depend
// on the state of the connector placed.
TEST_F(ConnectorPaneTest, EachPaneShowsItsRowsInOrderWithConsecutiveIds) {
    const struct {
        const char* universalName;
        std::vector<RowExpectation> rows;
        const char* family; // the undefined family's text, shown by the family pop-up
    } cases[] = {
        {kDuct, Joined(kSettingsRows, kFlowBoundRows, kClassificationRows, kFlowRows, kDimensionRows),
         "Undefined"},
        {kPipe, Joined(kSettingsRows, kFlowBoundRows, kClassificationRows, kFlowRows, kDimensionRows),
         "Undefined"},
        {kElectrical, Joined(kSettingsRows, kClassificationRows, kLoadRows, kDimensionRows), "Undefined"},
        {kCableCarrier, Joined(kSettingsRows, kClassificationRows, kDimensionRows), "Undefined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.universalName);
        ASSERT_TRUE(Show(Place(c.universalName)));
        const std::vector<const ObjectInfoRow*> rows = Pane().Rows();
        // Fatal, because the loop indexes the expected rows with the positions of the actual ones
        // and would run past their end if the pane had more.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const RowExpectation& expected = c.rows[i];
            SCOPED_TRACE(expected.name);
            const SShapePaneWidget& record = rows[i]->Record();
            // Ids count from 1 in row order: "Class" is the second row and must have id 2. The
            // next check asks the lookup by name for the same number, so that the two cannot drift
            // apart.
            EXPECT_EQ(record.fWidgetID, int32_t(i + 1));
            EXPECT_EQ(Id(expected.name), int32_t(i + 1));
            EXPECT_EQ(record.fType, expected.type);
            EXPECT_EQ(record.fLabel.GetStdString(), expected.label);
            EXPECT_EQ(record.fIndent, expected.indent);
        }
        EXPECT_EQ(Shown("__Family"), c.family);
    }
}

// A second request hands out the pane made first; each type's pane is of its own kind and discipline.
TEST_F(ConnectorPaneTest, EachTypeMakesThePaneOfItsKindOnce) {
    // The electrical and the cable carrier pane share a discipline, so only the connector kind
    // tells these two apart.
    const struct {
        const char* universalName;
        MEP::eConnectorType kind;
        MEP::eDiscipline discipline;
    } cases[] = {{kDuct, MEP::kConnectorDuct, MEP::kDucting},
                 {kPipe, MEP::kConnectorPipe, MEP::kPiping},
                 {kElectrical, MEP::kConnectorElectrical, MEP::kElectrical},
                 {kCableCarrier, MEP::kConnectorCableCarrier, MEP::kElectrical}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.universalName);
        CProviderShapePane_MEPConnector* first = PaneProvider(c.universalName);
        ASSERT_NE(first, nullptr);
        // Compares addresses: the second request must give the very same object, not an equal one.
        EXPECT_EQ(PaneProvider(c.universalName), first);
        EXPECT_EQ(first->GetConnectorKind(), c.kind);
        EXPECT_EQ(first->GetDiscipline(), c.discipline);
    }
}

// The flow rows show in the discipline's units and the family pop-up lists the discipline's families.
TEST_F(ConnectorPaneTest, ThePipePaneReadsInPipingUnitsAndFamilies) {
    const MCObjectHandle pipe = Place(kPipe);
    const MCObjectHandle duct = Place(kDuct);
    // Both connectors get the same stored flow, so a difference between the texts shown can only
    // come from the unit of the pane.
    InEvent([&] {
        for (MCObjectHandle connector : {pipe, duct})
            VWFC::VWObjects::VWParametricObj(connector).SetParamReal("Flow", 1e6); // one litre a second
    });
    ASSERT_TRUE(Show(duct));
    // The row helpers read the pane that is on show, so the duct's text and choices are copied
    // before the pipe replaces it.
    const std::string ductFlow = Shown("Flow");
    const std::vector<Standin::PaneChoice> ductFamilies = Row("__Family")->Choices();
    ASSERT_TRUE(Show(pipe));
    // One litre a second is 1 in l/s but 3.6 in m³/h, so the same stored value has to read
    // differently in the two panes.
    EXPECT_NE(Shown("Flow"), ductFlow);
    const std::vector<Standin::PaneChoice> pipeFamilies = Row("__Family")->Choices();
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(pipeFamilies.empty());
    EXPECT_NE(pipeFamilies, ductFamilies);
    EXPECT_EQ(pipeFamilies.back().key, "12") << "the piping families end with the undefined one";
    EXPECT_EQ(ductFamilies.back().key, "4");
}

// ---------------------------------------------------------------------------------------------------------
// Update

TEST_F(ConnectorPaneTest, TheSizeRowsFollowTheShapeInEveryPane) {
    // Shapes 1 and 2 are sized by width and height, shape 0 by its radius. The text "oval" stands
    // for a value that is none of these, and it is shown like shape 0, so a connector with an odd
    // stored shape still has a size row.
    const struct {
        const char* shape;
        bool round;
    } cases[] = {{"0", true}, {"1", false}, {"2", false}, {"oval", true}};
    for (const char* kind : {kDuct, kPipe, kElectrical, kCableCarrier})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind) + " shape " + c.shape);
            ASSERT_TRUE(Show(Place(kind, {{"Shape", c.shape}})));
            EXPECT_EQ(Visible("Width"), !c.round);
            EXPECT_EQ(Visible("Height"), !c.round);
            EXPECT_EQ(Visible("Radius"), c.round);
            // The depth does not belong to the outline and stays in view whatever the shape.
            EXPECT_TRUE(Visible("ConnectorHeight"));
        }
}

TEST_F(ConnectorPaneTest, FlowRowsFollowConfigurationAndLossMethod) {
    // Configuration 1 lets the flow be typed and 2 brings up the flow factor; loss method 1 brings
    // up the coefficient and 2 the pressure drop. Texts that are no number act like 0: nothing
    // extra shows and the flow stays grey.
    const struct {
        const char* configuration;
        const char* lossMethod;
        bool flowEnabled;
        bool flowFactor;
        bool lossCoefficient;
        bool pressureDrop;
    } cases[] = {
        {"0", "0", false, false, false, false},
        {"1", "1", true, false, true, false},
        {"2", "2", false, true, false, true},
        {"preset", "none", false, false, false, false},
    };
    for (const char* kind : {kDuct, kPipe})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind) + " configuration " + c.configuration + ", loss " + c.lossMethod);
            ASSERT_TRUE(
                Show(Place(kind, {{"FlowConfiguration", c.configuration}, {"LossMethod", c.lossMethod}})));
            // The flow row is never hidden, only greyed, so the value can be read in every
            // configuration.
            EXPECT_TRUE(Visible("Flow"));
            EXPECT_EQ(Enabled("Flow"), c.flowEnabled);
            EXPECT_EQ(Visible("FlowFactor"), c.flowFactor);
            EXPECT_EQ(Visible("LossCoefficient"), c.lossCoefficient);
            EXPECT_EQ(Visible("PressureDrop"), c.pressureDrop);
        }
}

TEST_F(ConnectorPaneTest, TheWarningShowsWhenTheFlowLeavesItsBounds) {
    // A bound counts only when it is above 0. With 50 and 0 a flow of 20 is warned about, since
    // the minimum holds without a maximum; with 0 and 0 even 1e9 passes; with -10 and -5 a flow of
    // 0 passes although it lies above -5. The bounds themselves are in range: 50 and 100 both pass
    // between 50 and 100.
    const struct {
        double minimum, maximum, flow;
        bool warned;
    } cases[] = {
        {0, 100, 150, true}, {50, 0, 20, true},    {50, 100, 100, false},
        {0, 0, 1e9, false},  {50, 100, 50, false}, {-10, -5, 0, false},
    };
    for (const char* kind : {kDuct, kPipe})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(c.minimum) + " " +
                         std::to_string(c.maximum) + " " + std::to_string(c.flow));
            const MCObjectHandle connector = Place(kind);
            // The values are written to the parameters directly, because the pane refuses a typed
            // negative flow and the case with two negative bounds could not be set up through it.
            InEvent([&] {
                VWFC::VWObjects::VWParametricObj params(connector);
                params.SetParamReal("MinFlow", c.minimum);
                params.SetParamReal("MaxFlow", c.maximum);
                params.SetParamReal("Flow", c.flow);
            });
            ASSERT_TRUE(Show(connector));
            EXPECT_EQ(Visible("Warning_FlowBoundaryMismatch"), c.warned);
        }
}

TEST_F(ConnectorPaneTest, TheLoadSectionShowsForThePowerFamilyAndBalanceGreysTwoPhases) {
    // Only family 0 shows the section. Greying follows the balance alone, even while the rows are
    // hidden: family 9 with balance 0 expects phases 2 and 3 to be enabled though not visible.
    // With balance 1 only phase 1 can be typed.
    const struct {
        const char* family;
        const char* balance;
        bool shown;
        bool phasesTyped;
    } cases[] = {
        {"0", "0", true, true}, {"0", "1", true, false}, {"9", "0", false, true}, {"1", "1", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("family ") + c.family + ", balance " + c.balance);
        ASSERT_TRUE(Show(Place(kElectrical, {{"__Family", c.family}, {"ApparentLoad_Balance", c.balance}})));
        // The divider is in the table too, so the section must disappear with its heading.
        for (const RowExpectation& row : kLoadRows)
            EXPECT_EQ(Visible(row.name), c.shown) << row.name;
        EXPECT_TRUE(Enabled("ApparentLoad_Phase1"));
        EXPECT_EQ(Enabled("ApparentLoad_Phase2"), c.phasesTyped);
        EXPECT_EQ(Enabled("ApparentLoad_Phase3"), c.phasesTyped);
        // These values are worked out from others, so their rows are greyed for every family and
        // balance.
        for (const char* computed :
             {"PowerFactorState", "RealLoad_Phase1", "RealLoad_Phase2", "RealLoad_Phase3"})
            EXPECT_FALSE(Enabled(computed)) << computed;
        // Rows from the sections before and after the loads, to show that hiding the loads takes
        // nothing else away.
        for (const char* kept : {"DividerClassification", "__Family", "Shape", "ConnectorHeight"})
            EXPECT_TRUE(Visible(kept)) << kept;
    }
}

// With a system the family is the system's and the pane names the system; the texts of the electrical
// kinds can never be typed.
TEST_F(ConnectorPaneTest, TheSystemRowsShowWithASystemOnly) {
    const sSystem ducting = System(MEP::kDucting, "Supply air", "Supply 1", 0);
    const sSystem piping = System(MEP::kPiping, "Heating flow", "Heating 1", 0);
    const sSystem electrical = System(MEP::kElectrical, "Lighting", "Circuit 1", 0);
    const struct {
        const char* kind;
        MEP::eDiscipline discipline;
        // A reference to one of the locals above, which outlive the table. Both electrical kinds
        // refer to the same system.
        const sSystem& system;
        bool textsTyped;
    } cases[] = {{kDuct, MEP::kDucting, ducting, true},
                 {kPipe, MEP::kPiping, piping, true},
                 {kElectrical, MEP::kElectrical, electrical, false},
                 {kCableCarrier, MEP::kElectrical, electrical, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The free connector comes first and the member second, in the pane that its type makes
        // only once. The update therefore has to turn the rows on and the family off, not just
        // leave them as they were created.
        const MCObjectHandle free = Place(c.kind);
        ASSERT_TRUE(Show(free));
        EXPECT_TRUE(Enabled("__Family"));
        for (const char* name : {"FamilyTypeName", "SystemName", "ButtonRemoveFromSystem"})
            EXPECT_FALSE(Visible(name)) << name;

        const MCObjectHandle member = Place(c.kind);
        Assign(member, c.system);
        ASSERT_TRUE(Show(member));
        EXPECT_FALSE(Enabled("__Family"));
        for (const char* name : {"FamilyTypeName", "SystemName", "ButtonRemoveFromSystem"})
            EXPECT_TRUE(Visible(name)) << name;
        // The expected name is looked up from the ids in the system, so the text shown must agree
        // with the definitions and not only with the literal used to create them.
        EXPECT_EQ(Shown("FamilyTypeName"),
                  VWFC::Definitions::FamilyTypes::GetName(c.discipline, c.system.family, c.system.familyType)
                      .GetStdString());
        EXPECT_EQ(Shown("SystemName"), c.system.name.GetStdString());
        // Being visible and being editable are separate here: all four kinds show the two texts,
        // but only duct and pipe let them be typed.
        EXPECT_EQ(Enabled("FamilyTypeName"), c.textsTyped);
        EXPECT_EQ(Enabled("SystemName"), c.textsTyped);
    }
}

// A system id that names no system counts as a system, but names none: the texts of the connector shown
// before do not stay.
TEST_F(ConnectorPaneTest, ASystemIdNamingNoSystemShowsEmptyTexts) {
    // The first connector puts real texts into the rows; without them, empty texts afterwards
    // would not show that anything had been cleared.
    const sSystem system = System(MEP::kDucting, "Supply air", "Supply 1", 0);
    const MCObjectHandle member = Place(kDuct);
    Assign(member, system);
    ASSERT_TRUE(Show(member));
    ASSERT_EQ(Shown("SystemName"), "Supply 1");
    const MCObjectHandle lost = Place(kDuct);
    // The index is written to the parameter directly, since assigning takes a system that exists.
    // 99 differs from -1, the value of a connector without a system, so the system rows must show.
    InEvent([&] { VWFC::VWObjects::VWParametricObj(lost).SetParamLong("__SystemIndex", 99); });
    ASSERT_TRUE(Show(lost));
    EXPECT_TRUE(Visible("SystemName"));
    EXPECT_EQ(Shown("SystemName"), "");
    EXPECT_EQ(Shown("FamilyTypeName"), "");
    EXPECT_EQ(Param(lost, "__SystemIndex"), "99") << "the pane changes nothing";
}

TEST_F(ConnectorPaneTest, TheCableCarrierPaneNeverShowsCircuitTags) {
    ASSERT_TRUE(
        Show(Place(kCableCarrier, {{"__CircuitTag_HAlign", "1"}, {"__CircuitTag_PositionX", "500"}})));
    // Goes through all the rows of the pane, hidden ones too, so a tag row that was made but
    // merely not shown would also fail.
    for (const ObjectInfoRow* row : Pane().Rows())
        EXPECT_FALSE(row->Parameter().GetStdString().starts_with("__CircuitTag"))
            << row->Record().fLabel.GetStdString();
}

TEST_F(ConnectorPaneTest, LoadClassificationsAddedBetweenTwoUpdatesAppearInThePopup) {
    std::vector<MEP::Electrical::sLoadClassification> classes{{-1, MEP::Electrical::kLoadOther, "Lighting"}};
    ASSERT_TRUE(MEP::Electrical::sLoadClassification::SetLoadClassifications(classes));
    const MCObjectHandle connector = Place(kElectrical, {{"__Family", "0"}});
    ASSERT_TRUE(Show(connector));
    EXPECT_THAT(ChoiceTexts("__LoadCategory"), ElementsAre("Lighting"));
    // The call takes the whole list, so the first classification is passed again together with the
    // new one.
    classes.push_back({-1, MEP::Electrical::kLoadOther, "Motors"});
    ASSERT_TRUE(MEP::Electrical::sLoadClassification::SetLoadClassifications(classes));
    // The same connector is shown a second time: the choices have to be read afresh at each update
    // and not just when the pane is made.
    ASSERT_TRUE(Show(connector));
    EXPECT_THAT(ChoiceTexts("__LoadCategory"), ElementsAre("Lighting", "Motors"));
    EXPECT_EQ(Param(connector, "__LoadCategory"), "-1") << "a value no choice names is kept";
}

// The default record of a type (settings mode) shows the same pane; its edits go to the defaults.
TEST_F(ConnectorPaneTest, TheDefaultRecordShowsThePaneWithoutASystem) {
    // No connector exists yet; the pane works on the defaults of the type, where there can be no
    // system to leave.
    ASSERT_TRUE(ShowDefaults(kDuct));
    EXPECT_TRUE(Visible("Radius"));
    EXPECT_FALSE(Visible("ButtonRemoveFromSystem"));
    EXPECT_TRUE(Enabled("__Family"));
    ASSERT_TRUE(Pane().Tick(Id("Primary"), true));
    ASSERT_TRUE(Pane().Choose(Id("Shape"), "1"));
    // There is no second call to show the pane, so the choice of a shape must itself have updated
    // the rows.
    EXPECT_TRUE(Visible("Width"));
    // Placed without values of its own, so the mark and the shape it has can only come from the
    // edited defaults.
    const MCObjectHandle placed = Place(kDuct);
    EXPECT_EQ(Param(placed, "Primary"), "TRUE");
    EXPECT_EQ(Param(placed, "Shape"), "1");
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// ---------------------------------------------------------------------------------------------------------
// Edits

TEST_F(ConnectorPaneTest, RemoveFromSystemEndsTheMembershipOnBothSidesInTheEditsUndoEvent) {
    const sSystem ducting = System(MEP::kDucting, "Supply air", "Supply 1", 0);
    const sSystem electrical = System(MEP::kElectrical, "Lighting", "Circuit 1", 0);
    const struct {
        const char* kind;
        MEP::eDiscipline discipline;
        const sSystem& system;
    } cases[] = {{kDuct, MEP::kDucting, ducting},
                 {kElectrical, MEP::kElectrical, electrical},
                 {kCableCarrier, MEP::kElectrical, electrical}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The family is set beforehand to that of the system, so that the check after the removal
        // has a definite value to find.
        const MCObjectHandle connector = Place(c.kind, {{"__Family", "0"}});
        Assign(connector, c.system);
        // The system's side of the membership is kept on this settings object, which lists the
        // reference numbers of its connectors; the connector's side is its own index and
        // attachments. Removing has to clear both, or the system would go on listing a connector
        // that has left.
        const MCObjectHandle settings =
            VWFC::Definitions::Systems::GetCreateRF_SystemSettings(c.discipline, c.system.id);
        ASSERT_THAT(CMEPSystemConnected(settings).GetAttached(),
                    ElementsAre(Doc().ReferenceNumber(connector)));
        ASSERT_TRUE(Show(connector));

        const size_t events = app.Doc().Journal().Events().size();
        ASSERT_TRUE(Pane().Press(Id("ButtonRemoveFromSystem")));
        // Fatal, because the records examined below are those of the last event, which must be the
        // one made by pressing the button.
        ASSERT_EQ(app.Doc().Journal().Events().size(), events + 1) << "one undo event";
        EXPECT_EQ(Param(connector, "__SystemIndex"), "-1");
        EXPECT_EQ(Param(connector, "System"), "");
        EXPECT_EQ(Param(connector, "__Family"), "0") << "the family stays";
        EXPECT_THAT(CMEPSystemConnected(settings).GetAttached(), IsEmpty());
        EXPECT_THAT(CMEPSystemConnected(connector).GetAttached(), IsEmpty());
        const std::multiset<std::string> recorded = Recorded(app.Doc().Journal().Events().back());
        // Both objects change, so both must be recorded in the event; otherwise an undo would
        // restore only one side of the membership.
        for (MCObjectHandle changed : {settings, connector}) {
            const std::string name = sdk.GetObjectName(changed).GetStdString();
            // Records are matched by name, so an object without one could not be told from others.
            ASSERT_FALSE(name.empty());
            EXPECT_NE(recorded.count(name), 0u) << name;
        }
        // Nothing shows the connector again explicitly; the press itself has to bring the rows up
        // to date.
        EXPECT_FALSE(Visible("ButtonRemoveFromSystem")) << "regenerated and shown again";
        EXPECT_TRUE(Enabled("__Family"));
    }
}

// The circuit the electrical connector leaves is drawn again without it, recorded in the edit's event.
TEST_F(ConnectorPaneTest, RemovingAnElectricalConnectorRedrawsItsFormerCircuit) {
    // The type is made available before an object of it is created.
    app.ParametricTypes().EnsureType("QV_ElectricalCircuit");
    const sSystem circuit = System(MEP::kElectrical, "Lighting", "Circuit 1", 0);
    const MCObjectHandle drawing = Doc().CreateParametric("QV_ElectricalCircuit");
    // The drawing is tied to the circuit only by the system's id, written as text into its
    // parameter.
    Set(drawing, {{"SystemID", std::to_string(circuit.id)}}, false);
    // The name is what identifies this object in the call log and in the undo records below.
    sdk.SetObjectName(drawing, "circuit 1");
    const MCObjectHandle connector = Place(kElectrical, {{"__Family", "0"}});
    Assign(connector, circuit);
    ASSERT_TRUE(Show(connector));

    // The log also holds redraws from the preparation, such as any caused by the assignment, so
    // the test compares the count before and after the press and expects no fixed number.
    const auto redraws = [this] {
        return std::ranges::count(app.CallLog(), std::string("ResetObject(circuit 1)"));
    };
    const auto before = redraws();
    ASSERT_TRUE(Pane().Press(Id("ButtonRemoveFromSystem")));
    EXPECT_GT(redraws(), before);
    EXPECT_EQ(Param(drawing, "RefreshControlpoints"), "FALSE") << "the redraw put the control points back";
    // However often the circuit is redrawn, the event must hold a single record of it.
    EXPECT_EQ(Recorded(app.Doc().Journal().Events().back()).count("circuit 1"), 1u);
}

TEST_F(ConnectorPaneTest, SwitchingPrimaryOnClearsTheOtherPrimaryOfItsKindOnTheEquipment) {
    // Switching on displaces the other primary duct and says so with one alert. Switching off
    // starts with two primary ducts on the equipment and must leave the other one marked, without
    // an alert.
    const struct {
        const char* name;
        bool switchOn;
        bool otherKept;
        size_t alerts;
    } cases[] = {{"switched on", true, false, 1}, {"switched off", false, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.ClearAlerts();
        const MCObjectHandle terminal = Equipment();
        const MCObjectHandle primary = AddConnector(terminal, kDuct, {{"Primary", "TRUE"}});
        const MCObjectHandle pipe = AddConnector(terminal, kPipe, {{"Primary", "TRUE"}});
        // The connector starts with the opposite of the value to be ticked, so that the tick is a
        // real change in both cases.
        const MCObjectHandle second =
            AddConnector(terminal, kDuct, {{"Primary", c.switchOn ? "FALSE" : "TRUE"}}, {100, 0, 0});
        ASSERT_TRUE(Show(second));
        ASSERT_TRUE(Pane().Tick(Id("Primary"), c.switchOn));
        EXPECT_EQ(Param(second, "Primary"), c.switchOn ? "TRUE" : "FALSE");
        EXPECT_EQ(Param(primary, "Primary"), c.otherKept ? "TRUE" : "FALSE");
        EXPECT_EQ(Param(pipe, "Primary"), "TRUE") << "another kind";
        EXPECT_EQ(AlertsTitled("Alert_DuplicatePrimaryConnector_Title"), c.alerts);
        const std::string cleared = sdk.GetObjectName(primary).GetStdString();
        ASSERT_FALSE(cleared.empty());
        // The displaced connector must be recorded in the same event as the tick, so that one undo
        // restores both marks; when nothing is displaced it must not be recorded at all.
        EXPECT_EQ(Recorded(app.Doc().Journal().Events().back()).count(cleared), c.otherKept ? 0u : 1u)
            << "the edit's undo event gives the mark back";
    }
}

// The rule of one primary holds within an equipment object. Two ducts that stand free in the
// drawing share none, so both may be primary and no alert appears.
TEST_F(ConnectorPaneTest, AFreeStandingConnectorSwitchedToPrimaryChangesAlone) {
    const MCObjectHandle other = Place(kDuct, {{"Primary", "TRUE"}});
    const MCObjectHandle loose = Place(kDuct);
    ASSERT_TRUE(Show(loose));
    ASSERT_TRUE(Pane().Tick(Id("Primary"), true));
    EXPECT_EQ(Param(loose, "Primary"), "TRUE");
    EXPECT_EQ(Param(other, "Primary"), "TRUE");
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// What an edit changes besides the connector shown (the placeholders that turn with its flow, the mark of
// another connector of its equipment) comes back with the undo of the edit.
TEST_F(ConnectorPaneTest, UndoingAnEditBringsBackWhatItChangedBesidesTheConnector) {
    // Holds functions and not finished objects, so that each case builds its drawing only when its
    // turn comes, after the previous one has been cleared away.
    struct Case {
        const char* name;
        std::function<MCObjectHandle()> make; // the connector shown, with the objects the edit concerns
        std::function<bool()> edit;
    };
    const std::vector<Case> cases{
        {"flow direction, two placeholders attached",
         [&] {
             // The connector sits at x = 2000, where the first placeholder ends; the second
             // reaches only to x = 1000, where the first begins. The change of direction has to
             // travel along this chain, and the undo has to bring both placeholders back.
             const MCObjectHandle connector =
                 AddConnector(Equipment("QV_AirTerminal"), kDuct, {{"FlowDirection", "0"}}, {2000, 0, 0});
             CreatePlaceholder(MEP::kDucting, {{1000, 0, 0}, {2000, 0, 0}});
             CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {1000, 0, 0}});
             return connector;
         },
         [&] { return Pane().Choose(Id("FlowDirection"), "Out"); }},
        {"primary switched on, another primary on the equipment",
         [&] {
             const MCObjectHandle terminal = Equipment();
             AddConnector(terminal, kDuct, {{"Primary", "TRUE"}});
             return AddConnector(terminal, kDuct, {{"Primary", "FALSE"}}, {100, 0, 0});
         },
         [&] { return Pane().Tick(Id("Primary"), true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Show(c.make()));
        // An empty answer means that no difference is left after the undo. The assertion inside
        // the callback ends only the callback, so a failed edit is reported and the comparison
        // still runs.
        EXPECT_EQ(ChangesLeftAfterUndo(Doc(), [&] { ASSERT_TRUE(c.edit()); }), "");
        // The pane lets go of the connector before the connector is deleted, and the layer is
        // emptied so that the next case does not meet these objects.
        Pane().Hide();
        for (MCObjectHandle object : LayerObjects())
            sdk.DeleteObject(object);
    }
}

// Every change is accepted and goes to the rows; a typed text that is no number, or one whose flow lies
// beyond the doubles, leaves the value.
TEST_F(ConnectorPaneTest, ATypedTextThatIsNoNumberLeavesTheFlowAsItWas) {
    // "1e308" is itself a valid double, but a duct's flow is typed in m³/h and stored in units of
    // which 1 l/s has 1e6. One m³/h is thus about 2.8e5 stored units, and the product, about
    // 2.8e313, exceeds the largest double, about 1.8e308.
    for (const char* typed : {"plenty", "1e308"}) {
        SCOPED_TRACE(typed);
        const MCObjectHandle connector = Place(kDuct);
        InEvent([&] { VWFC::VWObjects::VWParametricObj(connector).SetParamReal("MinFlow", 1000); });
        ASSERT_TRUE(Show(connector));
        const std::string before = Shown("MinFlow");
        // True means only that the pane took the edit, not that the value was stored; the two
        // checks after it decide that.
        EXPECT_TRUE(Pane().TypeText(Id("MinFlow"), typed));
        EXPECT_EQ(Real(connector, "MinFlow"), 1000);
        EXPECT_EQ(Shown("MinFlow"), before);
    }
}

// A value outside a parameter's limits is refused: the parameter keeps its value and one alert names the
// parameter and its limits. Flows are typed in the pane's flow unit; 1e9 lies above and 0.000001 below any
// stored bound of the cases.
TEST_F(ConnectorPaneTest, AValueOutsideItsParametersLimitsIsRefusedWithAnAlert) {
    // The expected title is read from the resources the alert uses, so rewording it does not break
    // the test.
    const TXString title = TXResStr("Global", "Alert_ValueOutsideLimits_Title");
    // Stops here if the resource gives no text, since comparing alerts with an empty title would
    // prove nothing.
    ASSERT_FALSE(title.IsEmpty());
    // The limits belong to the range: a radius of 1 and a power factor of -1 are stored. Bounds
    // are given in stored units but typed in shown ones: 0.000001 l/s is 1 stored unit, below the
    // minimum of 1000. Crossing the bounds gives the same advice whichever of the two is typed,
    // and a maximum of 0 sets no bound.
    const struct {
        const char* what;
        const char* universalName;
        Overrides values;
        const char* parameter;
        const char* typed;
        bool refused;
        const char* advice;
    } cases[] = {
        {"a radius below 0", kPipe, {{"Radius", "25"}}, "Radius", "-5", true, "Radius: from 1 to 5000"},
        {"a radius of 0", kPipe, {{"Radius", "25"}}, "Radius", "0", true, "Radius: from 1 to 5000"},
        {"a radius of 1", kPipe, {{"Radius", "25"}}, "Radius", "1", false, ""},
        {"a power factor above 1",
         kElectrical,
         {{"__Family", "0"}},
         "PowerFactor",
         "1.5",
         true,
         "Power factor: from -1 to 1"},
        {"a power factor below -1",
         kElectrical,
         {{"__Family", "0"}},
         "PowerFactor",
         "-1.01",
         true,
         "Power factor: from -1 to 1"},
        {"a leading power factor", kElectrical, {{"__Family", "0"}}, "PowerFactor", "-1", false, ""},
        {"a minimum flow above the maximum",
         kDuct,
         {{"MaxFlow", "1000"}},
         "MinFlow",
         "1000",
         true,
         "Minimum flow: not above Maximum flow"},
        {"a maximum flow below the minimum",
         kPipe,
         {{"MinFlow", "1000"}, {"MaxFlow", "1e9"}},
         "MaxFlow",
         "0.000001",
         true,
         "Minimum flow: not above Maximum flow"},
        {"a minimum flow without a maximum", kPipe, {{"MaxFlow", "0"}}, "MinFlow", "1000", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.ClearAlerts();
        const MCObjectHandle connector = Place(c.universalName, c.values);
        ASSERT_TRUE(Show(connector));
        // Both the stored value and the text shown are kept, because a refusal must restore the
        // row as well as spare the parameter.
        const std::string before = Param(connector, c.parameter);
        const std::string shown = Shown(c.parameter);
        EXPECT_TRUE(Pane().TypeText(Id(c.parameter), c.typed));
        // For an accepted value it is enough that the parameter changed and no alert came; the
        // exact number is not compared, since flows are converted on the way in.
        if (!c.refused) {
            EXPECT_NE(Param(connector, c.parameter), before);
            EXPECT_THAT(app.Alerts(), IsEmpty());
            continue;
        }
        EXPECT_EQ(Param(connector, c.parameter), before);
        EXPECT_EQ(Shown(c.parameter), shown) << "the pane shows the value kept";
        // Fatal, because the lines below read the first alert; it also rules out a second alert
        // for the same refusal.
        ASSERT_EQ(app.Alerts().size(), 1u);
        EXPECT_EQ(app.Alerts()[0].text, title);
        EXPECT_EQ(app.Alerts()[0].advice.GetStdString(), c.advice);
    }
}

} // namespace
