/*
 * Copies the operating areas of one selected object to the rest of the selection. The sink lets
 * the user edit the first object through a dialog, reads that object's stored list back and saves
 * it to the others inside one undo event.
 */
#include "organisation/CMenu_ManageOA.h"

#include "definitions/OperatingArea.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/SDKDialogs.h"
#include "host/VCOMFunctions.h"
#include "host/VWObjectIterator.h"
#include "organisation/CMEPSettingsDialog_ManageOA.h"
#include "organisation/OrganisationIdentifiers.h"
#include "services/UtilitySelection.h"

#include <vector>

namespace Zeruzid {

using VWFC::Definitions::OperatingArea;
using VWFC::Definitions::sOperatingArea;

namespace {

// The selected objects after the first, in the host's order from it.
std::vector<MCObjectHandle> OtherSelected(MCObjectHandle first) {
    // Gathered in full before any object is changed, so saving and regenerating cannot disturb the
    // walk. A null handle ends it.
    std::vector<MCObjectHandle> others;
    VWFC::VWObjects::VWObjectIterator walk(first);
    while (const MCObjectHandle object = walk.MoveNextSelected())
        others.push_back(object);
    return others;
}

} // namespace

void CMenu_ManageOA_EventSink::DoInterface(int32_t) {
    const std::vector<MCObjectHandle> selected = Utility::SelectedObjectsOrAlert();
    if (selected.empty())
        return;
    const MCObjectHandle first = selected.front();
    VWFC::VWUI::CMEPSettingsDialog_ManageOA dialog(first);
    if (dialog.RunDialogLayout("") != kDialogResult_OK)
        return;

    // Read from the object, not from the dialog, so this must follow the OK that stored the list.
    std::vector<sOperatingArea> areas;
    OperatingArea::Get(first, areas);
    CUndoSupport undo(kUndoMethod, "Mange Operating Area");
    for (const MCObjectHandle object : OtherSelected(first)) {
        // The before and after records must bracket the save, since they capture the object's
        // state on either side of it.
        undo.AddBeforeSwapObject(object);
        OperatingArea::Save(object, areas);
        undo.AddAfterSwapObject(object);
        gSDK->ResetObject(object);
    }
    gSDK->ResetObject(first);
    undo.Close();
}

CMenu_ManageOA::CMenu_ManageOA(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "ManageOperationArea", 0,
                      {"OperatingArea", "menu_title", "menu_category", "menu_help", 22, 28, 0}) {}

const VWIID& CMenu_ManageOA::_GetIID() {
    return IID_CMenu_ManageOA;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_ManageOA::CreateMenuEventSink() {
    return new CMenu_ManageOA_EventSink(this);
}

} // namespace Zeruzid
