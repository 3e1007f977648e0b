#pragma once
// What the module asked of the host that a user would see but the stand-in document does not keep: menu
// commands run by name, script functions called, dashed 3D segments drawn, notifications sent, groups
// entered for editing, parts of the view redrawn, the view's centres scrolled to, the options of the calls
// that prepare a plug-in object's custom selection group, and the style and edit events sent to plug-in
// objects with their answers, and the calls on the IFC data mappings. Each list keeps the requests in order.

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

// An event the host sent to a plug-in object's sink on the user's behalf (a plug-in style made, edited or
// followed, an edit by double-click) and what the sink answered; for an edit, the id the sink set.
struct ObjectEventRecord {
    std::string object; // by Document::Label
    std::string event;  // the sink operation, e.g. "OnCreatePluginStyle"
    int32_t answer = 0;
    int32_t editID = 0;
};

// A call of the IFC service's data mappings: the operation (without its "DataMapping_" prefix), its arguments
// as texts, what it answered in its out arguments (nothing when it failed) and its result code.
struct IFCMappingCallRecord {
    std::string call;
    std::vector<std::string> arguments;
    std::vector<std::string> answers;
    int32_t result = 0;
};

struct HostRequestLog {
    std::vector<MenuCommandRecord> menuCommands;
    std::vector<ScriptCallRecord> scriptCalls;
    std::vector<SDashedSegment3D> dashedSegments;
    std::vector<SNotification> notifications;
    std::vector<std::string> enteredGroups; // by Document::Label
    std::vector<WorldRect> redrawnRects;    // in world coordinates
    std::vector<WorldPt> viewCenters;       // where the view was scrolled to
    std::vector<int32_t> selectionGroupPreparations;
    std::vector<ObjectEventRecord> objectEvents;
    std::vector<IFCMappingCallRecord> ifcMappingCalls;
};

} // namespace Standin
