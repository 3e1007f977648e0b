#pragma once
// The definition of a tests' tool: its texts are the duct tool's keys of the module's "DuctComponent"
// string table, so that the host finds every text it shows.

#include "host/VWExtensionTool.h"

inline VWFC::PluginSupport::SToolDef TestToolDefinition() {
    VWFC::PluginSupport::SToolDef definition;
    definition.stringTable = "DuctComponent";
    definition.message = "tool_message";
    definition.title = "tool_title";
    definition.category = "tool_category";
    definition.help = "tool_help";
    return definition;
}
