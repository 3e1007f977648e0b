#pragma once
// What the duct and pipe connector wrappers share: the flow record read from the flow parameters, the pull
// of "Flow" from the linked object, the flow bounds and the tooltip. Record is the kind's connector record,
// Settings the discipline's settings.

#include "connectors/VWMEPConnectorObj.h"

namespace VWFC::VWObjects {

template <class Record, class Settings> class VWFlowConnectorObj : public VWMEPConnectorObj {
public:
    VWFlowConnectorObj(MCObjectHandle connector, MEP::eConnectorType kind);

    // Classification, then the shared regeneration.
    int32_t Recalculate() override;
    TXString GetTooltip(bool system, bool flow, bool direction, bool size) override;
    // With calculated flow (configuration 0): the linked plug-in object's "Flow", 0 without one, into the
    // record and "Flow".
    void RetrieveSlaveInformation(MCObjectHandle linked) override;

    bool IsFlowWithinBoundaries() const;
    // A bound of 0 or below is no bound.
    static bool sIsFlowWithinBoundaries(double minimum, double maximum, double flow);

    const Record& GetConnectorData() const { return fData; }

protected:
    // The size part of the tooltip.
    virtual TXString SizeText(const Settings& settings) const = 0;

    Record fData;
};

} // namespace VWFC::VWObjects
