#pragma once
// A new unique identifier: 16 bytes from the host's identifier source, written as upper-case hexadecimal
// in groups of 8-4-4-4-12 digits, with or without braces, the same text form as the host's VWIID.

#include "host/TXString.h"

#include <array>
#include <cstdint>

namespace VWFC::Tools {

class UUID {
public:
    UUID();

    TXString ToString(bool withBraces) const;
    const std::array<uint8_t, 16>& GetBytes() const { return fBytes; }

    friend bool operator==(const UUID&, const UUID&) = default;

private:
    std::array<uint8_t, 16> fBytes{};
};

} // namespace VWFC::Tools
