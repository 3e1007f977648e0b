#pragma once
// The texts every door a number enters by is walked with, the same for each: below and at 0, far beyond any
// limit, no finite number, no number at all, and a number with a unit of another kind. Whatever the door, a
// text is refused with nothing stored, or stored as a finite number within the field's limits.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>

inline constexpr const char* kDoorInputs[] = {"-1", "0", "1e308", "inf", "nan", "abc", "5 kg"};

// The input as a spreadsheet's number cell holds it: a finite number written whole; none for an input only
// a text cell holds.
inline std::optional<double> DoorInputNumber(const char* input) {
    char* end = nullptr;
    const double number = std::strtod(input, &end);
    if (end == input || *end != '\0' || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// What a door stored: a finite number within the field's limits.
inline void ExpectStoredWithin(double stored, double least, double greatest) {
    EXPECT_TRUE(std::isfinite(stored)) << stored;
    EXPECT_GE(stored, least);
    EXPECT_LE(stored, greatest);
}
