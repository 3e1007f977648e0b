#pragma once
// A tool's cursor resting on an object: the cursor stays far from the drawing's objects and the test puts
// the object under it, so that what the tool does follows from the object alone.

#include "standin/application/Application.h"

inline constexpr WorldPt3 kCursorAway{-90000, -90000, 0};

inline void HoverOn(Standin::Application& app, MCObjectHandle object) {
    app.Tools().SetObjectUnderCursor(object);
    app.ToolMoveCursor(kCursorAway);
}

inline void ClickOn(Standin::Application& app, MCObjectHandle object) {
    app.Tools().SetObjectUnderCursor(object);
    app.ToolClick(kCursorAway);
}
