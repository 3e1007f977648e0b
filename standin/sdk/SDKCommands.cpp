// Menu commands run by name, script functions, deselection and redrawing.
//
// Script functions: the stand-in knows "CallToolByName" (one text argument, the tool's universal name),
// which answers false as long as the stand-in has no tools to activate. Every call is recorded with its
// arguments and result; other functions answer false.

#include "standin/application/Application.h"

namespace Standin {

bool HostSDK::DoMenuName(const TXString& name) {
    Log("DoMenuName(" + name.GetStdString() + ")");
    return fApp.RunMenuCommand(name);
}

bool HostSDK::CallScriptFunction(const TXString& name, const std::vector<TVariableBlock>& arguments) {
    ScriptCallRecord record{name, {}, false};
    for (const TVariableBlock& argument : arguments)
        record.arguments.push_back(argument.GetTXString());
    fApp.Requests().scriptCalls.push_back(record);
    return record.result;
}

void HostSDK::DeselectAll() {
    for (HostObject* object : Doc().Traverse(TraversalOptions::Everything))
        object->selected = false;
}

void HostSDK::RedrawRect(const WorldRect& worldRect) {
    fApp.Requests().redrawnRects.push_back(worldRect);
}

} // namespace Standin
