/*
 * Reads the system's time, or hands out fNext and then increments it.
 */
#include "standin/application/HostClock.h"

#include <ctime>

namespace Standin {

int64_t HostClock::Read() {
    if (!fNext)
        return static_cast<int64_t>(std::time(nullptr));
    return (*fNext)++;
}

} // namespace Standin
