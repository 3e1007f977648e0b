/*
 * Measures a panel's "MaxCircuits" against the count of circuits stored under its "PanelID".
 * RefuseBelowHeld judges a typed text and writes nothing; HoldChanged comes after the parameter
 * was written, so it reads the new value from the panel and sends it through the same check, or
 * raises it when the switch was what changed.
 */
#include "electrical/PanelCircuitLimit.h"

#include "definitions/Systems.h"
#include "electrical/VWPanelObj.h"
#include "frame/ParameterLimits.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VWParametricObj.h"

namespace VWFC::VWObjects::PanelCircuitLimit {

namespace {

constexpr const char* kMaximum = "MaxCircuits";
constexpr const char* kLimited = "LimitCircuits";

// The circuits held by the panel while its limit is in force; an unnumbered panel holds none.
int32_t CircuitsLimited(const VWParamAccess& params) {
    const int32_t panelId = params.GetParamLong("PanelID");
    if (!params.GetParamBool(kLimited) || panelId == -1)
        return 0;
    return int32_t(VWFC::Definitions::Systems::CountOnPanel(panelId));
}

} // namespace

bool RefuseBelowHeld(const VWParamAccess& params, const TXString& typed) {
    double maximum = 0;
    if (!gSDK->TextToNumber(typed, maximum))
        return false;
    const int32_t held = CircuitsLimited(params);
    // With the limit off or no panel number the count is 0, so every maximum from 0 up passes.
    // With 5 circuits held, 5 passes and 4 is refused.
    if (maximum >= held)
        return false;
    const TXString advice = VWFC::PluginSupport::ParameterLabel(params, kMaximum) + ": " +
                            VWFC::PluginSupport::LimitsText(held, VWPanelObj::kMostCircuits) + " (" +
                            FillResourceText(GlobalText("Limits_CircuitsHeld"), TXString::ToStringInt(held)) +
                            ")";
    gSDK->AlertCritical(GlobalText("Alert_ValueOutsideLimits_Title"), advice);
    return true;
}

bool HoldChanged(MCObjectHandle panel, int32_t parameterIndex, const TXString& former) {
    VWParametricObj params(panel);
    if (params.IsParamAtOneBasedIndex(kLimited, parameterIndex)) {
        // The switch already has its new value here: turned on with 5 circuits held over a maximum
        // of 3, it stores 5.
        if (const int32_t held = CircuitsLimited(params); params.GetParamLong(kMaximum) < held)
            params.SetParamLong(kMaximum, held);
        return false;
    }
    if (!params.IsParamAtOneBasedIndex(kMaximum, parameterIndex) ||
        !RefuseBelowHeld(params, params.GetParamString(kMaximum)))
        return false;
    params.SetParamString(kMaximum, former);
    return true;
}

} // namespace VWFC::VWObjects::PanelCircuitLimit
