// Joining and leaving systems through the connectors, one primary connector per kind, and what an
// equipment object's connectors touch.

#include "equipment/VWMEPEquipmentObj.h"

#include "components/ConnectionSpots.h"
#include "components/VWMEPComponentObj.h"
#include "connectors/VWElectricalConnectorObj.h"
#include "connectors/VWMEPConnectorObj.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/Families.h"
#include "definitions/MEPMaterialSupport.h"
#include "electrical/VWDeviceObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/Alerts.h"
#include "services/SearchObjects.h"
#include "services/UtilityContents.h"
#include "settings_dialogs/CMEPSettingsDialog_ChooseConnector.h"

#include <map>
#include <memory>

using namespace VWFC::Math;
using VWFC::Definitions::sSystem;

namespace VWFC::VWObjects {

namespace {

constexpr int16_t kAllLayers = 3;
constexpr int16_t kOkButton = 1;

// The base data the connector's own wrapper reads; nothing for an object that is no connector.
std::optional<sConnectorBaseData> ReadBaseData(MCObjectHandle connector) {
    const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(connector));
    if (!wrapper)
        return std::nullopt;
    // The data is copied into the result, because the wrapper is destroyed when this function
    // returns.
    return wrapper->GetBaseData();
}

} // namespace

int64_t VWMEPEquipmentObj::NumFreeConnectors(const MEP::eDiscipline& discipline, const sSystem& system,
                                             std::vector<MCObjectHandle>& freeConnectors) const {
    // A discipline without an undefined family has no free connectors by this measure: the list
    // stays as it was and the answer is 0.
    if (VWFC::Definitions::Families::GetUndefined(discipline) < 0)
        return 0;
    int64_t count = 0;
    for (const MCObjectHandle connector : GetConnectors(discipline)) {
        const std::optional<sConnectorBaseData> data = ReadBaseData(connector);
        if (!data)
            continue;
        sSystem existing;
        // A connector is free when its index finds no system of the discipline, so an index whose
        // system no longer exists does not hold it back. Its family must also suit the system
        // about to be joined.
        if (VWMEPConnectorObj::FindSystem(discipline, data->systemIndex, existing) ||
            !VWMEPConnectorObj::SuitsSystemFamily(discipline, data->family, system))
            continue;
        freeConnectors.push_back(connector);
        // Only the connectors appended by this call are counted, so the answer can be smaller than
        // the size of a list that already held some.
        ++count;
    }
    return count;
}

bool VWMEPEquipmentObj::AddEquipmentToSystem(MCObjectHandle object, const MEP::eDiscipline& discipline,
                                             const sSystem& system) {
    CUndoSupport undo;
    // The object is recorded before any connector changes, so that undo has the state from before
    // the assignment.
    undo.AddBothSwapObject(object);
    const VWMEPEquipmentObj equipment(object);
    const std::vector<MCObjectHandle> connectors = equipment.GetConnectors(discipline);
    if (connectors.empty()) {
        VWFC::Definitions::Alerts::NoConnectorsFound();
        return false;
    }
    std::vector<MCObjectHandle> chosen;
    // Exactly one free connector is assigned without asking. With none or several, the user picks
    // from all connectors of the discipline, not just the free ones: of three duct connectors with
    // two free, the two found are cleared and the chooser is given all three.
    if (equipment.NumFreeConnectors(discipline, system, chosen) != 1) {
        chosen.clear();
        VWFC::VWUI::CMEPSettingsDialog_ChooseConnector chooser(connectors, discipline, system);
        if (chooser.RunDialogLayout("") == kOkButton)
            chosen = chooser.GetConnectors();
    }
    // Cancelling the chooser or picking nothing ends here, before any connector is touched.
    if (chosen.empty())
        return false;
    // The circuits an electrical connector leaves and joins are drawn again: its record before the
    // assignment names the former one, the record after it the new one.
    std::vector<MEP::Electrical::sConnectorData> electrical;
    for (const MCObjectHandle connector : chosen) {
        const bool isElectrical = VWElectricalConnectorObj::IsElectricalConnectorObj(connector);
        if (isElectrical)
            electrical.push_back(VWElectricalConnectorObj(connector).GetConnectorData());
        const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(connector));
        if (!wrapper)
            continue;
        // The connector receives its own copy of the system, so the caller's stays as it is for
        // the next connector in the loop.
        wrapper->AssignToSystem(sSystem(system));
        if (isElectrical)
            electrical.push_back(VWElectricalConnectorObj(connector).GetConnectorData());
        gSDK->ResetObject(connector);
    }
    // Runs once after the loop, when every chosen connector has been handled, so circuits are
    // reset against the finished assignments. For pipe and duct connectors the list is empty.
    VWDeviceObj::ResetDeviceCircuits(electrical);
    return true;
}

