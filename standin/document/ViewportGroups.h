#pragma once
// Viewport groups of the stand-in drawing. A viewport (kind 122) holds groups only, at most one of each group
// kind from 1 (its annotations) to 4; a group carries its kind in the 16-bit object variable
// kObjectVariable_ViewportGroup, kept, copied, undone and saved like every object variable. A drawing may
// mark a group elsewhere as a viewport's group too (a view's annotations brought in without their viewport).
// The host's containment query finds every object inside such a group.

#include "standin/document/HostObject.h"

namespace Standin {

inline constexpr int16_t kObjectVariable_ViewportGroup = 30001;
inline constexpr int16_t kViewportGroupKind_Annotations = 1;
inline constexpr int16_t kViewportGroupKind_Last = 4;

bool IsViewportGroupKind(int16_t kind);
// Marks a group with a viewport group kind; nothing for other objects and kinds out of range.
void MarkViewportGroup(HostObject* group, int16_t kind = kViewportGroupKind_Annotations);
// The viewport group kind of a group; 0 for any other object.
int16_t ViewportGroupKind(const HostObject* object);
// True when a container of the object, at any depth, is a viewport group of the kind.
bool LiesInViewportGroup(const HostObject* object, int16_t kind);
// The viewport's group of the kind; null when it has none and for an object that is no viewport.
HostObject* FindViewportGroup(const HostObject* viewport, int16_t kind);

} // namespace Standin
