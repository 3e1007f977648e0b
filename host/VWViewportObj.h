#pragma once
// A viewport of the drawing: an object (kind 122) that keeps groups of objects, at most one of each group
// kind. What the module asks of it: whether an object is a viewport, its group of a kind, and whether an
// object lies in such a group of some viewport.

#include "host/VWObject.h"

namespace VWFC::VWObjects {

// The group kind of a viewport's annotations, drawn over the view. The host keeps other kinds too (2 to 4).
inline constexpr int16_t kViewportGroupType_Annotations = 1;

class VWViewportObj : public VWObject {
public:
    explicit VWViewportObj(MCObjectHandle viewport) : VWObject(viewport) {}

    // False for null and for any other object.
    static bool IsViewportObject(MCObjectHandle object);
    // Whether the object lies, at any depth, in a group of that type of some viewport; false for a null
    // handle and for a type the host does not keep.
    static bool IsViewportGroupContainedObject(MCObjectHandle object, int16_t groupType);

    // The viewport's group of that type; null when it has none (or the handle is no viewport).
    MCObjectHandle GetGroup(int16_t groupType) const;
};

} // namespace VWFC::VWObjects
