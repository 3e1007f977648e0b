#pragma once
// Viewport groups of the stand-in drawing. A drawing marks a group as the annotation group of a viewport
// with the boolean object variable kObjectVariable_ViewportGroup; it is kept, copied, undone and saved
// like every object variable. The host's containment query finds every object inside such a group.

#include "standin/document/HostObject.h"

namespace Standin {

inline constexpr int16_t kObjectVariable_ViewportGroup = 30001;

void MarkViewportGroup(HostObject* group);
bool IsViewportGroup(const HostObject* object);
// True when a container of the object, at any depth, is a viewport group.
bool LiesInViewportGroup(const HostObject* object);

} // namespace Standin
