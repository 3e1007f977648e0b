/*
 * Builds the table that gives the plug-in's object types their IFC entities, with the fields and
 * property sets that go with each. Small builder functions return one mapping for a family of
 * similar types, and DefaultIFCMappings strings their results together. The mapping builders fill
 * nested brace lists by position, so the member order of the host's mapping structs matters here.
 * Formulas are only carried as texts; nothing in this code evaluates them. No state is kept, so
 * each call builds a fresh list.
 */
#include "organisation/DefaultIFCMapping.h"

#include "host/TXResStr.h"

namespace Zeruzid {

namespace {

using IFCObjectMapping = VWFC::PluginSupport::cIFCManager::sObjectMapping;
using IFCPsetMapping = VWFC::PluginSupport::cIFCManager::sPsetMapping;
using IFCFieldMapping = VWFC::PluginSupport::cIFCManager::sFieldMapping;

// The tests are nested, so the first match wins and everything else, including an unknown
// component type, ends as 'IfcFlowSegment'. For 'Transition' the first test fails and the second
// gives 'IfcFlowFitting'. Each name the formula can give must also be an entity in
// IFCComponentMapping, and each IF added needs its own closing parenthesis at the end.
const char* const kIFCComponentEntityFormula =
    "IF([Object.ComponentType] = 'Elbow','IfcFlowFitting', IF([Object.ComponentType] = "
    "'Transition','IfcFlowFitting', IF([Object.ComponentType] = 'Junction','IfcFlowFitting', "
    "IF([Object.ComponentType] = 'Segment group','IfcGroup', 'IfcFlowSegment'))))";

// Sets the two members by name, so anything else in the host's struct keeps its default. The
// formula may be a reference in brackets such as "[Object.Name]" or a plain text such as
// "USERDEFINED".
IFCFieldMapping IFCField(const TXString& name, const TXString& formula) {
    IFCFieldMapping field;
    field.name = name;
    field.formula = formula;
    return field;
}

// The property sets of one component entity, in a fixed order: the type's own set,
// "BaseQuantities", "System". With an empty first name the list has two sets instead of three,
// which is how the cable carrier types use it.
std::vector<IFCPsetMapping> IFCComponentPsets(const TXString& first) {
    std::vector<IFCPsetMapping> psets;
    if (!first.IsEmpty())
        psets.push_back({first, {}, ""});
    psets.push_back({"BaseQuantities", {}, ""});
    // The only one of these sets that lists fields: the family and the family type become two
    // separate system names.
    psets.push_back(
        {"System",
         {IFCField("SystemName1", "[Object.strFamily]"), IFCField("SystemName2", "[Object.strFamilyType]")},
         ""});
    return psets;
}

// A component or placeholder type: a segment, a group or a fitting, as its component type chooses.
IFCObjectMapping IFCComponentMapping(const TXString& universalName, const TXString& segmentPset,
                                     const TXString& fittingPset) {
    // Segment and fitting share this one field, whose formula is the universal name itself, for
    // example "QV_PipeComponent", and not a reference to a field of the object.
    const std::vector<IFCFieldMapping> objectType = {IFCField("ObjectType", universalName)};
    // All three entities are listed because the formula picks among them for each object. The
    // group carries neither fields nor property sets.
    return {universalName,
            true,
            kIFCComponentEntityFormula,
            {{"IfcFlowSegment", true, 0, objectType, IFCComponentPsets(segmentPset)},
             {"IfcGroup", true, 0, {}, {}},
             {"IfcFlowFitting", true, 0, objectType, IFCComponentPsets(fittingPset)}}};
}

// An electrical device or panel: a flow terminal whose object type is the localized name of its table; a
// panel adds its distribution point function and, when it has one, its user-defined function.
IFCObjectMapping IFCDeviceMapping(const TXString& universalName, const TXString& table,
                                  const TXString& function = "", const TXString& userFunction = "") {
    std::vector<IFCFieldMapping> fields = {IFCField("ObjectType", TXResStr(table, "localized_name")),
                                           IFCField("Name", "[Object.Name]"),
                                           IFCField("Description", "[Object.Description]")};
    // The two tests are independent of each other. A plain device keeps the three fields above,
    // "QV_SwitchBoard" gets a fourth with "SWITCHBOARD", and "QV_BranchPanel" gets five, with
    // "USERDEFINED" followed by "BRANCHPANEL".
    if (!function.IsEmpty())
        fields.push_back(IFCField("DistributionPointFunction", function));
    if (!userFunction.IsEmpty())
        fields.push_back(IFCField("UserDefinedFunction", userFunction));
    // The entity formula stays empty, since a single entity leaves nothing to choose.
    return {universalName, true, "", {{"IfcFlowTerminal", true, 0, fields, {}}}};
}

// For types that need only a name and a description: one entity given by the caller, without an
// object type or property sets.
IFCObjectMapping IFCPlainMapping(const TXString& universalName, const TXString& entity) {
    return {universalName,
            true,
            "",
            {{entity,
              true,
              0,
              {IFCField("Name", "[Object.Name]"), IFCField("Description", "[Object.Description]")},
              {}}}};
}

// Unlike the other builders this one names a type entity, IfcSpaceHeaterType, and lists neither
// name nor description. The predefined type, heating source and temperature class are the same
// texts for every radiator.
IFCObjectMapping IFCRadiatorMapping() {
    return {"QV_Radiator",
            true,
            "",
            {{"IfcSpaceHeaterType",
              true,
              0,
              {IFCField("PredefinedType", "PANELRADIATOR")},
              {{"Pset_SpaceHeaterTypeCommon",
                {IFCField("HeatingSource", "HOTWATER"), IFCField("OutputCapacity", "OutputCapacity"),
                 IFCField("TemperatureClassification", "HIGHTEMPERATURE")},
                ""}}}}};
}

// Has the same three fields as a device, but is built apart because IFCDeviceMapping leaves the
// property sets empty and this type needs one for its airflow type.
IFCObjectMapping IFCAirTerminalMapping() {
    return {"QV_AirTerminal",
            true,
            "",
            {{"IfcFlowTerminal",
              true,
              0,
              {IFCField("ObjectType", TXResStr("DuctAirTerminal", "localized_name")),
               IFCField("Name", "[Object.Name]"), IFCField("Description", "[Object.Description]")},
              {{"PSet_FlowTerminalAirTerminal", {IFCField("AirflowType", "[Object.AirflowType]")}, ""}}}}};
}

} // namespace

// Each universal name occurs once. A placeholder takes the same property sets as the component it
// stands in for, so a change to one of the pair usually belongs in the other too.
std::vector<IFCObjectMapping> DefaultIFCMappings() {
    return {
        IFCComponentMapping("QV_PipeComponent", "Pset_FlowSegmentPipeSegment", "Pset_FlowFittingPipeFitting"),
        IFCComponentMapping("QV_DuctComponent", "Pset_FlowSegmentDuctSegment", "Pset_FlowFittingDuctFitting"),
        IFCComponentMapping("QV_CablecarrierComponent", "", ""),
        IFCComponentMapping("QV_PipePlaceholder", "Pset_FlowSegmentPipeSegment",
                            "Pset_FlowFittingPipeFitting"),
        IFCComponentMapping("QV_DuctPlaceholder", "Pset_FlowSegmentDuctSegment",
                            "Pset_FlowFittingDuctFitting"),
        IFCComponentMapping("QV_CablecarrierPlaceholder", "", ""),
        IFCDeviceMapping("QV_ElectricalDevice", "ElectricalDevices/ElectricalDevice"),
        IFCDeviceMapping("QV_ElectricalFixture", "ElectricalDevices/ElectricalFixture"),
        IFCDeviceMapping("QV_Junctionbox", "ElectricalDevices/JunctionBox"),
        IFCDeviceMapping("QV_DataSwitch", "ElectricalDevices/DataSwitch"),
        IFCDeviceMapping("QV_LightingFixture", "ElectricalDevices/LightingFixture"),
        IFCDeviceMapping("QV_ElectricalSwitch", "ElectricalDevices/ElectricalSwitch"),
        IFCDeviceMapping("QV_CommunicationDevice", "ElectricalDevices/CommunicationDevice"),
        IFCDeviceMapping("QV_DataDevice", "ElectricalDevices/DataDevice"),
        IFCDeviceMapping("QV_FireAlarmDevice", "ElectricalDevices/FireAlarmDevice"),
        IFCDeviceMapping("QV_NurseCallDevice", "ElectricalDevices/NurseCallDevice"),
        IFCDeviceMapping("QV_SecurityDevice", "ElectricalDevices/SecurityDevice"),
        IFCDeviceMapping("QV_TelephoneDevice", "ElectricalDevices/TelephoneDevice"),
        IFCDeviceMapping("QV_BranchPanel", "ElectricalDevices/BranchPanel", "USERDEFINED", "BRANCHPANEL"),
        IFCDeviceMapping("QV_SwitchBoard", "ElectricalDevices/SwitchBoard", "SWITCHBOARD"),
        IFCDeviceMapping("QV_DataPanel", "ElectricalDevices/DataPanel", "USERDEFINED", "DATAPANEL"),
        IFCPlainMapping("QV_DuctAccessory", "IfcFlowController"),
        IFCPlainMapping("QV_PipeAccessory", "IfcFlowController"),
        IFCRadiatorMapping(),
        IFCAirTerminalMapping(),
        IFCPlainMapping("QV_PlumbingFixture", "IfcFlowStorageDevice"),
        IFCPlainMapping("QV_MechanicalEquipment", "IfcDistributionFlowElement"),
    };
}

} // namespace Zeruzid
