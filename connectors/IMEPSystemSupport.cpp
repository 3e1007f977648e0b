/*
 * Keeps two parallel arrays, the active and the last removed system of each discipline, and runs
 * the dialogs, the removal and the member lookups that work on them. GetActiveSystem may first
 * bring a removed system back, while SetActiveSystem stores a new one and forgets the removed one,
 * so the editing, choosing and removing methods go through this pair. Both member lists come from
 * one walk over the objects attached to a system's settings record, with a callback that picks
 * what is returned. The two name lists built in the constructor decide what counts as equipment,
 * for one object as well as for a search.
 */
#include "connectors/IMEPSystemSupport.h"

#include "connectors/MEPSystemConnected.h"
#include "connectors/SystemMembership.h"
#include "electrical/CircuitRedrawBatch.h"
#include "electrical/PanelLoadsBatch.h"
#include "electrical/VWCircuitObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VWParametricObj.h"
#include "services/SearchObjects.h"
#include "services/UtilityView.h"
#include "settings_dialogs/CMEPSettingsDialog_NewSystem.h"
#include "settings_dialogs/CMEPSettingsDialog_SelectSystem.h"

#include <algorithm>
#include <utility>

namespace VazavaZerev::Objects {

using VWFC::Definitions::Systems;
using VWFC::PluginSupport::CMEPSystemConnected;
using VWFC::VWObjects::VWParametricObj;

namespace {

constexpr int16_t kAnswerYes = 1;
constexpr int16_t kDialogConfirmed = 1;
constexpr int16_t kSearchEverywhere = 3;
constexpr int32_t kAnyKind = -1;
constexpr int32_t kNoFamilyType = -1;
constexpr int32_t kAirTerminalKind = 0;
constexpr int32_t kOtherDuctingKind = 3;
constexpr const char* kAirTerminal = "QV_AirTerminal";
// Where the user's remembered answer to the remove-system question is kept.
constexpr const char* kRemoveQuestionCategory = "MEP";
constexpr const char* kRemoveQuestionItem = "RemoveSystem";

const IMEPSystemSupport::TNames kElectricalNames{
    "QV_SwitchBoard",      "QV_BranchPanel",           "QV_DataPanel",      "QV_ElectricalFixture",
    "QV_ElectricalDevice", "QV_LightingFixture",       "QV_SecurityDevice", "QV_NurseCallDevice",
    "QV_FireAlarmDevice",  "QV_OtherElectricalDevice", "QV_DataDevice",     "QV_CommunicationDevice",
    "QV_TelephoneDevice",  "QV_ElectricalSwitch",      "QV_DataSwitch",     "QV_Junctionbox",
};

// The range check for both system arrays. Outside it Active returns null, and GetActiveSystem and
// SetActiveSystem test that pointer before they index the removed systems.
bool IsActiveDiscipline(MEP::eDiscipline discipline) {
    return discipline >= MEP::kDisciplineNone && discipline <= MEP::kElectrical;
}

} // namespace

IMEPSystemSupport::IMEPSystemSupport()
    : fAllEquipmentNames(kElectricalNames), fDuctingEquipmentNames{kAirTerminal} {
    // The air terminal goes behind the sixteen electrical names, so this list ends with 17 names.
    // Both lists are already initialised when the body runs.
    fAllEquipmentNames.insert(fAllEquipmentNames.end(), fDuctingEquipmentNames.begin(),
                              fDuctingEquipmentNames.end());
}

// The pointer leads into fActiveSystems itself, so a write through it changes the remembered
// system.
IMEPSystemSupport::sSystem* IMEPSystemSupport::Active(MEP::eDiscipline discipline) {
    return IsActiveDiscipline(discipline) ? &fActiveSystems[size_t(discipline)] : nullptr;
}

IMEPSystemSupport::sSystem IMEPSystemSupport::GetActiveSystem(MEP::eDiscipline discipline) {
    sSystem* active = Active(discipline);
    if (!active)
        return {};
    sSystem& removed = fRemovedSystems[size_t(discipline)];
    sSystem stored;
    // A removed system comes back only when nothing valid is active, its id is stored again and
    // the stored name is still the removed one. The name test covers an id that now belongs to
    // another system: if id 7 was removed as "A" and the store now has 7 as "B", the active system
    // stays as it is. The exchange empties the removed slot, so one removal is restored at most
    // once.
    if (!active->IsValid() && removed.IsValid() &&
        Systems::Get(discipline, static_cast<unsigned long>(removed.id), stored) &&
        stored.name == removed.name)
        *active = std::exchange(removed, sSystem{});
    return *active;
}

void IMEPSystemSupport::SetActiveSystem(MEP::eDiscipline discipline, const sSystem& system) {
    if (sSystem* active = Active(discipline)) {
        *active = system;
        // Any new active system, even a default one, ends the chance of the removed one coming
        // back.
        fRemovedSystems[size_t(discipline)] = {};
    }
}

bool IMEPSystemSupport::EditActiveSystem(MEP::eDiscipline discipline) {
    // The dialog works from a copy, so a cancelled edit leaves the active system untouched.
    const sSystem active = GetActiveSystem(discipline);
    if (!active.IsValid())
        return false;
    VWFC::VWUI::CMEPSettingsDialog_NewSystem dialog(discipline, active);
    if (dialog.RunDialogLayout() != kDialogConfirmed)
        return false;
    return TakeEditedSystem(discipline, dialog.Get());
}

bool IMEPSystemSupport::TakeEditedSystem(MEP::eDiscipline discipline, const sSystem& edited) {
    CUndoSupport undo(kUndoMethod, "Edit active system");
    SetActiveSystem(discipline, edited);
    // False does not mean that nothing happened here: the active system has already taken the
    // edit, and only the rewrite of a stored system is left out.
    if (edited.id == -1)
        return false;
    // Edit_ gets a local copy, so whatever it may write into its argument does not reach the
    // active system.
    sSystem stored = edited;
    Systems::Edit_(discipline, stored);
    return true;
}

bool IMEPSystemSupport::SelectSystem(MEP::eDiscipline discipline) {
    VWFC::VWUI::CMEPSettingsDialog_SelectSystem dialog(discipline, GetActiveSystem(discipline));
    if (dialog.RunDialogLayout() != kDialogConfirmed)
        return false;
    // This also drops the remembered removed system, so undoing an earlier removal does not
    // override the choice.
    SetActiveSystem(discipline, dialog.Get());
    return true;
}

void IMEPSystemSupport::ClearSystems() {
    fActiveSystems.fill(sSystem{});
    // Clearing the active systems alone would not be enough, because GetActiveSystem could then
    // fill a slot again from here.
    fRemovedSystems.fill(sSystem{});
}

bool IMEPSystemSupport::RemoveActiveSystem(MEP::eDiscipline discipline) {
    // A copy is needed: the active slot is reset further down, and the old value is still used
    // after that.
    const sSystem active = GetActiveSystem(discipline);
    sSystem stored;
    if (!active.IsValid() || !Systems::Get(discipline, static_cast<unsigned long>(active.id), stored))
        return false;
    // Equipment decides whether the user is asked, not connectors. Members without a plug-in
    // object around them are removed without a question.
    if (!GetSystemEquipment(discipline, active).empty()) {
        const int16_t answer =
            gSDK->AlertQuestionDontShowAgain(TXResStr("MEPSystem", "Alert_RemoveSystem_Title"),
                                             TXResStr("MEPSystem", "Alert_RemoveSystem_Advice"), 1, "", "",
                                             "", kRemoveQuestionCategory, kRemoveQuestionItem, "");
        if (answer != kAnswerYes)
            return false;
    }
    // Looked up without a family type, which never has circuits drawn: a circuit without an object does
    // not get one made only to be deleted.
    if (discipline == MEP::kElectrical) {
        if (MCObjectHandle circuit =
                VWFC::VWObjects::VWCircuitObj::GetCircuitObject(kNoFamilyType, active.id)) {
            // The circuit has to be recorded while it still exists, so this comes before the
            // deletion.
            CUndoSupport().AddBeforeSwapObject(circuit);
            gSDK->DeleteObject(circuit);
        }
    }
    ClearSystemObjects(discipline, active);
    Systems::Remove_(discipline, active);
    SetActiveSystem(discipline, sSystem{});
    // This must follow SetActiveSystem, which empties the same slot. In the other order the
    // removed system would be forgotten and an undo could not make it active again.
    fRemovedSystems[size_t(discipline)] = active;
    return true;
}

void IMEPSystemSupport::ActivateTool(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        Utility::CallToolByName("qf_PipeSystem Tool");
        break;
    case MEP::kDucting:
        Utility::CallToolByName("qf_DuctSystem Tool");
        break;
    case MEP::kElectrical:
        Utility::CallToolByName("qf_ElectricalSystem Tool");
        break;
    default:
        Utility::CallToolByName("");
        break;
    }
}

