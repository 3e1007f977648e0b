/*
 * Maps a colour to a table index and back by treating its three steps as the digits of a base-6
 * number, plus 1.
 */
#include "standin/document/ColorTable.h"

#include <cmath>

namespace Standin {

namespace {

constexpr uint16_t kColorSteps = 5;
constexpr uint16_t kStepWidth = 65535 / kColorSteps;

uint16_t Step(uint16_t channel) {
    // Rounds to the nearest step: channel 6553 gives 0.49997 and so step 0, 6554 gives step 1.
    return static_cast<uint16_t>(std::lround(channel * double(kColorSteps) / 65535.0));
}

} // namespace

uint16_t ColorIndexOf(const TRGBColor& color) {
    return static_cast<uint16_t>(1 + 36 * Step(color.red) + 6 * Step(color.green) + Step(color.blue));
}

std::optional<TRGBColor> ColorOfIndex(uint16_t index) {
    if (index < 1 || index > kColorTableSize)
        return std::nullopt;
    // Index 45 leaves 44, which is steps 1, 1 and 2: the colour (13107, 13107, 26214).
    const uint16_t steps = index - 1;
    return TRGBColor{uint16_t(steps / 36 * kStepWidth), uint16_t(steps / 6 % 6 * kStepWidth),
                     uint16_t(steps % 6 * kStepWidth)};
}

} // namespace Standin
