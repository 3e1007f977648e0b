#pragma once
// The component kind transition: a change of size or shape; one leaf class per discipline.

#include "components/VWMEPComponentObj.h"

namespace VWFC::VWObjects {

class VWMEPTransitionObj : public VWMEPComponentObj {
public:
    using VWMEPComponentObj::VWMEPComponentObj;
};

class VWPipeTransitionObj : public VWMEPTransitionObj {
public:
    using VWMEPTransitionObj::VWMEPTransitionObj;
};

class VWDuctTransitionObj : public VWMEPTransitionObj {
public:
    using VWMEPTransitionObj::VWMEPTransitionObj;
};

class VWCableCarrierTransitionObj : public VWMEPTransitionObj {
public:
    using VWMEPTransitionObj::VWMEPTransitionObj;
};

} // namespace VWFC::VWObjects
