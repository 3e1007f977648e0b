/*
 * Registers a menu command with two items and passes the chosen one on to a worksheet manager made
 * for that single call, so no state is kept between commands.
 */
#include "annotation/CMenu_WorksheetManager.h"

#include "annotation/AnnotationIdentifiers.h"
#include "annotation/WorkbookLayout.h"

namespace Zeruzid {

namespace {

// These numbers must match the order of the two item entries in the CMenu_WorksheetManager
// constructor, "menu1" being 1.
enum EWorksheetManagerItem : int32_t {
    kItemExport = 1,
    kItemImport = 2,
};

} // namespace

void CMenu_WorksheetManager_EventSink::DoInterface(int32_t item) {
    switch (item) {
    case kItemExport:
        cWorksheetManager().ExportToExcell();
        break;
    case kItemImport:
        cWorksheetManager().ImportFromExcell();
        break;
    // An unknown item number does nothing.
    default:
        break;
    }
}

CMenu_WorksheetManager::CMenu_WorksheetManager(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "QV_WorksheetManager", 0,
                      {"WorksheetManager", "menu_title", "menu_category", "menu_help"},
                      {{"menu1", "menu_help"}, {"menu2", "menu_help"}}) {}

const VWIID& CMenu_WorksheetManager::_GetIID() {
    return IID_CMenu_WorksheetManager;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_WorksheetManager::CreateMenuEventSink() {
    return new CMenu_WorksheetManager_EventSink(this);
}

} // namespace Zeruzid
