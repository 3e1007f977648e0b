/*
 * Opens the drawing-border manager from a host menu command. The menu class supplies the texts and
 * creates the event sink; the manager is built anew on each run and destroyed when it closes.
 */
#include "organisation/CMenu_RV.h"

#include "organisation/CRV_Dialog.h"
#include "organisation/OrganisationIdentifiers.h"

namespace Zeruzid {

void CMenu_RV_EventSink::DoInterface(int32_t) {
    CRV_Dialog dialog;
    dialog.RunDialogLayout("");
}

CMenu_RV::CMenu_RV(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "Organisation - Drawing borders", 1,
                      {"OrganisationDrawingborders", "menu_title", "menu_category", "menu_help", 20, 28, 0}) {
}

const VWIID& CMenu_RV::_GetIID() {
    return IID_CMenu_RV;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_RV::CreateMenuEventSink() {
    return new CMenu_RV_EventSink(this);
}

} // namespace Zeruzid
