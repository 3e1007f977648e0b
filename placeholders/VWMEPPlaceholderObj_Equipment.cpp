// The placeholders at the connectors of an equipment object that moved: each takes the connector that now
// lies on one of its spots, as it would had it moved after the equipment.

#include "placeholders/VWMEPPlaceholderObj.h"

#include "connectors/ConnectorBaseData.h"
#include "connectors/MEPAssociation.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "placeholders/IMEPPlaceholderSupport.h"
#include "placeholders/PlaceholderLookups.h"

#include <unordered_set>

namespace VWFC::VWObjects {

void VWMEPPlaceholderObj::ConnectAtConnectorsOf(MCObjectHandle equipment) {
    if (!equipment)
        return;
    const VWMEPEquipmentObj wrapper(equipment);
    std::unordered_set<MCObjectHandle> visited;
    for (const MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical}) {
        std::vector<sConnectorBaseData> connectors;
        if (!wrapper.GetConnectorsBaseData(connectors, discipline))
            continue;
        for (const sConnectorBaseData& connector : connectors)
            for (const MCObjectHandle near : GetNear(discipline, 3, {connector.position}, kTolerance)) {
                const auto placeholder = visited.insert(near).second ? LightPlaceholder(near) : nullptr;
                if (!placeholder)
                    continue;
                VWFC::PluginSupport::CMEPAssociation store(near);
                const std::vector<MCObjectHandle> attached =
                    placeholder->AttachConnectors(store, {equipment});
                if (attached.empty())
                    continue;
                store.Save();
                for (const MCObjectHandle each : attached)
                    VazavaZerev::Objects::IMEPPlaceholderSupport::NotifyThroughService(each);
            }
    }
}

} // namespace VWFC::VWObjects
