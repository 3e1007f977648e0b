// The equipment kinds that only fix their discipline and name their object type.

#include "equipment/VWEquipmentKinds.h"

namespace VWFC::VWObjects {

VWPlumbingFixtureObj::VWPlumbingFixtureObj(MCObjectHandle object) : VWDuctFittingObj(object) {
    // Equal to the base's starting value, but set here so that this kind keeps it if that value
    // changes.
    fDiscipline = MEP::kPiping;
}

bool VWPlumbingFixtureObj::IsVWPlumbingFixtureObj(MCObjectHandle object) {
    return IsParametricObject(object, kUniversalName);
}

int32_t VWPlumbingFixtureObj::RecalculateObject() {
    return VWDuctFittingObj::RecalculateObject();
}

VWMechanicalEquipmentObj::VWMechanicalEquipmentObj(MCObjectHandle object) : VWDuctFittingObj(object) {
    fDiscipline = MEP::kDucting;
}

bool VWMechanicalEquipmentObj::IsVWMechanicalEquipmentObj(MCObjectHandle object) {
    // The constructor above makes no such check, so a caller with an unknown handle has to ask
    // here first.
    return IsParametricObject(object, kUniversalName);
}

int32_t VWMechanicalEquipmentObj::RecalculateObject() {
    return VWDuctFittingObj::RecalculateObject();
}

VWMEPAccessoryObj::VWMEPAccessoryObj(MCObjectHandle object) : VWDuctFittingObj(object) {
    // Both accessory kinds below replace this value in their own constructors.
    fDiscipline = MEP::kDisciplineNone;
}

VWDuctAccessoryObj::VWDuctAccessoryObj(MCObjectHandle object) : VWMEPAccessoryObj(object) {
    // Three constructors assign in turn: piping in VWDuctFittingObj, none in VWMEPAccessoryObj,
    // then ducting here, which stays because it runs last.
    fDiscipline = MEP::kDucting;
}

bool VWDuctAccessoryObj::IsDuctAccessoryObj(MCObjectHandle object) {
    return IsParametricObject(object, kUniversalName);
}

VWPipeAccessoryObj::VWPipeAccessoryObj(MCObjectHandle object) : VWMEPAccessoryObj(object) {
    fDiscipline = MEP::kPiping;
}

bool VWPipeAccessoryObj::IsPipeAccessoryObj(MCObjectHandle object) {
    return IsParametricObject(object, kUniversalName);
}

} // namespace VWFC::VWObjects
