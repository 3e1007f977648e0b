/*
 * Guards the replace-symbol dialog with a check of the selection. The check shows its own alert,
 * so an empty answer just ends the command; the dialog's result is not used, as it does the
 * replacing itself.
 */
#include "symbols/CMenu_ReplaceSymbol.h"

#include "host/ISDK.h"
#include "services/UtilitySelection.h"
#include "symbols/CReplaceSymbolDialog.h"

namespace Zeruzid {

void CMenu_ReplaceSymbol_EventSink::DoInterface(int32_t) {
    if (Utility::SelectedObjectsOrAlert().empty())
        return;
    VWFC::VWUI::CReplaceSymbolDialog dialog;
    dialog.RunDialogLayout("");
}

CMenu_ReplaceSymbol::CMenu_ReplaceSymbol(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "ReplaceSymbol", 1,
                      {"ReplaceSymbol", "menu_title", "menu_category", "menu_help", 21, 28, 0}) {}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_ReplaceSymbol::CreateMenuEventSink() {
    return new CMenu_ReplaceSymbol_EventSink(this);
}

} // namespace Zeruzid
