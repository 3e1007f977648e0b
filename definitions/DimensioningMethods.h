#pragma once
// The module's two sizing methods: "Velocity" accepts a size whose velocity stays within the maximum,
// "Friction" one whose pressure loss per length does. Both serve piping and ducting; "Friction" is not
// offered for exhaust air (ducting family 2). Both check a candidate size inside the component's lining, and
// neither accepts one that the lining closes (an inner side of 0 or less), whatever the flow.

#include "definitions/MEPDimensioning.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

class IHvan_Dimensioning_Velocity : public VCOMImmediateImpl<IHvan_MEP_Dimensioning> {
public:
    TXString GetName() override;
    TXString GetDescription() override;
    TXString GetMaker() override;
    std::vector<VWFC::Definitions::sSizingRestriction> GetRestrictions() override;
    int32_t Verify(VazavaZerev::Math::IMEPSizingSupport_Abstract* method,
                   VWFC::VWObjects::VWMEPComponentObj* component, sMEPDimension dimension, const double& flow,
                   const double& maxVelocity, const double& maxPressureDrop, const double& filling) override;
};

class IHvan_Dimensioning_Friction : public VCOMImmediateImpl<IHvan_MEP_Dimensioning> {
public:
    TXString GetName() override;
    TXString GetDescription() override;
    TXString GetMaker() override;
    std::vector<VWFC::Definitions::sSizingRestriction> GetRestrictions() override;
    int32_t Verify(VazavaZerev::Math::IMEPSizingSupport_Abstract* method,
                   VWFC::VWObjects::VWMEPComponentObj* component, sMEPDimension dimension, const double& flow,
                   const double& maxVelocity, const double& maxPressureDrop, const double& filling) override;
};

} // namespace VazavaZerev::Extension
