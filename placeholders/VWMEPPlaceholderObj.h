#pragma once
// The routing placeholder as the rest of the module asks about it: whether an object is a placeholder and
// of which discipline, and the points where it connects. No placeholder object type exists yet, so no
// object is one.

#include "definitions/MEPTypes.h"
#include "host/VWPoint3D.h"

#include <vector>

namespace VWFC::VWObjects {

class VWMEPPlaceholderObj {
public:
    VWMEPPlaceholderObj() = delete;

    // True, with the placeholder's discipline, for a routing placeholder; false (discipline untouched) for
    // anything else.
    static bool GetType(MCObjectHandle object, MEP::eDiscipline& discipline);
    // The placeholder's connection spots in world coordinates, start first; empty for anything else.
    static std::vector<VWFC::Math::VWPoint3D> GetConnectionSpots(MCObjectHandle object);
};

} // namespace VWFC::VWObjects
