// Re-linking the connectors of equipment stored by an older version to their systems.

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/MEPSystemConnected.h"
#include "connectors/VWMEPConnectorObj.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "frame/CObjUpdateSupport.h"
#include "frame/ObjectVersion.h"
#include "frame/UndoSupport.h"

#include <memory>

namespace VazavaZerev::Extension {

namespace {

constexpr int16_t kUndoOldSystems = 26;
constexpr const char* kOldVersions[] = {"2017.00", "2017.01", "2017.02"};

// The whole text has to match one of the three: "2017.02" is old, while "2017.03" or an empty
// version is not.
bool IsOldVersion(const TXString& version) {
    return std::ranges::any_of(kOldVersions, [&version](const char* old) { return version == old; });
}

// A connector in a system whose own list names no settings record joins the system again.
void RelinkConnector(MCObjectHandle connector) {
    using VWFC::VWObjects::VWMEPConnectorObj;
    // Both tests guard against needless changes: a connector without a system has nothing to
    // rejoin, and one whose list already holds something keeps it.
    if (!VWMEPConnectorObj::IsAssignedToSystem(connector) ||
        !VWFC::PluginSupport::CMEPSystemConnected(connector).GetAttached().empty())
        return;
    // The unique_ptr owns the wrapper, so it is freed on each way out below.
    const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(connector));
    if (!wrapper)
        return;
    VWFC::Definitions::sSystem system;
    const auto index = static_cast<unsigned long>(VWMEPConnectorObj::GetAssignedSystemIndex(connector));
    // The index is looked up among the systems of the connector's own discipline; when the lookup
    // fails the connector stays as it was.
    if (VWFC::Definitions::Systems::Get(wrapper->GetDiscipline(), index, system))
        wrapper->AssignToSystem(system);
}

} // namespace

void CObjUpdateSupport::VerifyOldSystems() {
    std::vector<MCObjectHandle> equipment;
    {
        // The inner block lets go of the interface before the undo begins and the objects change;
        // without the interface nothing is touched.
        VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> systems(Zeruzid::IID_IMEPSystemSupport);
        if (!systems)
            return;
        equipment = systems->FindEquipmentObjects(MEP::kDisciplineNone);
    }
    CUndoSupport undo(kUndoOldSystems, "Update old systems");
    for (MCObjectHandle object : equipment) {
        // The undo needs the state from before the relinking and the new version stamp, so this
        // comes first.
        undo.AddBeforeSwapObject(object);
        VWFC::VWObjects::VWMEPEquipmentObj wrapper(object);
        if (!IsOldVersion(wrapper.GetParamString("__Version")))
            continue;
        for (MCObjectHandle connector : wrapper.GetConnectors(MEP::kDisciplineNone))
            RelinkConnector(connector);
        // Written once the connectors are done, even when none of them needed or got a new link.
        wrapper.SetParamString("__Version", Zeruzid::kObjectVersion);
    }
}

} // namespace VazavaZerev::Extension