// Only members that pass the plug-in object test reach `pick`. With three members, one of them no
// plug-in object and one for which `pick` gives null, the result has one entry. Order and repeats
// are kept.
template <class Pick>
IMEPSystemSupport::THandles IMEPSystemSupport::CollectMembers(MEP::eDiscipline discipline,
                                                              const sSystem& system, Pick pick) const {
    THandles found;
    if (!system.IsValid())
        return found;
    // A system whose settings format is missing has no member linked to it yet.
    MCObjectHandle settings = Systems::ExistingSystemSettings(discipline, system.id);
    if (!settings)
        return found;
    THandles members;
    CMEPSystemConnected(settings).GetAttached(members);
    found.reserve(members.size());
    for (MCObjectHandle member : members) {
        MCObjectHandle picked = VWParametricObj::IsParametricObject(member) ? pick(member) : nullptr;
        if (picked)
            found.push_back(picked);
    }
    return found;
}

IMEPSystemSupport::THandles IMEPSystemSupport::GetSystemEquipment(MEP::eDiscipline discipline,
                                                                  const sSystem& system) {
    return CollectMembers(discipline, system, &GetEquipmentFromConnector);
}

IMEPSystemSupport::THandles IMEPSystemSupport::GetSystemConnectors(MEP::eDiscipline discipline,
                                                                   const sSystem& system) {
    return CollectMembers(discipline, system, [](MCObjectHandle member) { return member; });
}

