#pragma once
// Times in seconds since the epoch, and their local-time texts.

#include "host/TXString.h"

#include <cstdint>

namespace Utility {

// Now, in seconds, as the C library's mktime gives the local time of the host's clock.
int32_t GetLocalTime();
// The local time of the moment formatted with strftime's format (UTF-8), at most 31 characters (or the
// number given); empty when the text would be longer.
TXString GetTimeString(int32_t seconds, const TXString& format);
TXString GetTimeString(int32_t seconds, const TXString& format, size_t mostCharacters);

} // namespace Utility
