/*
 * Offers a menu command that runs a COEPDialog each time it is chosen; the dialog lives for that
 * one call, and its result is not looked at here.
 */
#include "electrical/CMenu_OEP.h"

#include "electrical/COEPDialog.h"
#include "electrical/ElectricalIdentifiers.h"

namespace Zeruzid {

void CMenu_OEP_EventSink::DoInterface(int32_t) {
    VWFC::VWUI::COEPDialog dialog;
    dialog.RunDialogLayout("");
}

CMenu_OEP::CMenu_OEP(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "OEP", 1,
                      {"OEP", "menu_title", "menu_category", "menu_help", 22, 28, 0}) {}

const VWIID& CMenu_OEP::_GetIID() {
    return IID_CMenu_OEP;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_OEP::CreateMenuEventSink() {
    return new CMenu_OEP_EventSink(this);
}

} // namespace Zeruzid
