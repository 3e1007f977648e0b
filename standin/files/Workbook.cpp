/*
 * Checks sheet names and spells out cell places, without touching any workbook.
 */
#include "standin/files/Workbook.h"

namespace Standin {

bool IsValidSheetName(const std::u16string& name) {
    constexpr size_t kLongestName = 31;
    if (name.empty() || name.size() > kLongestName || name.front() == u'\'' || name.back() == u'\'')
        return false;
    return name.find_first_of(u"[]:*?/\\") == std::u16string::npos;
}

std::string CellName(const CellPlace& place) {
    std::string letters;
    // Letters count from 1 to 26 with no zero, hence the column - 1: 28 gives B, then 1 gives A,
    // so "AB".
    for (int32_t column = place.second + 1; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), char('A' + (column - 1) % 26));
    return letters + std::to_string(place.first + 1);
}

} // namespace Standin
