#include "services/UtilityTime.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

#include <ctime>

namespace Utility {

namespace {

constexpr size_t kTimeBufferSize = 32;

} // namespace

int32_t GetLocalTime() {
    const std::time_t now = static_cast<std::time_t>(gSDK->GetCurrentSeconds());
    std::tm local{};
    if (!localtime_r(&now, &local))
        return static_cast<int32_t>(now);
    return static_cast<int32_t>(std::mktime(&local));
}

TXString GetTimeString(int32_t seconds, const TXString& format) {
    const std::time_t moment = seconds;
    std::tm local{};
    if (!localtime_r(&moment, &local))
        return {};
    char buffer[kTimeBufferSize];
    const size_t length = std::strftime(buffer, sizeof buffer, format.GetStdString().c_str(), &local);
    return length == 0 ? TXString() : TXString(std::string(buffer, length));
}

} // namespace Utility
