// The plug-in's default IFC data mapping as data: its 27 object types in order, each with its entity or
// entity formula and its entities' attributes and property sets; the device types' object type texts come
// from their string tables as they read when the list is built.

#include "organisation/DefaultIFCMapping.h"
#include "support/HostFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using ::testing::IsEmpty;
using Mapping = VWFC::PluginSupport::cIFCManager;

// Compared character for character with the mapping's entity, so a changed space or quote counts
// as a difference. Reading it: elbows, transitions and junctions become IfcFlowFitting, a segment
// group becomes IfcGroup, and a component type matching none of the four falls through to
// IfcFlowSegment.
const char* const kDefaultMappingComponentFormula =
    "IF([Object.ComponentType] = 'Elbow','IfcFlowFitting', IF([Object.ComponentType] = "
    "'Transition','IfcFlowFitting', IF([Object.ComponentType] = 'Junction','IfcFlowFitting', "
    "IF([Object.ComponentType] = 'Segment group','IfcGroup', 'IfcFlowSegment'))))";

// Keeps the order of the vector, so a swapped pair of fields changes the text. An empty vector
// gives an empty string, which the callers print as nothing between their own separators.
std::string DefaultMappingFields(const std::vector<Mapping::sFieldMapping>& fields) {
    std::string text;
    for (const auto& field : fields)
        text += (text.empty() ? "" : ", ") + field.name.GetStdString() + "=" + field.formula.GetStdString();
    return text;
}

// "Entity: attribute=formula, ... | Pset{field=formula, ...} Pset{}" per entity, "; " between entities.
std::string DefaultMappingEntities(const Mapping::sObjectMapping& mapping) {
    std::string text;
    for (const auto& entity : mapping.entities) {
        // With no fields the colon's space and the bar's space meet, so an entity without
        // attributes or property sets reads "IfcGroup:  |" with two spaces.
        // DefaultMappingComponent spells its group that way and must change together with this
        // line.
        text += (text.empty() ? "" : "; ") + entity.name.GetStdString() + ": " +
                DefaultMappingFields(entity.fields) + " |";
        // The space goes before each set, not after, so the text has no trailing space. A set
        // without fields still shows as "Name{}", which tells an empty set from an absent one.
        for (const auto& pset : entity.psets)
            text += " " + pset.name.GetStdString() + "{" + DefaultMappingFields(pset.fields) + "}";
    }
    return text;
}

// One object type flattened to text. Keeping entities, fields and sets in a single string lets one
// comparison cover their names, formulas and order.
struct DefaultMappingRow {
    std::string universalName;
    std::string entity; // "formula" for the component formula
    std::string entities;
};

// Asks for the mapping list on every call, so a test that wants other string tables must put them
// in place before it gets here.
std::vector<DefaultMappingRow> DefaultMappingRows() {
    std::vector<DefaultMappingRow> rows;
    for (const auto& mapping : Zeruzid::DefaultIFCMappings()) {
        // Swaps the long formula for a short word to keep the expected table readable. A formula
        // that differs in any way is passed on in full, so it cannot match "formula" and the row
        // fails. Types without an entity of their own give an empty text.
        const std::string entity =
            mapping.entity == kDefaultMappingComponentFormula ? "formula" : mapping.entity.GetStdString();
        rows.push_back({mapping.universalName.GetStdString(), entity, DefaultMappingEntities(mapping)});
    }
    return rows;
}

// Expected text for the types whose entity is the formula: segment, group and fitting, one for
// each entity the formula can yield. An empty segment or fitting name drops that set along with
// its leading space, so the cable carrier reads "IfcFlowSegment:
// ObjectType=QV_CablecarrierComponent | BaseQuantities{} System{...}; IfcGroup:  |; ...".
std::string DefaultMappingComponent(const std::string& name, const std::string& segment,
                                    const std::string& fitting) {
    const std::string system = "BaseQuantities{} System{SystemName1=[Object.strFamily], "
                               "SystemName2=[Object.strFamilyType]}";
    return "IfcFlowSegment: ObjectType=" + name + " |" + (segment.empty() ? "" : " " + segment + "{}") + " " +
           system + "; IfcGroup:  |; IfcFlowFitting: ObjectType=" + name + " |" +
           (fitting.empty() ? "" : " " + fitting + "{}") + " " + system;
}

