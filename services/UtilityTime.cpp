/*
 * Converts moments to local time through the C library; the shorter GetTimeString only supplies
 * the default length.
 */
#include "services/UtilityTime.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

#include <ctime>
#include <string>

namespace Utility {

namespace {

constexpr size_t kMostTimeCharacters = 31;

} // namespace

int32_t GetLocalTime() {
    const std::time_t now = static_cast<std::time_t>(gSDK->GetCurrentSeconds());
    std::tm local{};
    if (!localtime_r(&now, &local))
        return static_cast<int32_t>(now);
    return static_cast<int32_t>(std::mktime(&local));
}

TXString GetTimeString(int32_t seconds, const TXString& format) {
    return GetTimeString(seconds, format, kMostTimeCharacters);
}

TXString GetTimeString(int32_t seconds, const TXString& format, size_t mostCharacters) {
    const std::time_t moment = seconds;
    std::tm local{};
    if (!localtime_r(&moment, &local))
        return {};
    // One more than the limit, since strftime counts the closing null in the size: 31 needs a
    // buffer of 32. The limit counts bytes, so a non-ASCII character uses up several.
    std::string buffer(mostCharacters + 1, '\0');
    const size_t length = std::strftime(buffer.data(), buffer.size(), format.GetStdString().c_str(), &local);
    // A length of 0 means the text did not fit or the format gave no characters; the buffer is not
    // used then.
    return length == 0 ? TXString() : TXString(buffer.substr(0, length));
}

} // namespace Utility
