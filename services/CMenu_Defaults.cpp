#include "services/CMenu_Defaults.h"

#include "annotation/WorksheetManager.h"
#include "organisation/IFCManager.h"
#include "services/ServicesIdentifiers.h"

namespace Zeruzid {

namespace {

enum EDefaultsItem : int32_t {
    kItemReportWorksheets = 1,
    kItemIFCMapping = 2,
};

} // namespace

// Each item calls its manager: the worksheet manager's forced build of the default report worksheets and
// the IFC mapping manager's installation of the default mapping, replacing what the mapping held for the
// plug-in's types.
void CMenu_Defaults_EventSink::DoInterface(int32_t item) {
    switch (item) {
    case kItemReportWorksheets:
        WorksheetManager().GenerateZeruzidWorksheets(true);
        break;
    case kItemIFCMapping:
        IFCManager::ManageIFCMapping(true);
        break;
    default:
        break;
    }
}

CMenu_Defaults::CMenu_Defaults(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "QV_Defaults", 0,
                      {"Defaults", "menu_title", "menu_category", "menu_help"},
                      {{"menu1", "menu_help"}, {"menu2", "menu_help"}}) {}

const VWIID& CMenu_Defaults::_GetIID() {
    return IID_CMenu_Defaults;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_Defaults::CreateMenuEventSink() {
    return new CMenu_Defaults_EventSink(this);
}

} // namespace Zeruzid
