/*
 * Keeps a connector's parameters and the two linked member lists in step. Assigning takes the
 * connector out of its old system, writes the new parameters and then links both sides; removing
 * unlinks and then clears the parameters. Single links and unlinks run through LinkToSystem, which
 * saves the connector's list itself and leaves the settings record's list to SystemMembersBatch.
 * Emptying a system works from the settings record's list instead. Objects are recorded for undo
 * before they are changed, so callers need an open undo event.
 */
#include "connectors/SystemMembership.h"

#include "connectors/MEPSystemConnected.h"
#include "connectors/SystemMembersBatch.h"
#include "frame/UndoSupport.h"
#include "host/VWParametricObj.h"

namespace VWFC::VWObjects::SystemMembership {

namespace {

using Definitions::sSystem;
using PluginSupport::CMEPSystemConnected;
using PluginSupport::SystemMembersBatch;

// The system's settings record, made when missing, recorded into the undo event that is open; null when
// there is none.
MCObjectHandle RecordedSettings(MEP::eDiscipline discipline, const sSystem& system) {
    MCObjectHandle settings = Definitions::Systems::GetCreateRF_SystemSettings(discipline, system.id);
    if (settings)
        CUndoSupport().AddBothSwapObject(settings);
    return settings;
}

// Links (attach) or unlinks the connector and the system's settings record on both sides.
void LinkToSystem(MCObjectHandle connector, MEP::eDiscipline discipline, const sSystem& system, bool attach) {
    // A null connector is tested first, so that no settings record is created or recorded for
    // nothing.
    MCObjectHandle settings = connector ? RecordedSettings(discipline, system) : nullptr;
    if (!settings)
        return;
    CUndoSupport().AddBothSwapObject(connector);
    CMEPSystemConnected connectorSide(connector);
    if (attach)
        connectorSide.Attach(settings);
    else
        connectorSide.Detach(settings);
    connectorSide.Save();
    // While a batch is open this side may be written much later; the undo event still holds the
    // earlier state, because RecordedSettings recorded the record above.
    SystemMembersBatch::Link(settings, connector, attach);
}

// Unlinks the connector from the system "__SystemIndex" names, when that system exists.
void DetachFromAssignedSystem(MCObjectHandle connector, MEP::eDiscipline discipline) {
    // The index comes from the connector's parameter, so this must run before that parameter is
    // overwritten or cleared.
    const int32_t index = GetAssignedSystemIndex(connector);
    sSystem assigned;
    if (index != -1 && Definitions::Systems::Get(discipline, (unsigned long)(index), assigned))
        DetachFromSystem(connector, discipline, assigned);
}

void ClearSystemParameters(MCObjectHandle connector) {
    VWParametricObj object(connector);
    object.SetParamLong(kSystemIndexParameter, -1);
    object.SetParamString(kSystemParameter, "");
}

} // namespace

int32_t GetAssignedSystemIndex(MCObjectHandle connector) {
    const VWParametricObj object(connector);
    // The parameter is looked up only on a plug-in object; a negative position means that the
    // object lacks it.
    if (!VWParametricObj::IsParametricObject(connector) || object.GetParamIndex(kSystemIndexParameter) < 0)
        return -1;
    return object.GetParamLong(kSystemIndexParameter);
}

bool IsAssignedToSystem(MCObjectHandle connector) {
    return GetAssignedSystemIndex(connector) != -1;
}

void AttachToSystem(MCObjectHandle connector, MEP::eDiscipline discipline, const sSystem& system) {
    LinkToSystem(connector, discipline, system, true);
}

void DetachFromSystem(MCObjectHandle connector, MEP::eDiscipline discipline, const sSystem& system) {
    LinkToSystem(connector, discipline, system, false);
}

// The connector is recorded before its parameters change, so that undoing the event restores them too.
bool AssignToSystem(MCObjectHandle connector, MEP::eDiscipline discipline, const sSystem& system) {
    if (connector)
        CUndoSupport().AddBothSwapObject(connector);
    if (!system.IsValid()) {
        RemoveFromSystem(connector, discipline);
        return false;
    }
    // The old link goes first, while the parameter still names it: a connector moving from system
    // 4 to system 7 is unlinked from 4 before 7 is written. Assigning it again to its present
    // system takes one entry off and puts one back, so entries do not pile up.
    DetachFromAssignedSystem(connector, discipline);
    VWParametricObj object(connector);
    object.SetParamString(kFamilyParameter, TXString::ToStringInt(system.family));
    object.SetParamLong(kSystemIndexParameter, system.id);
    AttachToSystem(connector, discipline, system);
    return true;
}

void RemoveFromSystem(MCObjectHandle connector, MEP::eDiscipline discipline) {
    if (connector)
        CUndoSupport().AddBothSwapObject(connector);
    DetachFromAssignedSystem(connector, discipline);
    ClearSystemParameters(connector);
}

// A member listed in the system but assigned to another system keeps that assignment.
void RemoveAllFromSystem(MEP::eDiscipline discipline, const sSystem& system) {
    // The id is tested before the settings are asked for, as that call would create a missing
    // record.
    MCObjectHandle settings = system.id == -1 ? nullptr : RecordedSettings(discipline, system);
    if (!settings)
        return;
    CUndoSupport undo;
    CMEPSystemConnected settingsSide(settings);
    std::vector<MCObjectHandle> members;
    settingsSide.GetAttached(members);
    // Each member's own list is saved here, while the settings record's list stays whole until the
    // loop ends. Going through DetachFromSystem would change that list once per member.
    for (MCObjectHandle member : members) {
        undo.AddBothSwapObject(member);
        CMEPSystemConnected memberSide(member);
        memberSide.Detach(settings);
        memberSide.Save();
        // When system 3 is emptied, a listed member whose index is 5 loses its link to 3 but keeps
        // the 5.
        if (GetAssignedSystemIndex(member) == system.id)
            ClearSystemParameters(member);
    }
    settingsSide.Clear();
    settingsSide.Save();
}

} // namespace VWFC::VWObjects::SystemMembership
