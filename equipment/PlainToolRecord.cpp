/*
 * Fills a tool definition in which only the object name, string table, icon, cursor and versions
 * differ between tools.
 */
#include "equipment/PlainToolRecord.h"

namespace Zeruzid {

VWFC::PluginSupport::SToolDef PlainToolRecord(const char* parametricName, const char* stringTable,
                                              const char* icon, const char* cursor,
                                              const sToolVersions& versions) {
    VWFC::PluginSupport::SToolDef record;
    record.toolType = 0;
    record.parametricName = parametricName;
    record.pickAndUpdate = true;
    // These four keys are the same for every tool built here, so each string table passed in needs
    // its own entries for them.
    record.message = "tool_message";
    record.title = "tool_title";
    record.category = "tool_category";
    record.help = "tool_help";
    record.barDisplay = 1;
    // A version the caller leaves unset arrives as 0.
    record.minimumCompatibleVersion = versions.minimumCompatible;
    record.versionCreated = versions.created;
    record.versionModified = versions.modified;
    record.versionRetired = versions.retired;
    record.iconImage = icon;
    record.cursorImage = cursor;
    record.stringTable = stringTable;
    return record;
}

} // namespace Zeruzid
