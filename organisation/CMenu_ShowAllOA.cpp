/*
 * Switches on the operating areas of the plug-in objects inside a selected viewport. The sink
 * checks the selection, fetches one of the viewport's groups and walks that group's direct
 * members, activating the areas of each parametric object.
 */
#include "organisation/CMenu_ShowAllOA.h"

#include "definitions/OperatingArea.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWViewportObj.h"
#include "organisation/OrganisationIdentifiers.h"
#include "services/Alerts.h"
#include "services/SearchObjects.h"

namespace Zeruzid {

namespace {

// The viewport's group whose plug-in objects the command reaches.
constexpr int16_t kAreasGroupKind = 4;

} // namespace

void CMenu_ShowAllOA_EventSink::DoInterface(int32_t) {
    const SearchObjects::Results selected = SearchObjects().Search(TraversalOptions::AllSelected);
    // The empty test must come first, because front() on an empty result is undefined. Only the
    // first selected object is looked at; further ones are ignored.
    if (selected.empty() || !VWFC::VWObjects::VWViewportObj::IsViewportObject(selected.front())) {
        VWFC::Definitions::Alerts::NoObjectsSelected();
        return;
    }
    const MCObjectHandle group = VWFC::VWObjects::VWViewportObj(selected.front()).GetGroup(kAreasGroupKind);
    if (!group)
        return;
    // Members of other kinds are passed over, and nested groups are not entered.
    for (MCObjectHandle member = gSDK->FirstMemberObj(group); member; member = gSDK->NextObject(member))
        if (gSDK->GetObjectType(member) == ObjectKinds::Parametric)
            VWFC::Definitions::OperatingArea::Activate(member, true);
}

CMenu_ShowAllOA::CMenu_ShowAllOA(CallBackBlock* callbackBlock)
    : VWExtensionMenu(
          callbackBlock, "ShowAllOperationArea", 0,
          {"OperatingArea", "menu_title_ShowAll", "menu_category", "menu_help_ShowAll", 22, 28, 0}) {}

const VWIID& CMenu_ShowAllOA::_GetIID() {
    return IID_CMenu_ShowAllOA;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_ShowAllOA::CreateMenuEventSink() {
    return new CMenu_ShowAllOA_EventSink(this);
}

} // namespace Zeruzid
