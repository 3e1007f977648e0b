/*
 * Holds the flow behaviour common to duct and pipe connectors, written once as a template over the
 * record and the settings. The constructor copies the parameters into the record, and the bounds
 * check and the tooltip work from that copy. During the shared regeneration a primary connector
 * with a link is handed its linked object, from which a calculated flow is pulled into both the
 * record and the parameter.
 */
#include "connectors/VWFlowConnectorObj.h"

#include "definitions/DuctSettings.h"
#include "definitions/PipingSettings.h"
#include "definitions/Units.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityNames.h"

namespace VWFC::VWObjects {

using VWFC::Definitions::Units;

template <class Record, class Settings>
VWFlowConnectorObj<Record, Settings>::VWFlowConnectorObj(MCObjectHandle connector, MEP::eConnectorType kind)
    : VWMEPConnectorObj(connector) {
    // The base constructor has already filled fBaseData. The copy then takes the connector type
    // given by the derived wrapper.
    fData.base = fBaseData;
    fData.base.connectorType = kind;
    fData.family = fBaseData.family;
    fData.flowFactor = GetParamReal("FlowFactor");
    fData.lossCoefficient = GetParamReal("LossCoefficient");
    fData.flowConfiguration = LeadingInteger("FlowConfiguration");
    fData.flowDirection = LeadingInteger("FlowDirection");
    fData.lossMethod = LeadingInteger("LossMethod");
    fData.pressureDrop = GetParamReal("PressureDrop");
    fData.flow = GetParamReal("Flow");
    fData.minFlow = GetParamReal("MinFlow");
    fData.maxFlow = GetParamReal("MaxFlow");
    fData.familyType = fBaseData.familyType;
    fData.systemIndex = fBaseData.systemIndex;
}

template <class Record, class Settings> int32_t VWFlowConnectorObj<Record, Settings>::Recalculate() {
    ManageClassification();
    return VWMEPConnectorObj::Recalculate();
}

template <class Record, class Settings>
void VWFlowConnectorObj<Record, Settings>::RetrieveSlaveInformation(MCObjectHandle linked) {
    // Any configuration other than 0 keeps the connector's own flow.
    if (fData.flowConfiguration != 0)
        return;
    const double flow = IsParametricObject(linked) ? VWParametricObj(linked).GetParamReal("Flow") : 0;
    // Record and parameter are set together, so that the tooltip and the bounds check of this
    // wrapper agree with the stored flow.
    fData.flow = flow;
    SetParamReal("Flow", flow);
}

template <class Record, class Settings>
bool VWFlowConnectorObj<Record, Settings>::IsFlowWithinBoundaries() const {
    return sIsFlowWithinBoundaries(fData.minFlow, fData.maxFlow, fData.flow);
}

template <class Record, class Settings>
bool VWFlowConnectorObj<Record, Settings>::sIsFlowWithinBoundaries(double minimum, double maximum,
                                                                   double flow) {
    // With a minimum of 10 and a maximum of 20, a flow of 8 or 25 fails while 10 and 20 themselves
    // pass. With a maximum of 0, 25 passes as well.
    if (minimum > 0 && minimum > flow)
        return false;
    return !(maximum > 0 && maximum < flow);
}

template <class Record, class Settings>
TXString VWFlowConnectorObj<Record, Settings>::GetTooltip(bool system, bool flow, bool direction, bool size) {
    const Settings settings;
    TXString tooltip = TooltipStart();
    if (system)
        tooltip += SystemText(fData.family, fData.familyType, fData.systemIndex);
    if (flow) {
        // The stored flow is converted to the units of the settings without rounding; the number's
        // text form is left to NumberToText, and the mark is taken from the same two units so that
        // they match.
        const double shown =
            Units::WorldFlowToDouble(fData.flow, settings.Unit_Flow_Volume, settings.Unit_Flow_Time,
                                     VWFC::Definitions::eUnitPrecision_NoRounding);
        tooltip += " | ";
        tooltip += gSDK->NumberToText(shown);
        tooltip += " ";
        tooltip += Units::GetFlowMark(settings.Unit_Flow_Volume, settings.Unit_Flow_Time);
    }
    if (direction) {
        tooltip += " | ";
        tooltip += Utility::GetFlowDirectionName(MEP::eFlowDirection(fData.flowDirection));
    }
    if (size) {
        tooltip += " | ";
        tooltip += SizeText(settings);
    }
    return tooltip;
}

// The member definitions live in this source file, so each pairing used elsewhere must be
// instantiated here; a new pairing without such a line would fail to link.
template class VWFlowConnectorObj<MEP::Ducting::sConnectorData, VWFC::Definitions::DuctSettings>;
template class VWFlowConnectorObj<MEP::Piping::sConnectorData, VWFC::Definitions::PipingSettings>;

} // namespace VWFC::VWObjects
