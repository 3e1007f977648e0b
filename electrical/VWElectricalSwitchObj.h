#pragma once
// The wrapper of an electrical switch: a device that numbers itself. "SwitchID" is -1 until the switch's
// first regeneration, which gives it one more than the largest switch number of the drawing.

#include "electrical/VWDeviceObj.h"

namespace VWFC::VWObjects {

class VWElectricalSwitchObj : public VWDeviceObj {
public:
    // Reads "SwitchID" and the integer value of "Type".
    explicit VWElectricalSwitchObj(MCObjectHandle object);

    // Numbers an unnumbered switch, then regenerates it as a device.
    int32_t RecalculateObject() override;
    void ManageIFCData() override {}

    int32_t GetType() const { return fType; }
    // "CustomType" as the wrapper read it.
    TXString GetCustomType() const;
    int32_t GetSwitchID() const { return fSwitchID; }
    // Writes -1 into "SwitchID": the switch is numbered again at its next regeneration.
    void RemoveSwitchID();

private:
    int32_t fSwitchID = -1;
    int32_t fType = 0;
};

} // namespace VWFC::VWObjects
