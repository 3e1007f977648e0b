// Every plug-in type the module registers, placed twice as a tool places it, in a new drawing: the host
// tells of each object (states 13 and 0) before its first regeneration, so that a number a support clears or
// gives on those states is what that regeneration reads. After it, each object carries a number of its own
// in every identifier of its type: the first object 1 and the second 2, whether a support draws the number
// from a document counter (the unique numbers, the voids' counter) or the object takes the smallest number
// free among the objects of its type (symbol objects, switches, panels, radiators).

#include "support/HostFixture.h"

#include "host/ISDK.h"
#include "host/VWParametricObj.h"

#include <gmock/gmock.h>

#include <set>

namespace {

struct TypeIdentifiers {
    const char* universalName;
    std::vector<const char*> identifiers; // the parameters holding the object's numbers; none for some types
};

void PrintTo(const TypeIdentifiers& row, std::ostream* out) {
    *out << row.universalName;
}

const TypeIdentifiers kTypes[] = {
    {"QV_Void", {"ID", "strID"}},
    {"QV_DuctPlaceholder", {"UID"}},
    {"QV_PipePlaceholder", {"UID"}},
    {"QV_CablecarrierPlaceholder", {"UID"}},
    {"QV_Guideline", {}},
    {"QV_Radiator", {"UID", "Number"}},
    {"QV_SymbolObject", {"ID"}},
    {"VW_Array", {}},
    {"QV_ClassLegend", {}},
    {"QV_DuctAccessory", {"UID"}},
    {"QV_PipeAccessory", {"UID"}},
    {"QV_PlumbingFixture", {"UID"}},
    {"QV_MechanicalEquipment", {"UID"}},
    {"QV_CablecarrierComponent", {"UID"}},
    {"QV_MEPLabel", {}},
    {"QV_DuctConnector", {}},
    {"QV_PipeConnector", {}},
    {"QV_ElectricalConnector", {}},
    {"QV_CableCarrierConnector", {}},
    {"QV_Insulation", {"UID"}},
    {"QV_Lining", {"UID"}},
    {"QV_DuctComponent", {"UID"}},
    {"QV_PipeComponent", {"UID"}},
    {"QV_ElectricalDevice", {"UID"}},
    {"QV_ElectricalFixture", {"UID"}},
    {"QV_ElectricalSwitch", {"UID", "SwitchID"}},
    {"QV_LightingFixture", {"UID"}},
    {"QV_CommunicationDevice", {"UID"}},
    {"QV_DataDevice", {"UID"}},
    {"QV_FireAlarmDevice", {"UID"}},
    {"QV_NurseCallDevice", {"UID"}},
    {"QV_SecurityDevice", {"UID"}},
    {"QV_TelephoneDevice", {"UID"}},
    {"QV_OtherElectricalDevice", {"UID"}},
    {"QV_BranchPanel", {"UID", "PanelID"}},
    {"QV_SwitchBoard", {"UID", "PanelID"}},
    {"QV_DataPanel", {"UID", "PanelID"}},
    {"QV_Junctionbox", {"UID"}},
    {"QV_DataSwitch", {"UID"}},
    {"QV_PanelDiagram", {}},
    {"QV_CircuitDiagram", {}},
    {"QV_AirTerminal", {"UID"}},
    {"QV_ElectricalCircuit", {"UID"}},
};

using CreationNumbersTable = HostFixture;

// The table names every plug-in type the module registers, once.
TEST_F(CreationNumbersTable, NamesEveryRegisteredType) {
    const auto parametric =
        std::ranges::count_if(app.Registrations(), [](const Standin::Registration& entry) {
            return entry.group == GROUPID_ExtensionParametric;
        });
    std::set<std::string> names;
    for (const TypeIdentifiers& row : kTypes) {
        EXPECT_TRUE(names.insert(row.universalName).second) << row.universalName << " twice";
        EXPECT_NE(app.ParametricTypes().Find(row.universalName), nullptr) << row.universalName;
    }
    EXPECT_EQ(names.size(), size_t(parametric));
}

class CreationNumbers : public HostFixture, public ::testing::WithParamInterface<TypeIdentifiers> {
protected:
    // Placed as the host's point tool places an object: in an undo event of its own.
    MCObjectHandle Place(const WorldPt3& at) {
        gSDK->SupportUndoAndRemove();
        const MCObjectHandle object = gSDK->CreateCustomObject(GetParam().universalName, at, 0);
        gSDK->EndUndoEvent();
        return object;
    }
};

TEST_P(CreationNumbers, EachPlacedObjectIsNumberedByItsFirstRegeneration) {
    const MCObjectHandle first = Place({0, 0, 0});
    const MCObjectHandle second = Place({5000, 0, 0});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->regenerations, 1);
    EXPECT_EQ(second->regenerations, 1);
    for (const char* identifier : GetParam().identifiers) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(VWFC::VWObjects::VWParametricObj(first).GetParamString(identifier).GetStdString(), "1");
        EXPECT_EQ(VWFC::VWObjects::VWParametricObj(second).GetParamString(identifier).GetStdString(), "2");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, CreationNumbers, ::testing::ValuesIn(kTypes),
                         [](const ::testing::TestParamInfo<TypeIdentifiers>& info) {
                             std::string name = info.param.universalName;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

} // namespace
