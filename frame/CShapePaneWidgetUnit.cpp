#include "frame/CShapePaneWidgetUnit.h"

#include "definitions/TypedUnitMarks.h"
#include "frame/ParameterLimits.h"
#include "frame/ShapePaneTypedNumber.h"
#include "frame/ShownUnits.h"
#include "host/CGenericParamProvider.h"
#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

#include <cmath>

namespace VWFC::PluginSupport {

namespace {

using namespace VWFC::Definitions;
using VazavaZerev::Extension::SShapePaneWidgetTransferValue;

constexpr eUnitPrecision kExact = eUnitPrecision_NoRounding;

// The host's reading of a typed number; 0 when the text is not one.
double TextToNumber(const TXString& text) {
    double number = 0;
    gSDK->TextToNumber(text, number);
    return number;
}

TXString MarkIf(bool shown, const TXString& mark) {
    return shown ? mark : TXString();
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The length of the number the text begins with: a sign, digits with one decimal point or comma, and an
// exponent where digits follow its "e"; 0 when no digit begins it.
std::size_t NumberLength(const TXString& text) {
    const std::size_t size = text.GetLength();
    std::size_t at = size > 0 && (text.GetAt(0) == u'-' || text.GetAt(0) == u'+') ? 1 : 0;
    std::size_t digits = 0;
    bool point = false;
    for (; at < size; ++at) {
        const char16_t c = text.GetAt(at);
        if (IsDigit(c))
            ++digits;
        else if ((c == u'.' || c == u',') && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return 0;
    if (at < size && (text.GetAt(at) == u'e' || text.GetAt(at) == u'E')) {
        std::size_t exponent = at + 1;
        if (exponent < size && (text.GetAt(exponent) == u'-' || text.GetAt(exponent) == u'+'))
            ++exponent;
        if (exponent < size && IsDigit(text.GetAt(exponent))) {
            while (exponent < size && IsDigit(text.GetAt(exponent)))
                ++exponent;
            at = exponent;
        }
    }
    return at;
}

} // namespace

CShapePaneWidgetUnit::CShapePaneWidgetUnit(eCustomUnit kind, const TXString& paramName, const TXString& label,
                                           const MEP::eDiscipline& discipline)
    : fKind(kind), fParamName(paramName), fLabel(label), fDisciplineSettings(fSettings.For(discipline)) {}

CWidgetsEditProvider::CWidget CShapePaneWidgetUnit::OnAddWidget(CWidgetsEditProvider& rows, int indent) {
    CWidgetsEditProvider::CWidget row = fLabel.IsEmpty()
                                            ? rows.AddParamWidget(GetWidgetID(), fParamName)
                                            : rows.AddWidget(GetWidgetID(), kWidgetEditText, fLabel);
    row.SetIndent(indent);
    return row;
}

bool CShapePaneWidgetUnit::OnWidgetChange(MCObjectHandle,
                                          VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange&, bool&) {
    return true;
}

bool CShapePaneWidgetUnit::TransferValue(bool, SShapePaneWidgetTransferValue& request) {
    if (!IsOwnRequest(request))
        return false;
    if (request.fValue) {
        if (request.fObjectToWidget)
            ToWidget(request);
        else
            ToObject(request);
    }
    return true;
}

void CShapePaneWidgetUnit::ToWidget(SShapePaneWidgetTransferValue& request) const {
    const Tools::CGenericParamProvider params(request.fObject);
    if (fKind == 0) {
        request.fValue->SetText(request.fItem, params.GetParamString(fParamName));
        return;
    }
    double value = 0;
    switch (params.GetParamStyle(fParamName)) {
    case FieldStyle::kInteger:
        value = params.GetParamLong(fParamName);
        break;
    case FieldStyle::kReal:
        value = params.GetParamReal(fParamName);
        break;
    default:
        value = TextToNumber(params.GetParamString(fParamName));
        break;
    }
    TXString mark;
    const double shown = ToDisplay(value, mark);
    request.fValue->SetText(request.fItem, gSDK->NumberToText(shown) + " " + mark);
}

// A text that does not begin with a number is refused with an alert naming it; one whose value in the
// internal unit lies beyond the doubles leaves a numeric parameter as it was. What follows the number, after
// a blank or right after it ("333.3l/s"), is the unit the number is typed in: none or a unit of the row's
// kind (any the settings offer, converted from it), or else the number is refused with an alert naming the
// units the row takes. The number is then stored as every row bound to a number stores one
// (StoreTypedNumber): a fraction for a whole number, or a number outside the limits of the object's type,
// is refused with an alert, the limits given in the unit shown with its mark. An empty text leaves the
// parameter as it was.
void CShapePaneWidgetUnit::ToObject(SShapePaneWidgetTransferValue& request) const {
    Tools::CGenericParamProvider params(request.fObject);
    const TXString typed = request.fValue->GetText(request.fItem);
    const int16_t style = params.GetParamStyle(fParamName);
    if (style != FieldStyle::kInteger && style != FieldStyle::kReal) {
        params.SetParamString(fParamName, typed);
        return;
    }
    const std::size_t blank = typed.Find(u' ');
    TXString numberText = blank == TXString::npos ? typed : typed.Left(blank);
    TXString mark = blank == TXString::npos ? TXString() : typed.Mid(blank);
    double number = 0;
    if (!gSDK->TextToNumber(numberText, number)) {
        const std::size_t length = NumberLength(numberText);
        if (length == 0 || !gSDK->TextToNumber(numberText.Left(length), number)) {
            RefuseTypedNoNumber(Label(request.fObject), typed);
            return;
        }
        mark = numberText.Mid(length) + mark;
    }
    mark.Trim();
    const std::optional<double> value = FromTyped(number, mark, request.fObject);
    if (!value)
        return;
    StoreTypedNumber(params, request.fObject, fParamName, Label(request.fObject), typed, *value,
                     fDisciplineSettings ? ShownUnitIn(*fDisciplineSettings, fKind) : ShownUnit());
}

std::optional<double> CShapePaneWidgetUnit::FromTyped(double number, const TXString& mark,
                                                      MCObjectHandle object) const {
    if (mark.IsEmpty())
        return FromDisplay(number);
    const std::vector<TypedUnit> units = TypedUnitsOf(fKind);
    if (const TypedUnit* unit = FindTypedUnit(units, mark))
        return unit->toInternal(number);
    const TXString label = Label(object);
    const TXString takes = units.empty() ? GlobalText("Units_NoMark") : TypedMarksText(units);
    gSDK->AlertCritical(
        GlobalText("Alert_UnitOfOtherKind_Title"),
        label + ": " + FillResourceText(GlobalText("Units_NotOfTheRow"), QuotedMarkText(mark)) + " " + takes);
    return std::nullopt;
}

TXString CShapePaneWidgetUnit::Label(MCObjectHandle object) const {
    return fLabel.IsEmpty()
               ? ParameterLabel(Tools::CGenericParamProvider(object), fParamName.GetStdString().c_str())
               : fLabel;
}

double CShapePaneWidgetUnit::ToDisplay(double value, TXString& mark) const {
    mark = TXString();
    if (!fDisciplineSettings)
        return value;
    const MEPSettings& s = *fDisciplineSettings;
    switch (fKind) {
    case eCustomUnit_Flow:
        mark = MarkIf(s.ShowUnitMark_Flow, Units::GetFlowMark(s.Unit_Flow_Volume, s.Unit_Flow_Time));
        return Units::WorldFlowToDouble(value, s.Unit_Flow_Volume, s.Unit_Flow_Time, s.UnitPrecision_Flow);
    case eCustomUnit_Temperature:
        mark = MarkIf(s.ShowUnitMark_Temperature, Units::GetUnit(s.Unit_Temperature));
        return Units::WorldTemperatureToDouble(s.Unit_Temperature, value, s.UnitPrecision_Temperature);
    case eCustomUnit_Velocity:
        mark = MarkIf(s.ShowUnitMark_Velocity,
                      Units::GetVelocityMark(s.Unit_Velocity_Length, s.Unit_Velocity_Time));
        return Units::WorldVelocityToDouble(value, s.Unit_Velocity_Length, s.Unit_Velocity_Time,
                                            s.UnitPrecision_Velocity);
    case eCustomUnit_ApparentPower:
        mark = Units::GetUnitMark(eUnit_ApparentPower_VoltAmpere);
        return Units::WorldApparentPowerToDouble(eUnit_ApparentPower_VoltAmpere, value, kExact);
    case eCustomUnit_RealPower:
        mark = Units::GetUnitMark(eUnit_RealPower_Watt);
        return Units::WorldRealPowerToDouble(eUnit_RealPower_Watt, value, kExact);
    case eCustomUnit_ElectricalTension:
        mark = Units::GetUnitMark(eUnit_ElectricalTension_Volt);
        return Units::WorldElectricalTensionToDouble(eUnit_ElectricalTension_Volt, value, kExact);
    case eCustomUnit_Pressure:
        mark = MarkIf(s.ShowUnitMark_Pressure, Units::GetUnitMark(s.Unit_Pressure));
        return Units::WorldPressureToDouble(s.Unit_Pressure, value, s.UnitPrecision_Pressure);
    case eCustomUnit_Percentage:
        mark = Units::GetUnitMark(eUnit_Percentage_Percent);
        return Units::WorldPercentageToDouble(eUnit_Percentage_Percent, value, kExact);
    case eCustomUnit_PressureLoss:
        mark = MarkIf(s.ShowUnitMark_Pressure,
                      Units::GetPressureLossMark(s.Unit_Pressure, s.Unit_PressureDrop_Length));
        return Units::WorldPressureLossToDouble(value, s.Unit_Pressure, s.Unit_PressureDrop_Length,
                                                s.UnitPrecision_Pressure);
    default:
        return value;
    }
}

double CShapePaneWidgetUnit::FromDisplay(double value) const {
    return fDisciplineSettings ? FromDisplayUnit(*fDisciplineSettings, fKind, value) : value;
}

} // namespace VWFC::PluginSupport