// The functions text is appended straight after the description, so it has to bring its own
// leading ", ". The default leaves the three common attributes alone.
std::string DefaultMappingDevice(const std::string& type, const std::string& functions = "") {
    return "IfcFlowTerminal: ObjectType=" + type + ", Name=[Object.Name], Description=[Object.Description]" +
           functions + " |";
}

std::string DefaultMappingPlain(const std::string& entity) {
    return entity + ": Name=[Object.Name], Description=[Object.Description] |";
}

// Compares all three texts but does not say which one differs. DefaultMappingRow has no printer
// for the test output either, so ExpectRows adds the type's name as a trace.
MATCHER_P(DefaultMappingRowIs, expected, "") {
    return arg.universalName == expected.universalName && arg.entity == expected.entity &&
           arg.entities == expected.entities;
}

class DefaultIFCMapping : public HostFixture {
protected:
    // Object type texts of the device tables and the air terminal's, as texts of another language would be.
    void GivenTypeTexts(const std::string& prefix) {
        const std::filesystem::path folder = std::filesystem::path(app.Filing().Root()) / "translated";
        // Creates both levels below the new folder too. This has to come first, because an output
        // stream does not create missing directories and would write nothing.
        std::filesystem::create_directories(folder / "Strings/ElectricalDevices");
        // Every text carries its own table's name, for example "T-JunctionBox", so a device that
        // reads another device's table shows up. The stream is a temporary that closes at the end
        // of its statement, so each file is complete before the folder is registered below.
        for (const char* table :
             {"ElectricalDevice", "ElectricalFixture", "JunctionBox", "DataSwitch", "LightingFixture",
              "ElectricalSwitch", "CommunicationDevice", "DataDevice", "FireAlarmDevice", "NurseCallDevice",
              "SecurityDevice", "TelephoneDevice", "BranchPanel", "SwitchBoard", "DataPanel"})
            std::ofstream(folder / "Strings/ElectricalDevices" / (std::string(table) + ".vwstrings"))
                << "\"localized_name\" = \"" << prefix << table << "\";\n";
        // The air terminal's table lies directly in Strings, not in the ElectricalDevices folder
        // with the others.
        std::ofstream(folder / "Strings/DuctAirTerminal.vwstrings")
            << "\"localized_name\" = \"" << prefix << "DuctAirTerminal\";\n";
        app.Strings().SetContainerFolder("Zeruzid", folder);
    }

    // The texts are taken by position without a bounds check, so callers must pass sixteen: 0 to
    // 11 for the plain devices, 12 to 14 for branch panel, switchboard and data panel, and 15 for
    // the air terminal. A type added in the middle shifts the indexes after it.
    static std::vector<DefaultMappingRow> ExpectedRows(const std::vector<std::string>& texts) {
        const std::string pipe = DefaultMappingComponent("QV_PipeComponent", "Pset_FlowSegmentPipeSegment",
                                                         "Pset_FlowFittingPipeFitting");
        return {
            {"QV_PipeComponent", "formula", pipe},
            {"QV_DuctComponent", "formula",
             DefaultMappingComponent("QV_DuctComponent", "Pset_FlowSegmentDuctSegment",
                                     "Pset_FlowFittingDuctFitting")},
            {"QV_CablecarrierComponent", "formula",
             DefaultMappingComponent("QV_CablecarrierComponent", "", "")},
            {"QV_PipePlaceholder", "formula",
             DefaultMappingComponent("QV_PipePlaceholder", "Pset_FlowSegmentPipeSegment",
                                     "Pset_FlowFittingPipeFitting")},
            {"QV_DuctPlaceholder", "formula",
             DefaultMappingComponent("QV_DuctPlaceholder", "Pset_FlowSegmentDuctSegment",
                                     "Pset_FlowFittingDuctFitting")},
            {"QV_CablecarrierPlaceholder", "formula",
             DefaultMappingComponent("QV_CablecarrierPlaceholder", "", "")},
            {"QV_ElectricalDevice", "", DefaultMappingDevice(texts[0])},
            {"QV_ElectricalFixture", "", DefaultMappingDevice(texts[1])},
            {"QV_Junctionbox", "", DefaultMappingDevice(texts[2])},
            {"QV_DataSwitch", "", DefaultMappingDevice(texts[3])},
            {"QV_LightingFixture", "", DefaultMappingDevice(texts[4])},
            {"QV_ElectricalSwitch", "", DefaultMappingDevice(texts[5])},
            {"QV_CommunicationDevice", "", DefaultMappingDevice(texts[6])},
            {"QV_DataDevice", "", DefaultMappingDevice(texts[7])},
            {"QV_FireAlarmDevice", "", DefaultMappingDevice(texts[8])},
            {"QV_NurseCallDevice", "", DefaultMappingDevice(texts[9])},
            {"QV_SecurityDevice", "", DefaultMappingDevice(texts[10])},
            {"QV_TelephoneDevice", "", DefaultMappingDevice(texts[11])},
            {"QV_BranchPanel", "",
             DefaultMappingDevice(
                 texts[12], ", DistributionPointFunction=USERDEFINED, UserDefinedFunction=BRANCHPANEL")},
            {"QV_SwitchBoard", "",
             DefaultMappingDevice(texts[13], ", DistributionPointFunction=SWITCHBOARD")},
            {"QV_DataPanel", "",
             DefaultMappingDevice(texts[14],
                                  ", DistributionPointFunction=USERDEFINED, UserDefinedFunction=DATAPANEL")},
            {"QV_DuctAccessory", "", DefaultMappingPlain("IfcFlowController")},
            {"QV_PipeAccessory", "", DefaultMappingPlain("IfcFlowController")},
            {"QV_Radiator", "",
             "IfcSpaceHeaterType: PredefinedType=PANELRADIATOR | "
             "Pset_SpaceHeaterTypeCommon{HeatingSource=HOTWATER, "
             "OutputCapacity=OutputCapacity, TemperatureClassification=HIGHTEMPERATURE}"},
            {"QV_AirTerminal", "",
             "IfcFlowTerminal: ObjectType=" + texts[15] +
                 ", Name=[Object.Name], Description=[Object.Description] | "
                 "PSet_FlowTerminalAirTerminal{AirflowType=[Object.AirflowType]}"},
            {"QV_PlumbingFixture", "", DefaultMappingPlain("IfcFlowStorageDevice")},
            {"QV_MechanicalEquipment", "", DefaultMappingPlain("IfcDistributionFlowElement")},
        };
    }

