// The rebuild of an equipment object from its symbol: keeping or reloading the connectors, the placed
// instance's vertical alignment, control points and snap loci, and the electrical default connector.

#include "connectors/MEPSystemConnected.h"
#include "connectors/SystemMembership.h"
#include "electrical/VWDeviceObj.h"
#include "equipment/EquipmentFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using VWFC::VWObjects::VWMEPEquipmentObj;

// An electrical device as far as the rebuild sees one.
class TestDevice : public VWMEPEquipmentObj {
public:
    // The discipline belongs to this wrapper, so a test has to call ReCreate on a TestDevice
    // itself; a plain VWMEPEquipmentObj made around the same handle does not get it from here.
    explicit TestDevice(MCObjectHandle object) : VWMEPEquipmentObj(object) { fDiscipline = MEP::kElectrical; }
};

class EquipmentRebuildTest : public EquipmentFixture {
protected:
    // The result starts at -1, so an expected 0 can only have come from the rebuild and not from a
    // lambda that never ran. The rebuild runs inside InEvent because it changes the document.
    int32_t ReCreate(MCObjectHandle object, bool askReload) {
        int32_t result = -1;
        InEvent([&] { result = VWMEPEquipmentObj(object).ReCreate(askReload); });
        return result;
    }
    // The members of the kind the rebuild drew into the object (its profile group left out).
    std::vector<HostObject*> DrawnOf(MCObjectHandle object, ObjectKind kind) { return Drawn(object, kind); }
    // A symbol with a duct and a pipe connector beside its geometry.
    MCObjectHandle SymbolWithConnectors(const char* name) {
        // Duct before pipe is part of the contract: tests compare the copied kinds with
        // ElementsAre in this order. Both connectors sit away from the origin, where the object's
        // own control point lies, so the rebuild has no reason to move them aside.
        const MCObjectHandle definition = Symbol(name);
        AddConnector(definition, kDuct, {{"Flow", "5"}}, {100, 0, 0});
        AddConnector(definition, kPipe, {}, {0, 100, 0});
        return definition;
    }
    // Order and duplicates are kept, so one comparison of the returned list checks number, kind
    // and sequence of the connectors together.
    static std::vector<std::string> Kinds(const std::vector<MCObjectHandle>& connectors) {
        std::vector<std::string> names;
        for (const MCObjectHandle connector : connectors)
            names.push_back(VWFC::VWObjects::VWParametricObj(connector).GetParametricName().GetStdString());
        return names;
    }
};

// Reloading is requested with the question allowed, but the object holds no connector that could
// be lost, so no answer is queued and no alert may appear.
TEST_F(EquipmentRebuildTest, ANewObjectTakesTheSymbolsConnectorsWithoutAsking) {
    SymbolWithConnectors("Pump");
    const MCObjectHandle object = Equipment(kTestEquipment, {{"Symbol", "Pump"}});
    EXPECT_EQ(ReCreate(object, true), 0);
    EXPECT_THAT(Kinds(ProfileMembers(object)), ElementsAre(kDuct, kPipe));
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_THAT(DrawnOf(object, ObjectKinds::SymbolInstance), SizeIs(1));
    EXPECT_THAT(DrawnOf(object, ObjectKinds::Locus), SizeIs(3)); // two snap loci and the object's locus
    EXPECT_EQ(Param(object, "NumUnassignedConnectors"), "2") << "the copies belong to no system";
    // Everything the rebuild made went into the object.
    EXPECT_THAT(Standin::Document::Members(Doc().ActiveLayer()), ElementsAre(object));
}

TEST_F(EquipmentRebuildTest, ReloadQuestionDecidesOverExistingConnectors) {
    SymbolWithConnectors("Pump");
    const struct {
        const char* name;
        bool askReload;
        int16_t answer; // -1: no question expected
        std::vector<std::string> kinds;
        const char* unassigned;
    } cases[] = {
        {"not asked", false, -1, {kElectrical}, "1"},
        {"answered No", true, 0, {kElectrical}, "1"},
        {"answered Yes", true, 1, {kDuct, kPipe}, "2"},
    };
    // Each round gets its own object with one unassigned electrical connector. Refusing or not
    // asking keeps it, so the count stays 1; answering Yes swaps it for the symbol's duct and
    // pipe, so the count becomes 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Alerts add up over the rounds. Without clearing them, the question from "answered No"
        // would be counted again in "answered Yes", where exactly one is expected.
        app.ClearAlerts();
        const MCObjectHandle object = Equipment(kTestEquipment, {{"Symbol", "Pump"}});
        AddConnector(object, kElectrical);
        // The answer has to be queued before ReCreate, which asks while it runs. Queuing it only
        // where a question is expected leaves no stray answer for a later round.
        if (c.answer >= 0)
            app.PushQuestionAnswer(c.answer);
        ReCreate(object, c.askReload);
        EXPECT_EQ(Kinds(ProfileMembers(object)), c.kinds);
        EXPECT_EQ(AlertsTitled("Alert_RemoveConnectors_Title"), c.answer >= 0 ? 1u : 0u);
        // The count written is that of the connectors the object holds after the rebuild.
        EXPECT_EQ(Param(object, "NumUnassignedConnectors"), c.unassigned);
    }
}

