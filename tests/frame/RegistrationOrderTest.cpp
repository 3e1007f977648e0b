// The full registration order of the module's classes. Each later subsystem flips `built` for its classes
// as it lands; the module must register exactly the built rows, in this order, each in its group.

#include "annotation/AnnotationIdentifiers.h"
#include "components/ComponentsIdentifiers.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "electrical/ElectricalIdentifiers.h"
#include "equipment/EquipmentIdentifiers.h"
#include "frame/FrameIdentifiers.h"
#include "frame/RegistrationPlaces.h"
#include "organisation/OrganisationIdentifiers.h"
#include "placeholders/PlaceholdersIdentifiers.h"
#include "services/ServicesIdentifiers.h"
#include "settings_dialogs/SettingsDialogsIdentifiers.h"
#include "support/HostFixture.h"
#include "symbols/SymbolsIdentifiers.h"
#include "voids/VoidsIdentifiers.h"

#include <iostream>
#include <set>

namespace {

enum class K {
    Menu,
    Tool,
    Parametric,
    Library,
    SystemTest,
    VoidType,
    ObjUpdate,
    Transfer,
    CalculationMethod,
    SizingMethod,
    Service,
    Marker,
};

struct Row {
    int position;
    const char* className;
    K kind;
    const char* universalName;
    VWIID iid;
    bool built;
};

const Row kOrder[] = {
    {1, "Zeruzid::CMenu_PathManager", K::Menu, "QV_PathManager", Zeruzid::IID_CMenu_PathManager, true},
    {2, "Zeruzid::CMenu_WorksheetManager", K::Menu, "QV_WorksheetManager",
     Zeruzid::IID_CMenu_WorksheetManager, true},
    {3, "Zeruzid::CMenu_Defaults", K::Menu, "QV_Defaults", Zeruzid::IID_CMenu_Defaults, true},
    {4, "SystemTests::SystemTest_Zeruzid", K::SystemTest, "", Zeruzid::IID_SystemTest_Zeruzid, true},
    {5, "VazavaZerev::Extension::IHvan_VoidTypeDefinition_Placeholders", K::VoidType, "",
     Zeruzid::IID_IHvan_VoidTypeDefinition_Placeholders, true},
    {6, "Zeruzid::CMenu_ProvisionForVoids", K::Menu, "ProvisionForVoids",
     Zeruzid::IID_CMenu_ProvisionForVoids, true},
    {7, "Zeruzid::Void", K::Parametric, "QV_Void", Zeruzid::IID_Void, true},
    {8, "Zeruzid::CDuctPlaceholderToolDef", K::Tool, "qf_DuctPlaceholder Tool",
     Zeruzid::IID_CDuctPlaceholderToolDef, true},
    {9, "Zeruzid::CPipePlaceholderToolDef", K::Tool, "qf_PipePlaceholder Tool",
     Zeruzid::IID_CPipePlaceholderToolDef, true},
    {10, "Zeruzid::CCableCarrierPlaceholderToolDef", K::Tool, "qf_CableCarrierPlaceholder Tool",
     Zeruzid::IID_CCableCarrierPlaceholderToolDef, true},
    {11, "Zeruzid::DuctPlaceholder", K::Parametric, "QV_DuctPlaceholder", Zeruzid::IID_DuctPlaceholder, true},
    {12, "Zeruzid::PipePlaceholder", K::Parametric, "QV_PipePlaceholder", Zeruzid::IID_PipePlaceholder, true},
    {13, "Zeruzid::CableCarrierPlaceholder", K::Parametric, "QV_CablecarrierPlaceholder",
     Zeruzid::IID_CableCarrierPlaceholder, true},
    {14, "VazavaZerev::Extension::IObjUpdateSupport_MEPPlaceholder", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_MEPPlaceholder, true},
    {15, "VazavaZerev::Objects::IMEPPlaceholderSupport", K::Service, "", Zeruzid::IID_IMEPPlaceholderSupport,
     true},
    {16, "Zeruzid::CMenu_OrganisationRecords", K::Menu, "Organisation - Records",
     Zeruzid::IID_CMenu_OrganisationRecords, true},
    {17, "VazavaZerev::Objects::IRecordAttachSupport", K::Service, "", Zeruzid::IID_IRecordAttachSupport,
     true},
    {18, "Zeruzid::CMenu_DuctSizing", K::Menu, "MEPSizing", Zeruzid::IID_CMenu_DuctSizing, true},
    {19, "Zeruzid::CMenu_CreateWorkspace_Korvix", K::Menu, "QV_CW_Korvix",
     Zeruzid::IID_CMenu_CreateWorkspace_Korvix, true},
    {20, "Zeruzid::CMenu_SelectSimilar", K::Menu, "QV_SelectSimilar", Zeruzid::IID_CMenu_SelectSimilar, true},
    {21, "Zeruzid::CMenu_ManageInsulation", K::Menu, "qf_ManageInsulation",
     Zeruzid::IID_CMenu_ManageInsulation, true},
    {22, "Zeruzid::CMenu_CreateSystem", K::Menu, "CreateSystem", Zeruzid::IID_CMenu_CreateSystem, true},
    {23, "Zeruzid::CMenu_InsertConnector", K::Menu, "InsertConnector", Zeruzid::IID_CMenu_InsertConnector,
     true},
    {24, "Zeruzid::CPipeSystemToolDef", K::Tool, "qf_PipeSystem Tool", Zeruzid::IID_CPipeSystemToolDef, true},
    {25, "Zeruzid::CDuctSystemToolDef", K::Tool, "qf_DuctSystem Tool", Zeruzid::IID_CDuctSystemToolDef, true},
    {26, "Zeruzid::CElectricalSystemToolDef", K::Tool, "qf_ElectricalSystem Tool",
     Zeruzid::IID_CElectricalSystemToolDef, true},
    {27, "VazavaZerev::Math::IMEPTransferSupport", K::Transfer, "", Zeruzid::IID_IMEPTransferSupport, true},
    {28, "VazavaZerev::Extension::CObjUpdateSupport", K::ObjUpdate, "", Zeruzid::IID_CObjUpdateSupport, true},
    {29, "VazavaZerev::Extension::CRecordUpdateSupport", K::ObjUpdate, "", Zeruzid::IID_CRecordUpdateSupport,
     true},
    {30, "VazavaZerev::Extension::IObjUpdateSupport_Tools", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_Tools, true},
    {31, "VazavaZerev::Extension::IObjUpdateSupport_Units", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_Units, true},
    {32, "VazavaZerev::Extension::IObjUpdateSupport_UIDComponent", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_UIDComponent, true},
    {33, "VazavaZerev::Extension::IObjUpdateSupport_Labels", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_Labels, true},
    {34, "VazavaZerev::Extension::IObjUpdateSupport_ElectricalDevice", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_ElectricalDevice, true},
    {35, "VazavaZerev::Extension::IObjUpdateSupport_MEPConnector", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_MEPConnector, true},
    {36, "VazavaZerev::Extension::IObjUpdateSupport_ArrayObject", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_ArrayObject, true},
    {37, "VazavaZerev::Objects::IMEPMaterialSupport", K::Service, "", Zeruzid::IID_IMEPMaterialSupport, true},
    {38, "VazavaZerev::Objects::IMEPSystemSupport", K::Service, "", Zeruzid::IID_IMEPSystemSupport, true},
    {39, "VazavaZerev::Math::IDuctSizingSupport_AltshulTsal", K::CalculationMethod, "",
     Zeruzid::IID_IDuctSizingSupport_AltshulTsal, true},
    {40, "VazavaZerev::Math::IPipeSizingSupport_Zigrang", K::CalculationMethod, "",
     Zeruzid::IID_IPipeSizingSupport_Zigrang, true},
    {41, "VazavaZerev::Math::IPipeSizingSupport", K::CalculationMethod, "", Zeruzid::IID_IPipeSizingSupport,
     true},
    {42, "VazavaZerev::Math::IPipeSizingSupport_Haaland", K::CalculationMethod, "",
     Zeruzid::IID_IPipeSizingSupport_Haaland, true},
    {43, "VazavaZerev::Math::IPipeSizingSupport_Serghide", K::CalculationMethod, "",
     Zeruzid::IID_IPipeSizingSupport_Serghide, true},
    {44, "VazavaZerev::Extension::IHvan_Electrical_Base", K::Marker, "", Zeruzid::IID_IHvan_Electrical_Base,
     true},
    {45, "VazavaZerev::Extension::IHvan_Ducting_Base", K::Marker, "", Zeruzid::IID_IHvan_Ducting_Base, true},
    {46, "VazavaZerev::Extension::IHvan_Piping_Base", K::Marker, "", Zeruzid::IID_IHvan_Piping_Base, true},
    {47, "VazavaZerev::Extension::IHvan_Dimensioning_Velocity", K::SizingMethod, "",
     Zeruzid::IID_IHvan_Dimensioning_Velocity, true},
    {48, "VazavaZerev::Extension::IHvan_Dimensioning_Friction", K::SizingMethod, "",
     Zeruzid::IID_IHvan_Dimensioning_Friction, true},
    {49, "VazavaZerev::Objects::ICustomUnitsSupport", K::Service, "", Zeruzid::IID_ICustomUnitsSupport, true},
    {50, "VazavaZerev::Objects::IMEPCalculationSupport", K::Service, "", Zeruzid::IID_IMEPCalculationSupport,
     true},
    {51, "Zeruzid::VWExtensionVSFunctions_Zeruzid", K::Library, "QV_VSRoutines",
     Zeruzid::IID_VWExtensionVSFunctions_Zeruzid, true},
    {52, "Zeruzid::Guideline_DefTool", K::Tool, "qf_Guideline Tool", Zeruzid::IID_Guideline_DefTool, true},
    {53, "Zeruzid::Guideline", K::Parametric, "QV_Guideline", Zeruzid::IID_Guideline, true},
    {54, "Zeruzid::CRadiatorObj_DefTool", K::Tool, "qf_Radiator Tool", Zeruzid::IID_CRadiatorObj_DefTool,
     true},
    {55, "Zeruzid::CRadiatorObj", K::Parametric, "QV_Radiator", Zeruzid::IID_CRadiatorObj, true},
    {56, "Zeruzid::SymbolObjectDefTool", K::Tool, "qf_SymbolObject Tool", Zeruzid::IID_SymbolObjectDefTool,
     true},
    {57, "Zeruzid::SymbolObject", K::Parametric, "QV_SymbolObject", Zeruzid::IID_SymbolObject, true},
    {58, "Zeruzid::CMenu_ConvertToSymbolObject", K::Menu, "ConvertToSymbolObject",
     Zeruzid::IID_CMenu_ConvertToSymbolObject, true},
    {59, "Zeruzid::ArrayObject", K::Parametric, "VW_Array", Zeruzid::IID_ArrayObject, true},
    {60, "Zeruzid::CMenu_ConvertToArrayObject", K::Menu, "ConvertToArrayObject",
     Zeruzid::IID_CMenu_ConvertToArrayObject, true},
    {61, "Zeruzid::CClassLegendObj_DefTool", K::Tool, "qf_ClassLegend Tool",
     Zeruzid::IID_CClassLegendObj_DefTool, true},
    {62, "Zeruzid::CClassLegendObj", K::Parametric, "QV_ClassLegend", Zeruzid::IID_CClassLegendObj, true},
    {63, "Zeruzid::CMenu_AOE", K::Menu, "Organisation - Objects", Zeruzid::IID_CMenu_AOE, true},
    {64, "Zeruzid::CMenu_ReplaceSymbol", K::Menu, "ReplaceSymbol", Zeruzid::IID_CMenu_ReplaceSymbol, true},
    {65, "Zeruzid::DuctAccessoryDefTool", K::Tool, "qf_DuctAccessory TOOL", Zeruzid::IID_DuctAccessoryDefTool,
     true},
    {66, "Zeruzid::DuctAccessory", K::Parametric, "QV_DuctAccessory", Zeruzid::IID_DuctAccessory, true},
    {67, "Zeruzid::PipeAccessoryDefTool", K::Tool, "qf_PipeAccessory TOOL", Zeruzid::IID_PipeAccessoryDefTool,
     true},
    {68, "Zeruzid::PipeAccessory", K::Parametric, "QV_PipeAccessory", Zeruzid::IID_PipeAccessory, true},
    {69, "Zeruzid::PlumbingFixtureDefTool", K::Tool, "qf_PlumbingFixture TOOL",
     Zeruzid::IID_PlumbingFixtureDefTool, true},
    {70, "Zeruzid::PlumbingFixture", K::Parametric, "QV_PlumbingFixture", Zeruzid::IID_PlumbingFixture, true},
    {71, "Zeruzid::MechanicalEquipmentDefTool", K::Tool, "qf_MechanicalEquipment TOOL",
     Zeruzid::IID_MechanicalEquipmentDefTool, true},
    {72, "Zeruzid::MechanicalEquipment", K::Parametric, "QV_MechanicalEquipment",
     Zeruzid::IID_MechanicalEquipment, true},
    {73, "Zeruzid::DuctFlexSegment_DefTool", K::Tool, "qf_Duct Flexible Segment Tool",
     Zeruzid::IID_DuctFlexSegment_DefTool, true},
    {74, "Zeruzid::CMenu_DuctSettings", K::Menu, "DuctingSettings", Zeruzid::IID_CMenu_DuctSettings, true},
    {75, "Zeruzid::CMenu_PipingSettings", K::Menu, "PipingSettings", Zeruzid::IID_CMenu_PipingSettings, true},
    {76, "Zeruzid::CMenu_ElectricalSettings", K::Menu, "ElectricalSettings",
     Zeruzid::IID_CMenu_ElectricalSettings, true},
    {77, "Zeruzid::PipeFlexibleSegment_DefTool", K::Tool, "qf_Pipe Flexible Segment Tool",
     Zeruzid::IID_PipeFlexibleSegment_DefTool, true},
    {78, "Zeruzid::CCableCarrierToolDef", K::Tool, "qf_Cable Carrier Tool", Zeruzid::IID_CCableCarrierToolDef,
     true},
    {79, "Zeruzid::CableCarrierComponent", K::Parametric, "QV_CablecarrierComponent",
     Zeruzid::IID_CableCarrierComponent, true},
    {80, "Zeruzid::CMEPLabelToolDef", K::Tool, "qf_MEP Segment Label Tool", Zeruzid::IID_CMEPLabelToolDef,
     true},
    {81, "Zeruzid::MEPSegmentLabel", K::Parametric, "QV_MEPLabel", Zeruzid::IID_MEPSegmentLabel, true},
    {82, "Zeruzid::CMenu_ConvertToMEPComponent", K::Menu, "ConvertToMEPComponent",
     Zeruzid::IID_CMenu_ConvertToMEPComponent, true},
    {83, "Zeruzid::CMenu_ConvertToMEPComponentGroup", K::Menu, "ConvertToMEPComponentGroup",
     Zeruzid::IID_CMenu_ConvertToMEPComponentGroup, true},
    {84, "Zeruzid::DuctConnector_ToolDef", K::Tool, "qf_DuctConnector Tool",
     Zeruzid::IID_DuctConnector_ToolDef, true},
    {85, "Zeruzid::DuctConnector", K::Parametric, "QV_DuctConnector", Zeruzid::IID_DuctConnector, true},
    {86, "Zeruzid::PipeConnector_ToolDef", K::Tool, "qf_PipeConnector Tool",
     Zeruzid::IID_PipeConnector_ToolDef, true},
    {87, "Zeruzid::PipeConnector", K::Parametric, "QV_PipeConnector", Zeruzid::IID_PipeConnector, true},
    {88, "Zeruzid::ElectricalConnector_ToolDef", K::Tool, "qf_ElectricalConnector Tool",
     Zeruzid::IID_ElectricalConnector_ToolDef, true},
    {89, "Zeruzid::ElectricalConnector", K::Parametric, "QV_ElectricalConnector",
     Zeruzid::IID_ElectricalConnector, true},
    {90, "Zeruzid::CableCarrierConnector_ToolDef", K::Tool, "qf_CableCarrierConnector Tool",
     Zeruzid::IID_CableCarrierConnector_ToolDef, true},
    {91, "Zeruzid::CableCarrierConnector", K::Parametric, "QV_CableCarrierConnector",
     Zeruzid::IID_CableCarrierConnector, true},
    {92, "Zeruzid::CPipeComponentToolDef", K::Tool, "qf_PipeComponent Tool",
     Zeruzid::IID_CPipeComponentToolDef, true},
    {93, "Zeruzid::CDuctComponentToolDef", K::Tool, "qf_DuctComponent Tool",
     Zeruzid::IID_CDuctComponentToolDef, true},
    {94, "Zeruzid::InsulationObject", K::Parametric, "QV_Insulation", Zeruzid::IID_InsulationObject, true},
    {95, "Zeruzid::LiningObject", K::Parametric, "QV_Lining", Zeruzid::IID_LiningObject, true},
    {96, "Zeruzid::DuctComponent", K::Parametric, "QV_DuctComponent", Zeruzid::IID_DuctComponent, true},
    {97, "Zeruzid::PipeComponent", K::Parametric, "QV_PipeComponent", Zeruzid::IID_PipeComponent, true},
    {98, "Zeruzid::CMenu_ManageOA", K::Menu, "ManageOperationArea", Zeruzid::IID_CMenu_ManageOA, true},
    {99, "Zeruzid::CMenu_OEP", K::Menu, "OEP", Zeruzid::IID_CMenu_OEP, true},
    {100, "MEP::Electrical::ElectricalDevice_ToolDef", K::Tool, "qf_ElectricalDevice Tool",
     Zeruzid::IID_ElectricalDevice_ToolDef, true},
    {101, "MEP::Electrical::ElectricalDevice", K::Parametric, "QV_ElectricalDevice",
     Zeruzid::IID_ElectricalDevice, true},
    {102, "Zeruzid::ElectricalFixture_ToolDef", K::Tool, "qf_ElectricalFixture Tool",
     Zeruzid::IID_ElectricalFixture_ToolDef, true},
    {103, "Zeruzid::ElectricalFixture", K::Parametric, "QV_ElectricalFixture", Zeruzid::IID_ElectricalFixture,
     true},
    {104, "Zeruzid::ElectricalSwitch_ToolDef", K::Tool, "qf_ElectricalSwitch Tool",
     Zeruzid::IID_ElectricalSwitch_ToolDef, true},
    {105, "Zeruzid::ElectricalSwitch", K::Parametric, "QV_ElectricalSwitch", Zeruzid::IID_ElectricalSwitch,
     true},
    {106, "Zeruzid::LightingFixture_ToolDef", K::Tool, "qf_LightingFixture Tool",
     Zeruzid::IID_LightingFixture_ToolDef, true},
    {107, "Zeruzid::LightingFixture", K::Parametric, "QV_LightingFixture", Zeruzid::IID_LightingFixture,
     true},
    {108, "Zeruzid::CommunicationDevice_ToolDef", K::Tool, "qf_CommunicationDevice Tool",
     Zeruzid::IID_CommunicationDevice_ToolDef, true},
    {109, "Zeruzid::CommunicationDevice", K::Parametric, "QV_CommunicationDevice",
     Zeruzid::IID_CommunicationDevice, true},
    {110, "Zeruzid::DataDevice_ToolDef", K::Tool, "qf_DataDevice Tool", Zeruzid::IID_DataDevice_ToolDef,
     true},
    {111, "Zeruzid::DataDevice", K::Parametric, "QV_DataDevice", Zeruzid::IID_DataDevice, true},
    {112, "Zeruzid::FireAlarmDevice_ToolDef", K::Tool, "qf_FireAlarmDevice Tool",
     Zeruzid::IID_FireAlarmDevice_ToolDef, true},
    {113, "Zeruzid::FireAlarmDevice", K::Parametric, "QV_FireAlarmDevice", Zeruzid::IID_FireAlarmDevice,
     true},
    {114, "Zeruzid::NurseCallDevice_ToolDef", K::Tool, "qf_NurseCallDevice Tool",
     Zeruzid::IID_NurseCallDevice_ToolDef, true},
    {115, "Zeruzid::NurseCallDevice", K::Parametric, "QV_NurseCallDevice", Zeruzid::IID_NurseCallDevice,
     true},
    {116, "Zeruzid::SecurityDevice_ToolDef", K::Tool, "qf_SecurityDevice Tool",
     Zeruzid::IID_SecurityDevice_ToolDef, true},
    {117, "Zeruzid::SecurityDevice", K::Parametric, "QV_SecurityDevice", Zeruzid::IID_SecurityDevice, true},
    {118, "Zeruzid::TelephoneDevice_ToolDef", K::Tool, "qf_TelephoneDevice Tool",
     Zeruzid::IID_TelephoneDevice_ToolDef, true},
    {119, "Zeruzid::TelephoneDevice", K::Parametric, "QV_TelephoneDevice", Zeruzid::IID_TelephoneDevice,
     true},
    {120, "Zeruzid::OtherElectricalDevice_ToolDef", K::Tool, "qf_OtherElectricalDevice Tool",
     Zeruzid::IID_OtherElectricalDevice_ToolDef, true},
    {121, "Zeruzid::OtherElectricalDevice", K::Parametric, "QV_OtherElectricalDevice",
     Zeruzid::IID_OtherElectricalDevice, true},
    {122, "Zeruzid::BranchPanel_ToolDef", K::Tool, "qf_BranchPanel Tool", Zeruzid::IID_BranchPanel_ToolDef,
     true},
    {123, "Zeruzid::BranchPanel", K::Parametric, "QV_BranchPanel", Zeruzid::IID_BranchPanel, true},
    {124, "Zeruzid::SwitchBoard_ToolDef", K::Tool, "qf_SwitchBoard Tool", Zeruzid::IID_SwitchBoard_ToolDef,
     true},
    {125, "Zeruzid::SwitchBoard", K::Parametric, "QV_SwitchBoard", Zeruzid::IID_SwitchBoard, true},
    {126, "Zeruzid::DataPanel_ToolDef", K::Tool, "qf_DataPanel Tool", Zeruzid::IID_DataPanel_ToolDef, true},
    {127, "Zeruzid::DataPanel", K::Parametric, "QV_DataPanel", Zeruzid::IID_DataPanel, true},
    {128, "Zeruzid::JunctionBox_ToolDef", K::Tool, "qf_Junctionbox Tool", Zeruzid::IID_JunctionBox_ToolDef,
     true},
    {129, "Zeruzid::JunctionBox", K::Parametric, "QV_Junctionbox", Zeruzid::IID_JunctionBox, true},
    {130, "Zeruzid::DataSwitch_ToolDef", K::Tool, "qf_DataSwitch Tool", Zeruzid::IID_DataSwitch_ToolDef,
     true},
    {131, "Zeruzid::DataSwitch", K::Parametric, "QV_DataSwitch", Zeruzid::IID_DataSwitch, true},
    {132, "Zeruzid::PanelDiagram_ToolDef", K::Tool, "qf_PanelDiagram Tool", Zeruzid::IID_PanelDiagram_ToolDef,
     true},
    {133, "Zeruzid::PanelDiagram", K::Parametric, "QV_PanelDiagram", Zeruzid::IID_PanelDiagram, true},
    {134, "Zeruzid::CircuitDiagram_ToolDef", K::Tool, "qf_CircuitDiagram Tool",
     Zeruzid::IID_CircuitDiagram_ToolDef, true},
    {135, "Zeruzid::CircuitDiagram", K::Parametric, "QV_CircuitDiagram", Zeruzid::IID_CircuitDiagram, true},
    {136, "Zeruzid::DuctAirTerminalDefTool", K::Tool, "qf_Air Terminal Tool",
     Zeruzid::IID_DuctAirTerminalDefTool, true},
    {137, "Zeruzid::DuctAirTerminal", K::Parametric, "QV_AirTerminal", Zeruzid::IID_DuctAirTerminal, true},
    {138, "Zeruzid::ElectricalCircuit", K::Parametric, "QV_ElectricalCircuit", Zeruzid::IID_ElectricalCircuit,
     true},
    {139, "VazavaZerev::Objects::IElectricalSystemSupport", K::Service, "",
     Zeruzid::IID_IElectricalSystemSupport, true},
};

std::optional<VWIID> GroupOf(K kind) {
    switch (kind) {
    case K::Menu:
        return GROUPID_ExtensionMenu;
    case K::Tool:
        return GROUPID_ExtensionTool;
    case K::Parametric:
        return GROUPID_ExtensionParametric;
    case K::Library:
        return GROUPID_ExtensionVSFunctions;
    case K::SystemTest:
        return GROUPID_SystemTest;
    case K::VoidType:
        return Zeruzid::GROUPID_VoidTypeDefinitions;
    case K::ObjUpdate:
        return GROUPID_ObjUpdateSupport;
    case K::Transfer:
        return Zeruzid::GROUPID_TransferSupport;
    case K::CalculationMethod:
        return Zeruzid::GROUPID_CalculationMethods;
    case K::SizingMethod:
        return Zeruzid::GROUPID_SizingMethods;
    case K::Service:
    case K::Marker:
        return std::nullopt;
    }
    return std::nullopt;
}

TEST(RegistrationOrderTable, HoldsEveryClassOnceWithDistinctIdentifiers) {
    ASSERT_EQ(std::size(kOrder), Zeruzid::Registration::kRegistrationPlaces);
    std::set<VWIID> identifiers;
    std::map<K, int> kinds;
    for (size_t i = 0; i < std::size(kOrder); ++i) {
        EXPECT_EQ(kOrder[i].position, int(i + 1));
        EXPECT_FALSE(kOrder[i].iid.IsNull()) << kOrder[i].className;
        EXPECT_TRUE(identifiers.insert(kOrder[i].iid).second) << kOrder[i].className;
        ++kinds[kOrder[i].kind];
    }
    EXPECT_EQ(kinds[K::Menu], 22);
    EXPECT_EQ(kinds[K::Tool], 43);
    EXPECT_EQ(kinds[K::Parametric], 43);
    EXPECT_EQ(kinds[K::Library], 1);
    EXPECT_EQ(kinds[K::SystemTest], 1);
    EXPECT_EQ(kinds[K::ObjUpdate] + kinds[K::CalculationMethod] + kinds[K::SizingMethod] +
                  kinds[K::VoidType] + kinds[K::Transfer],
              19);
    EXPECT_EQ(kinds[K::Service] + kinds[K::Marker], 10);
}

using RegistrationOrder = HostFixture;

TEST_F(RegistrationOrder, ModuleRegistersExactlyTheBuiltClassesInOrderAndGroup) {
    std::vector<const Row*> expected;
    for (const auto& row : kOrder)
        if (row.built)
            expected.push_back(&row);

    const auto& registered = app.Registrations();
    ASSERT_EQ(registered.size(), expected.size());
    for (size_t i = 0; i < registered.size(); ++i) {
        SCOPED_TRACE(expected[i]->className);
        EXPECT_EQ(registered[i].iid, expected[i]->iid);
        EXPECT_EQ(registered[i].group, GroupOf(expected[i]->kind));
    }
    std::cout << "registered " << registered.size() << " of " << std::size(kOrder) << "\n";
}

} // namespace
