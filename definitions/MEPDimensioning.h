#pragma once
// The interface of a sizing method: it decides whether one candidate size of a component is acceptable.
// Sizing methods of this module and of other modules are registered in the sizing-method group and are
// offered per discipline and family through their restrictions.

#include "definitions/MEPMaterial.h"
#include "definitions/MEPTypes.h"
#include "host/TXString.h"
#include "host/VCOM.h"

#include <cstdint>
#include <vector>

namespace VWFC::Definitions {

// A method is offered for this discipline and, within it, for these values (the family indices); an
// empty value list offers it for every value.
struct sSizingRestriction {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    std::vector<uint64_t> values;
};

} // namespace VWFC::Definitions

namespace VWFC::VWObjects {
class VWMEPComponentObj;
} // namespace VWFC::VWObjects

namespace VazavaZerev::Math {
class IMEPSizingSupport_Abstract;
} // namespace VazavaZerev::Math

namespace VazavaZerev::Extension {

class IHvan_MEP_Dimensioning : public IVWSingletonUnknown {
public:
    virtual TXString GetName() = 0;
    virtual TXString GetDescription() = 0;
    virtual TXString GetMaker() = 0;
    // Empty: offered everywhere.
    virtual std::vector<VWFC::Definitions::sSizingRestriction> GetRestrictions() = 0;
    // Whether `dimension` suits the component for this flow: 0 when it is acceptable, 1 when not, also
    // for a missing method or component. Flow in mm³/s, maximum velocity in mm/s, maximum pressure drop
    // per length in Pa/mm; `filling` is the degree of filling to calculate with.
    virtual int32_t Verify(VazavaZerev::Math::IMEPSizingSupport_Abstract* method,
                           VWFC::VWObjects::VWMEPComponentObj* component, sMEPDimension dimension,
                           const double& flow, const double& maxVelocity, const double& maxPressureDrop,
                           const double& filling) = 0;
};

} // namespace VazavaZerev::Extension
