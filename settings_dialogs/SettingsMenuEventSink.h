#pragma once
// The event sink of the settings menu commands: runs the discipline's settings dialog once. The dialog
// stores its settings at OK and takes its changes back at Cancel itself, so the command opens no undo event
// and reads nothing back.

#include "host/VWExtensionMenu.h"

namespace Zeruzid {

template <class SettingsDialog> class CSettingsMenu_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t) override { SettingsDialog().RunDialogLayout(""); }
};

} // namespace Zeruzid
