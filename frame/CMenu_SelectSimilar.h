#pragma once
// The menu command "QV_SelectSimilar": extends the selection from its first object to every object of the
// same plug-in object type (or host object kind) that follows the same plug-in style, or like it none.
// Item 1 searches with traversal option 3, item 2 with option 1.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

class CMenu_SelectSimilar_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;

    // Also run by the script routine of the same name with a traversal option of the script's choosing.
    static void SelectSimilar(int16_t traversalOption);
};

class CMenu_SelectSimilar : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_SelectSimilar(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