void VWMEPEquipmentObj::RemoveEquipmentFromSystem(MCObjectHandle object, const MEP::eDiscipline& discipline,
                                                  const sSystem& system) {
    const std::vector<MCObjectHandle> connectors = VWMEPEquipmentObj(object).GetConnectors(discipline);
    // As in NumFreeConnectors, a discipline without an undefined family is left alone.
    if (connectors.empty() || VWFC::Definitions::Families::GetUndefined(discipline) < 0)
        return;
    CUndoSupport undo;
    for (const MCObjectHandle connector : connectors) {
        undo.AddBothSwapObject(object);
        const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(connector));
        // Only connectors whose index equals the given system's id leave; those of the discipline
        // in other systems keep their membership.
        if (wrapper && wrapper->GetBaseData().systemIndex == system.id)
            wrapper->RemoveFromSystem();
    }
}

void VWMEPEquipmentObj::SetPrimaryConnector(MCObjectHandle connector) {
    const MCObjectHandle owner = connector ? Utility::GetEnclosingParametric(connector) : nullptr;
    // A null connector, or one that lies in no parametric object, has no siblings to clear.
    if (!owner)
        return;
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    const MEP::eConnectorType kind = VWMEPConnectorObj::GetType(connector, discipline);
    std::vector<MCObjectHandle> sameKind = VWMEPEquipmentObj(owner).GetConnectors(MEP::kDisciplineNone);
    // The siblings are narrowed by connector kind, so each kind has its own primary: marking a
    // pipe connector leaves the primary duct connector of the same equipment marked.
    VWMEPConnectorObj::FilterConnectors(sameKind, kind);
    bool cleared = false;
    CUndoSupport undo; // the cleared marks come back with the undo of the edit that set this one
    for (const MCObjectHandle other : sameKind) {
        if (other == connector)
            continue;
        const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(other));
        // Connectors that are not primary are neither recorded nor reset, so the usual case of no
        // rival changes nothing and raises no alert.
        if (!wrapper || !wrapper->GetBaseData().primary)
            continue;
        // Recorded before SetPrimary, while the mark is still set, so that undo can bring it back.
        undo.AddBothSwapObject(other);
        wrapper->SetPrimary(false);
        gSDK->ResetObject(other);
        cleared = true;
    }
    // One alert is shown however many marks were cleared.
    if (cleared)
        VWFC::Definitions::Alerts::DuplicatePrimaryRemoved();
}

std::vector<sAdjacentEquipment>
VWMEPEquipmentObj::GetAdjacentEquipment(const MEP::eDiscipline& discipline,
                                        const std::vector<MCObjectHandle>& candidates) const {
    std::vector<sAdjacentEquipment> result;
    std::vector<sConnectorBaseData> own;
    // Without connectors of the discipline nothing can meet, so the method returns before it
    // searches the drawing.
    if (!GetConnectorsBaseData(own, discipline))
        return result;
    const std::vector<MCObjectHandle> sources =
        candidates.empty() ? SearchObjects().Search(kAllLayers, ObjectKinds::Parametric, "QV_AirTerminal")
                           : candidates;
    for (const MCObjectHandle candidate : sources) {
        // The object itself is passed over, since each of its connectors would meet itself at
        // distance zero.
        if (!candidate || candidate == fObject)
            continue;
        std::vector<sConnectorBaseData> theirs;
        if (!VWMEPEquipmentObj(candidate).GetConnectorsBaseData(theirs, discipline))
            continue;
        // GetConnectorsBaseData gives both lists in world coordinates, so positions compare
        // directly whatever the placement of the two objects. One meeting pair is enough, and a
        // candidate gets one record however many of its connectors touch.
        const bool meets = std::ranges::any_of(own, [&theirs](const sConnectorBaseData& mine) {
            return std::ranges::any_of(theirs, [&mine](const sConnectorBaseData& other) {
                return mine.position.Equal(other.position, kConnectionTolerance);
            });
        });
        if (!meets)
            continue;
        sAdjacentEquipment record;
        record.object = candidate;
        record.matrix = VWObject(candidate).GetTransformMatrix();
        result.push_back(record);
    }
    return result;
}

