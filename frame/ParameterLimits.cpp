#include "frame/ParameterLimits.h"

#include "frame/ShownUnits.h"
#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace VWFC::PluginSupport {

namespace {

using VWFC::VWObjects::VWParamAccess;
using VWFC::VWObjects::VWParametricObj;

// The parameters' values with the changed one as changed, stored or only typed.
struct ChangedValues {
    const VWParamAccess& params;
    const TXString& name;
    double value;
    // The universal name of the object's type, whose units a range is stated in.
    const TXString& type;

    double operator()(const char* parameter) const {
        return name == parameter ? value : params.GetParamReal(parameter);
    }
};

// "Radius: at least 0", "Additional flow: from 0 m³/h to 1000000 m³/h".
TXString RangeText(const ChangedValues& values, const ParameterLimit& limit) {
    return ParameterLabel(values.params, limit.name) + ": " +
           LimitsText(limit.least, limit.greatest, ShownUnitOf(values.type, limit.name));
}

// A number parameter's text that is no number, an empty one written by a script among them:
// "Height: a number is needed, not "" (at least 0)".
TXString NoNumberText(const VWParamAccess& params, const ParameterLimit& limit, const TXString& text,
                      const TXString& type) {
    return ParameterLabel(params, limit.name) + ": " + FillResourceText(GlobalText("Limits_NoNumber"), text) +
           " (" + LimitsText(limit.least, limit.greatest, ShownUnitOf(type, limit.name)) + ")";
}

const ParameterLimit* FindLimit(std::span<const ParameterLimit> limits, const TXString& name) {
    const auto found =
        std::ranges::find_if(limits, [&name](const ParameterLimit& l) { return name == l.name; });
    return found == limits.end() ? nullptr : &*found;
}

// "Minimum flow: not above Maximum flow".
TXString BoundText(const VWParamAccess& params, const ParameterLimit& limit) {
    return ParameterLabel(params, limit.name) + ": " +
           FillResourceText(GlobalText("Limits_NotAbove"), ParameterLabel(params, limit.notAbove));
}

// "Iterations (Iterations_X) × Iterations (Iterations_Y): at most 100000".
TXString ProductText(const VWParamAccess& params, const ParameterProduct& product) {
    TXString text;
    for (const char* factor : product.factors)
        text += (text.IsEmpty() ? TXString() : TXString(" × ")) + ParameterLabel(params, factor);
    return text + ": " + LimitsText(-std::numeric_limits<double>::infinity(), product.greatest);
}

bool IsAboveBound(const ChangedValues& values, const ParameterLimit& limit) {
    const double bound = values(limit.notAbove);
    return bound > 0 && values(limit.name) > bound;
}

bool IsNamed(std::span<const char* const> names, const TXString& name) {
    return std::ranges::any_of(names, [&name](const char* each) { return name == each; });
}

// The greatest magnitude of the span's parameter for the number of times it spans: infinite for none.
double SpanGreatest(double times) {
    times = std::abs(times);
    return times > 0 ? kMaxLegalWorldCoord / times : std::numeric_limits<double>::infinity();
}

ParameterLimit SpanLimitOf(const ParameterSpan& span, double times) {
    const double greatest = SpanGreatest(times);
    return {span.name, -greatest, greatest, ""};
}

// Why the changed parameter makes the span leave the host's coordinates: named as the span's parameter
// and its limit when that one changed, else as the length it spans; empty when it stays within them.
TXString SpanBreach(const ChangedValues& values, const ParameterSpan& span) {
    const bool spanned = values.name == span.name;
    if (!spanned && !IsNamed(span.inputs, values.name))
        return {};
    const double times = span.times(values);
    if (std::abs(values(span.name)) <= SpanGreatest(times))
        return {};
    return spanned ? RangeText(values, SpanLimitOf(span, times))
                   : RangeText(values, CoordinateLimit(span.held));
}

bool IsAboveProduct(const ChangedValues& values, const ParameterProduct& product) {
    double value = 1;
    for (const char* factor : product.factors)
        value *= values(factor);
    return value > product.greatest;
}

// Why the changed parameter leaves one of the limits; empty when it keeps them all.
TXString Breach(const ChangedValues& values, std::span<const ParameterLimit> limits,
                std::span<const ParameterProduct> products, std::span<const ParameterSpan> spans) {
    const TXString& name = values.name;
    for (const ParameterLimit& limit : limits) {
        const bool bounded = *limit.notAbove != '\0';
        if (name == limit.name && !(values.value >= limit.least && values.value <= limit.greatest))
            return RangeText(values, limit);
        if (bounded && (name == limit.name || name == limit.notAbove) && IsAboveBound(values, limit))
            return BoundText(values.params, limit);
    }
    for (const ParameterSpan& span : spans)
        if (TXString breach = SpanBreach(values, span); !breach.IsEmpty())
            return breach;
    for (const ParameterProduct& product : products)
        if (IsNamed(product.factors, name) && IsAboveProduct(values, product))
            return ProductText(values.params, product);
    return {};
}

using NumberText = std::function<TXString(double)>;

// The number in the unit, followed by the unit's mark when it has one.
NumberText InUnit(const ShownUnit& unit) {
    return [&unit](double stored) {
        const TXString number =
            ShortNumberText(unit.shown && std::isfinite(stored) ? unit.shown(stored) : stored);
        return unit.mark.IsEmpty() ? number : number + " " + unit.mark;
    };
}

TXString LimitsTextIn(double least, double greatest, const NumberText& number) {
    if (std::isinf(greatest))
        return FillResourceText(GlobalText("Limits_AtLeast"), number(least));
    if (std::isinf(least))
        return FillResourceText(GlobalText("Limits_AtMost"), number(greatest));
    return FillResourceText(GlobalText("Limits_FromTo"), number(least)) + " " +
           FillResourceText(GlobalText("Limits_To"), number(greatest));
}

// A length as the host writes dimensions, in the document's unit.
TXString LengthText(double value) {
    return gSDK->MeasureToText(value, EMeasureKind::Dimension);
}

void ReportReadWithinLimitsIn(const TXString& what, const TXString& found, double taken, double least,
                              double greatest, const NumberText& number) {
    const TXString advice = what + ": " + FillResourceText(GlobalText("Limits_Found"), found) + ", " +
                            FillResourceText(GlobalText("Limits_Taken"), number(taken)) + " (" +
                            LimitsTextIn(least, greatest, number) + ")";
    gSDK->AlertInform(GlobalText("Alert_ValueReadWithinLimits_Title"), advice, true);
}

void AlertOutsideLimits(const TXString& breach) {
    gSDK->AlertCritical(GlobalText("Alert_ValueOutsideLimits_Title"), breach);
}

} // namespace

