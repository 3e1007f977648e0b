#pragma once
// The wrapper of a reinforcement object, drawn as a 3D locus at its origin. A wrapper lives for one call.

#include "host/VWParametricObj.h"

namespace VWFC::VWObjects {

class VWReinforcementObj : public VWParametricObj {
public:
    explicit VWReinforcementObj(MCObjectHandle object) : VWParametricObj(object) {}

    void DrawObject();
};

} // namespace VWFC::VWObjects
