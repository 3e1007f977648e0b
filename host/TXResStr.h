#pragma once
// Texts of string tables. TXResource takes a host string file path and a key; TXResStr takes a table of the
// module's resource container ("Global") and composes its path from the module's resource identifier. A
// missing table or key gives an empty text (the host records the miss).

#include "host/TXString.h"

class TXResource : public TXString {
public:
    TXResource(const TXString& tablePath, const TXString& key);
};

// The resource text with its placeholder "^0" replaced by the argument, as the host fills its texts.
TXString FillResourceText(TXString text, const TXString& argument);

class TXResStr : public TXResource {
public:
    TXResStr(const TXString& table, const TXString& key);

    // "Zeruzid/Strings/Global.vwstrings" for "Global"; a name ending in "*" gets no extension and one
    // ending in ".vwstrings" is taken as the whole path.
    static TXString TablePath(const TXString& table);
};

// A text of the module's "Global" table, which holds the labels the module's panes, tools and dialogs share.
TXString GlobalText(const char* key);
