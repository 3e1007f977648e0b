#include "electrical/CircuitObjectConnectors.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "electrical/VWCircuitObj.h"
#include "host/VCOMFunctions.h"

namespace Zeruzid {

bool LoadObjectCircuit(MCObjectHandle object, VWFC::Definitions::sSystem& circuit) {
    const int32_t id = VWFC::VWObjects::VWCircuitObj(object).GetSystemIndex();
    return id >= 0 && VWFC::Definitions::Systems::Get(MEP::kElectrical, (unsigned long)(id), circuit);
}

std::vector<MCObjectHandle> CircuitConnectors(const VWFC::Definitions::sSystem& circuit) {
    using VazavaZerev::Objects::IMEPSystemSupport;
    VCOMPtr<IMEPSystemSupport> systems(IID_IMEPSystemSupport);
    return systems ? systems->GetSystemConnectors(MEP::kElectrical, circuit) : std::vector<MCObjectHandle>{};
}

} // namespace Zeruzid
