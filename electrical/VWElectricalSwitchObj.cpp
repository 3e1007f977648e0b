/*
 * Keeps the wrapper's copy of the switch number and the stored parameter in step, from reading
 * through numbering to removal.
 */
#include "electrical/VWElectricalSwitchObj.h"

#include "host/SDKObjects.h"
#include "services/SearchObjects.h"

namespace VWFC::VWObjects {

namespace {

constexpr int32_t kUnnumbered = -1;

// Every switch of the drawing, whatever its layer.
std::vector<MCObjectHandle> SearchSwitches() {
    return SearchObjects().Search(TraversalOptions::AllDrawing, ObjectKinds::Parametric,
                                  "QV_ElectricalSwitch");
}

} // namespace

VWElectricalSwitchObj::VWElectricalSwitchObj(MCObjectHandle object)
    : VWDeviceObj(object), fSwitchID(GetParamLong("SwitchID")), fType(GetParamString("Type").atoi()) {}

int32_t VWElectricalSwitchObj::RecalculateObject() {
    if (fSwitchID == kUnnumbered) {
        // NextNumber starts from 0, so stored -1 values don't count: 1, 2 and 5 give 6, leaving
        // the gap unfilled.
        fSwitchID = NextNumber(SearchSwitches(), "SwitchID");
        SetParamLong("SwitchID", fSwitchID);
    }
    return VWDeviceObj::RecalculateObject();
}

TXString VWElectricalSwitchObj::GetCustomType() const {
    return GetParamString("CustomType");
}

void VWElectricalSwitchObj::RemoveSwitchID() {
    // The member is reset too, because RecalculateObject tests it and does not read the parameter
    // again.
    fSwitchID = kUnnumbered;
    SetParamLong("SwitchID", kUnnumbered);
}

} // namespace VWFC::VWObjects
