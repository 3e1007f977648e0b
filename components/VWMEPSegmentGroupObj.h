#pragma once
// The component kind segment group: a run split into segments by the material's maximum length; one leaf
// class per discipline.

#include "components/VWMEPComponentObj.h"

namespace VWFC::VWObjects {

class VWMEPSegmentGroupObj : public VWMEPComponentObj {
public:
    using VWMEPComponentObj::VWMEPComponentObj;
};

class VWPipeSegmentGroupObj : public VWMEPSegmentGroupObj {
public:
    using VWMEPSegmentGroupObj::VWMEPSegmentGroupObj;
};

class VWDuctSegmentGroupObj : public VWMEPSegmentGroupObj {
public:
    using VWMEPSegmentGroupObj::VWMEPSegmentGroupObj;
};

class VWCableCarrierSegmentGroupObj : public VWMEPSegmentGroupObj {
public:
    using VWMEPSegmentGroupObj::VWMEPSegmentGroupObj;
};

} // namespace VWFC::VWObjects
