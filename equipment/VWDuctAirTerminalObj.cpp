// The air terminal: its total flow, the check that its duct connectors do not mix incoming and outgoing
// air, the airflow arrows and the airflow type.

#include "equipment/VWEquipmentKinds.h"

#include "connectors/VWDuctConnectorObj.h"
#include "definitions/FamilyTypes.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWPoint2D.h"
#include "services/UtilityClasses.h"
#include "services/UtilityResources.h"

#include <array>

using namespace VWFC::Math;

namespace VWFC::VWObjects {

namespace {

// Start value for when no connector sets a direction. It has to differ from the in, out and both
// values, or arrows would be marked without a connector.
constexpr int32_t kNoDirection = 3;
// An air terminal drawn from a symbol definition of the host's type 1 clears the host's object variable
// 1160 of each of its arrow lines.
constexpr int16_t kArrowVariableSymbolType = 1;
constexpr int16_t kArrowLineVariable = 1160;

// The airflow type of a ducting family.
TXString AirflowType(int32_t family) {
    switch (family) {
    case 0:
        return "SUPPLYAIR";
    case 1:
        return "RETURNAIR";
    case 2:
        return "EXHAUSTAIR";
    case 3:
        return "OTHER";
    default:
        return "UNSET";
    }
}

} // namespace

VWDuctAirTerminalObj::VWDuctAirTerminalObj(MCObjectHandle object) : VWDuctFittingObj(object) {
    // The base constructor has already set piping, so this assignment must follow it; the primary
    // connector is later fetched by this discipline.
    fDiscipline = MEP::kDucting;
    fArrowLeft = GetParamBool("Arrow_Left");
    fArrowTop = GetParamBool("Arrow_Top");
    fArrowBottom = GetParamBool("Arrow_Bottom");
    fArrowRight = GetParamBool("Arrow_Right");
    fArrowLength = GetParamReal("Arrow_Length");
    fArrowOffset = GetParamReal("Arrow_Offset");
}

bool VWDuctAirTerminalObj::IsVWDuctAirTerminalObj(MCObjectHandle object) {
    return IsParametricObject(object, kUniversalName);
}

int32_t VWDuctAirTerminalObj::RecalculateObject() {
    // Cleared on each call, so that a second run on the same wrapper does not add to the first
    // total.
    fTotalFlow = 0;
    // The base may write new flows to calculated connectors, so it has to run before their data is
    // gathered below. The "Flow" it writes is replaced at the end by the total summed here.
    const int32_t result = VWDuctFittingObj::RecalculateObject();

    InternalIndex arrowClass = GetObjectClass();
    int32_t direction = kNoDirection;
    if (!fConnectors.empty()) {
        std::vector<MEP::Ducting::sConnectorData> records;
        GetConnectorsData(records, VWFC::Definitions::sSystem());
        int32_t incoming = 0;
        int32_t outgoing = 0;
        VWFC::Definitions::sFamilyType reference;
        for (size_t i = 0; i < records.size(); ++i) {
            const MEP::Ducting::sConnectorData& record = records[i];
            fTotalFlow += record.flow;
            // Each comparison adds 0 or 1. A connector with any other direction counts on neither
            // side and can't cause the mismatch alert.
            incoming += record.flowDirection == MEP::kFlowIn;
            outgoing += record.flowDirection == MEP::kFlowOut;
            if (incoming > 0 && outgoing > 0)
                gSDK->AlertCritical(TXResStr("MEPSystem", "Alert_AirTerminalAirDirectionMismatch_Title"),
                                    TXResStr("MEPSystem", "Alert_AirTerminalAirDirectionMismatch_Advice"));
            // The first record serves as a fallback and a primary one replaces it. With records A,
            // B and C where B is primary, family type and direction both come from B; if several
            // were primary, the last would win.
            if (i == 0 || record.base.primary) {
                reference =
                    VWFC::Definitions::FamilyTypes::Get(MEP::kDucting, record.family, record.familyType);
                direction = record.flowDirection;
            }
        }
        // A family type without a class leaves the arrows in the object's class.
        if (reference.IsInUse() && reference.classIndex != -1)
            arrowClass = reference.classIndex;
    }

    // Without a positive length no arrows are drawn, but the flow and airflow type below are still
    // written.
    if (fArrowLength > 0) {
        std::vector<VWPoint2D> directions;
        const std::array<std::pair<bool, VWPoint2D>, 4> sides{
            {{fArrowLeft, {-1, 0}}, {fArrowTop, {0, 1}}, {fArrowBottom, {0, -1}}, {fArrowRight, {1, 0}}}};
        for (const auto& [shown, side] : sides)
            if (shown)
                directions.push_back(side);
        // Flow in both directions sets both flags, while kNoDirection sets neither.
        const bool inward = direction == MEP::kFlowIn || direction == MEP::kFlowBoth;
        const bool outward = direction == MEP::kFlowOut || direction == MEP::kFlowBoth;
        const MCObjectHandle symbol = Utility::SymbolDefinitionNamed(GetSymbolName());
        // Worked out once, as it holds for all arrows; without a symbol it is false and the
        // variable is left alone.
        const bool clearsArrowVariable =
            symbol && gSDK->GetSymbolDefinitionType(symbol) == kArrowVariableSymbolType;
        for (const VWPoint2D& side : directions) {
            // For the right side, an offset of 10 and a length of 50 give a line from (10, 0) to
            // (60, 0).
            const MCObjectHandle line = gSDK->CreateLine((side * fArrowOffset).AsWorldPt(),
                                                         (side * (fArrowOffset + fArrowLength)).AsWorldPt());
            if (!line)
                continue;
            gSDK->AddObjectToContainer(line, fObject);
            VWObject arrow(line);
            arrow.SetObjectClass(arrowClass);
            Utility::UseClassArrow(arrow, line, outward, inward, 0);
            if (clearsArrowVariable)
                gSDK->SetObjectVariable(line, kArrowLineVariable, TVariableBlock(int16_t(0)));
            // The reset comes last, once class, arrow heads and variable are set.
            gSDK->ResetObject(line);
        }
    }

    SetParamReal("Flow", fTotalFlow);
    // This value stays when there is no primary connector or it is not a duct connector. A duct
    // connector whose family lies outside 0 to 3 gives "UNSET" instead.
    TXString airflow = "NOTKNOWN";
    if (const MCObjectHandle primary = GetPrimaryConnector(fDiscipline);
        primary && VWDuctConnectorObj::IsDuctConnectorObj(primary))
        airflow = AirflowType(VWDuctConnectorObj(primary).GetConnectorData().family);
    SetParamString("AirflowType", airflow);
    return result;
}

} // namespace VWFC::VWObjects
