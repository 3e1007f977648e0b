#pragma once
// The wrapper of an electrical device or panel: equipment of the electrical discipline, whose connectors
// default to a family chosen by the kind of device.

#include "connectors/ConnectorRecords.h"
#include "definitions/ElectricalTypes.h"
#include "equipment/VWMEPEquipmentObj.h"

#include <vector>

namespace VWFC::VWObjects {

class VWDeviceObj {
public:
    // The kind of device an object is, by its universal name; kDeviceNone for every object, since no
    // device or panel object type exists yet.
    static MEP::Electrical::eDeviceType GetDeviceType(MCObjectHandle object);
    // The number of objects that count on a circuit of the family: all of them less, for the power family
    // (0), the electrical switches and junction boxes, or, for any other family, the data switches.
    static size_t GetDeviceCount(const std::vector<MCObjectHandle>& objects, int32_t family);
    // Refreshes the circuits of the records' systems.
    static void ResetDeviceCircuits(const std::vector<MEP::Electrical::sConnectorData>& records);
    // The electrical family a device's first connector gets when its symbol has none: the family of the
    // device type 1 to 17, the undefined family (9) for any other value.
    static int32_t DefaultElectricalFamily(int32_t deviceType);
};

} // namespace VWFC::VWObjects
