// The full registration order of the module's classes, each with the universal name an extension answers
// (the documented order list, a source apart from the module's own table): the module must register exactly
// these classes, in this order, each in its group, and every extension it makes must answer its row's name.

#include "annotation/AnnotationIdentifiers.h"
#include "components/ComponentsIdentifiers.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "electrical/ElectricalIdentifiers.h"
#include "equipment/EquipmentIdentifiers.h"
#include "frame/FrameIdentifiers.h"
#include "frame/RegistrationPlaces.h"
#include "host/ExtensionMenu.h"
#include "host/ExtensionParametric.h"
#include "host/ExtensionTool.h"
#include "host/ExtensionVSFunctions.h"
#include "organisation/OrganisationIdentifiers.h"
#include "placeholders/PlaceholdersIdentifiers.h"
#include "services/ServicesIdentifiers.h"
#include "settings_dialogs/SettingsDialogsIdentifiers.h"
#include "support/HostFixture.h"
#include "symbols/SymbolsIdentifiers.h"
#include "voids/VoidsIdentifiers.h"

#include <set>
#include <string>

namespace {

// The kind settles two expectations of a row: GroupOf turns it into the group the class must be
// registered in, and UniversalNameOf uses it to choose the interface that is asked for the name. A
// new kind needs a case in GroupOf, and one in UniversalNameOf too if its classes have a name,
// because the default there answers an empty text.
enum class K {
    Menu,
    Tool,
    Parametric,
    // Has a universal name like the three kinds above, but answers it through an interface of its
    // own. One row is of this kind.
    Library,
    // From here on the kinds have no universal name, so their rows leave it empty.
    SystemTest,
    VoidType,
    // Rows of one kind need not stand together: this one is found at position 14 and again at 28
    // to 36.
    ObjUpdate,
    Transfer,
    CalculationMethod,
    SizingMethod,
    // Expected to be registered without a group, like Marker.
    Service,
    // The tests treat this kind just as they treat Service: neither has a group or a name, and the
    // two are counted together. The distinction serves the reader of the table.
    Marker,
};

// What is expected of one registration. The tests walk the table and the module's registrations
// with the same index, so the place of a row in the array is what counts, and its written position
// is checked against that place.
struct Row {
    // Counts from 1, so the row at index 0 has position 1.
    int position;
    // Used only in failure messages. It is compared with nothing, so a misspelling here makes no
    // test fail.
    const char* className;
    K kind;
    const char* universalName; // empty for a class that is no extension
    // Identifies the class throughout: it is compared with the registration at the same index, and
    // it is what the host is asked for to get an instance. No two rows may share one.
    VWIID iid;
};

// A class added in the middle moves all the rows after it. One inserted behind position 7, for
// example, turns 8 into 9 and so on to the end, 132 rows in all, and the count of its kind and
// kRegistrationPlaces must grow by one as well. The universal names are compared exactly,
// including case, and follow no single pattern: some tools end in "Tool" and others in "TOOL", and
// "QV_CablecarrierComponent" is spelled differently from "QV_CableCarrierConnector". Copy them, do
// not derive them from the class name.
const Row kOrder[] = {
    {1, "Zeruzid::CMenu_PathManager", K::Menu, "QV_PathManager", Zeruzid::IID_CMenu_PathManager},
    {2, "Zeruzid::CMenu_WorksheetManager", K::Menu, "QV_WorksheetManager",
     Zeruzid::IID_CMenu_WorksheetManager},
    {3, "Zeruzid::CMenu_Defaults", K::Menu, "QV_Defaults", Zeruzid::IID_CMenu_Defaults},
    {4, "SystemTests::SystemTest_Zeruzid", K::SystemTest, "", Zeruzid::IID_SystemTest_Zeruzid},
    {5, "VazavaZerev::Extension::IHvan_VoidTypeDefinition_Placeholders", K::VoidType, "",
     Zeruzid::IID_IHvan_VoidTypeDefinition_Placeholders},
    {6, "Zeruzid::CMenu_ProvisionForVoids", K::Menu, "ProvisionForVoids",
     Zeruzid::IID_CMenu_ProvisionForVoids},
    {7, "Zeruzid::Void", K::Parametric, "QV_Void", Zeruzid::IID_Void},
    {8, "Zeruzid::CDuctPlaceholderToolDef", K::Tool, "qf_DuctPlaceholder Tool",
     Zeruzid::IID_CDuctPlaceholderToolDef},
    {9, "Zeruzid::CPipePlaceholderToolDef", K::Tool, "qf_PipePlaceholder Tool",
     Zeruzid::IID_CPipePlaceholderToolDef},
    {10, "Zeruzid::CCableCarrierPlaceholderToolDef", K::Tool, "qf_CableCarrierPlaceholder Tool",
     Zeruzid::IID_CCableCarrierPlaceholderToolDef},
    {11, "Zeruzid::DuctPlaceholder", K::Parametric, "QV_DuctPlaceholder", Zeruzid::IID_DuctPlaceholder},
    {12, "Zeruzid::PipePlaceholder", K::Parametric, "QV_PipePlaceholder", Zeruzid::IID_PipePlaceholder},
    {13, "Zeruzid::CableCarrierPlaceholder", K::Parametric, "QV_CablecarrierPlaceholder",
     Zeruzid::IID_CableCarrierPlaceholder},
    {14, "VazavaZerev::Extension::IObjUpdateSupport_MEPPlaceholder", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_MEPPlaceholder},
    {15, "VazavaZerev::Objects::IMEPPlaceholderSupport", K::Service, "", Zeruzid::IID_IMEPPlaceholderSupport},
    {16, "Zeruzid::CMenu_OrganisationRecords", K::Menu, "Organisation - Records",
     Zeruzid::IID_CMenu_OrganisationRecords},
    {17, "VazavaZerev::Objects::IRecordAttachSupport", K::Service, "", Zeruzid::IID_IRecordAttachSupport},
    {18, "Zeruzid::CMenu_DuctSizing", K::Menu, "MEPSizing", Zeruzid::IID_CMenu_DuctSizing},
    {19, "Zeruzid::CMenu_CreateWorkspace_Korvix", K::Menu, "QV_CW_Korvix",
     Zeruzid::IID_CMenu_CreateWorkspace_Korvix},
    {20, "Zeruzid::CMenu_SelectSimilar", K::Menu, "QV_SelectSimilar", Zeruzid::IID_CMenu_SelectSimilar},
    {21, "Zeruzid::CMenu_ManageInsulation", K::Menu, "qf_ManageInsulation",
     Zeruzid::IID_CMenu_ManageInsulation},
    {22, "Zeruzid::CMenu_CreateSystem", K::Menu, "CreateSystem", Zeruzid::IID_CMenu_CreateSystem},
    {23, "Zeruzid::CMenu_InsertConnector", K::Menu, "InsertConnector", Zeruzid::IID_CMenu_InsertConnector},
    {24, "Zeruzid::CPipeSystemToolDef", K::Tool, "qf_PipeSystem Tool", Zeruzid::IID_CPipeSystemToolDef},
    {25, "Zeruzid::CDuctSystemToolDef", K::Tool, "qf_DuctSystem Tool", Zeruzid::IID_CDuctSystemToolDef},
    {26, "Zeruzid::CElectricalSystemToolDef", K::Tool, "qf_ElectricalSystem Tool",
     Zeruzid::IID_CElectricalSystemToolDef},
    {27, "VazavaZerev::Math::IMEPTransferSupport", K::Transfer, "", Zeruzid::IID_IMEPTransferSupport},
    {28, "VazavaZerev::Extension::CObjUpdateSupport", K::ObjUpdate, "", Zeruzid::IID_CObjUpdateSupport},
    {29, "VazavaZerev::Extension::CRecordUpdateSupport", K::ObjUpdate, "", Zeruzid::IID_CRecordUpdateSupport},
    {30, "VazavaZerev::Extension::IObjUpdateSupport_Tools", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_Tools},
    {31, "VazavaZerev::Extension::IObjUpdateSupport_Units", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_Units},
    {32, "VazavaZerev::Extension::IObjUpdateSupport_UIDComponent", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_UIDComponent},
    {33, "VazavaZerev::Extension::IObjUpdateSupport_Labels", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_Labels},
    {34, "VazavaZerev::Extension::IObjUpdateSupport_ElectricalDevice", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_ElectricalDevice},
    {35, "VazavaZerev::Extension::IObjUpdateSupport_MEPConnector", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_MEPConnector},
    {36, "VazavaZerev::Extension::IObjUpdateSupport_ArrayObject", K::ObjUpdate, "",
     Zeruzid::IID_IObjUpdateSupport_ArrayObject},
    {37, "VazavaZerev::Objects::IMEPMaterialSupport", K::Service, "", Zeruzid::IID_IMEPMaterialSupport},
    {38, "VazavaZerev::Objects::IMEPSystemSupport", K::Service, "", Zeruzid::IID_IMEPSystemSupport},
    {39, "VazavaZerev::Math::IDuctSizingSupport_AltshulTsal", K::CalculationMethod, "",
     Zeruzid::IID_IDuctSizingSupport_AltshulTsal},
    {40, "VazavaZerev::Math::IPipeSizingSupport_Zigrang", K::CalculationMethod, "",
     Zeruzid::IID_IPipeSizingSupport_Zigrang},
    {41, "VazavaZerev::Math::IPipeSizingSupport", K::CalculationMethod, "", Zeruzid::IID_IPipeSizingSupport},
    {42, "VazavaZerev::Math::IPipeSizingSupport_Haaland", K::CalculationMethod, "",
     Zeruzid::IID_IPipeSizingSupport_Haaland},
    {43, "VazavaZerev::Math::IPipeSizingSupport_Serghide", K::CalculationMethod, "",
     Zeruzid::IID_IPipeSizingSupport_Serghide},
    {44, "VazavaZerev::Extension::IHvan_Electrical_Base", K::Marker, "", Zeruzid::IID_IHvan_Electrical_Base},
    {45, "VazavaZerev::Extension::IHvan_Ducting_Base", K::Marker, "", Zeruzid::IID_IHvan_Ducting_Base},
    {46, "VazavaZerev::Extension::IHvan_Piping_Base", K::Marker, "", Zeruzid::IID_IHvan_Piping_Base},
    {47, "VazavaZerev::Extension::IHvan_Dimensioning_Velocity", K::SizingMethod, "",
     Zeruzid::IID_IHvan_Dimensioning_Velocity},
    {48, "VazavaZerev::Extension::IHvan_Dimensioning_Friction", K::SizingMethod, "",
     Zeruzid::IID_IHvan_Dimensioning_Friction},
    {49, "VazavaZerev::Objects::ICustomUnitsSupport", K::Service, "", Zeruzid::IID_ICustomUnitsSupport},
    {50, "VazavaZerev::Objects::IMEPCalculationSupport", K::Service, "", Zeruzid::IID_IMEPCalculationSupport},
    {51, "Zeruzid::VWExtensionVSFunctions_Zeruzid", K::Library, "QV_VSRoutines",
     Zeruzid::IID_VWExtensionVSFunctions_Zeruzid},
    {52, "Zeruzid::Guideline_DefTool", K::Tool, "qf_Guideline Tool", Zeruzid::IID_Guideline_DefTool},
    {53, "Zeruzid::Guideline", K::Parametric, "QV_Guideline", Zeruzid::IID_Guideline},
    {54, "Zeruzid::CRadiatorObj_DefTool", K::Tool, "qf_Radiator Tool", Zeruzid::IID_CRadiatorObj_DefTool},
    {55, "Zeruzid::CRadiatorObj", K::Parametric, "QV_Radiator", Zeruzid::IID_CRadiatorObj},
    {56, "Zeruzid::SymbolObjectDefTool", K::Tool, "qf_SymbolObject Tool", Zeruzid::IID_SymbolObjectDefTool},
    {57, "Zeruzid::SymbolObject", K::Parametric, "QV_SymbolObject", Zeruzid::IID_SymbolObject},
    {58, "Zeruzid::CMenu_ConvertToSymbolObject", K::Menu, "ConvertToSymbolObject",
     Zeruzid::IID_CMenu_ConvertToSymbolObject},
    {59, "Zeruzid::ArrayObject", K::Parametric, "VW_Array", Zeruzid::IID_ArrayObject},
    {60, "Zeruzid::CMenu_ConvertToArrayObject", K::Menu, "ConvertToArrayObject",
     Zeruzid::IID_CMenu_ConvertToArrayObject},
    {61, "Zeruzid::CClassLegendObj_DefTool", K::Tool, "qf_ClassLegend Tool",
     Zeruzid::IID_CClassLegendObj_DefTool},
    {62, "Zeruzid::CClassLegendObj", K::Parametric, "QV_ClassLegend", Zeruzid::IID_CClassLegendObj},
    {63, "Zeruzid::CMenu_AOE", K::Menu, "Organisation - Objects", Zeruzid::IID_CMenu_AOE},
    {64, "Zeruzid::CMenu_ReplaceSymbol", K::Menu, "ReplaceSymbol", Zeruzid::IID_CMenu_ReplaceSymbol},
    {65, "Zeruzid::DuctAccessoryDefTool", K::Tool, "qf_DuctAccessory TOOL",
     Zeruzid::IID_DuctAccessoryDefTool},
    {66, "Zeruzid::DuctAccessory", K::Parametric, "QV_DuctAccessory", Zeruzid::IID_DuctAccessory},
    {67, "Zeruzid::PipeAccessoryDefTool", K::Tool, "qf_PipeAccessory TOOL",
     Zeruzid::IID_PipeAccessoryDefTool},
    {68, "Zeruzid::PipeAccessory", K::Parametric, "QV_PipeAccessory", Zeruzid::IID_PipeAccessory},
    {69, "Zeruzid::PlumbingFixtureDefTool", K::Tool, "qf_PlumbingFixture TOOL",
     Zeruzid::IID_PlumbingFixtureDefTool},
    {70, "Zeruzid::PlumbingFixture", K::Parametric, "QV_PlumbingFixture", Zeruzid::IID_PlumbingFixture},
    {71, "Zeruzid::MechanicalEquipmentDefTool", K::Tool, "qf_MechanicalEquipment TOOL",
     Zeruzid::IID_MechanicalEquipmentDefTool},
    {72, "Zeruzid::MechanicalEquipment", K::Parametric, "QV_MechanicalEquipment",
     Zeruzid::IID_MechanicalEquipment},
    {73, "Zeruzid::DuctFlexSegment_DefTool", K::Tool, "qf_Duct Flexible Segment Tool",
     Zeruzid::IID_DuctFlexSegment_DefTool},
    {74, "Zeruzid::CMenu_DuctSettings", K::Menu, "DuctingSettings", Zeruzid::IID_CMenu_DuctSettings},
    {75, "Zeruzid::CMenu_PipingSettings", K::Menu, "PipingSettings", Zeruzid::IID_CMenu_PipingSettings},
    {76, "Zeruzid::CMenu_ElectricalSettings", K::Menu, "ElectricalSettings",
     Zeruzid::IID_CMenu_ElectricalSettings},
    {77, "Zeruzid::PipeFlexibleSegment_DefTool", K::Tool, "qf_Pipe Flexible Segment Tool",
     Zeruzid::IID_PipeFlexibleSegment_DefTool},
    {78, "Zeruzid::CCableCarrierToolDef", K::Tool, "qf_Cable Carrier Tool",
     Zeruzid::IID_CCableCarrierToolDef},
    {79, "Zeruzid::CableCarrierComponent", K::Parametric, "QV_CablecarrierComponent",
     Zeruzid::IID_CableCarrierComponent},
    {80, "Zeruzid::CMEPLabelToolDef", K::Tool, "qf_MEP Segment Label Tool", Zeruzid::IID_CMEPLabelToolDef},
    {81, "Zeruzid::MEPSegmentLabel", K::Parametric, "QV_MEPLabel", Zeruzid::IID_MEPSegmentLabel},
    {82, "Zeruzid::CMenu_ConvertToMEPComponent", K::Menu, "ConvertToMEPComponent",
     Zeruzid::IID_CMenu_ConvertToMEPComponent},
    {83, "Zeruzid::CMenu_ConvertToMEPComponentGroup", K::Menu, "ConvertToMEPComponentGroup",
     Zeruzid::IID_CMenu_ConvertToMEPComponentGroup},
    {84, "Zeruzid::DuctConnector_ToolDef", K::Tool, "qf_DuctConnector Tool",
     Zeruzid::IID_DuctConnector_ToolDef},
    {85, "Zeruzid::DuctConnector", K::Parametric, "QV_DuctConnector", Zeruzid::IID_DuctConnector},
    {86, "Zeruzid::PipeConnector_ToolDef", K::Tool, "qf_PipeConnector Tool",
     Zeruzid::IID_PipeConnector_ToolDef},
    {87, "Zeruzid::PipeConnector", K::Parametric, "QV_PipeConnector", Zeruzid::IID_PipeConnector},
    {88, "Zeruzid::ElectricalConnector_ToolDef", K::Tool, "qf_ElectricalConnector Tool",
     Zeruzid::IID_ElectricalConnector_ToolDef},
    {89, "Zeruzid::ElectricalConnector", K::Parametric, "QV_ElectricalConnector",
     Zeruzid::IID_ElectricalConnector},
    {90, "Zeruzid::CableCarrierConnector_ToolDef", K::Tool, "qf_CableCarrierConnector Tool",
     Zeruzid::IID_CableCarrierConnector_ToolDef},
    {91, "Zeruzid::CableCarrierConnector", K::Parametric, "QV_CableCarrierConnector",
     Zeruzid::IID_CableCarrierConnector},
    {92, "Zeruzid::CPipeComponentToolDef", K::Tool, "qf_PipeComponent Tool",
     Zeruzid::IID_CPipeComponentToolDef},
    {93, "Zeruzid::CDuctComponentToolDef", K::Tool, "qf_DuctComponent Tool",
     Zeruzid::IID_CDuctComponentToolDef},
    {94, "Zeruzid::InsulationObject", K::Parametric, "QV_Insulation", Zeruzid::IID_InsulationObject},
    {95, "Zeruzid::LiningObject", K::Parametric, "QV_Lining", Zeruzid::IID_LiningObject},
    {96, "Zeruzid::DuctComponent", K::Parametric, "QV_DuctComponent", Zeruzid::IID_DuctComponent},
    {97, "Zeruzid::PipeComponent", K::Parametric, "QV_PipeComponent", Zeruzid::IID_PipeComponent},
    {98, "Zeruzid::CMenu_ManageOA", K::Menu, "ManageOperationArea", Zeruzid::IID_CMenu_ManageOA},
    {99, "Zeruzid::CMenu_OEP", K::Menu, "OEP", Zeruzid::IID_CMenu_OEP},
    {100, "MEP::Electrical::ElectricalDevice_ToolDef", K::Tool, "qf_ElectricalDevice Tool",
     Zeruzid::IID_ElectricalDevice_ToolDef},
    {101, "MEP::Electrical::ElectricalDevice", K::Parametric, "QV_ElectricalDevice",
     Zeruzid::IID_ElectricalDevice},
    {102, "Zeruzid::ElectricalFixture_ToolDef", K::Tool, "qf_ElectricalFixture Tool",
     Zeruzid::IID_ElectricalFixture_ToolDef},
    {103, "Zeruzid::ElectricalFixture", K::Parametric, "QV_ElectricalFixture",
     Zeruzid::IID_ElectricalFixture},
    {104, "Zeruzid::ElectricalSwitch_ToolDef", K::Tool, "qf_ElectricalSwitch Tool",
     Zeruzid::IID_ElectricalSwitch_ToolDef},
    {105, "Zeruzid::ElectricalSwitch", K::Parametric, "QV_ElectricalSwitch", Zeruzid::IID_ElectricalSwitch},
    {106, "Zeruzid::LightingFixture_ToolDef", K::Tool, "qf_LightingFixture Tool",
     Zeruzid::IID_LightingFixture_ToolDef},
    {107, "Zeruzid::LightingFixture", K::Parametric, "QV_LightingFixture", Zeruzid::IID_LightingFixture},
    {108, "Zeruzid::CommunicationDevice_ToolDef", K::Tool, "qf_CommunicationDevice Tool",
     Zeruzid::IID_CommunicationDevice_ToolDef},
    {109, "Zeruzid::CommunicationDevice", K::Parametric, "QV_CommunicationDevice",
     Zeruzid::IID_CommunicationDevice},
    {110, "Zeruzid::DataDevice_ToolDef", K::Tool, "qf_DataDevice Tool", Zeruzid::IID_DataDevice_ToolDef},
    {111, "Zeruzid::DataDevice", K::Parametric, "QV_DataDevice", Zeruzid::IID_DataDevice},
    {112, "Zeruzid::FireAlarmDevice_ToolDef", K::Tool, "qf_FireAlarmDevice Tool",
     Zeruzid::IID_FireAlarmDevice_ToolDef},
    {113, "Zeruzid::FireAlarmDevice", K::Parametric, "QV_FireAlarmDevice", Zeruzid::IID_FireAlarmDevice},
    {114, "Zeruzid::NurseCallDevice_ToolDef", K::Tool, "qf_NurseCallDevice Tool",
     Zeruzid::IID_NurseCallDevice_ToolDef},
    {115, "Zeruzid::NurseCallDevice", K::Parametric, "QV_NurseCallDevice", Zeruzid::IID_NurseCallDevice},
    {116, "Zeruzid::SecurityDevice_ToolDef", K::Tool, "qf_SecurityDevice Tool",
     Zeruzid::IID_SecurityDevice_ToolDef},
    {117, "Zeruzid::SecurityDevice", K::Parametric, "QV_SecurityDevice", Zeruzid::IID_SecurityDevice},
    {118, "Zeruzid::TelephoneDevice_ToolDef", K::Tool, "qf_TelephoneDevice Tool",
     Zeruzid::IID_TelephoneDevice_ToolDef},
    {119, "Zeruzid::TelephoneDevice", K::Parametric, "QV_TelephoneDevice", Zeruzid::IID_TelephoneDevice},
    {120, "Zeruzid::OtherElectricalDevice_ToolDef", K::Tool, "qf_OtherElectricalDevice Tool",
     Zeruzid::IID_OtherElectricalDevice_ToolDef},
    {121, "Zeruzid::OtherElectricalDevice", K::Parametric, "QV_OtherElectricalDevice",
     Zeruzid::IID_OtherElectricalDevice},
    {122, "Zeruzid::BranchPanel_ToolDef", K::Tool, "qf_BranchPanel Tool", Zeruzid::IID_BranchPanel_ToolDef},
    {123, "Zeruzid::BranchPanel", K::Parametric, "QV_BranchPanel", Zeruzid::IID_BranchPanel},
    {124, "Zeruzid::SwitchBoard_ToolDef", K::Tool, "qf_SwitchBoard Tool", Zeruzid::IID_SwitchBoard_ToolDef},
    {125, "Zeruzid::SwitchBoard", K::Parametric, "QV_SwitchBoard", Zeruzid::IID_SwitchBoard},
    {126, "Zeruzid::DataPanel_ToolDef", K::Tool, "qf_DataPanel Tool", Zeruzid::IID_DataPanel_ToolDef},
    {127, "Zeruzid::DataPanel", K::Parametric, "QV_DataPanel", Zeruzid::IID_DataPanel},
    {128, "Zeruzid::JunctionBox_ToolDef", K::Tool, "qf_Junctionbox Tool", Zeruzid::IID_JunctionBox_ToolDef},
    {129, "Zeruzid::JunctionBox", K::Parametric, "QV_Junctionbox", Zeruzid::IID_JunctionBox},
    {130, "Zeruzid::DataSwitch_ToolDef", K::Tool, "qf_DataSwitch Tool", Zeruzid::IID_DataSwitch_ToolDef},
    {131, "Zeruzid::DataSwitch", K::Parametric, "QV_DataSwitch", Zeruzid::IID_DataSwitch},
    {132, "Zeruzid::PanelDiagram_ToolDef", K::Tool, "qf_PanelDiagram Tool",
     Zeruzid::IID_PanelDiagram_ToolDef},
    {133, "Zeruzid::PanelDiagram", K::Parametric, "QV_PanelDiagram", Zeruzid::IID_PanelDiagram},
    {134, "Zeruzid::CircuitDiagram_ToolDef", K::Tool, "qf_CircuitDiagram Tool",
     Zeruzid::IID_CircuitDiagram_ToolDef},
    {135, "Zeruzid::CircuitDiagram", K::Parametric, "QV_CircuitDiagram", Zeruzid::IID_CircuitDiagram},
    {136, "Zeruzid::DuctAirTerminalDefTool", K::Tool, "qf_Air Terminal Tool",
     Zeruzid::IID_DuctAirTerminalDefTool},
    {137, "Zeruzid::DuctAirTerminal", K::Parametric, "QV_AirTerminal", Zeruzid::IID_DuctAirTerminal},
    {138, "Zeruzid::ElectricalCircuit", K::Parametric, "QV_ElectricalCircuit",
     Zeruzid::IID_ElectricalCircuit},
    {139, "VazavaZerev::Objects::IElectricalSystemSupport", K::Service, "",
     Zeruzid::IID_IElectricalSystemSupport},
};

// The result is optional because having no group is itself an expectation: for such a class the
// test demands that the registration names none, rather than skipping the comparison.
std::optional<VWIID> GroupOf(K kind) {
    switch (kind) {
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a kind added without a group.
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
    // An empty result differs from a null identifier: it stands for no group at all.
    case K::Marker:
        return std::nullopt;
    }
    // Reached only by a value that is no enumerator, since each kind returns above; without it the
    // function could end without a result.
    return std::nullopt;
}

// Checks the table by itself, without a host. The comparison with the module further down relies
// on it: a row that is doubled, misplaced or lacks its identifier is reported here as a mistake in
// the table and not only as a difference from the module.
TEST(RegistrationOrderTable, HoldsEveryClassOnceWithDistinctIdentifiers) {
    // The table and the constant must have the same length, which is 139 rows. An assertion rather
    // than an expectation, as the checks below mean little for a table of the wrong length.
    ASSERT_EQ(std::size(kOrder), Zeruzid::Registration::kRegistrationPlaces);
    std::set<VWIID> identifiers;
    // A kind that has no row reads as zero below, because the map creates a missing entry on
    // access, so a lost kind shows as a wrong count.
    std::map<K, int> kinds;
    for (size_t i = 0; i < std::size(kOrder); ++i) {
        // Catches a row that was inserted, removed or moved without renumbering. The index is
        // unsigned, hence the conversion before the comparison.
        EXPECT_EQ(kOrder[i].position, int(i + 1));
        EXPECT_FALSE(kOrder[i].iid.IsNull()) << kOrder[i].className;
        // The set refuses a value it already holds, so the second row with the same identifier is
        // the one named in the message.
        EXPECT_TRUE(identifiers.insert(kOrder[i].iid).second) << kOrder[i].className;
        ++kinds[kOrder[i].kind];
    }
    // The counts here and below add up to the whole table: 22 menus, 43 tools, 43 parametric
    // types, one library, one system test, 19 of the grouped kinds without a name and 10 without a
    // group make 139. A new class therefore changes exactly one of these numbers.
    EXPECT_EQ(kinds[K::Menu], 22);
    EXPECT_EQ(kinds[K::Tool], 43);
    EXPECT_EQ(kinds[K::Parametric], 43);
    EXPECT_EQ(kinds[K::Library], 1);
    EXPECT_EQ(kinds[K::SystemTest], 1);
    // The sum is made of 10 update supports, 5 calculation methods, 2 sizing methods, one void
    // type and one transfer support. A row given the wrong one of these kinds keeps the sum at 19;
    // the comparison of groups in the test below is what notices it.
    EXPECT_EQ(kinds[K::ObjUpdate] + kinds[K::CalculationMethod] + kinds[K::SizingMethod] +
                  kinds[K::VoidType] + kinds[K::Transfer],
              19);
    // Seven services and three markers.
    EXPECT_EQ(kinds[K::Service] + kinds[K::Marker], 10);
}

using RegistrationOrder = HostFixture;

// The universal name the extension answers; empty for a class of another kind.
std::string UniversalNameOf(IVWUnknown* instance, K kind) {
    // The casts are to references, so an instance that lacks the interface of its kind throws
    // std::bad_cast instead of giving a null pointer to be checked. The caller must pass an
    // instance that is not null, as it is dereferenced at once.
    switch (kind) {
    case K::Menu:
        return dynamic_cast<IExtensionMenu&>(*instance).GetUniversalName().GetStdString();
    case K::Tool:
        return dynamic_cast<IExtensionTool&>(*instance).GetUniversalName().GetStdString();
    case K::Parametric:
        return dynamic_cast<IExtensionParametric&>(*instance).GetUniversalName().GetStdString();
    case K::Library:
        // The library answers through its own interface and not through one of the three above,
        // which is why it needs a separate case.
        return dynamic_cast<VWFC::PluginSupport::IExtensionVSFunctions&>(*instance)
            .GetUniversalName()
            .GetStdString();
    // Matches the empty name in the rows of the remaining kinds, so the caller can compare the
    // name of every row without asking for its kind first.
    default:
        return "";
    }
}

// Compares each registration with the row at the same index, then has the host make the class and
// asks the instance for its name. One class too many or too few is reported by the size check; two
// that changed places show up as wrong identifiers at both positions.
TEST_F(RegistrationOrder, ModuleRegistersEveryClassInOrderAndGroupUnderItsUniversalName) {
    const auto& registered = app.Registrations();
    // Must stop the test when it fails: the loop runs over the registrations and indexes the table
    // with the same number, so a longer list would read past the table's end.
    ASSERT_EQ(registered.size(), std::size(kOrder));
    for (size_t i = 0; i < registered.size(); ++i) {
        const Row& row = kOrder[i];
        // Adds the class name to each failure in this round, including those of the checks that
        // print only identifiers.
        SCOPED_TRACE(row.className);
        EXPECT_EQ(registered[i].iid, row.iid);
        // For a service or a marker this demands a registration without a group.
        EXPECT_EQ(registered[i].group, GroupOf(row.kind));
        // Starts as null so that the check below can tell whether the host filled it in.
        IVWUnknown* instance = nullptr;
        // The identifier comes from the table, not from the registration, so a class registered
        // under another identifier is not found under the expected one. A failure ends the whole
        // test, and the rows after it are not examined.
        ASSERT_EQ(app.QueryInterface(row.iid, &instance), kVCOMError_NoError);
        // Needed besides the result code, because UniversalNameOf dereferences the pointer without
        // a check of its own.
        ASSERT_NE(instance, nullptr);
        // Compared as text with case and spaces, so "qf_DuctAccessory TOOL" and "qf_DuctAccessory
        // Tool" count as different names.
        EXPECT_EQ(UniversalNameOf(instance, row.kind), row.universalName);
        // Gives back the reference that QueryInterface handed out. The name was copied into a
        // string of its own before, so nothing uses the instance after this.
        instance->Release();
    }
}

} // namespace
