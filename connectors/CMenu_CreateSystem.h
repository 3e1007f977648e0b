#pragma once
// The menu command "CreateSystem": item 1, 2 or 3 (piping, ducting, electrical) asks for a new system of
// that discipline, stores it, puts the selected equipment objects and electrical devices into it, makes it
// the discipline's active system and, when the user ticked the dialog's option, activates the discipline's
// system tool. A circuit whose electrical family type limits its devices ("MaxComponents") takes devices
// up to the limit; the user is then told and asked for the next circuit, which takes the devices that
// follow (none when the user cancels). One undo event "Create System".

#include "definitions/MEPTypes.h"
#include "definitions/Systems.h"
#include "host/VWExtensionMenu.h"

#include <functional>
#include <optional>

namespace Zeruzid {

class CMenu_AddSystem_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    void DoInterface(int32_t item) override;

    // A system as the new-system dialog gives it, and whether its option to open the system tool was
    // ticked.
    struct sEnteredSystem {
        VWFC::Definitions::sSystem system;
        bool openTool = false;
    };
    // Asks the user for a new system of the discipline; none when the user cancelled.
    using AskNewSystem = std::function<std::optional<sEnteredSystem>(MEP::eDiscipline)>;

    // The new-system dialog with its option shown.
    static std::optional<sEnteredSystem> RunNewSystemDialog(MEP::eDiscipline discipline);
    // The command's work once the user confirmed the first system; `askNext` asks for each next circuit.
    static void CreateSystem(MEP::eDiscipline discipline, const sEnteredSystem& entered,
                             const AskNewSystem& askNext);
};

class CMenu_CreateSystem : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_CreateSystem(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
