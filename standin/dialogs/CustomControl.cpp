#include "standin/dialogs/CustomControl.h"

#include "standin/dialogs/RecordingDrawingContext.h"

#include <algorithm>

namespace Standin {

void CustomControl::SetScrollArea(const SCustomControlScrollArea& newArea) {
    area = newArea;
    ScrollTo(newArea.left, newArea.top);
}

void CustomControl::ScrollTo(int32_t newLeft, int32_t newTop) {
    // A position past the end shows the area's last part; an area smaller than the control does not scroll.
    const int32_t areaWidth = area ? area->width : 0;
    const int32_t areaHeight = area ? area->height : 0;
    left = std::clamp(newLeft, 0, std::max(0, areaWidth - width));
    top = std::clamp(newTop, 0, std::max(0, areaHeight - height));
}

void CustomControl::Paint() {
    RecordingDrawingContext context;
    handler->PaintCustomControl(context);
    painting = context.Lines();
    ++paints;
    paintAsked = false; // a Refresh while painting asks for nothing more
}

std::string CustomControl::StateText() const {
    std::string text = std::to_string(width) + " x " + std::to_string(height);
    if (area)
        text += ", scrolled to (" + std::to_string(left) + ", " + std::to_string(top) + ") in " +
                std::to_string(area->width) + " x " + std::to_string(area->height);
    if (!toolTips)
        text += ", tool tips off";
    if (!extendedEvents)
        text += ", no mouse moves";
    if (takesFocus)
        text += ", takes the focus";
    return text + ", painted " + std::to_string(paints) + (paints == 1 ? " time" : " times");
}

} // namespace Standin
