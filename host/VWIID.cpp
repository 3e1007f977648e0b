/*
 * Converts identifiers to text with a fixed format at run time and leaves reading them to the
 * header's constexpr parser.
 */
#include "host/VWIID.h"

#include <cstdio>

std::string VWIIDToText(const VWIID& iid, bool withBraces) {
    // The longest text, 38 characters with braces, needs 39 bytes with its terminator.
    char text[40];
    std::snprintf(text, sizeof(text), "%s%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X%s",
                  withBraces ? "{" : "", unsigned(iid.data1), unsigned(iid.data2), unsigned(iid.data3),
                  iid.data4[0], iid.data4[1], iid.data4[2], iid.data4[3], iid.data4[4], iid.data4[5],
                  iid.data4[6], iid.data4[7], withBraces ? "}" : "");
    return text;
}

std::optional<VWIID> VWIIDFromText(std::string_view text) {
    return VWIIDText::Parse(text);
}
