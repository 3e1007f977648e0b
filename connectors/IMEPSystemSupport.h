#pragma once
// The systems service: a singleton the host makes once and keeps while it runs. It remembers the active
// system of each discipline (what the system tools and the create-system command work with), edits,
// chooses and removes that system, lists a system's connectors and equipment from the 'QVCO' list of the
// system's settings record, activates a discipline's system tool and knows which object types count as
// equipment. Callers reach it by its identifier for one operation and release it at once.
//
// The active systems live in the service, not in the document: a system changed or removed by other means
// is noticed only when the active system is used again.

#include "definitions/MEPTypes.h"
#include "definitions/Systems.h"
#include "host/HostTypes.h"
#include "host/VCOMImpl.h"

#include <array>
#include <cstdint>
#include <vector>

namespace VazavaZerev::Objects {

class IMEPSystemSupport : public VCOMImmediateImpl<IVWSingletonUnknown> {
public:
    using sSystem = VWFC::Definitions::sSystem;
    using THandles = std::vector<MCObjectHandle>;
    using TNames = std::vector<TXString>;

    IMEPSystemSupport();

    // The discipline is an index into the four active systems (0 to 3); any other value reads a default
    // system and changes nothing. A system the last removal took away that is stored again (an undo brought
    // it back) is the active system again while no other was made active since.
    virtual sSystem GetActiveSystem(MEP::eDiscipline discipline);
    virtual void SetActiveSystem(MEP::eDiscipline discipline, const sSystem& system);
    // Edits a valid active system in the system editor; after OK, inside the undo event "Edit active
    // system", the active system takes the entered one and, when it has an id, the stored system too (true).
    virtual bool EditActiveSystem(MEP::eDiscipline discipline);
    // What EditActiveSystem does after OK: the active system takes the edited one and, when it has an id,
    // the stored system is rewritten (true); inside its own undo event.
    bool TakeEditedSystem(MEP::eDiscipline discipline, const sSystem& edited);
    // Runs the system chooser on the discipline's active system; true when a system was chosen and made
    // active.
    virtual bool SelectSystem(MEP::eDiscipline discipline);
    // Every active system becomes a default system, and no removed one is remembered.
    virtual void ClearSystems();
    // Removes the valid active system: with equipment in it only after the user agrees, or has agreed once
    // and asked not to be asked again (false and nothing changed otherwise). Its connectors leave it, the
    // electrical circuit object is deleted, the stored system is removed and the active system becomes a
    // default system; all recorded into the undo event the caller has open. False, with nothing removed, when
    // the active system is not valid or no longer stored.
    virtual bool RemoveActiveSystem(MEP::eDiscipline discipline);
    // Activates "qf_PipeSystem Tool" (1), "qf_DuctSystem Tool" (2) or "qf_ElectricalSystem Tool" (3); any
    // other discipline asks for a tool without a name.
    virtual void ActivateTool(MEP::eDiscipline discipline);
    // The equipment objects holding the system's member connectors, in list order, one entry per member
    // connector (equipment with two member connectors is listed twice). Empty for a system that is not
    // valid; members that are deleted, not plug-in objects or not held by a plug-in object are skipped.
    virtual THandles GetSystemEquipment(MEP::eDiscipline discipline, const sSystem& system);
    // The system's member connectors that resolve to plug-in objects, in list order.
    virtual THandles GetSystemConnectors(MEP::eDiscipline discipline, const sSystem& system);
    // Registers nothing: the equipment names are fixed; true for a name that is not empty.
    virtual bool RegisterEquipment(int32_t deviceType, const TXString& name);
    // 0 and 3: the sixteen electrical names and "QV_AirTerminal"; 1 and 2: "QV_AirTerminal"; else none.
    virtual TNames GetEquipmentNames(MEP::eDiscipline discipline);
    // True for a plug-in object named among GetEquipmentNames(discipline). The kind is -1, except for
    // discipline 2 where a found object gives 0 for an air terminal and 3 for anything else.
    virtual bool IsEquipmentObject(MEP::eDiscipline discipline, MCObjectHandle object, int32_t& kind);
    // Distributes nothing; whether the system is valid.
    virtual bool DistributeSystem(const sSystem& system);

    // The plug-in objects of the document, in and out of containers, named among
    // GetEquipmentNames(discipline).
    THandles FindEquipmentObjects(MEP::eDiscipline discipline);
    // Takes every member connector out of the system (recorded into the undo event that is open); members
    // that no longer resolve are dropped from the list. The equipment list is not used.
    void ClearSystemObjects(MEP::eDiscipline discipline, const sSystem& system,
                            const THandles& equipment = {});
    // The plug-in object holding the connector (the parent of its profile group); null for anything else.
    static MCObjectHandle GetEquipmentFromConnector(MCObjectHandle connector);
    // Regenerates, recorded for undo, the electrical devices, panels and air terminals whose
    // "ReferenceLevel" is one of the given levels; their circuits are redrawn and the panels' loads computed
    // once, after every device.
    void ResetDevices(const std::vector<int32_t>& referenceLevels);

private:
    // The walk of the system's settings record shared by the two member lists: each resolved member
    // mapped by `pick` (null skips it).
    template <class Pick>
    THandles CollectMembers(MEP::eDiscipline discipline, const sSystem& system, Pick pick) const;
    sSystem* Active(MEP::eDiscipline discipline);

    std::array<sSystem, 4> fActiveSystems;
    // The system each discipline's last removal took away, until another becomes active.
    std::array<sSystem, 4> fRemovedSystems;
    // The names of GetEquipmentNames, kept: disciplines 0 and 3, and 1 and 2.
    const TNames& EquipmentNames(MEP::eDiscipline discipline) const;

    TNames fAllEquipmentNames;
    TNames fDuctingEquipmentNames;
};

} // namespace VazavaZerev::Objects
