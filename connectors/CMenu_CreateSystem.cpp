/*
 * Turns a menu item into a discipline, gets a system from the dialog, stores it and joins the
 * selected objects to it one by one. Storing comes before the first join, so the joins work with
 * the id that storing gives. The dialog is also handed on as a callback, which lets the joining
 * loop ask for a further circuit whenever the current one is full. One undo event spans the
 * storing, the joins and the redraws.
 */
#include "connectors/CMenu_CreateSystem.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/SystemMembersBatch.h"
#include "definitions/FamilyTypeSettings.h"
#include "definitions/FamilyTypes.h"
#include "electrical/CircuitRedrawBatch.h"
#include "electrical/VWDeviceObj.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/Alerts.h"
#include "services/SearchObjects.h"
#include "services/UtilityView.h"
#include "settings_dialogs/CMEPSettingsDialog_NewSystem.h"

#include <vector>

namespace Zeruzid {

using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::Definitions::FamilyTypes;
using VWFC::Definitions::sFTSettings_Electrical;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::VWObjects::VWDeviceObj;
using VWFC::VWObjects::VWMEPEquipmentObj;

namespace {

constexpr int16_t kOkButton = 1;

// Equipment objects and electrical devices join systems; nothing else that is selected.
bool TakesPart(MCObjectHandle object) {
    // The type is a required output that is not used here; only whether the call succeeds counts.
    MEP::eEquipmentType type{};
    return VWMEPEquipmentObj::GetEquipmentType(object, type) ||
           VWDeviceObj::GetDeviceType(object) != MEP::Electrical::kDeviceNone;
}

// A circuit whose family type limits its devices and that holds that many.
bool CircuitIsFull(IMEPSystemSupport& service, const sSystem& circuit) {
    // With no circuit to fill, as after a cancelled dialog, the answer is false, so the user is
    // not asked again for every remaining object.
    if (!circuit.IsValid())
        return false;
    sFTSettings_Electrical settings;
    FamilyTypes::GetSettings(circuit.familyType, settings);
    // A limit of zero or less means unlimited, and testing it first keeps a negative value out of
    // the size_t cast. With a limit of 3, a circuit holding 3 devices is full, so the next object
    // needs another circuit.
    return settings.maxComponents > 0 &&
           VWDeviceObj::GetDeviceCount(service.GetSystemEquipment(MEP::kElectrical, circuit),
                                       circuit.family) >= size_t(settings.maxComponents);
}

// Stores a system as entered: it gets its id and number. A system that is not valid is stored nowhere.
void Store(MEP::eDiscipline discipline, sSystem& system) {
    if (system.IsValid())
        Systems::Add_(discipline, system, {});
}

} // namespace

std::optional<CMenu_AddSystem_EventSink::sEnteredSystem>
CMenu_AddSystem_EventSink::RunNewSystemDialog(MEP::eDiscipline discipline) {
    VWFC::VWUI::CMEPSettingsDialog_NewSystem dialog(discipline, true);
    if (dialog.RunDialogLayout() != kOkButton)
        return std::nullopt;
    return sEnteredSystem{dialog.Get(), dialog.GetOpenInSystemEditor()};
}

void CMenu_AddSystem_EventSink::DoInterface(int32_t item) {
    // The cast below relies on the menu items having the same numbers as the disciplines, from
    // piping to electrical; other items do nothing.
    if (item < MEP::kPiping || item > MEP::kElectrical)
        return;
    const auto discipline = MEP::eDiscipline(item);
    // Checked before the dialog opens, so that the user does not enter a system that CreateSystem
    // would then drop.
    if (!VCOMPtr<IMEPSystemSupport>(IID_IMEPSystemSupport))
        return;
    if (const std::optional<sEnteredSystem> entered = RunNewSystemDialog(discipline))
        CreateSystem(discipline, *entered, &RunNewSystemDialog);
}

void CMenu_AddSystem_EventSink::CreateSystem(MEP::eDiscipline discipline, const sEnteredSystem& entered,
                                             const AskNewSystem& askNext) {
    VCOMPtr<IMEPSystemSupport> service(IID_IMEPSystemSupport);
    if (!service)
        return;
    // Declared outside the inner block, so it is still in scope when the two batches close and
    // write their results.
    CUndoSupport undo(kUndoMethod, "Create System");
    // A working copy, because storing fills in the system and a full circuit replaces it during
    // the loop.
    sSystem current = entered.system;
    bool openTool = entered.openTool;
    Store(discipline, current);

    {
        // The circuits the devices join are drawn once, when every device has joined and was regenerated;
        // the system's member list is written once before that (the batch made last closes first).
        const VWFC::VWObjects::CircuitRedrawBatch redraws;
        const VWFC::PluginSupport::SystemMembersBatch members;
        std::vector<MCObjectHandle> added;
        SearchObjects search;
        for (const MCObjectHandle object : search.Search(TraversalOptions::AllSelected)) {
            if (!TakesPart(object))
                continue;
            gSDK->HighlightObject(object);
            Utility::RefreshView();
            // Tested before each join, so the object that finds the circuit full is the first to
            // go into the next one. With a limit of 3 and five devices, the fourth triggers the
            // question and joins the new circuit together with the fifth.
            if (discipline == MEP::kElectrical && CircuitIsFull(*service, current)) {
                VWFC::Definitions::Alerts::CircuitIsMaxed();
                // Emptied before asking: if the user cancels, the remaining objects find no valid
                // system and are skipped.
                current = sSystem();
                if (const std::optional<sEnteredSystem> next = askNext(discipline)) {
                    current = next->system;
                    openTool = next->openTool;
                    Store(discipline, current);
                }
            }
            if (current.IsValid()) {
                // Recorded before the join changes the object, so that undo has its earlier state.
                undo.AddBothSwapObject(object);
                if (VWMEPEquipmentObj::AddEquipmentToSystem(object, discipline, current))
                    added.push_back(object);
            }
            gSDK->ClearToolHighlighting();
        }
        // Objects whose join failed are not in the list and are not regenerated. The loop must
        // stay inside this block, ahead of the closing batches.
        for (const MCObjectHandle object : added)
            gSDK->ResetObject(object);
    }
    // Runs after the batches have closed, so the member list is written and the circuits are drawn
    // before the tool can start.
    service->SetActiveSystem(discipline, current);
    if (openTool)
        service->ActivateTool(discipline);
}

CMenu_CreateSystem::CMenu_CreateSystem(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "CreateSystem", 0,
                      {"CreateSystem", "menu_title", "menu_category", "menu_help"},
                      {{"menu1", "menu_help"}, {"menu2", "menu_help"}, {"menu3", "menu_help"}}) {}

const VWIID& CMenu_CreateSystem::_GetIID() {
    return IID_CMenu_CreateSystem;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_CreateSystem::CreateMenuEventSink() {
    return new CMenu_AddSystem_EventSink(this);
}

} // namespace Zeruzid
