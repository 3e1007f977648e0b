#pragma once
// What the module asked of the host that a user would see but the stand-in document does not keep: menu
// commands run by name, script functions called, dashed 3D segments drawn, notifications sent, groups
// entered for editing, parts of the view redrawn and the options of the calls that prepare a plug-in
// object's custom selection group. Each list keeps the requests in order.

#include "host/HostRequests.h"

#include <string>
#include <vector>

namespace Standin {

struct MenuCommandRecord {
    TXString name;
    std::vector<std::string> selection; // the selected objects when it ran, by Document::Label
    bool done = false;                  // the host knew the command and it changed something
};

struct ScriptCallRecord {
    TXString function;
    std::vector<TXString> arguments; // as the host shows values (TVariableBlock::GetTXString)
    bool result = false;
};

struct HostRequestLog {
    std::vector<MenuCommandRecord> menuCommands;
    std::vector<ScriptCallRecord> scriptCalls;
    std::vector<SDashedSegment3D> dashedSegments;
    std::vector<SNotification> notifications;
    std::vector<std::string> enteredGroups; // by Document::Label
    std::vector<WorldRect> redrawnRects;    // in world coordinates
    std::vector<int32_t> selectionGroupPreparations;
};

} // namespace Standin
