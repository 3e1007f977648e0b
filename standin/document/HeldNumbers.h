#pragma once
// The whole numbers from 1 that the objects of one type hold in one parameter, each with the count of its
// holders, and the runs of consecutive numbers held, so that the smallest number nobody holds is found in
// the first run, whatever the number of objects, and a number given or dropped changes one run.

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

namespace Standin {

class HeldNumbers {
public:
    // Numbers below 1 are not counted (they stand for none): Add and Remove ignore them.
    void Add(int32_t number);
    void Remove(int32_t number);
    // The smallest number from 1 that is held by nobody, or held only once, by the holder of `own` (a
    // holder's own number is not taken by the others); none when every number to the largest 32-bit
    // number is held.
    std::optional<int32_t> SmallestFree(std::optional<int32_t> own) const;

private:
    std::unordered_map<int32_t, int64_t> fHolders;
    std::map<int32_t, int32_t> fRuns; // the first number of each run of held numbers, and its last
};

} // namespace Standin
