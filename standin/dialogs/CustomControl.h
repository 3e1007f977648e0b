#pragma once
// What the stand-in keeps of a custom-drawn control: the control's side that paints it and hears the
// user, its size, its host switches, its scroll area and position, whether it asked to be painted, and what
// it painted last (RecordingDrawingContext lines).

#include "host/SDKDialogs.h"

#include <optional>
#include <string>
#include <vector>

namespace Standin {

struct CustomControl {
    ICustomControlHandler* handler = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    bool takesFocus = false;
    bool toolTips = true;
    bool extendedEvents = true;
    std::optional<SCustomControlScrollArea> area;
    int32_t left = 0; // the scroll position, kept within the area
    int32_t top = 0;
    int32_t mouseX = 0; // where the user's mouse was last over the control
    int32_t mouseY = 0;
    bool paintAsked = false;
    int32_t paints = 0;
    std::vector<std::string> painting;

    // Takes the area and its position, the position moved into the area where it lies outside.
    void SetScrollArea(const SCustomControlScrollArea& newArea);
    // Scrolls to the position, moved into the area where it lies outside (to (0, 0) without an area).
    void ScrollTo(int32_t newLeft, int32_t newTop);
    // Asks the handler to paint the whole control, recording what it draws.
    void Paint();
    // "600 x 322, scrolled to (0, 100) in 600 x 465, tool tips off, painted 3 times".
    std::string StateText() const;
};

} // namespace Standin
