/*
 * Gathers the connector records of a list of equipment objects into one list, passing over handles
 * it has met before.
 */
#include "electrical/CircuitConnectorRecords.h"

#include "equipment/VWMEPEquipmentObj.h"

#include <unordered_set>

namespace Zeruzid {

std::vector<MEP::Electrical::sConnectorData>
CircuitConnectorRecords(const std::vector<MCObjectHandle>& equipment,
                        const VWFC::Definitions::sSystem& circuit) {
    std::vector<MEP::Electrical::sConnectorData> records;
    std::unordered_set<MCObjectHandle> asked;
    for (const MCObjectHandle object : equipment) {
        // insert yields false for a handle already in the set, so for A, B, A the last A is
        // skipped.
        if (!asked.insert(object).second)
            continue;
        std::vector<MEP::Electrical::sConnectorData> own;
        VWFC::VWObjects::VWMEPEquipmentObj(object).GetConnectorsData(own, circuit);
        records.insert(records.end(), own.begin(), own.end());
    }
    return records;
}

} // namespace Zeruzid
