// The runs of the numbers a type's objects hold: after any sequence of numbers given and dropped, the
// smallest free number, with or without a holder's own, is the one a count of every number finds.

#include "standin/document/HeldNumbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>

namespace {

using Standin::HeldNumbers;

// The reference: every holder counted, the numbers tried from 1.
std::optional<int32_t> CountedFree(const std::map<int32_t, int>& held, std::optional<int32_t> own) {
    for (int32_t number = 1;; ++number) {
        const auto found = held.find(number);
        const int holders = found == held.end() ? 0 : found->second;
        if (holders == 0 || (holders == 1 && own == number))
            return number;
    }
}

TEST(HeldNumbersTest, TheSmallestFreeNumberIsTheOneACountFinds) {
    std::mt19937 random(121);
    for (int round = 0; round < 20; ++round) {
        HeldNumbers numbers;
        std::map<int32_t, int> held;
        for (int step = 0; step < 400; ++step) {
            const int32_t number = int32_t(random() % 40) - 3; // below 1 too
            if (random() % 3 != 0) {
                numbers.Add(number);
                if (number >= 1)
                    ++held[number];
            } else if (held.contains(number)) {
                numbers.Remove(number);
                if (--held[number] == 0)
                    held.erase(number);
            }
            const int32_t own = int32_t(random() % 40);
            ASSERT_EQ(numbers.SmallestFree(std::nullopt), CountedFree(held, std::nullopt)) << "step " << step;
            ASSERT_EQ(numbers.SmallestFree(own), CountedFree(held, own)) << "step " << step << " own " << own;
        }
    }
}

TEST(HeldNumbersTest, TheTopOfTheRangeAndNumbersBelowOne) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    HeldNumbers numbers;
    numbers.Add(0);
    numbers.Add(-7);
    numbers.Remove(-7);
    EXPECT_EQ(numbers.SmallestFree(std::nullopt), 1) << "numbers below 1 hold nothing";
    numbers.Add(kLargest);
    numbers.Add(kLargest - 1);
    EXPECT_EQ(numbers.SmallestFree(std::nullopt), 1);
    numbers.Remove(kLargest);
    numbers.Remove(kLargest);
    numbers.Add(1);
    EXPECT_EQ(numbers.SmallestFree(std::nullopt), 2);
    EXPECT_EQ(numbers.SmallestFree(1), 1) << "a holder keeps its own number";
    numbers.Add(1);
    EXPECT_EQ(numbers.SmallestFree(1), 2) << "unless another holds it too";
}

} // namespace
