#pragma once
// The menu command "qf_ManageInsulation": adds an insulation (item 1) or a lining (item 2) to the selected
// components of the first selected component's discipline, or removes it from them (items 3 and 4). Adding
// asks the insulation chooser for the definition and the thickness, sized for the first selected component.
// Every change is one undo event "Modify Insulation"; each changed component is regenerated.

#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "host/VWExtensionMenu.h"

#include <vector>

namespace Zeruzid {

class CMenu_ManageInsulation_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;

private:
    // Loaded by each add command; loading them also makes the definitions' record formats.
    std::vector<VWFC::Definitions::sLining> fDuctLinings;
    std::vector<VWFC::Definitions::sLining> fPipeLinings;
    std::vector<VWFC::Definitions::sInsulation> fDuctInsulations;
    std::vector<VWFC::Definitions::sInsulation> fPipeInsulations;
};

class CMenu_ManageInsulation : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_ManageInsulation(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
