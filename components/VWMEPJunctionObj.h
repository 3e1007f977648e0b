#pragma once
// The component kind junction: a branch with legs; one leaf class per discipline.

#include "components/VWMEPComponentObj.h"

namespace VWFC::VWObjects {

class VWMEPJunctionObj : public VWMEPComponentObj {
public:
    using VWMEPComponentObj::VWMEPComponentObj;
};

class VWPipeJunctionObj : public VWMEPJunctionObj {
public:
    using VWMEPJunctionObj::VWMEPJunctionObj;
};

class VWDuctJunctionObj : public VWMEPJunctionObj {
public:
    using VWMEPJunctionObj::VWMEPJunctionObj;
};

class VWCableCarrierJunctionObj : public VWMEPJunctionObj {
public:
    using VWMEPJunctionObj::VWMEPJunctionObj;
};

} // namespace VWFC::VWObjects
