#pragma once
// The host's colour table: 216 colours, each of red, green and blue at six even steps from 0 to 65535.
// Index 1 + 36 r + 6 g + b holds the colour of the steps r, g and b; index 0 is no colour.

#include "host/HostTypes.h"

#include <cstdint>
#include <optional>

namespace Standin {

inline constexpr uint16_t kColorTableSize = 216;

// The index of the table's colour nearest to the colour, channel by channel.
uint16_t ColorIndexOf(const TRGBColor& color);
// The colour of an index from 1 to kColorTableSize; none for any other index.
std::optional<TRGBColor> ColorOfIndex(uint16_t index);

} // namespace Standin
