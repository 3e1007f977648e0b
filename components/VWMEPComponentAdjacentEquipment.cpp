// The equipment a component meets: air terminals (or the candidates given) with a connector on one of the
// component's connection spots.

#include "components/VWMEPComponentObj.h"

#include "equipment/VWMEPEquipmentObj.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/SearchObjects.h"

#include <algorithm>

namespace VWFC::VWObjects {

namespace {

constexpr int16_t kAllLayers = 3;

} // namespace

std::vector<sAdjacentEquipment>
VWMEPComponentObj::GetAdjacentEquipment(const MEP::eDiscipline& discipline,
                                        std::vector<MCObjectHandle> candidates) const {
    std::vector<sAdjacentEquipment> result;
    if (fConnectionSpots.empty())
        return result;
    // An empty list means "search the drawing", not "no candidates": a caller whose own filter
    // left nothing gets the air terminals of the drawing considered.
    if (candidates.empty())
        candidates = SearchObjects().Search(kAllLayers, ObjectKinds::Parametric, "QV_AirTerminal");
    for (const MCObjectHandle candidate : candidates) {
        if (!candidate || candidate == fObject)
            continue;
        std::vector<sConnectorBaseData> connectors;
        // The connectors are read for the discipline passed in, which need not be the component's
        // own.
        VWMEPEquipmentObj(candidate).GetConnectorsBaseData(connectors, discipline);
        // One connector on one spot is enough. Equipment that touches the component at two spots
        // still gives a single record, unlike GetAdjacentComponents, which records each meeting.
        const bool meets =
            std::ranges::any_of(fConnectionSpots, [&connectors](const VWFC::Math::VWPoint3D& spot) {
                return std::ranges::any_of(connectors, [&spot](const sConnectorBaseData& connector) {
                    return spot.Equal(connector.position, kConnectionTolerance);
                });
            });
        if (!meets)
            continue;
        sAdjacentEquipment record;
        record.object = candidate;
        TransformMatrix matrix;
        // When the host gives no matrix the record is still added and its matrix stays as a new
        // record has it.
        if (gSDK->GetEntityMatrix(candidate, matrix))
            record.matrix = matrix;
        result.push_back(record);
    }
    return result;
}

} // namespace VWFC::VWObjects