std::vector<sAdjacentComponent>
VWMEPEquipmentObj::GetAdjacentComponents(const std::vector<MCObjectHandle>& candidates) const {
    std::vector<sAdjacentComponent> result;
    std::vector<sConnectorBaseData> own;
    // Discipline 0 takes connectors of every kind, because ducts and pipes are looked for in the
    // same pass.
    if (!GetConnectorsBaseData(own, MEP::kDisciplineNone))
        return result;
    std::vector<MCObjectHandle> sources = candidates;
    if (sources.empty()) {
        TXStringArray names;
        names.Append(VWMEPComponentObj::GetComponentName(MEP::kPiping));
        names.Append(VWMEPComponentObj::GetComponentName(MEP::kDucting));
        sources = SearchObjects().Search(kAllLayers, std::vector<int16_t>{ObjectKinds::Parametric}, names);
    }
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> materials(Zeruzid::IID_IMEPMaterialSupport);
    for (const MCObjectHandle source : sources) {
        if (!source || source == fObject)
            continue;
        // Sources for which ReadCandidate gives no candidate are passed over, so the caller's list
        // may hold mixed objects.
        std::optional<ConnectionSpots::sCandidate> candidate = ConnectionSpots::ReadCandidate(source);
        if (!candidate)
            continue;
        // Ducting components can meet only duct connectors and piping only pipe connectors. Any
        // other discipline maps to kNotAConnector, a kind GetConnectorsBaseData never lets into
        // the list, so such a candidate finds no meeting.
        const MEP::eConnectorType matching = candidate->discipline == MEP::kDucting  ? MEP::kConnectorDuct
                                             : candidate->discipline == MEP::kPiping ? MEP::kConnectorPipe
                                                                                     : MEP::kNotAConnector;
        // Each pair holds the index into own first and the component's spot second. Both are plain
        // integers, so the order has to match the unpacking below.
        std::vector<std::pair<int32_t, int32_t>> meetings;
        for (size_t spot = 0; spot < candidate->spots.size(); ++spot)
            for (size_t connector = 0; connector < own.size(); ++connector)
                if (own[connector].connectorType == matching &&
                    candidate->spots[spot].Equal(own[connector].position, kConnectionTolerance))
                    meetings.emplace_back(int32_t(connector), int32_t(spot));
        if (meetings.empty())
            continue;
        // The wrapper is made only once a meeting is found and only if the candidate brought none,
        // which spares the many components that touch nothing.
        if (!candidate->wrapper)
            candidate->wrapper.reset(VWMEPComponentObj::NEW_GetMEPComponentPointer(
                candidate->object, candidate->discipline, candidate->componentType));
        if (!candidate->wrapper)
            continue;
        // The materials are handed over before GetDimensions is called on the wrapper; without the
        // support interface this step is skipped and the dimensions are still read.
        if (materials)
            candidate->wrapper->SetMaterials(materials->GetMaterials(candidate->discipline));
        sAdjacentComponent record;
        record.kind = candidate->discipline;
        record.object = candidate->object;
        record.path = candidate->path;
        record.componentType = candidate->componentType;
        record.matrix = VWObject(candidate->object).GetTransformMatrix();
        candidate->wrapper->GetDimensions(record.dimension, false);
        // Every meeting becomes its own record, alike except for the two indices. If spot 0 meets
        // connector 2 and spot 1 meets connector 0, the same component appears twice, first as own
        // 2 and other 0, then as own 0 and other 1.
        for (const auto& [connector, spot] : meetings) {
            record.ownSpotIndex = connector;
            record.otherSpotIndex = spot;
            result.push_back(record);
        }
    }
    return result;
}

bool VWMEPEquipmentObj::VerifyCachedAdjacent(MCObjectHandle connector) {
    if (!connector)
        return false;
    const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(connector));
    // GetCachedAdjacent needs somewhere to put the linked object, but only its success is
    // answered. A null handle or an object without a wrapper gives false.
    MCObjectHandle linked = nullptr;
    return wrapper && wrapper->GetCachedAdjacent(linked);
}

} // namespace VWFC::VWObjects
