/*
 * Connects a menu command to the workspace generator: the menu object creates an event sink, and
 * the sink's DoInterface starts the generation.
 */
#include "services/CMenu_CreateWorkspace_Korvix.h"

#include "services/CWorkSpaceSupport.h"
#include "services/ServicesIdentifiers.h"

namespace Zeruzid {

void CMenu_CreateWorkspace_Korvix_EventSink::DoInterface(int32_t) {
    // The item number is ignored because the command has no sub-items; every call generates the
    // workspace.
    ZeruzidWorkspaces::CWorkSpaceSupport::GenerateWorkspace();
}

CMenu_CreateWorkspace_Korvix::CMenu_CreateWorkspace_Korvix(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "QV_CW_Korvix", 1,
                      {"Workspace", "menu_title", "menu_category", "menu_help", 23, 28, 0}) {}

const VWIID& CMenu_CreateWorkspace_Korvix::_GetIID() {
    return IID_CMenu_CreateWorkspace_Korvix;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_CreateWorkspace_Korvix::CreateMenuEventSink() {
    return new CMenu_CreateWorkspace_Korvix_EventSink(this);
}

} // namespace Zeruzid
