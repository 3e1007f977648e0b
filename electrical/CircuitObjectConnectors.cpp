/*
 * Leads from a circuit object to its stored circuit and from a circuit to its connectors, and
 * converts plan drags into a connector's coordinates. The conversion needs neither lookup; it
 * takes the outer of two nested placements from DevicePlacement.
 */
#include "electrical/CircuitObjectConnectors.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "electrical/VWCircuitObj.h"
#include "host/VCOMFunctions.h"
#include "host/VWObject.h"
#include "host/VWParametricObj.h"

namespace Zeruzid {

bool LoadObjectCircuit(MCObjectHandle object, VWFC::Definitions::sSystem& circuit) {
    const int32_t id = VWFC::VWObjects::VWCircuitObj(object).GetSystemIndex();
    // The sign is tested before the cast, because -1 as an unsigned long would become a huge
    // index.
    return id >= 0 && VWFC::Definitions::Systems::Get(MEP::kElectrical, (unsigned long)(id), circuit);
}

std::vector<MCObjectHandle> CircuitConnectors(const VWFC::Definitions::sSystem& circuit) {
    using VazavaZerev::Objects::IMEPSystemSupport;
    VCOMPtr<IMEPSystemSupport> systems(IID_IMEPSystemSupport);
    return systems ? systems->GetSystemConnectors(MEP::kElectrical, circuit) : std::vector<MCObjectHandle>{};
}

VWFC::Math::VWTransformMatrix DevicePlacement(MCObjectHandle device) {
    return VWFC::VWObjects::VWParametricObj::IsParametricObject(device)
               ? VWFC::VWObjects::VWObject(device).GetTransformMatrix()
               : VWFC::Math::VWTransformMatrix();
}

VWFC::Math::VWPoint2D TagDragInConnector(MCObjectHandle connector, const VWFC::Math::VWPoint2D& planDrag) {
    using VazavaZerev::Objects::IMEPSystemSupport;
    const VWFC::Math::VWTransformMatrix device =
        DevicePlacement(IMEPSystemSupport::GetEquipmentFromConnector(connector));
    const VWFC::Math::VWTransformMatrix own = VWFC::VWObjects::VWObject(connector).GetTransformMatrix();
    // A drag is a vector: only the turning parts of the placements act on it.
    const VWFC::Math::VWPoint3D inDevice = device.GetInverse().VectorTransform({planDrag.x, planDrag.y, 0});
    // The device's placement is undone first because it is the outer one. With the device turned
    // 90 degrees counterclockwise and the connector unturned, a plan drag of (0, 5) becomes (5,
    // 0).
    const VWFC::Math::VWPoint3D inConnector = own.GetInverse().VectorTransform(inDevice);
    return {inConnector.x, inConnector.y};
}

} // namespace Zeruzid