// A new object given a connector before its first regeneration: a symbol with no connector to put in its
// place leaves it where it is, and nobody is asked.
TEST_F(EquipmentRebuildTest, ConnectorsStayUnaskedWhenTheSymbolHasNoneToReplaceThem) {
    Symbol("Empty");
    const struct {
        const char* name;
        const char* symbol;
        bool device; // an electrical device, which takes a connector of its own only when it has none
    } cases[] = {
        {"no symbol", "", false},
        {"no such symbol", "Missing", false},
        {"symbol without connectors", "Empty", false},
        {"device whose symbol has no connector", "Empty", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.ClearAlerts();
        const MCObjectHandle object = Equipment(kTestEquipment, {{"Symbol", c.symbol}});
        const MCObjectHandle connector = AddConnector(object, kDuct, {}, {100, 0, 0});
        // The last case must go through TestDevice to count as electrical. Its symbol "Empty"
        // offers nothing, yet the duct connector already present is enough to keep the device from
        // adding an electrical one.
        InEvent([&] {
            if (c.device)
                TestDevice(object).ReCreate(true);
            else
                VWMEPEquipmentObj(object).ReCreate(true);
        });
        // The handle is compared, not the kind, so replacing the connector with an identical copy
        // would fail too. The control point checked below shows that the rebuild still did its
        // later steps for the kept connector.
        EXPECT_THAT(ProfileMembers(object), ElementsAre(connector));
        EXPECT_THAT(app.Alerts(), IsEmpty());
        EXPECT_THAT(ControlPoints(object), ElementsAre(WorldPt3{100, 0, 0}));
    }
}

// The connectors a reload replaces leave their systems before they go, inside the open event, so that no
// system keeps a member that is gone; the count of connectors in no system is that of the copies.
TEST_F(EquipmentRebuildTest, AReloadTakesTheReplacedConnectorsOutOfTheirSystems) {
    SymbolWithConnectors("Pump");
    VWFC::Definitions::sSystem supply;
    ASSERT_TRUE(VWFC::Definitions::Systems::Get(MEP::kDucting,
                                                uint32_t(AddSystem(MEP::kDucting, "Supply", 0, 0)), supply));
    const MCObjectHandle object = Equipment(kTestEquipment, {{"Symbol", "Pump"}});
    const MCObjectHandle replaced = AddConnector(object, kDuct);
    // Assigning through SystemMembership sets both sides of the link: the connector's
    // __SystemIndex and the entry in the system's stored list. Both are checked again after the
    // undo.
    InEvent([&] { VWFC::VWObjects::SystemMembership::AssignToSystem(replaced, MEP::kDucting, supply); });
    const MCObjectHandle settings =
        VWFC::Definitions::Systems::GetCreateRF_SystemSettings(MEP::kDucting, supply.id);
    // The stored list, members that no longer resolve included.
    const auto listed = [settings] {
        return VWFC::PluginSupport::CMEPSystemConnected(settings).GetAttached();
    };
    const std::vector<int32_t> before = listed();
    ASSERT_THAT(before, SizeIs(1));

    app.PushQuestionAnswer(1);
    // The event is opened by hand so that UndoAndRemove below can take back the rebuild as a
    // whole. Removing the member from its system must be recorded in the same event as the
    // deletion, or the undo would restore one without the other.
    Doc().OpenUndoEvent();
    VWMEPEquipmentObj(object).ReCreate(true);
    EXPECT_THAT(Kinds(ProfileMembers(object)), ElementsAre(kDuct, kPipe));
    EXPECT_THAT(listed(), IsEmpty()) << "no member left behind, not even a deleted one";
    EXPECT_EQ(Param(object, "NumUnassignedConnectors"), "2");

    Doc().UndoAndRemove();
    // The list is compared with the one read before the rebuild, and the old handle is used again,
    // so the undo has to bring back the same connector and not a new one.
    EXPECT_EQ(listed(), before) << "undone with the event";
    EXPECT_EQ(Param(replaced, "__SystemIndex"), std::to_string(supply.id));
}

TEST_F(EquipmentRebuildTest, WithoutUsableSymbolNoGroupIsMadeAndNothingIsPlaced) {
    Symbol("Empty");
    const struct {
        const char* name;
        const char* symbol;
    } cases[] = {{"no such symbol", "Missing"}, {"no symbol", ""}, {"symbol without connectors", "Empty"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = Equipment("QV_MechanicalEquipment", {{"Symbol", c.symbol}});
        ReCreate(object, true);
        EXPECT_EQ(sdk.GetCustomObjectProfileGroup(object), nullptr);
        // The single locus is the object's own; with no connectors there are no snap loci to add
        // to it.
        EXPECT_THAT(DrawnOf(object, ObjectKinds::Locus), SizeIs(1));
        EXPECT_THAT(VWMEPEquipmentObj(object).GetConnectors(MEP::kDisciplineNone), IsEmpty());
        // Objects of earlier rounds stay on the layer, so the whole member list cannot be
        // compared. Finding this object last shows that the rebuild left nothing behind it.
        EXPECT_EQ(Standin::Document::Members(Doc().ActiveLayer()).back(), object);
    }
}

TEST_F(EquipmentRebuildTest, WithoutReloadAnUnusableSymbolLosesNoConnector) {
    const MCObjectHandle object = Equipment(kTestEquipment, {{"Symbol", "Missing"}});
    const MCObjectHandle connector = AddConnector(object, kDuct);
    ReCreate(object, false);
    EXPECT_THAT(ProfileMembers(object), ElementsAre(connector));
}

// Alignment 0 lowers the instance by the symbol's top, 2 lowers it by its bottom, and other values
// leave it in place. For a symbol from 100 to 500 that gives -500 for 0, -100 for 2 and 0 for 1, 5
// and -1.
TEST_F(EquipmentRebuildTest, SymbolIsAlignedVertically) {
    const struct {
        int32_t alignment;
        double bottom;
        double top;
        double moved;
    } cases[] = {
        {0, 0, 500, -500},   {2, 0, 500, 0},   {1, 0, 500, 0},   {0, 100, 500, -500},
        {2, 100, 500, -100}, {1, 100, 500, 0}, {5, 100, 500, 0}, {-1, 100, 500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.alignment) + " on " + std::to_string(c.bottom));
        // Alignment and bottom both go into the name, as in "Box0_0" and "Box0_100", because the
        // same alignment occurs with two bottoms and each case needs its own definition.
        const std::string name = "Box" + std::to_string(c.alignment) + "_" + std::to_string(int(c.bottom));
        Symbol(name.c_str(), c.bottom, c.top);
        const MCObjectHandle object =
            Equipment(kTestEquipment, {{"Symbol", name}, {"Symbol_VAlign", std::to_string(c.alignment)}});
        ReCreate(object, false);
        const std::vector<HostObject*> instances = DrawnOf(object, ObjectKinds::SymbolInstance);
        ASSERT_THAT(instances, SizeIs(1));
        TransformMatrix matrix;
        ASSERT_TRUE(sdk.GetEntityMatrix(instances[0], matrix));
        EXPECT_DOUBLE_EQ(matrix.offset.z, c.moved);
    }
}

TEST_F(EquipmentRebuildTest, EveryConnectorGetsAControlPointAndFlowConnectorsASnapLocus) {
    const MCObjectHandle object = Equipment();
    AddConnector(object, kDuct, {}, {100, 0, 0});
    AddConnector(object, kElectrical, {}, {0, 200, 0});
    AddConnector(object, kPipe, {}, {300, 0, 50});
    ReCreate(object, false);
    EXPECT_THAT(ControlPoints(object),
                ElementsAre(WorldPt3{100, 0, 0}, WorldPt3{0, 200, 0}, WorldPt3{300, 0, 50}));
    std::vector<WorldPt3> snaps;
    for (HostObject* locus : DrawnOf(object, ObjectKinds::Locus)) {
        TVariableBlock mark;
        int16_t master = 0;
        TransformMatrix matrix;
        // The order of the conditions matters: the variable has to be read into the block before
        // its number can be taken out. Loci not marked 1 drop out, the object's own among them,
        // and the electrical connector at (0, 200, 0) must not turn up here although it has a
        // control point.
        if (sdk.GetObjectVariable(locus, 1402, mark) && mark.GetInt16(master) && master == 1 &&
            sdk.GetEntityMatrix(locus, matrix))
            snaps.push_back(matrix.offset);
    }
    EXPECT_THAT(snaps, ElementsAre(WorldPt3{100, 0, 0}, WorldPt3{300, 0, 50}));
}

TEST_F(EquipmentRebuildTest, ConnectorsOnALocationPointAreMovedAsideOnePerPass) {
    // The object's control point lies at (0, 0): the first connector there moves in the first pass, the
    // second in the second; a connector elsewhere stays.
    const MCObjectHandle object = Equipment();
    AddConnector(object, kDuct);
    // Only the plan position decides: this connector lies 50 above the object's control point and
    // still counts as being on it. The shift is 10 in x and y and leaves z alone, so it ends at
    // (10, 10, 50), directly above the first one.
    AddConnector(object, kDuct, {}, {0, 0, 50});
    AddConnector(object, kDuct, {}, {300, 0, 0});
    ReCreate(object, false);
    EXPECT_THAT(ControlPoints(object),
                ElementsAre(WorldPt3{10, 10, 0}, WorldPt3{10, 10, 50}, WorldPt3{300, 0, 0}));
}

TEST_F(EquipmentRebuildTest, RecalculateReloadsOnceWhenAsked) {
    SymbolWithConnectors("Pump");
    const MCObjectHandle object =
        Equipment(kTestEquipment, {{"Symbol", "Pump"}, {"__ReloadConnectors", "TRUE"}});
    int32_t result = -1;
    InEvent([&] { result = VWMEPEquipmentObj(object).RecalculateObject(); });
    EXPECT_EQ(result, 0);
    // The request is used up by the recalculation that honours it; if it stayed "TRUE", each later
    // recalculation would reload the connectors again.
    EXPECT_EQ(Param(object, "__ReloadConnectors"), "FALSE");
    EXPECT_THAT(Kinds(ProfileMembers(object)), ElementsAre(kDuct, kPipe));
}

TEST_F(EquipmentRebuildTest, RecalculateRegeneratesTheCompanionLabel) {
    const MCObjectHandle object = Equipment();
    sdk.SetObjectName(object, "AHU1");
    // The companion is found by name alone, here "AHU1" followed by "LABEL". Plain duct connectors
    // serve as labels, and the second one shows that a label named after another object is left
    // alone.
    sdk.SetObjectName(Place(kDuct), "AHU1LABEL");
    sdk.SetObjectName(Place(kDuct), "AHU2LABEL");
    InEvent([&] { VWMEPEquipmentObj(object).RecalculateObject(); });
    const auto& log = app.CallLog();
    EXPECT_EQ(std::ranges::count(log, "ResetObject(AHU1LABEL)"), 1);
    EXPECT_EQ(std::ranges::count(log, "ResetObject(AHU2LABEL)"), 0);
}

TEST_F(EquipmentRebuildTest, DefaultElectricalFamilyByDeviceType) {
    // Family 9 is the answer where no specific family applies, as for 0, 4 and even a negative
    // number such as -3. The mapping takes just the number, so no object is needed.
    const struct {
        int32_t deviceType;
        int32_t family;
    } cases[] = {{0, 9},  {1, 0},  {2, 0},  {4, 9},  {5, 7},  {6, 1},  {7, 4},  {8, 5},  {9, 3},
                 {10, 2}, {11, 8}, {12, 0}, {13, 0}, {14, 9}, {16, 9}, {17, 0}, {18, 9}, {-3, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(VWFC::VWObjects::VWDeviceObj::DefaultElectricalFamily(c.deviceType), c.family)
            << c.deviceType;
    EXPECT_EQ(VWFC::VWObjects::VWDeviceObj::GetDeviceType(Equipment()), MEP::Electrical::kDeviceNone);
}

TEST_F(EquipmentRebuildTest, ADeviceWhoseSymbolHasNoConnectorGetsOneElectricalConnector) {
    Symbol("Lamp");
    const MCObjectHandle object = Equipment(kTestEquipment, {{"Symbol", "Lamp"}});
    InEvent([&] { TestDevice(object).ReCreate(true); });
    const std::vector<MCObjectHandle> connectors = ProfileMembers(object);
    ASSERT_THAT(Kinds(connectors), ElementsAre(kElectrical));
    // The new connector must end up in the profile group; left on the layer, it would show here as
    // a second member.
    EXPECT_THAT(Standin::Document::Members(Doc().ActiveLayer()), ElementsAre(object));
    EXPECT_EQ(Param(connectors[0], "__Family"), "9");
    EXPECT_THAT(ControlPoints(object), SizeIs(1));
}

TEST_F(EquipmentRebuildTest, BoundingBoxIsTheObjectsBounds) {
    SymbolWithConnectors("Pump");
    const MCObjectHandle object = Equipment(kTestEquipment, {{"Symbol", "Pump"}}, {1000, 0, 0});
    ReCreate(object, true);
    const WorldRect bounds = sdk.GetObjectBounds(object);
    const VWFC::Math::VWRectangle2D box = VWMEPEquipmentObj(object).Get2DBoundingBox();
    EXPECT_EQ(box.GetLeft(), bounds.left);
    EXPECT_EQ(box.GetRight(), bounds.right);
    // The object stands at x = 1000 and its duct connector 100 further on, so the right edge must
    // reach 1100. This rules out two boxes that agree only because both are empty or both in local
    // coordinates.
    EXPECT_GE(box.GetRight(), 1100);
}

} // namespace
