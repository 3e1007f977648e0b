/*
 * Connects a menu command to a modal browser dialog, which lives as a temporary in the sink's
 * DoInterface just until it closes.
 */
#include "services/CMenu_Wiki.h"

#include "services/VWBrowserDialog_Wiki.h"

namespace Zeruzid {

void CMenu_Wiki_EventSink::DoInterface(int32_t) {
    VWBrowserDialog_Wiki().RunModalDialog();
}

CMenu_Wiki::CMenu_Wiki(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "QV_Wiki", 1, {"Wiki", "menu_title", "menu_category", "menu_help"}) {}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_Wiki::CreateMenuEventSink() {
    return new CMenu_Wiki_EventSink(this);
}

} // namespace Zeruzid
