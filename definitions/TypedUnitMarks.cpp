/*
 * Builds the list of units a value of one kind may be typed in, looks up a typed mark in it and
 * joins the marks into a text. TypedUnitsOf takes each mark from Units and pairs it with a
 * function that calls the matching Units conversion, so the unit FindTypedUnit returns carries all
 * that is needed to convert the number. A unit with an empty mark stays in the list, but the
 * search and the text both pass over it.
 */
#include "definitions/TypedUnitMarks.h"

#include "definitions/Units.h"

namespace VWFC::Definitions {

namespace {

// The counts of the units the settings' menus offer, one menu entry a unit.
constexpr int32_t kVolumeUnits = eUnit_Volume_CubicMeters + 1;
// Each count is the named enumerator plus one, which holds only while the enumeration runs from 0
// without gaps and that enumerator is its last; a unit added behind it is not offered until the
// count names it.
constexpr int32_t kTimeUnits = eUnit_Time_Hour + 1;
constexpr int32_t kLengthUnits = eUnit_Length_Kilometers + 1;
constexpr int32_t kPressureUnits = eUnit_Pressure_Psi + 1;
constexpr int32_t kTemperatureUnits = eUnit_Temperature_Fahrenheit + 1;

// The mark with its superscript two and three as plain digits.
TXString PlainDigits(TXString mark) {
    // The mark is taken by value, so the caller's text keeps its superscripts.
    mark.Replace(TXString(u'\u00B2'), "2");
    mark.Replace(TXString(u'\u00B3'), "3");
    return mark;
}

// The unit of every pair of units a composite unit is made of (a volume per a time), in the order of the
// settings' menus.
template <class First, class Second, class Convert>
void AddEachPair(std::vector<TypedUnit>& units, int32_t firsts, int32_t seconds,
                 TXString (*mark)(First, Second), Convert convert) {
    // The second unit runs fastest: one volume is listed with each time before the next volume
    // begins.
    for (int32_t first = 0; first < firsts; ++first)
        for (int32_t second = 0; second < seconds; ++second)
            units.push_back({mark(First(first), Second(second)), [convert, first, second](double value) {
                                 // Both numbers are captured by value, since the function is
                                 // called after the loops have ended.
                                 return convert(value, First(first), Second(second));
                             }});
}

} // namespace

std::vector<TypedUnit> TypedUnitsOf(eCustomUnit kind) {
    std::vector<TypedUnit> units;
    // A kind without a case leaves the list empty, and FindTypedUnit then returns null for
    // whatever mark is typed.
    switch (kind) {
    case eCustomUnit_Flow:
        AddEachPair(units, kVolumeUnits, kTimeUnits, &Units::GetFlowMark, &Units::DoubleToWorldFlow);
        break;
    case eCustomUnit_Velocity:
        AddEachPair(units, kLengthUnits, kTimeUnits, &Units::GetVelocityMark, &Units::DoubleToWorldVelocity);
        break;
    case eCustomUnit_Temperature:
        for (int32_t unit = 0; unit < kTemperatureUnits; ++unit)
            units.push_back({Units::GetUnit(eUnit_Temperature(unit)), [unit](double value) {
                                 return Units::DoubleToWorldTemperature(eUnit_Temperature(unit), value);
                             }});
        break;
    case eCustomUnit_Pressure:
        for (int32_t unit = 0; unit < kPressureUnits; ++unit)
            units.push_back({Units::GetUnitMark(eUnit_Pressure(unit)), [unit](double value) {
                                 return Units::DoubleToWorldPressure(eUnit_Pressure(unit), value);
                             }});
        break;
    case eCustomUnit_PressureLoss:
        // The lambda only reorders the arguments: AddEachPair passes the value first,
        // DoubleToWorldPressureLoss takes it last.
        AddEachPair(units, kPressureUnits, kLengthUnits, &Units::GetPressureLossMark,
                    [](double value, eUnit_Pressure pressure, eUnit_Length length) {
                        return Units::DoubleToWorldPressureLoss(pressure, length, value);
                    });
        break;
    case eCustomUnit_ApparentPower:
        // Volt-amperes are the internal unit, so the number comes back unchanged; watts and volts
        // below work alike.
        units.push_back({Units::GetUnitMark(eUnit_ApparentPower_VoltAmpere), [](double value) {
                             return Units::DoubleToWorldApparentPower(eUnit_ApparentPower_VoltAmpere, value);
                         }});
        break;
    case eCustomUnit_RealPower:
        units.push_back({Units::GetUnitMark(eUnit_RealPower_Watt), [](double value) {
                             return Units::DoubleToWorldRealPower(eUnit_RealPower_Watt, value);
                         }});
        break;
    case eCustomUnit_ElectricalTension:
        units.push_back({Units::GetUnitMark(eUnit_ElectricalTension_Volt), [](double value) {
                             return Units::DoubleToWorldElectricalTension(eUnit_ElectricalTension_Volt,
                                                                          value);
                         }});
        break;
    case eCustomUnit_Percentage:
        // Here the number does change: 25 typed becomes 0.25.
        units.push_back({Units::GetUnitMark(eUnit_Percentage_Percent), [](double value) {
                             return Units::DoubleToWorldPercentage(eUnit_Percentage_Percent, value);
                         }});
        break;
    }
    return units;
}

// The pointer leads into the caller's vector, so it is valid only while that vector lives and is
// not changed.
const TypedUnit* FindTypedUnit(const std::vector<TypedUnit>& units, const TXString& mark) {
    // Both sides are reduced to plain digits, so a superscript matches whichever way it was typed.
    // Units without a mark are skipped, so an empty text finds none of them.
    const TXString typed = PlainDigits(mark);
    for (const TypedUnit& unit : units)
        if (!unit.mark.IsEmpty() && PlainDigits(unit.mark) == typed)
            return &unit;
    return nullptr;
}

TXString TypedMarksText(const std::vector<TypedUnit>& units) {
    TXString text;
    for (const TypedUnit& unit : units)
        if (!unit.mark.IsEmpty())
            text += (text.IsEmpty() ? "" : ", ") + unit.mark;
    return text;
}

TXString QuotedMarkText(const TXString& typed) {
    constexpr size_t kLongestQuoted = 20;
    // A text of exactly 20 characters stays whole; one of 21 loses its last character to the
    // ellipsis.
    return typed.GetLength() > kLongestQuoted ? typed.Left(kLongestQuoted) + "\u2026" : typed;
}

} // namespace VWFC::Definitions