MCObjectHandle IMEPSystemSupport::GetEquipmentFromConnector(MCObjectHandle connector) {
    // Climbs two levels, from the connector to its group and from the group to the holder, and
    // stops climbing at the first missing parent.
    MCObjectHandle group = connector ? gSDK->ParentObject(connector) : nullptr;
    MCObjectHandle holder = group ? gSDK->ParentObject(group) : nullptr;
    return VWParametricObj::IsParametricObject(holder) ? holder : nullptr;
}

bool IMEPSystemSupport::RegisterEquipment(int32_t, const TXString& name) {
    return !name.IsEmpty();
}

// Hands out a reference so that a lookup copies no list. The empty list is static because the
// reference must outlive the call.
const IMEPSystemSupport::TNames& IMEPSystemSupport::EquipmentNames(MEP::eDiscipline discipline) const {
    static const TNames kNone;
    switch (discipline) {
    case MEP::kDisciplineNone:
    case MEP::kElectrical:
        return fAllEquipmentNames;
    case MEP::kPiping:
    case MEP::kDucting:
        return fDuctingEquipmentNames;
    default:
        return kNone;
    }
}

IMEPSystemSupport::TNames IMEPSystemSupport::GetEquipmentNames(MEP::eDiscipline discipline) {
    return EquipmentNames(discipline);
}

// The names are compared where they are kept: the system tool asks this of every object under the cursor.
bool IMEPSystemSupport::IsEquipmentObject(MEP::eDiscipline discipline, MCObjectHandle object, int32_t& kind) {
    // Set before the first test, so the caller finds -1 after every false result.
    kind = kAnyKind;
    if (!VWParametricObj::IsParametricObject(object))
        return false;
    const TXString name = gSDK->GetParametricName(object);
    const TNames& names = EquipmentNames(discipline);
    if (std::ranges::find(names, name) == names.end())
        return false;
    // Only this discipline narrows the kind: an air terminal gives 0 here, but true with kind -1
    // when asked for discipline 0, 1 or 3.
    if (discipline == MEP::kDucting)
        kind = name == kAirTerminal ? kAirTerminalKind : kOtherDuctingKind;
    return true;
}

bool IMEPSystemSupport::DistributeSystem(const sSystem& system) {
    return system.IsValid();
}

void IMEPSystemSupport::ClearSystemObjects(MEP::eDiscipline discipline, const sSystem& system,
                                           const THandles&) {
    VWFC::VWObjects::SystemMembership::RemoveAllFromSystem(discipline, system);
}

IMEPSystemSupport::THandles IMEPSystemSupport::FindEquipmentObjects(MEP::eDiscipline discipline) {
    TXStringArray names;
    for (const TXString& name : EquipmentNames(discipline))
        names.Append(name);
    return SearchObjects().Search(kSearchEverywhere, std::vector<int16_t>{ObjectKinds::Parametric}, names);
}

void IMEPSystemSupport::ResetDevices(const std::vector<int32_t>& referenceLevels) {
    // The circuits of the devices are redrawn and the panels' loads computed once, when every device was
    // regenerated (the batch made last closes first).
    const VWFC::VWObjects::CircuitRedrawBatch redraws;
    const VWFC::VWObjects::PanelLoadsBatch loads;
    // The search is finished before the first reset, so regenerating objects cannot change the
    // list being walked. The electrical names include the air terminal, so air terminals are reset
    // too.
    for (MCObjectHandle object : FindEquipmentObjects(MEP::kElectrical)) {
        const VWParametricObj device(object);
        if (device.GetParamIndex("ReferenceLevel") < 0)
            continue;
        // The level is kept as text and compared as a whole number: "3" matches the levels 1 and
        // 3. An empty list of levels resets nothing.
        const int32_t level = device.GetParamString("ReferenceLevel").atoi();
        if (std::find(referenceLevels.begin(), referenceLevels.end(), level) == referenceLevels.end())
            continue;
        CUndoSupport().AddBothSwapObject(object);
        gSDK->ResetObject(object);
    }
}

} // namespace VazavaZerev::Objects
