// The component tools' settings kept as the parameter defaults of the component object types: read into
// the settings a new run gets, and written back from them.

#include "components/VWToolDefault3DLine_EventSink.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWRecordFormatObj.h"

namespace VWFC::PluginSupport {

using VWFC::VWObjects::VWClass;
using VWFC::VWObjects::VWRecordFormatObj;

namespace {

// The extra flow belongs to the kinds that carry a medium.
bool CarriesFlow(const TXString& universalName) {
    // The comparison is exact, so "QV_CablecarrierComponent" and unlisted names answer false, and
    // the extra flow is then neither read nor written.
    return universalName == "QV_DuctComponent" || universalName == "QV_PipeComponent";
}

// An empty name answers false before the host is asked. Each caller returns on false, so a type
// that can't be defined leaves both the settings and the defaults as they were.
bool DefineType(const TXString& universalName) {
    return !universalName.IsEmpty() && gSDK->DefineCustomObject(universalName, kDefineWithoutDialog);
}

} // namespace

// Works in place: `universalName` is input and must be set before the call, since it picks the
// record to read. The other fields listed here are overwritten one by one; a field not listed
// keeps the value the caller gave it.
void VWToolDefault3DLine_EventSink::GetComponentSettingsFromDefaults(sMEPComponentSettings& settings) {
    if (!DefineType(settings.universalName))
        return;
    // The record is opened by the type's name, which is why the type is defined first.
    const VWRecordFormatObj defaults(settings.universalName);
    // The class is kept by name and looked up again here. A name that leads to no valid class
    // index leaves `classObj` as the caller set it.
    const InternalIndex classIndex = VWClass::Find(defaults.GetParamString("Class")).GetClassIndex();
    if (VWClass::IsValidClassIndex(classIndex))
        settings.classObj = VWClass(classIndex);
    // Enumerations are kept as their number in text: "2" is parsed to 2 and cast to the
    // enumeration. The display setting and the shape below are read the same way.
    settings.componentType = MEP::eComponentType(defaults.GetParamString("ComponentType").atoi());
    settings.familyType = defaults.GetParamString("FamilyType");
    settings.family = defaults.GetParamString("Family");
    settings.radius = defaults.GetParamReal("Radius");
    settings.taperAngle = defaults.GetParamReal("TaperAngle");
    // Width and height travel as text in both directions, unlike the radius, so nothing is parsed
    // or rounded here.
    settings.width = defaults.GetParamString("Width");
    settings.height = defaults.GetParamString("Height");
    settings.material = defaults.GetParamString("Material");
    settings.roundElbow = defaults.GetParamBool("RoundElbow");
    settings.elbowSegments = uint64_t(defaults.GetParamLong("numElbowSegments"));
    settings.display = defaults.GetParamString("Display").atoi();
    settings.showDirection = defaults.GetParamBool("ShowDirection");
    // The one shape parameter goes to the start dimension, and the writer takes it from there
    // again.
    settings.startDimension.shape = MEP::eShape(defaults.GetParamString("Shape").atoi());
    settings.lockWidth = defaults.GetParamBool("LockWidth");
    settings.lockHeight = defaults.GetParamBool("LockHeight");
    settings.profileRotation = defaults.GetParamReal("ProfileRotation");
    settings.inheritConnectorSettings = defaults.GetParamBool("InheritConnectorSettings");
    // The parameter is spelled "Constraint", the field "constrain". The text is the key into the
    // record and must be the same in reader and writer.
    settings.constrainConnectorDirection = defaults.GetParamBool("ConstraintConnectorDirection");
    settings.insulation.materialId = defaults.GetParamLong("InsulationID");
    settings.insulation.thickness = defaults.GetParamReal("InsulationThickness");
    settings.insulation.thicknessByRange = defaults.GetParamBool("InsulationThicknessByRange");
    settings.lining.materialId = defaults.GetParamLong("LiningID");
    settings.lining.thickness = defaults.GetParamReal("LiningThickness");
    settings.lining.thicknessByRange = defaults.GetParamBool("LiningThicknessByRange");
    // For a type without flow the field isn't touched, so it keeps what the caller had in it.
    if (CarriesFlow(settings.universalName))
        settings.additionalFlow = defaults.GetParamReal("AdditionalFlow");
}

// Writes the fields under the same keys and in the same text or number form as
// GetComponentSettingsFromDefaults reads them. A field added to one function needs its counterpart
// in the other, or its value is lost between two runs.
void VWToolDefault3DLine_EventSink::SetComponentSettingsAsDefaults(const sMEPComponentSettings& settings) {
    if (!DefineType(settings.universalName))
        return;
    VWRecordFormatObj defaults(settings.universalName);
    // Stored by name, not by index, to match the lookup by name when the defaults are read.
    defaults.SetParamString("Class", settings.classObj.GetName());
    defaults.SetParamString("FamilyType", settings.familyType);
    defaults.SetParamString("Family", settings.family);
    defaults.SetParamReal("Radius", settings.radius);
    defaults.SetParamReal("TaperAngle", settings.taperAngle);
    defaults.SetParamString("Width", settings.width);
    defaults.SetParamString("Height", settings.height);
    defaults.SetParamString("Material", settings.material);
    defaults.SetParamBool("RoundElbow", settings.roundElbow);
    // The count is unsigned 64 bit in the settings but a long in the record, so it is narrowed
    // here and widened again on reading.
    defaults.SetParamLong("numElbowSegments", int32_t(settings.elbowSegments));
    defaults.SetParamString("Display", TXString::ToStringInt(settings.display));
    defaults.SetParamBool("ShowDirection", settings.showDirection);
    // Shape number 1 becomes the text "1", which the reader's atoi turns back into 1. Writing the
    // number in another form would break that round trip.
    defaults.SetParamString("Shape", TXString::ToStringInt(settings.startDimension.shape));
    defaults.SetParamBool("LockWidth", settings.lockWidth);
    defaults.SetParamBool("LockHeight", settings.lockHeight);
    defaults.SetParamReal("ProfileRotation", settings.profileRotation);
    defaults.SetParamBool("InheritConnectorSettings", settings.inheritConnectorSettings);
    defaults.SetParamBool("ConstraintConnectorDirection", settings.constrainConnectorDirection);
    // The component type of the settings is deliberately not carried over: after a run with type 3
    // the default still says "0", and the next read gives eComponentType(0).
    defaults.SetParamString("ComponentType", "0");
    // Uses the same condition as the reader, so the flow parameter is touched only on the two
    // types for which it is also read.
    if (CarriesFlow(settings.universalName))
        defaults.SetParamReal("AdditionalFlow", settings.additionalFlow);
    defaults.SetParamLong("InsulationID", settings.insulation.materialId);
    defaults.SetParamReal("InsulationThickness", settings.insulation.thickness);
    defaults.SetParamBool("InsulationThicknessByRange", settings.insulation.thicknessByRange);
    defaults.SetParamLong("LiningID", settings.lining.materialId);
    defaults.SetParamReal("LiningThickness", settings.lining.thickness);
    defaults.SetParamBool("LiningThicknessByRange", settings.lining.thicknessByRange);
}

// The object type is fixed here because these settings are read apart from the general component
// settings. If the type can't be defined, the caller's values stay.
void VWToolDefault3DLine_EventSink::GetCableCarrierSettingsFromDefaults(
    sCableCarrierComponentSettings& settings) {
    const TXString universalName = "QV_CablecarrierComponent";
    if (!DefineType(universalName))
        return;
    const VWRecordFormatObj defaults(universalName);
    settings.cover = defaults.GetParamBool("CableTrayHasCover");
    settings.compartments = defaults.GetParamLong("NumCompartments");
    // Kept as a number in text like the other enumerations, so it passes through atoi before the
    // cast.
    settings.type = MEP::Electrical::eCableCarrierType(defaults.GetParamString("Type").atoi());
}

} // namespace VWFC::PluginSupport
