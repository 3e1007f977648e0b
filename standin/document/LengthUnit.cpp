/*
 * Answers from one table in both directions: a unit is the index of its row, and a mark is
 * searched for, so the rows must follow the enumeration.
 */
#include "standin/document/LengthUnit.h"

#include <array>

namespace Standin {

namespace {

// In the order of the enumeration.
constexpr std::array<LengthUnitInfo, 5> kUnits{{
    {"mm", 0, 1, 6},
    {"cm", 1, 1, 7},
    {"m", 3, 1, 9},
    {"in", 0, 25.4, 8},
    {"ft", 0, 304.8, 9},
}};

} // namespace

const LengthUnitInfo& InfoOf(LengthUnit unit) {
    return kUnits[static_cast<std::size_t>(unit)];
}

std::optional<LengthUnit> LengthUnitOfMark(std::string_view mark) {
    for (std::size_t i = 0; i < kUnits.size(); ++i)
        if (mark == kUnits[i].mark)
            return static_cast<LengthUnit>(i);
    return std::nullopt;
}

std::string LengthUnitMarks() {
    std::string marks;
    // The separator waits for the first mark: "mm", then "mm, cm".
    for (const LengthUnitInfo& unit : kUnits)
        marks += (marks.empty() ? "" : ", ") + std::string(unit.mark);
    return marks;
}

} // namespace Standin
