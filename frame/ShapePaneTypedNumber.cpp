/*
 * Checks a typed number step by step before it is stored; the first check that fails returns false
 * and leaves the parameter untouched.
 */
#include "frame/ShapePaneTypedNumber.h"

#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWParamAccess.h"

#include <cmath>

namespace VWFC::PluginSupport {

void RefuseTypedNoNumber(const TXString& label, const TXString& typed) {
    if (!TXString(typed).Trim().IsEmpty())
        gSDK->AlertCritical(GlobalText("Alert_NoNumber_Title"),
                            label + ": " + FillResourceText(GlobalText("Limits_NoNumberRead"), typed));
}

bool StoreTypedNumber(VWFC::VWObjects::VWParamAccess& record, MCObjectHandle object,
                      const TXString& parameter, const TXString& label, const TXString& typed, double value,
                      const std::optional<ShownUnit>& unit) {
    const bool whole = record.GetParamStyle(parameter) == FieldStyle::kInteger;
    // Only finite values are tested: NaN differs from its own trunc and would be reported as a
    // fraction. For a whole number 7.5 is refused, since trunc gives 7, while 7.0 goes on.
    if (whole && std::isfinite(value) && value != std::trunc(value)) {
        gSDK->AlertCritical(GlobalText("Alert_NoNumber_Title"),
                            label + ": " + FillResourceText(GlobalText("Limits_NotWhole"), typed));
        return false;
    }
    if (RefuseOutsideTypeLimit(object, parameter, value, unit))
        return false;
    // NaN or infinity ends here; a blank text returns false without an alert.
    if (!std::isfinite(value)) {
        RefuseTypedNoNumber(label, typed);
        return false;
    }
    const ParameterLimit& wholeNumber = RecordFieldLimits::kWholeNumber;
    // This range check must precede the cast below, because converting a double outside the range
    // of int32_t is undefined behaviour.
    if (whole && !(value >= wholeNumber.least && value <= wholeNumber.greatest)) {
        gSDK->AlertCritical(GlobalText("Alert_ValueOutsideLimits_Title"),
                            label + ": " + LimitsText(wholeNumber.least, wholeNumber.greatest));
        return false;
    }
    return whole ? record.SetParamLong(parameter, int32_t(value)) : record.SetParamReal(parameter, value);
}

} // namespace VWFC::PluginSupport
