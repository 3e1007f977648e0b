/*
 * Turns the parameters of an electrical connector into a record and, on regeneration, writes the
 * derived values back. The constructor takes the snapshot and computes the real loads from the
 * apparent ones. Recalculate then balances the phases, stores what differs and hands over to the
 * shared regeneration, so it works on the values the wrapper was built with.
 */
#include "connectors/VWElectricalConnectorObj.h"

#include "definitions/LoadClassification.h"

#include <cmath>

namespace VWFC::VWObjects {

namespace {

constexpr const char* kApparentLoads[3] = {"ApparentLoad_Phase1", "ApparentLoad_Phase2",
                                           "ApparentLoad_Phase3"};
constexpr const char* kRealLoads[3] = {"RealLoad_Phase1", "RealLoad_Phase2", "RealLoad_Phase3"};
// Balanced phases whose loads lie closer than this keep their own.
constexpr double kBalanceTolerance = 1.0;

} // namespace

VWElectricalConnectorObj::VWElectricalConnectorObj(MCObjectHandle connector) : VWMEPConnectorObj(connector) {
    fData.circuitTagHAlign = LeadingInteger("__CircuitTag_HAlign");
    fData.circuitTagVAlign = LeadingInteger("__CircuitTag_VAlign");
    fData.circuitTagPosition = {GetParamReal("__CircuitTag_PositionX"),
                                GetParamReal("__CircuitTag_PositionY")};
    fData.base = fBaseData;
    fData.base.connectorType = MEP::kConnectorElectrical;
    fData.family = fBaseData.family;
    fData.systemIndex = fBaseData.systemIndex;
    fData.loadBalance = LeadingInteger("ApparentLoad_Balance");
    for (int phase = 0; phase < 3; ++phase)
        fData.apparentLoad[phase] = GetParamReal(kApparentLoads[phase]);
    fData.powerFactor = GetParamReal("PowerFactor");
    fData.loadCategory = LeadingInteger("__LoadCategory");
    fData.numPoles = GetParamString("NumPoles").atoi64();
    fData.voltage = GetParamReal("Voltage");
    // The real loads are computed, not read: an apparent load of 100 with a power factor of 0.9
    // gives 90. Recalculate writes the results to their parameters.
    for (int phase = 0; phase < 3; ++phase)
        fData.realLoad[phase] = fData.powerFactor * fData.apparentLoad[phase];
    // The state only records the sign: 1 for a negative power factor, 0 for zero or above.
    fData.powerFactorState = fData.powerFactor < 0 ? 1 : 0;
    fData.familyType = fBaseData.familyType;
}

bool VWElectricalConnectorObj::IsElectricalConnectorObj(MCObjectHandle object) {
    return IsParametricObject(object) && VWObject(object).FindRecordObject("QV_ElectricalConnector");
}

int32_t VWElectricalConnectorObj::Recalculate() {
    ManageClassification();
    // With balance 1, phase 1 leads and the other two follow it. Loads of 100, 100.5 and 120
    // become 100, 100.5 and 100: the second differs by 0.5 and is kept, the third by 20 and is
    // replaced.
    if (fData.loadBalance == 1)
        for (int phase = 1; phase < 3; ++phase)
            if (std::abs(fData.apparentLoad[phase] - fData.apparentLoad[0]) > kBalanceTolerance) {
                fData.apparentLoad[phase] = fData.apparentLoad[0];
                // The real load follows the load it now shows.
                fData.realLoad[phase] = fData.powerFactor * fData.apparentLoad[phase];
                SetParamReal(kApparentLoads[phase], fData.apparentLoad[0]);
            }
    // This runs after balancing, so that the balanced real loads are the ones stored. Only a value
    // that differs is written.
    for (int phase = 0; phase < 3; ++phase)
        if (GetParamReal(kRealLoads[phase]) != fData.realLoad[phase])
            SetParamReal(kRealLoads[phase], fData.realLoad[phase]);
    SetParamString("PowerFactorState", TXString::ToStringInt(fData.powerFactorState));
    // The number in "__LoadCategory" leads and the "LoadCategory" name follows it; -1 means no
    // category, and the name is then left as it is.
    if (fData.loadCategory != -1) {
        const auto classification =
            MEP::Electrical::sLoadClassification::GetLoadClassification(fData.loadCategory, {});
        // An unknown category or one without a name does not overwrite the present text.
        if (classification.index != -1 && !classification.name.IsEmpty() &&
            GetParamString("LoadCategory") != classification.name)
            SetParamString("LoadCategory", classification.name);
    }
    // Comes last because the shared regeneration may reset the linked object, which should find
    // the parameters above already written.
    return VWMEPConnectorObj::Recalculate();
}

TXString VWElectricalConnectorObj::GetTooltip(bool system, bool, bool, bool) {
    TXString tooltip = TooltipStart();
    // The other three flags have no effect for this kind.
    if (system)
        tooltip += SystemText(fData.family, fData.familyType, fData.systemIndex);
    return tooltip;
}

void VWElectricalConnectorObj::SetLoads(double phase1, double phase2, double phase3) {
    const double loads[3] = {phase1, phase2, phase3};
    // Only the parameters change here. fData still holds the old loads, so a wrapper built
    // afterwards is needed to see or balance the new ones.
    for (int phase = 0; phase < 3; ++phase)
        SetParamReal(kApparentLoads[phase], loads[phase]);
}

void VWElectricalConnectorObj::GetCircuitTagInfo(int32_t& horizontal, int32_t& vertical,
                                                 VWFC::Math::VWPoint2D& position) const {
    horizontal = fData.circuitTagHAlign;
    vertical = fData.circuitTagVAlign;
    position = fData.circuitTagPosition;
}

void VWElectricalConnectorObj::SetCircuitTagInfo(int32_t horizontal, int32_t vertical,
                                                 const VWFC::Math::VWPoint2D& position) {
    SetParamString("__CircuitTag_HAlign", TXString::ToStringInt(horizontal));
    SetParamString("__CircuitTag_VAlign", TXString::ToStringInt(vertical));
    SetParamReal("__CircuitTag_PositionX", position.x);
    SetParamReal("__CircuitTag_PositionY", position.y);
    // Unlike SetLoads, this keeps the record in step, so GetCircuitTagInfo returns the new place
    // from the same wrapper.
    fData.circuitTagHAlign = horizontal;
    fData.circuitTagVAlign = vertical;
    fData.circuitTagPosition = position;
}

} // namespace VWFC::VWObjects
