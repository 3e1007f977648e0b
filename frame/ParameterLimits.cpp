#include "frame/ParameterLimits.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"

#include <cmath>

namespace VWFC::PluginSupport {

namespace {

using VWFC::VWObjects::VWParametricObj;

TXString Label(const VWParametricObj& params, const char* name) {
    return params.GetParamLocalizedName(params.GetParamIndex(name));
}

// "Radius: at least 0", "Power factor: from -1 to 1".
TXString RangeText(const VWParametricObj& params, const ParameterLimit& limit) {
    const TXString label = Label(params, limit.name) + ": ";
    if (std::isinf(limit.greatest))
        return label + FillResourceText(GlobalText("Limits_AtLeast"), gSDK->NumberToText(limit.least));
    if (std::isinf(limit.least))
        return label + FillResourceText(GlobalText("Limits_AtMost"), gSDK->NumberToText(limit.greatest));
    return label + FillResourceText(GlobalText("Limits_FromTo"), gSDK->NumberToText(limit.least)) + " " +
           FillResourceText(GlobalText("Limits_To"), gSDK->NumberToText(limit.greatest));
}

// "Minimum flow: not above Maximum flow".
TXString BoundText(const VWParametricObj& params, const ParameterLimit& limit) {
    return Label(params, limit.name) + ": " +
           FillResourceText(GlobalText("Limits_NotAbove"), Label(params, limit.notAbove));
}

bool IsAboveBound(const VWParametricObj& params, const ParameterLimit& limit) {
    const double bound = params.GetParamReal(limit.notAbove);
    return bound > 0 && params.GetParamReal(limit.name) > bound;
}

// Why the changed parameter leaves one of the limits; empty when it keeps them all.
TXString Breach(const VWParametricObj& params, std::span<const ParameterLimit> limits, const TXString& name,
                double value) {
    for (const ParameterLimit& limit : limits) {
        const bool bounded = *limit.notAbove != '\0';
        if (name == limit.name && !(value >= limit.least && value <= limit.greatest))
            return RangeText(params, limit);
        if (bounded && (name == limit.name || name == limit.notAbove) && IsAboveBound(params, limit))
            return BoundText(params, limit);
    }
    return {};
}

} // namespace

bool RefuseOutsideLimits(MCObjectHandle object, std::span<const ParameterLimit> limits,
                         int32_t parameterIndex, const TXString& former) {
    VWParametricObj params(object);
    const int16_t index = int16_t(parameterIndex - 1);
    double value = 0;
    if (!params.HasParams() || !gSDK->TextToNumber(params.GetParamString(index), value))
        return false;
    const TXString breach = Breach(params, limits, params.GetParamName(index), value);
    if (breach.IsEmpty())
        return false;
    params.SetParamString(index, former);
    gSDK->AlertCritical(GlobalText("Alert_ValueOutsideLimits_Title"), breach);
    return true;
}

} // namespace VWFC::PluginSupport
