/*
 * Links the circuit objects in the drawing to the stored circuits through their "SystemID"
 * parameter. Lookups search the drawing by that parameter, and GetCircuitObject creates an object
 * only after the search found none. Redraw and ResetAll record an object for undo before they
 * change, regenerate or delete it.
 */
#include "electrical/VWCircuitObj.h"

#include "definitions/FamilyTypes.h"
#include "definitions/Systems.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "services/ProjectionManager.h"

#include <algorithm>
#include <string>

namespace VWFC::VWObjects {

namespace {

constexpr const char* kCircuitObjectName = "QV_ElectricalCircuit";
constexpr const char* kSystemID = "SystemID";
constexpr const char* kRefreshControlpoints = "RefreshControlpoints";
constexpr int32_t kNoSystem = -1;

// The stored circuit a circuit object draws, when it is one of the listed ones.
bool ListedCircuit(MCObjectHandle object, const std::vector<int32_t>& systemIds,
                   VWFC::Definitions::sSystem& circuit) {
    const int32_t id = VWCircuitObj::SystemIndexOf(object);
    // The test for -1 comes first, so that the cast to unsigned never turns it into a large id.
    // The circuit is filled in before the list is searched, and the caller reads its family type.
    return id != kNoSystem &&
           VWFC::Definitions::Systems::Get(MEP::kElectrical, (unsigned long)(id), circuit) &&
           std::ranges::find(systemIds, circuit.id) != systemIds.end();
}

} // namespace

VWCircuitObj::VWCircuitObj(MCObjectHandle object) : VWParametricObj(object) {
    // A parameter the object lacks is skipped, and the member keeps its default.
    if (GetParamIndex(kSystemID) >= 0)
        fSystemIndex = GetParamLong(kSystemID);
    if (GetParamIndex(kRefreshControlpoints) >= 0)
        fRefreshControlpoints = GetParamBool(kRefreshControlpoints);
    if (GetParamIndex("AutoAlignTag") >= 0)
        fAutoAlignTag = GetParamBool("AutoAlignTag");
}

int32_t VWCircuitObj::SystemIndexOf(MCObjectHandle object) {
    const VWParametricObj circuit(object);
    return circuit.GetParamIndex(kSystemID) >= 0 ? circuit.GetParamLong(kSystemID) : kNoSystem;
}

void VWCircuitObj::SetSystemIndex(int32_t systemId) {
    // The member and the parameter are written together so that they agree; the object is not
    // regenerated here.
    fSystemIndex = systemId;
    SetParamLong(kSystemID, systemId);
}

void VWCircuitObj::SetRefreshControlpoints(bool refresh) {
    fRefreshControlpoints = refresh;
    SetParamBool(kRefreshControlpoints, refresh);
}

bool VWCircuitObj::CreatesCircuits(int32_t familyType) {
    VWFC::Definitions::sFTSettings_Electrical settings;
    VWFC::Definitions::FamilyTypes::GetSettings(familyType, settings);
    return settings.createCircuits;
}

std::vector<MCObjectHandle> VWCircuitObj::GetCircuitObjects() {
    return gSDK->FindPluginObjects(TraversalOptions::AllDrawing, {kCircuitObjectName}, {}, {});
}

std::map<int32_t, MCObjectHandle> VWCircuitObj::FindCircuitObjects(const std::vector<int32_t>& systemIds) {
    TXStringArray values;
    for (const int32_t systemId : systemIds)
        if (systemId != kNoSystem)
            values.Append(TXString(std::to_string(systemId)));
    std::map<int32_t, MCObjectHandle> found;
    // With no id left after -1 is dropped there is nothing to look for, and the drawing is not
    // searched.
    if (values.IsEmpty())
        return found;
    for (const MCObjectHandle object :
         gSDK->FindPluginObjects(TraversalOptions::AllDrawing, {kCircuitObjectName}, kSystemID, values))
        found.emplace(SystemIndexOf(object), object);
    return found;
}

MCObjectHandle VWCircuitObj::GetCircuitObject(int32_t familyType, int32_t systemId) {
    if (systemId == kNoSystem)
        return nullptr;
    const std::map<int32_t, MCObjectHandle> found = FindCircuitObjects({systemId});
    // An object already in the drawing is returned whatever the family type says; the setting only
    // decides whether a missing one is made, so the result can be null.
    if (!found.empty())
        return found.begin()->second;
    return CreatesCircuits(familyType) ? Create(systemId) : nullptr;
}

void VWCircuitObj::Redraw(MCObjectHandle object) {
    CUndoSupport().AddBothSwapObject(object);
    // The flag is set before the reset so that this regeneration already finds it, and after the
    // undo record so that undoing brings back the former value.
    VWCircuitObj(object).SetRefreshControlpoints(true);
    gSDK->ResetObject(object);
}

// A device regenerating asks for the circuit objects of its circuits: what the host makes then goes into
// the device, so the object is moved into the active layer where circuit objects live.
MCObjectHandle VWCircuitObj::Create(int32_t systemId) {
    const MCObjectHandle layer = gSDK->GetActiveLayer();
    if (!layer)
        return nullptr;
    const MCObjectHandle object = gSDK->CreateCustomObject(kCircuitObjectName, {0, 0, 0}, 0);
    if (!object)
        return nullptr;
    // The id has to be in place before the reset below, as a new object does not yet name the
    // circuit it draws.
    VWCircuitObj(object).SetSystemIndex(systemId);
    gSDK->SetSelected(object, false);
    if (gSDK->ParentObject(object) != layer)
        gSDK->AddObjectToContainer(object, layer);
    gSDK->ResetObject(object);
    return object;
}

void VWCircuitObj::ResetAll(const std::vector<int32_t>& systemIds) {
    VWFC::Tools::ProjectionManager projection;
    projection.SwitchTo2DPlanView();
    CUndoSupport undo;
    for (const MCObjectHandle object : GetCircuitObjects()) {
        VWFC::Definitions::sSystem circuit;
        // An empty list means every circuit object, and no stored circuit is looked up. With the
        // list {4, 7}, the object of circuit 9 is passed over.
        if (!systemIds.empty() && !ListedCircuit(object, systemIds, circuit))
            continue;
        // The empty list is tested first because the circuit was not filled in for it. A listed
        // circuit whose family type no longer creates circuits falls through to the deletion.
        if (systemIds.empty() || CreatesCircuits(circuit.familyType)) {
            undo.AddBothSwapObject(object);
            gSDK->ResetObject(object);
            continue;
        }
        // A deleted object has no later state, so only the one before is recorded.
        undo.AddBeforeSwapObject(object);
        gSDK->DeleteObject(object);
    }
    projection.Restore();
}

} // namespace VWFC::VWObjects