    static void ExpectRows(const std::vector<DefaultMappingRow>& expected) {
        const std::vector<DefaultMappingRow> rows = DefaultMappingRows();
        // Stops here on a different count, as the loop indexes both lists by the same number. The
        // assertion leaves only this function, so the caller's check for missing strings still
        // runs.
        ASSERT_EQ(rows.size(), expected.size());
        for (size_t index = 0; index < rows.size(); ++index) {
            SCOPED_TRACE(expected[index].universalName);
            EXPECT_THAT(rows[index], DefaultMappingRowIs(expected[index]));
        }
    }
};

// Runs with the string tables the fixture provides, so the sixteen texts are spelled as a user
// reads them, such as "Nurse-call device". They must stay in the order that ExpectedRows indexes.
TEST_F(DefaultIFCMapping, TheTwentySevenTypesInOrderWithTheirEntitiesAttributesAndPropertySets) {
    ExpectRows(ExpectedRows({"Electrical device", "Electrical fixture", "Junction box", "Data switch",
                             "Lighting fixture", "Electrical switch", "Communication device", "Data device",
                             "Fire alarm device", "Nurse-call device", "Security device", "Telephone device",
                             "Branch panel", "Switchboard", "Data panel", "Air terminal"}));
    // Comes after the rows because building the list is what looks the texts up.
    EXPECT_THAT(app.MissingStrings(), IsEmpty());
}

TEST_F(DefaultIFCMapping, TheDeviceAndAirTerminalTextsFollowTheStringTablesAsTheyReadAtTheRun) {
    // Must precede ExpectRows, which builds the list. The prefix makes each text differ from the
    // one in the test above, so a text fixed in the code or kept from an earlier read would fail.
    GivenTypeTexts("T-");
    ExpectRows(
        ExpectedRows({"T-ElectricalDevice", "T-ElectricalFixture", "T-JunctionBox", "T-DataSwitch",
                      "T-LightingFixture", "T-ElectricalSwitch", "T-CommunicationDevice", "T-DataDevice",
                      "T-FireAlarmDevice", "T-NurseCallDevice", "T-SecurityDevice", "T-TelephoneDevice",
                      "T-BranchPanel", "T-SwitchBoard", "T-DataPanel", "T-DuctAirTerminal"}));
    EXPECT_THAT(app.MissingStrings(), IsEmpty());
}

} // namespace
