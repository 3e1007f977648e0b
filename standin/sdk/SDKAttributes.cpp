// How objects are drawn: the fill and pen patterns the document keeps for each object, the attributes it
// takes from its class, and the host's colour table (standin/document/ColorTable.h).

#include "standin/application/Application.h"
#include "standin/document/ColorTable.h"

namespace Standin {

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
    return ColorIndexOf(color);
}

} // namespace Standin
