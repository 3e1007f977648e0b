#pragma once
// A viewport of the drawing: what the module asks about the groups a viewport keeps.

#include "host/VWObject.h"

namespace VWFC::VWObjects {

// The group types of a viewport; the host keeps one, the annotations drawn over the viewport.
inline constexpr int16_t kViewportGroupType_Annotations = 1;

class VWViewportObj : public VWObject {
public:
    explicit VWViewportObj(MCObjectHandle viewport) : VWObject(viewport) {}

    // Whether the object lies, at any depth, in a group of that type of some viewport; false for a null
    // handle and for a type the host does not keep.
    static bool IsViewportGroupContainedObject(MCObjectHandle object, int16_t groupType);
};

} // namespace VWFC::VWObjects
