// How objects are drawn: the fill and pen patterns the document keeps for each object, and the host's
// colour table (standin/document/ColorTable.h).

#include "standin/application/Application.h"
#include "standin/document/ColorTable.h"

namespace Standin {

int16_t HostSDK::GetFillPattern(MCObjectHandle object) {
    return Doc().Contains(object) ? object->fillPattern : 0;
}

void HostSDK::SetFillPattern(MCObjectHandle object, int16_t pattern) {
    if (Doc().Contains(object))
        object->fillPattern = pattern;
}

int16_t HostSDK::GetPenPattern(MCObjectHandle object) {
    return Doc().Contains(object) ? object->penPattern : 0;
}

void HostSDK::SetPenPattern(MCObjectHandle object, int16_t pattern) {
    if (Doc().Contains(object))
        object->penPattern = pattern;
}

uint16_t HostSDK::RGBToColorIndex(const TRGBColor& color) {
    return ColorIndexOf(color);
}

} // namespace Standin
