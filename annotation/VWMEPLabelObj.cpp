// Reading a label and its target, and the operations over all labels.

#include "annotation/VWMEPLabelObj.h"

#include "components/MEPComponentSettings.h"
#include "components/VWMEPComponentObj.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "placeholders/VWMEPPlaceholderObj.h"
#include "services/UtilityRequests.h"
#include "services/UtilityReset.h"

namespace VWFC::VWObjects {

namespace {

constexpr const char* kAirTerminal = "QV_AirTerminal";

} // namespace

// The steps build on one another and must keep their order: ReadTarget sets the discipline and the
// material name, the material is looked up by both, and ReadSizes searches the sizes of that
// material.
VWMEPLabelObj::VWMEPLabelObj(MCObjectHandle label)
    : VWParametricObj(label), fMaterialService(Zeruzid::IID_IMEPMaterialSupport) {
    fDimensionStringMode = GetParamString("DimensionString").atoi();
    fTargetID = GetParamString("__OnID");
    fShowLeader = GetParamBool("ShowLeader");
    fLabelSymbol = GetParamString("LabelSymbol");
    ReadScale();
    // With no name kept, the target stays null and the label is drawn as unreferenced.
    if (!fTargetID.IsEmpty())
        fTarget = gSDK->GetNamedObject(fTargetID);
    // The name may belong to an object that is no plug-in object. Its values are then not read,
    // and the members keep the defaults they are declared with.
    if (IsParametricObject(fTarget))
        ReadTarget();
    // No material name means no material: the service would answer its first material, whose sizes are
    // none of the target's.
    if (fMaterialService && !fMaterialName.IsEmpty())
        fMaterial = fMaterialService->GetMaterial(fDiscipline, fMaterialName);
    ReadSizes();
}

void VWMEPLabelObj::ReadScale() {
    fSymbolScaleMode = GetParamString("LabelSymbolScale").atoi();
    fSymbolScale[0] = GetParamReal("LabelSymbolScaleX");
    fSymbolScale[1] = GetParamReal("LabelSymbolScaleY");
    fSymbolScale[2] = GetParamReal("LabelSymbolScaleZ");
    constexpr int32_t kSymmetric = 1;
    // The X factor replaces the other two: stored factors 2, 1, 1 are used as 2, 2, 2. In the
    // other modes each axis keeps its own.
    if (fSymbolScaleMode == kSymmetric)
        fSymbolScale[1] = fSymbolScale[2] = fSymbolScale[0];
}

void VWMEPLabelObj::ReadTarget() {
    MEP::eComponentType componentType = MEP::kComponentNone;
    // Both lookups report through fDiscipline and componentType, and the placeholder is asked only
    // when the component lookup fails. The last branch sets the discipline to none, so nothing a
    // failed lookup may have left in it counts.
    if (VWMEPComponentObj::GetComponentType(fTarget, fDiscipline, componentType) ||
        VWMEPPlaceholderObj::GetType(fTarget, fDiscipline, componentType)) {
        ReadComponentValues(componentType);
        // This needs the family numbers ReadComponentValues has just stored, and the discipline,
        // so it cannot come first.
        ReadFamilyNames();
    } else if (IsParametricObject(fTarget, kAirTerminal))
        ReadAirTerminalValues();
    else
        fDiscipline = MEP::kDisciplineNone;
    // These three belong to the label and not to the target, so they are read for a target of an
    // unknown kind too.
    fPrefix = GetParamString("Prefix");
    fSeparator = GetParamString("Separator");
    fSuffix = GetParamString("Suffix");
}

void VWMEPLabelObj::ReadComponentValues(MEP::eComponentType componentType) {
    const VWParametricObj target(fTarget);
    fComponentType = componentType;
    fFamily = target.GetParamString("Family");
    fFamilyType = target.GetParamString("FamilyType");
    fMaterialName = target.GetParamString("Material");
    fShape = target.GetParamString("Shape").atoi();
    fWidthText = target.GetParamString("Width");
    // Ducts hold their velocity and pressure drop as pipes do, and show them in their pane: their labels
    // show them too. Cable carriers have neither.
    if (fDiscipline != MEP::kElectrical) {
        fVelocity = target.GetParamReal("Velocity");
        fPressureDrop = target.GetParamReal("PressureDrop");
    }
    // A pipe's size is its width text alone; its height text stays empty, and so does the end
    // height further down.
    if (fDiscipline != MEP::kPiping)
        fHeightText = target.GetParamString("Height");
    fSlope = target.GetParamReal("Slope");
    fTopElevation = target.GetParamReal("TopElevation");
    fBottomElevation = target.GetParamReal("BottomElevation");
    fLength = target.GetParamReal("Length");
    if (fDiscipline == MEP::kPiping || fDiscipline == MEP::kDucting)
        fFlow = target.GetParamReal("Flow");
    // This replaces the shape read above, so a cable carrier counts as rectangular whatever its
    // own parameter holds.
    if (fDiscipline == MEP::kElectrical)
        fShape = MEP::kRectangular;
    // Only a transition has a second end with a size of its own. For the other types the end texts
    // stay empty.
    if (componentType == MEP::kTransition) {
        fEndWidthText = target.GetParamString("EndWidth");
        if (fDiscipline != MEP::kPiping)
            fEndHeightText = target.GetParamString("EndHeight");
    }
}

void VWMEPLabelObj::ReadFamilyNames() {
    // The family and its type are kept as texts holding numbers, and the names are looked up by
    // those numbers. The type is sought within its family, so both are passed.
    fFamilyName = VWFC::Definitions::Families::GetName(fDiscipline, fFamily.atoi());
    fFamilyTypeName =
        VWFC::Definitions::FamilyTypes::GetName(fDiscipline, fFamily.atoi(), fFamilyType.atoi());
}

// An air terminal belongs to no family: its label leaves the family and family-type names empty rather than
// naming family 0 and its type 0.
void VWMEPLabelObj::ReadAirTerminalValues() {
    // The material name is left empty here, so the constructor looks up no material and ReadSizes
    // works with the size list of a default one.
    const VWParametricObj target(fTarget);
    fDiscipline = MEP::kDucting;
    fComponentType = MEP::kComponentNone;
    fShape = target.GetParamString("Shape").atoi();
    fWidthText = target.GetParamString("Width");
    fHeightText = target.GetParamString("Height");
    fFlow = target.GetParamReal("Flow");
}

void VWMEPLabelObj::ReadSizes() {
    // The flag goes with the measure and not with the end: true for both widths, false for both
    // heights. A transition's end size is thus sought in the same way as its start size.
    fWidthSize = FindMaterialSize(fMaterial.sizes, fWidthText, true);
    fEndWidthSize = FindMaterialSize(fMaterial.sizes, fEndWidthText, true);
    fHeightSize = FindMaterialSize(fMaterial.sizes, fHeightText, false);
    fEndHeightSize = FindMaterialSize(fMaterial.sizes, fEndHeightText, false);
}

std::vector<VWFC::PluginSupport::sStyleParameter> VWMEPLabelObj::GetStyleMap() {
    constexpr int16_t kByStyle = 1;
    constexpr int16_t kByInstance = 2;
    std::vector<VWFC::PluginSupport::sStyleParameter> map;
    for (const char* name :
         {"Class", "DimensionString", "ShowLeader", "LabelSymbol", "LabelSymbolScale", "LabelSymbolScaleX",
          "LabelSymbolScaleY", "LabelSymbolScaleZ", "Prefix", "Separator", "Suffix"})
        map.push_back({name, kByStyle});
    // These stay with the single label: an "__OnID" set by a style would tie all labels of that
    // style to one target.
    for (const char* name : {"UID", "__OnID", "__Version"})
        map.push_back({name, kByInstance});
    return map;
}

void VWMEPLabelObj::ResetAllObjects() {
    Utility::ResetAllNamedParametricObjects(kUniversalName, true);
}

TXString VWMEPLabelObj::CompanionName(MCObjectHandle object) {
    const TXString name = gSDK->GetObjectName(object);
    // An unnamed object gives the empty name and not the bare suffix, which all unnamed objects
    // would otherwise share. An object named "Duct-7" gives "Duct-7LABEL".
    return name.IsEmpty() ? name : name + kNameSuffix;
}

MCObjectHandle VWMEPLabelObj::CompanionOf(MCObjectHandle object) {
    const TXString name = CompanionName(object);
    // The empty name is caught before the lookup, so an unnamed object has no label by this route.
    return name.IsEmpty() ? nullptr : gSDK->GetNamedObject(name);
}

bool VWMEPLabelObj::HasAssociatedTag(MCObjectHandle object) {
    return !Utility::ResetAssociatedObjects(object, kUniversalName).empty();
}

void VWMEPLabelObj::DeleteAllAssociatedTags(MCObjectHandle object) {
    Utility::DeleteResetAssociatedObjects(object, kUniversalName);
}

void VWMEPLabelObj::AttachTag(MCObjectHandle) {}

} // namespace VWFC::VWObjects
