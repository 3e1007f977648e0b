// The shared base of the equipment kinds: the balance of the flows through an object's duct connectors,
// and the plug-in style map of every equipment object.

#include "equipment/VWEquipmentKinds.h"

#include "connectors/VWDuctConnectorObj.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

namespace {

constexpr int16_t kFromStyle = 1;
constexpr int16_t kPerObject = 2;
// A connector's flow configuration decides its part in the balance: a preset flow is counted as
// given, a calculated one receives a share, and any other value is passed over.
constexpr int32_t kCalculatedFlow = 0;
constexpr int32_t kPresetFlow = 1;

} // namespace

VWDuctFittingObj::VWDuctFittingObj(MCObjectHandle object) : VWMEPEquipmentObj(object) {
    // A starting value; constructors of derived kinds run afterwards and can replace it.
    fDiscipline = MEP::kPiping;
}

int32_t VWDuctFittingObj::RecalculateObject() {
    std::vector<MEP::Ducting::sConnectorData> incoming;
    std::vector<MEP::Ducting::sConnectorData> outgoing;
    for (const MCObjectHandle connector : fConnectors) {
        if (!VWDuctConnectorObj::IsDuctConnectorObj(connector))
            continue;
        const MEP::Ducting::sConnectorData data = VWDuctConnectorObj(connector).GetConnectorData();
        if (data.flowDirection == MEP::kFlowIn)
            incoming.push_back(data);
        else if (data.flowDirection == MEP::kFlowOut)
            outgoing.push_back(data);
    }
    // Connectors on one side alone leave nothing to balance, so no flow is summed or shared.
    if (!incoming.empty() && !outgoing.empty()) {
        for (const MEP::Ducting::sConnectorData& data : incoming)
            fIncomingFlow += data.flow;
        int32_t open = 0;
        for (const MEP::Ducting::sConnectorData& data : outgoing) {
            if (data.flowConfiguration == kCalculatedFlow)
                ++open;
            else if (data.flowConfiguration == kPresetFlow)
                fOutgoingFlow += data.flow;
        }
        // An inflow of 300 against one preset outlet of 100 and two calculated ones leaves 200, so
        // each calculated outlet gets 100. Without a surplus they keep the flow they have. Testing
        // open first also rules out a division by 0.
        if (open > 0 && fIncomingFlow > fOutgoingFlow) {
            const double share = (fIncomingFlow - fOutgoingFlow) / open;
            for (const MEP::Ducting::sConnectorData& data : outgoing)
                if (data.flowConfiguration == kCalculatedFlow)
                    VWParametricObj(data.base.object).SetParamReal("Flow", share);
            // The shares went to the connector objects and not to the copies in the list, so the
            // total is set directly.
            fOutgoingFlow = fIncomingFlow;
        }
    }
    // The inflow stands in when the outgoing total is 0, for example when every outlet is preset
    // at 0.
    SetParamReal("Flow", fOutgoingFlow != 0 ? fOutgoingFlow : fIncomingFlow);
    return VWMEPEquipmentObj::RecalculateObject();
}

std::vector<VWFC::PluginSupport::sStyleParameter> VWDuctFittingObj::GetStyleMap() {
    std::vector<VWFC::PluginSupport::sStyleParameter> map;
    for (const char* name :
         {"Class", "Type", "Name", "Description", "CustomType", "Symbol_VAlign", "Symbol", "Arrow_Left",
          "Arrow_Top", "Arrow_Bottom", "Arrow_Right", "Arrow_Offset", "Arrow_Length"})
        map.push_back({name, kFromStyle});
    // These values belong to the single object, such as its UID and computed flow. A name should
    // stand in one of the two lists, since both are simply appended.
    for (const char* name :
         {"UID", "Flow", "NumUnassignedConnectors", "__ShowConnectors", "__ReloadConnectors", "__Version"})
        map.push_back({name, kPerObject});
    return map;
}

TXString VWDuctFittingObj::GetFittingParametricName(int32_t fittingType) {
    return fittingType == 0 ? TXString("QV_AirTerminal") : TXString();
}

} // namespace VWFC::VWObjects
