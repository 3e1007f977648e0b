/*
 * Fetches string-table texts through gSDK while the string object is being constructed, expanding
 * short table names to a full path first.
 */
#include "host/TXResStr.h"

#include "host/ISDK.h"
#include "host/ModuleExports.h"
#include "host/VCOMFunctions.h"

namespace {

TXString Lookup(const TXString& tablePath, const TXString& key) {
    TXString text;
    // Drops anything a failed call left in text, so a miss is always empty.
    if (!gSDK->GetResourceString(tablePath, key, text))
        text.Clear();
    return text;
}

} // namespace

TXResource::TXResource(const TXString& tablePath, const TXString& key) : TXString(Lookup(tablePath, key)) {}

TXString FillResourceText(TXString text, const TXString& argument) {
    // Replaces every "^0"; one inside the argument is not expanded again.
    text.Replace("^0", argument);
    return text;
}

TXResStr::TXResStr(const TXString& table, const TXString& key) : TXResource(TablePath(table), key) {}

TXString TXResStr::TablePath(const TXString& table) {
    if (table.EndsWith(".vwstrings"))
        return table;
    TXString path(DefaultPluginVWRIdentifier());
    path += "/Strings/";
    path += table;
    // The star itself stays: "Abc*" gives a path ending "/Strings/Abc*".
    if (!table.EndsWith("*"))
        path += ".vwstrings";
    return path;
}

TXString GlobalText(const char* key) {
    return TXResStr("Global", key);
}
