#pragma once
// The component kind segment: a straight run between two ends; one leaf class per discipline.

#include "components/VWMEPComponentObj.h"

namespace VWFC::VWObjects {

class VWMEPSegmentObj : public VWMEPComponentObj {
public:
    using VWMEPComponentObj::VWMEPComponentObj;
};

class VWPipeSegmentObj : public VWMEPSegmentObj {
public:
    using VWMEPSegmentObj::VWMEPSegmentObj;
};

class VWDuctSegmentObj : public VWMEPSegmentObj {
public:
    using VWMEPSegmentObj::VWMEPSegmentObj;
};

class VWCableCarrierSegmentObj : public VWMEPSegmentObj {
public:
    using VWMEPSegmentObj::VWMEPSegmentObj;
};

} // namespace VWFC::VWObjects
