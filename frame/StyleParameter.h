#pragma once
// One parameter of a plug-in style and how it follows the style (see ISDKPluginStyles).

#include "host/TXString.h"

#include <cstdint>

namespace VWFC::PluginSupport {

struct sStyleParameter {
    TXString paramName;
    int16_t styleSetting = 0;
};

} // namespace VWFC::PluginSupport
