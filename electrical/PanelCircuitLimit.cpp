#include "electrical/PanelCircuitLimit.h"

#include "electrical/VWPanelObj.h"
#include "frame/ParameterLimits.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VWParametricObj.h"

namespace VWFC::VWObjects::PanelCircuitLimit {

namespace {

// A check box's text as the panel's parameters read it: "TRUE" in any letter case, or a non-zero number.
bool IsTicked(const TXString& text) {
    return text.EqualNoCase("TRUE") || (text.IsNumber() && text.atof() != 0);
}

// The circuits held by the panel of that number; an unnumbered panel holds none.
size_t CircuitsHeld(int32_t panelId) {
    return panelId == -1 ? 0 : VWPanelObj::GetAssignedCircuits(panelId).size();
}

} // namespace

bool RefuseBelowHeld(const VWParamAccess& params, const TXString& parameter, const TXString& value) {
    constexpr const char* kMaximum = "MaxCircuits";
    constexpr const char* kLimited = "LimitCircuits";
    double maximum = params.GetParamLong(kMaximum);
    bool limited = params.GetParamBool(kLimited);
    if (parameter == kMaximum && !gSDK->TextToNumber(value, maximum))
        return false;
    if (parameter == kLimited)
        limited = IsTicked(value);
    else if (parameter != kMaximum)
        return false;
    const size_t held = limited ? CircuitsHeld(params.GetParamLong("PanelID")) : 0;
    if (maximum >= double(held))
        return false;
    const TXString advice =
        VWFC::PluginSupport::ParameterLabel(params, kMaximum) + ": " +
        VWFC::PluginSupport::LimitsText(double(held), VWPanelObj::kMostCircuits) + " (" +
        FillResourceText(GlobalText("Limits_CircuitsHeld"), TXString::ToStringInt(int32_t(held))) + ")";
    gSDK->AlertCritical(GlobalText("Alert_ValueOutsideLimits_Title"), advice);
    return true;
}

bool RefuseChangedBelowHeld(MCObjectHandle panel, int32_t parameterIndex, const TXString& former) {
    VWParametricObj params(panel);
    const int16_t index = int16_t(parameterIndex - 1);
    if (!params.HasParams() || index < 0)
        return false;
    // The check reads the other parameter as stored and this one as it now stands.
    if (!RefuseBelowHeld(params, params.GetParamName(index), params.GetParamString(index)))
        return false;
    params.SetParamString(index, former);
    return true;
}

} // namespace VWFC::VWObjects::PanelCircuitLimit
