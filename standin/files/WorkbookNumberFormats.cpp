// Number formats of a workbook's cells that show a number as a date or a time: spreadsheet programs keep a
// typed date as the number of days since 30 December 1899, a time of day as a fraction of a day, and only
// the cell's format tells them from a number.

#include "standin/files/Workbook.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace Standin {

bool IsBuiltinDateFormat(size_t id) {
    // 14-22 dates and times, 27-36 and 50-58 the East Asian dates, 45-47 times of minutes and seconds.
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

bool IsDateFormatCode(std::string_view code) {
    for (size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '"') { // a literal text
            at = std::min(code.find('"', at + 1), code.size());
        } else if (c == '\\' || c == '_' || c == '*') { // a literal or a spacing character
            ++at;
        } else if (c == '[') { // a colour, a condition or a currency; "[h]" an elapsed time
            const size_t end = std::min(code.find(']', at + 1), code.size());
            const std::string_view inside = code.substr(at + 1, end - at - 1);
            if (!inside.empty() && inside.find_first_not_of("hHmMsS") == std::string_view::npos)
                return true;
            at = end;
        } else if (std::string_view("dDmMyYhHsS").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::string SerialDateText(double serial) {
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466) // beyond 31 December 9999
        return std::to_string(serial);
    using namespace std::chrono;
    const auto seconds = static_cast<int64_t>(std::llround(serial * 86400));
    const sys_days day = sys_days(1899y / December / 30) + days(seconds / 86400);
    const year_month_day date(day);
    const int64_t time = seconds % 86400;
    char text[32];
    if (serial < 1)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(time / 3600), int(time / 60 % 60),
                      int(time % 60));
    else
        std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", int(date.year()),
                      unsigned(date.month()), unsigned(date.day()), int(time / 3600), int(time / 60 % 60),
                      int(time % 60));
    return text;
}

} // namespace Standin
