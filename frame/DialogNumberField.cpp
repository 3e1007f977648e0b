#include "frame/DialogNumberField.h"

#include "host/VWTextCtrls.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace VWFC::PluginSupport {

namespace {

// A limit converted into the unit a field shows, as many digits as a field shows: a limit typed as stated
// is taken whatever the conversion rounds in the last digit.
double AsShown(double converted) {
    char text[32];
    std::snprintf(text, sizeof text, "%.12g", converted);
    return std::strtod(text, nullptr);
}

} // namespace

std::optional<double> CheckedFieldNumber(const VWFC::VWUI::VWEditRealCtrl& field, const TXString& label,
                                         const ParameterLimit& limit, const ShownUnit& unit,
                                         FieldLimitsStated stated) {
    double value = std::numeric_limits<double>::quiet_NaN();
    field.GetValue(value);
    const auto inField = [&unit](double bound) {
        return unit.shown && std::isfinite(bound) ? AsShown(unit.shown(bound)) : bound;
    };
    stated.lengths = field.GetEditType() == kEditControlDimension;
    stated.mark = unit.mark;
    if (RefuseFieldOutsideLimits(label, value, inField(limit.least), inField(limit.greatest), stated))
        return std::nullopt;
    return value;
}

} // namespace VWFC::PluginSupport
