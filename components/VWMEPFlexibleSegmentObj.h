#pragma once
// The component kind flexible segment; one leaf class per discipline.

#include "components/VWMEPComponentObj.h"

namespace VWFC::VWObjects {

class VWMEPFlexibleSegmentObj : public VWMEPComponentObj {
public:
    using VWMEPComponentObj::VWMEPComponentObj;
};

class VWPipeFlexibleSegmentObj : public VWMEPFlexibleSegmentObj {
public:
    using VWMEPFlexibleSegmentObj::VWMEPFlexibleSegmentObj;
};

class VWDuctFlexibleSegmentObj : public VWMEPFlexibleSegmentObj {
public:
    using VWMEPFlexibleSegmentObj::VWMEPFlexibleSegmentObj;
};

} // namespace VWFC::VWObjects