TXString ParameterLabel(const VWParamAccess& params, const char* name) {
    const TXString label = params.GetParamLocalizedName(params.GetParamIndex(name));
    for (int16_t index = 0; index < params.GetParamCount(); ++index)
        if (params.GetParamName(index) != name && params.GetParamLocalizedName(index) == label)
            return label + " (" + name + ")";
    return label;
}

TXString ShortNumberText(double value) {
    char buffer[32];
    // A whole number that a field shows in full is written in full: "1000000", not "1e+06"; any other in
    // as many digits as a field shows, without the zeros a precision would add.
    const bool whole = std::abs(value) < 1e15 && value == std::trunc(value);
    const auto [end, error] =
        whole ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 12);
    return error == std::errc() ? TXString(std::string(buffer, end)) : gSDK->NumberToText(value);
}

TXString LimitsText(double least, double greatest) {
    return LimitsTextIn(least, greatest, &ShortNumberText);
}

TXString LimitsText(double least, double greatest, const ShownUnit& unit) {
    return LimitsTextIn(least, greatest, InUnit(unit));
}

void ReportReadWithinLimits(const TXString& what, const TXString& found, double taken, double least,
                            double greatest) {
    ReportReadWithinLimitsIn(what, found, taken, least, greatest, &ShortNumberText);
}

double ReadWithinLimit(VWParametricObj& params, const ParameterLimit& limit) {
    return ReadWithinLimit(params, limit, {});
}

