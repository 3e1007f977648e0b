#pragma once
// The host's clock. It answers the system's time until it is fixed; a fixed clock answers the moment it was
// fixed to and advances by one second at each read, so that runs repeat and no two reads share a second.

#include <cstdint>
#include <optional>

namespace Standin {

class HostClock {
public:
    // Seconds since the epoch (UTC).
    int64_t Read();
    // Fixes the clock: the next read answers `seconds`.
    void Fix(int64_t seconds) { fNext = seconds; }
    bool IsFixed() const { return fNext.has_value(); }
    // What the next read of a fixed clock answers; none for the system's time.
    std::optional<int64_t> Next() const { return fNext; }

private:
    std::optional<int64_t> fNext; // the answer of the next read of a fixed clock
};

} // namespace Standin
