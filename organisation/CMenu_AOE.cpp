/*
 * Opens the objects dialog from a host menu command. The menu class gives the host its texts and
 * creates the event sink, whose handler builds a fresh dialog on each run.
 */
#include "organisation/CMenu_AOE.h"

#include "organisation/CAOE_Dialog.h"
#include "organisation/OrganisationIdentifiers.h"

namespace Zeruzid {

void CMenu_AOE_EventSink::DoInterface(int32_t) {
    VWFC::VWUI::CAOE_Dialog dialog;
    dialog.RunDialogLayout("");
}

CMenu_AOE::CMenu_AOE(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "Organisation - Objects", 1,
                      {"OrganisationObjects", "menu_title", "menu_category", "menu_help", 20, 28, 0}) {}

const VWIID& CMenu_AOE::_GetIID() {
    return IID_CMenu_AOE;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_AOE::CreateMenuEventSink() {
    return new CMenu_AOE_EventSink(this);
}

} // namespace Zeruzid
