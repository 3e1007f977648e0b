#pragma once
// The wrapper of an electrical connector ("QV_ElectricalConnector", electrical): its loads per phase, the
// power factor and the circuit tag's place.

#include "connectors/VWMEPConnectorObj.h"

namespace VWFC::VWObjects {

class VWElectricalConnectorObj : public VWMEPConnectorObj {
public:
    explicit VWElectricalConnectorObj(MCObjectHandle connector);

    static MCObjectHandle Create(int32_t family) {
        return VWMEPConnectorObj::Create(MEP::kConnectorElectrical, family);
    }
    // A plug-in object carrying the record of that name.
    static bool IsElectricalConnectorObj(MCObjectHandle object);

    // Classification, balanced loads, real loads, power-factor state and load category, then the shared
    // regeneration.
    int32_t Recalculate() override;
    // The description and the system part.
    TXString GetTooltip(bool system, bool flow, bool direction, bool size) override;
    // Writes the apparent loads of the three phases; the record keeps its loads.
    virtual void SetLoads(double phase1, double phase2, double phase3);

    void GetCircuitTagInfo(int32_t& horizontal, int32_t& vertical, VWFC::Math::VWPoint2D& position) const;
    void SetCircuitTagInfo(int32_t horizontal, int32_t vertical, const VWFC::Math::VWPoint2D& position);

    const MEP::Electrical::sConnectorData& GetConnectorData() const { return fData; }

private:
    MEP::Electrical::sConnectorData fData;
};

} // namespace VWFC::VWObjects
