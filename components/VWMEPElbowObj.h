#pragma once
// The component kind elbow: a bend between two runs; one leaf class per discipline.

#include "components/VWMEPComponentObj.h"

namespace VWFC::VWObjects {

class VWMEPElbowObj : public VWMEPComponentObj {
public:
    using VWMEPComponentObj::VWMEPComponentObj;
};

class VWPipeElbowObj : public VWMEPElbowObj {
public:
    using VWMEPElbowObj::VWMEPElbowObj;
};

class VWDuctElbowObj : public VWMEPElbowObj {
public:
    using VWMEPElbowObj::VWMEPElbowObj;
};

class VWCableCarrierElbowObj : public VWMEPElbowObj {
public:
    using VWMEPElbowObj::VWMEPElbowObj;
};

} // namespace VWFC::VWObjects
