#pragma once
// A host colour as the stand-in prints it: "#rrggbb", each 16-bit component scaled to 8 bits.

#include "host/HostTypes.h"

#include <cstdio>
#include <string>

namespace Standin {

inline std::string ColorText(const TRGBColor& color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red / 257, color.green / 257, color.blue / 257);
    return text;
}

} // namespace Standin
