/*
 * Opens the record mapping editor from a host menu command. The menu class supplies the texts and
 * identifier and creates the event sink that runs the dialog.
 */
#include "organisation/CMenu_OrganisationRecords.h"

#include "organisation/COrganisationRecords_Dialog.h"
#include "organisation/OrganisationIdentifiers.h"

namespace Zeruzid {

// The dialog lives only for this call, so each run starts from a new copy of the mapping.
void CMenu_OrganisationRecords_EventSink::DoInterface(int32_t) {
    VWFC::VWUI::COrganisationRecords_Dialog dialog;
    dialog.RunDialogLayout("");
}

CMenu_OrganisationRecords::CMenu_OrganisationRecords(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "Organisation - Records", 1,
                      {"OrganisationRecords", "menu_title", "menu_category", "menu_help", 23, 28, 0}) {}

const VWIID& CMenu_OrganisationRecords::_GetIID() {
    return IID_CMenu_OrganisationRecords;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_OrganisationRecords::CreateMenuEventSink() {
    return new CMenu_OrganisationRecords_EventSink(this);
}

} // namespace Zeruzid
