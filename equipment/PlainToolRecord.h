#pragma once
// The definition record of the plain tools (the segment label tool, the floor heating and reinforcement
// tools, the connection tools): a tool that places the named object, with its texts under the usual keys of
// its string table, its icon and cursor, and the versions it came with, was changed in and retired in.

#include "host/VWExtensionTool.h"

namespace Zeruzid {

struct sToolVersions {
    int16_t minimumCompatible = 0;
    int16_t created = 0;
    int16_t modified = 0;
    int16_t retired = 0;
};

VWFC::PluginSupport::SToolDef PlainToolRecord(const char* parametricName, const char* stringTable,
                                              const char* icon, const char* cursor,
                                              const sToolVersions& versions);

} // namespace Zeruzid
