/*
 * Registers the menu command with its three items and makes its event sink on request; the sink's
 * handler in the header has an empty body, so picking an item changes nothing in the drawing.
 */
#include "components/CMenu_ConvertToMEPComponentGroup.h"

#include "components/ComponentsIdentifiers.h"

namespace Zeruzid {

CMenu_ConvertToMEPComponentGroup::CMenu_ConvertToMEPComponentGroup(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "ConvertToMEPComponentGroup", 0,
                      {"ConvertToMEPComponentGroup", "menu_title", "menu_category", "menu_help", 21, 21, 21},
                      {{"menu1", "menu_help"}, {"menu2", "menu_help"}, {"menu3", "menu_help"}}) {}

const VWIID& CMenu_ConvertToMEPComponentGroup::_GetIID() {
    return IID_CMenu_ConvertToMEPComponentGroup;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_ConvertToMEPComponentGroup::CreateMenuEventSink() {
    // Nothing here keeps the pointer.
    return new CMenu_ConvertToMEPComponentGroup_EventSink(this);
}

} // namespace Zeruzid