double ReadWithinLimit(VWParametricObj& params, const ParameterLimit& limit, const ShownUnit& unit) {
    const TXString found = params.GetParamString(limit.name);
    // An empty number (left so by a foreign copy or a damaged file) is no number the field holds: it reads
    // as 0 taken within the limits, written back and told, as an empty settings field is.
    const bool empty = TXString(found).Trim().IsEmpty();
    double value = 0;
    if (!empty && !gSDK->TextToNumber(found, value))
        return params.GetParamReal(limit.name);
    if (!empty && value >= limit.least && value <= limit.greatest)
        return value;
    const double taken = std::clamp(value, limit.least, limit.greatest);
    if (params.GetParamStyle(limit.name) == FieldStyle::kInteger)
        params.SetParamLong(limit.name, int32_t(taken));
    else
        params.SetParamReal(limit.name, taken);
    const TXString label = ParameterLabel(params, limit.name);
    const NumberText number = InUnit(unit);
    if (empty) {
        gSDK->AlertInform(GlobalText("Alert_ValueReadEmpty_Title"),
                          label + ": " + FillResourceText(GlobalText("Limits_Found"), "\"\"") + ", " +
                              FillResourceText(GlobalText("Limits_Taken"), number(taken)),
                          true);
        return taken;
    }
    // A number found in the unit it is shown in, as the user would type it; as written when shown as stored.
    ReportReadWithinLimitsIn(label, unit.shown ? number(value) : found, taken, limit.least, limit.greatest,
                             number);
    return taken;
}

ParameterLimit SpanLimit(const VWParamAccess& params, const ParameterSpan& span) {
    return SpanLimitOf(span, span.times([&params](const char* name) { return params.GetParamReal(name); }));
}

bool RefuseFieldOutsideLimits(const TXString& label, double value, double least, double greatest,
                              FieldLimitsStated stated) {
    // Written so that a NaN is outside too.
    if ((stated.aboveLeast ? value > least : value >= least) && value <= greatest)
        return false;
    if (stated.noneTaken && value == 0)
        return false;
    const ShownUnit unit{{}, stated.mark};
    const NumberText number = stated.lengths ? NumberText(&LengthText) : InUnit(unit);
    TXString limits = LimitsTextIn(least, greatest, number);
    if (stated.aboveLeast) {
        limits = FillResourceText(GlobalText("Limits_Above"), number(least));
        if (!std::isinf(greatest))
            limits += ", " + FillResourceText(GlobalText("Limits_AtMost"), number(greatest));
    }
    if (stated.noneTaken)
        limits = FillResourceText(GlobalText("Limits_NoneOr"), limits);
    AlertOutsideLimits(label + ": " + limits);
    return true;
}

bool RefuseOutsideLimits(MCObjectHandle object, std::span<const ParameterLimit> limits,
                         int32_t parameterIndex, const TXString& former,
                         std::span<const ParameterProduct> products, std::span<const ParameterSpan> spans) {
    VWParametricObj params(object);
    const int16_t index = int16_t(parameterIndex - 1);
    if (!params.HasParams())
        return false;
    const TXString name = params.GetParamName(index);
    const TXString text = params.GetParamString(index);
    double value = 0;
    if (!gSDK->TextToNumber(text, value)) {
        if (!FieldStyle::IsNumeric(params.GetParamStyle(index)))
            return false;
        const ParameterLimit* limit = FindLimit(limits, name);
        if (!limit)
            return false;
        params.SetParamString(index, former);
        gSDK->AlertCritical(GlobalText("Alert_NoNumber_Title"),
                            NoNumberText(params, *limit, text, LimitedTypeOf(object)));
        return true;
    }
    const TXString breach = Breach({params, name, value, LimitedTypeOf(object)}, limits, products, spans);
    if (breach.IsEmpty())
        return false;
    params.SetParamString(index, former);
    AlertOutsideLimits(breach);
    return true;
}

bool RefuseTypedOutsideLimits(const VWParamAccess& params, std::span<const ParameterLimit> limits,
                              const TXString& name, const TXString& typed,
                              std::span<const ParameterProduct> products,
                              std::span<const ParameterSpan> spans) {
    double value = 0;
    if (!gSDK->TextToNumber(typed, value))
        return false;
    // A value typed into a pane before the host stores it: ranges stated as stored.
    const TXString breach = Breach({params, name, value, TXString()}, limits, products, spans);
    if (breach.IsEmpty())
        return false;
    AlertOutsideLimits(breach);
    return true;
}

} // namespace VWFC::PluginSupport
