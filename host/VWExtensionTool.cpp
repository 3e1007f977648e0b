/*
 * Describes a tool from its static record and keeps the one event sink made for it, which is
 * deleted with the extension.
 */
#include "host/VWExtensionTool.h"

#include "host/TXResStr.h"
#include "host/VWToolDefault_EventSink.h"

namespace VWFC::PluginSupport {

VWExtensionTool::VWExtensionTool(CallBackBlock*, const SToolDef& toolDef) : fToolDef(toolDef) {}

VWExtensionTool::~VWExtensionTool() {
    delete fEventSink;
}

ToolDefinition VWExtensionTool::GetToolDefinition() {
    ToolDefinition definition = fToolDef;
    // These four fields of the copy still hold keys; the stored record keeps its own, so every
    // call can look them up again.
    for (TXString* text : {&definition.message, &definition.title, &definition.category, &definition.help})
        *text = TXResStr(fToolDef.stringTable, *text);
    return definition;
}

IToolEventSink* VWExtensionTool::GetToolEventSink() {
    if (!fEventSink)
        fEventSink = CreateToolEventSink(this);
    return fEventSink;
}

} // namespace VWFC::PluginSupport
