#include "electrical/VWElectricalSwitchObj.h"

#include "host/SDKObjects.h"
#include "services/SearchObjects.h"

#include <algorithm>

namespace VWFC::VWObjects {

namespace {

constexpr int32_t kUnnumbered = -1;

// One more than the largest switch number of the drawing; 1 when no switch is numbered.
int32_t NextSwitchID() {
    int32_t largest = 0;
    SearchObjects search;
    for (const MCObjectHandle object :
         search.Search(TraversalOptions::AllLayers, ObjectKinds::Parametric, "QV_ElectricalSwitch"))
        largest = std::max(largest, VWParametricObj(object).GetParamLong("SwitchID"));
    return largest + 1;
}

} // namespace

VWElectricalSwitchObj::VWElectricalSwitchObj(MCObjectHandle object)
    : VWDeviceObj(object), fSwitchID(GetParamLong("SwitchID")), fType(GetParamString("Type").atoi()) {}

int32_t VWElectricalSwitchObj::RecalculateObject() {
    if (fSwitchID == kUnnumbered) {
        fSwitchID = NextSwitchID();
        SetParamLong("SwitchID", fSwitchID);
    }
    return VWDeviceObj::RecalculateObject();
}

TXString VWElectricalSwitchObj::GetCustomType() const {
    return GetParamString("CustomType");
}

void VWElectricalSwitchObj::RemoveSwitchID() {
    fSwitchID = kUnnumbered;
    SetParamLong("SwitchID", kUnnumbered);
}

} // namespace VWFC::VWObjects
