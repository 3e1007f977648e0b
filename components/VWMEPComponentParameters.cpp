// Writing a component's settings, kind and sizes to its parameters. None of these operations
// recalculates or resets the object.

#include "components/VWMEPComponentObj.h"

namespace VWFC::VWObjects {

namespace {

// Kinds, shapes and display choices go into text parameters as their plain number, so a value of 2
// is stored as the text "2".
TXString Decimal(int64_t value) {
    return TXString::ToStringInt(value);
}

} // namespace

// Which parameters are written depends on the discipline and on the kind in the passed settings.
// The copy replaces the wrapper's settings as a whole, its component type included, but
// "ComponentType" itself is not written here; SetComponentType does that.
void VWMEPComponentObj::SetComponentSettings(const sMEPComponentSettings& settings) {
    fSettings = settings;
    const MEP::eComponentType kind = fSettings.componentType;
    const bool piping = fDiscipline == MEP::kPiping;
    const bool electrical = fDiscipline == MEP::kElectrical;

    SetParamString("Material", fSettings.material);
    SetParamString("Shape", Decimal(fSettings.startDimension.shape));
    SetParamString("Width", fSettings.width);
    if (!piping)
        SetParamString("Height", fSettings.height);
    // A none or invalid class leaves the "Class" parameter at its previous value, although the
    // settings field already holds the passed class.
    if (fSettings.classObj.GetClassIndex() != VWClass::GetNoneClassIndex() &&
        fSettings.classObj.IsValidClass())
        SetParamString("Class", fSettings.classObj.GetName());
    SetParamString("FamilyType", fSettings.familyType);
    SetParamString("Family", fSettings.family);
    // Cable carriers get only the profile rotation here, pipes get insulation, lining and
    // direction without a rotation, and ducts get both.
    if (electrical) {
        SetParamReal("ProfileRotation", fSettings.profileRotation);
    } else {
        SetParamReal("InsulationThickness", fSettings.insulation.thickness);
        SetParamLong("InsulationID", fSettings.insulation.materialId);
        SetParamReal("LiningThickness", fSettings.lining.thickness);
        SetParamLong("LiningID", fSettings.lining.materialId);
        SetParamBool("ShowDirection", fSettings.showDirection);
        if (!piping)
            SetParamReal("ProfileRotation", fSettings.profileRotation);
    }
    SetParamString("Display", Decimal(fSettings.display));
    if (kind == MEP::kTransition) {
        SetParamString("EndWidth", fSettings.endWidth);
        if (!piping)
            SetParamString("EndHeight", fSettings.endHeight);
        SetParamReal("TaperAngle", fSettings.taperAngle);
        SetParamString("EndShape", Decimal(fSettings.endDimension.shape));
    }
    // The locks belong to the flow disciplines and not to transitions, which have a second size
    // instead; the height lock is written for ducts only.
    if (!electrical && kind != MEP::kTransition) {
        SetParamBool("LockWidth", fSettings.lockWidth);
        if (fDiscipline == MEP::kDucting)
            SetParamBool("LockHeight", fSettings.lockHeight);
    }
    if (kind == MEP::kElbow || kind == MEP::kJunction) {
        SetParamBool("RoundElbow", fSettings.roundElbow);
        if (kind == MEP::kElbow)
            SetParamString("numElbowSegments", Decimal(int64_t(fSettings.elbowSegments)));
    }
    if (!electrical && kind != MEP::kJunction)
        SetParamReal("AdditionalFlow", fSettings.additionalFlow);
    // The length is measured from the path, so a length passed in by the caller is overwritten and
    // never changes the path.
    fSettings.length = f3DPath.GetPerim();
}

void VWMEPComponentObj::SetCCCComponentSettings(const sCableCarrierComponentSettings& settings) {
    SetParamString("Type", Decimal(settings.type));
    SetParamBool("CableTrayHasCover", settings.cover);
    SetParamString("NumCompartments", Decimal(settings.compartments));
}

// Only the parameter changes. The kind in the settings and the leaf class of this wrapper stay as
// they were.
void VWMEPComponentObj::SetComponentType(MEP::eComponentType componentType) {
    SetParamString("ComponentType", Decimal(componentType));
}

// The dimension is filled in either case; false means that no materials were loaded, so the sizes
// in it were not worked out from them.
bool VWMEPComponentObj::GetDimensions(sMEPDimension& dimension, bool end) const {
    dimension = end ? fSettings.endDimension : fSettings.startDimension;
    return fMaterialsLoaded;
}

// Works on the parameters of any parametric object without wrapping it as a component. An object
// without a "Height" parameter gets the width only, and the locks stay untouched.
void VWMEPComponentObj::SetDimensions(MCObjectHandle object, const TXString& width, const TXString& height) {
    if (!IsParametricObject(object))
        return;
    VWParametricObj parametric(object);
    parametric.SetParamString("Width", width);
    if (parametric.GetParamIndex("Height") >= 0)
        parametric.SetParamString("Height", height);
}

void VWMEPComponentObj::SetDimensions(const TXString& width, const TXString& height, bool lockWidth,
                                      bool lockHeight) {
    SetWidth(width, lockWidth);
    SetHeight(height, lockHeight);
}

// Parameter and settings field change together, but the worked-out start dimension does not:
// GetDimensions keeps answering the old size until the sizes are calculated again.
void VWMEPComponentObj::SetWidth(const TXString& width, bool lock) {
    SetParamString("Width", width);
    SetParamBool("LockWidth", lock);
    fSettings.width = width;
    fSettings.lockWidth = lock;
}

void VWMEPComponentObj::SetHeight(const TXString& height, bool lock) {
    // A round section has no height of its own, so both the height and its lock are ignored. The
    // shape tested is the one in the settings, which must be current before the call.
    if (fSettings.startDimension.shape == MEP::kRound)
        return;
    SetParamString("Height", height);
    SetParamBool("LockHeight", lock);
    fSettings.height = height;
    fSettings.lockHeight = lock;
}

} // namespace VWFC::VWObjects
