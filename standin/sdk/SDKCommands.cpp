// Menu commands run by name, script functions, deselection and redrawing.
//
// Script functions: the stand-in knows "CallToolByName" (one text argument, the tool's universal name),
// which chooses the registered tool of that name as the user would (the tool chosen before is set down)
// and answers whether there is one. Every call is recorded with its arguments and result; other functions
// answer false. The view's centre is recorded each time the module scrolls the view.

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
    if (name == "CallToolByName" && arguments.size() == 1)
        record.result = fApp.ChooseTool(record.arguments[0]);
    fApp.Requests().scriptCalls.push_back(record);
    return record.result;
}

void HostSDK::DeselectAll() {
    Doc().DeselectAll();
}

void HostSDK::RedrawRect(const WorldRect& worldRect) {
    fApp.Requests().redrawnRects.push_back(worldRect);
}

void HostSDK::SetViewCenter(const WorldPt& center) {
    fApp.Requests().viewCenters.push_back(center);
}

} // namespace Standin
