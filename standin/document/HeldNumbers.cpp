/*
 * Keeps holder counts and runs of held numbers in step: only a number's first holder arriving or
 * last one leaving changes the runs. Runs neither overlap nor touch, so SmallestFree needs only
 * the first.
 */
#include "standin/document/HeldNumbers.h"

#include <iterator>
#include <limits>

namespace Standin {

void HeldNumbers::Add(int32_t number) {
    if (number < 1 || ++fHolders[number] > 1)
        return;
    int32_t first = number, last = number;
    // With runs 1 to 3 and 5 to 7, adding 4 joins both into 1 to 7.
    auto after = fRuns.upper_bound(number);
    if (after != fRuns.begin()) {
        const auto before = std::prev(after);
        if (before->second == number - 1) {
            first = before->first;
            fRuns.erase(before);
        }
    }
    // The limit check keeps number + 1 from overflowing.
    if (after != fRuns.end() && number < std::numeric_limits<int32_t>::max() && after->first == number + 1) {
        last = after->second;
        fRuns.erase(after);
    }
    fRuns.emplace(first, last);
}

void HeldNumbers::Remove(int32_t number) {
    const auto held = fHolders.find(number);
    if (held == fHolders.end() || --held->second > 0)
        return;
    fHolders.erase(held);
    const auto run = std::prev(fRuns.upper_bound(number));
    // Copied out because the run is erased next; removing 4 from 1 to 7 leaves 1 to 3 and 5 to 7.
    const auto [first, last] = *run;
    fRuns.erase(run);
    if (first < number)
        fRuns.emplace(first, number - 1);
    if (number < last)
        fRuns.emplace(number + 1, last);
}

std::optional<int32_t> HeldNumbers::SmallestFree(std::optional<int32_t> own) const {
    const auto first = fRuns.begin();
    // Counted in 64 bits, since a run may end at the largest 32-bit number.
    const int64_t free = first == fRuns.end() || first->first > 1 ? 1 : int64_t(first->second) + 1;
    // With 1 to 5 held, an own number 3 gives 3 if held once, but 6 if held twice.
    if (own && *own >= 1 && *own < free) {
        const auto held = fHolders.find(*own);
        if (held != fHolders.end() && held->second == 1)
            return *own;
    }
    if (free > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(free);
}

} // namespace Standin
