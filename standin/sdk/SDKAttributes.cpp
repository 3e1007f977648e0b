// How objects are drawn: the fill and pen patterns the document keeps for each object, the attributes it
// takes from its class, and the host's colour table.
//
// The colour table holds 216 colours: each of red, green and blue at six even steps from 0 to 65535.
// Index 1 + 36 r + 6 g + b holds the colour of the steps r, g and b; index 0 is no colour.

#include "standin/application/Application.h"

#include <cmath>

namespace Standin {

namespace {

constexpr double kColorSteps = 5;

uint16_t Step(uint16_t channel) {
    return static_cast<uint16_t>(std::lround(channel * kColorSteps / 65535.0));
}

} // namespace

int16_t HostSDK::GetFillPattern(MCObjectHandle object) {
    return Doc().Contains(object) ? object->fillPattern : 0;
}

void HostSDK::SetFillPattern(MCObjectHandle object, int16_t pattern) {
    if (!Doc().Contains(object))
        return;
    object->fillPattern = pattern;
    object->byClass &= uint16_t(~kClassAttribute_FillPattern);
}

int16_t HostSDK::GetPenPattern(MCObjectHandle object) {
    return Doc().Contains(object) ? object->penPattern : 0;
}

void HostSDK::SetPenPattern(MCObjectHandle object, int16_t pattern) {
    if (!Doc().Contains(object))
        return;
    object->penPattern = pattern;
    object->byClass &= uint16_t(~kClassAttribute_PenPattern);
}

void HostSDK::SetObjectAttributesByClass(MCObjectHandle object, uint16_t attributes) {
    if (Doc().Contains(object))
        object->byClass |= attributes & kClassAttribute_All;
}

uint16_t HostSDK::GetObjectAttributesByClass(MCObjectHandle object) {
    return Doc().Contains(object) ? object->byClass : uint16_t{0};
}

uint16_t HostSDK::RGBToColorIndex(const TRGBColor& color) {
    return static_cast<uint16_t>(1 + 36 * Step(color.red) + 6 * Step(color.green) + Step(color.blue));
}

} // namespace Standin
