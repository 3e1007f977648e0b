// Numbers and their texts in document units (millimetres).

#include "standin/sdk/HostSDK.h"

#include <cmath>
#include <numbers>
#include <span>

namespace Standin {

TXString HostSDK::NumberToText(double value) {
    if (!std::isfinite(value))
        return {};
    TXString text = TXString::ToStringReal(value, fDocumentPrecision);
    if (text.Find(u'.') == TXString::npos)
        return text;
    std::size_t length = text.GetLength();
    while (text.GetAt(length - 1) == u'0')
        --length;
    if (text.GetAt(length - 1) == u'.')
        --length;
    return text.Left(length);
}

bool HostSDK::TextToNumber(const TXString& text, double& value) {
    if (!text.IsNumber())
        return false;
    value = text.atof();
    return true;
}

namespace {

// A unit mark a user may type after a measure, and what one of its units is in the stored unit (millimetres,
// degrees, square or cubic millimetres).
struct UnitMark {
    const char* mark;
    double stored;
};

constexpr UnitMark kLengthMarks[] = {{"mm", 1},    {"cm", 10},   {"m", 1000},   {"km", 1e6},
                                     {"in", 25.4}, {"\"", 25.4}, {"ft", 304.8}, {"'", 304.8}};
constexpr UnitMark kAngleMarks[] = {{"\u00B0", 1}, {"deg", 1}, {"rad", 180 / std::numbers::pi}};
constexpr UnitMark kAreaMarks[] = {{"mm\u00B2", 1}, {"cm\u00B2", 100}, {"m\u00B2", 1e6},
                                   {"mm2", 1},      {"cm2", 100},      {"m2", 1e6}};
constexpr UnitMark kVolumeMarks[] = {{"mm\u00B3", 1}, {"cm\u00B3", 1e3}, {"m\u00B3", 1e9}, {"mm3", 1},
                                     {"cm3", 1e3},    {"m3", 1e9},       {"l", 1e6}};

// How a measure is shown: the factor from its stored value to the shown number and its unit mark (lengths
// stay in millimetres; areas and volumes are shown in square and cubic metres), with the name of its kind
// and the marks a user may type.
struct MeasureUnit {
    double factor;
    const char* mark;
    const char* name;
    std::span<const UnitMark> typed;
};

MeasureUnit UnitOf(EMeasureKind kind) {
    switch (kind) {
    case EMeasureKind::Angle:
        return {1, "\u00B0", "angle", kAngleMarks};
    case EMeasureKind::Area:
        return {1e-6, "m\u00B2", "area", kAreaMarks};
    case EMeasureKind::Volume:
        return {1e-9, "m\u00B3", "volume", kVolumeMarks};
    case EMeasureKind::Dimension:
        break;
    }
    return {1, "mm", "length", kLengthMarks};
}

// The last character of a number: a digit or a decimal point.
bool IsNumberEnd(char16_t character) {
    return (character >= u'0' && character <= u'9') || character == u'.';
}

} // namespace

TXString HostSDK::MeasureToText(double value, EMeasureKind kind) {
    const MeasureUnit unit = UnitOf(kind);
    TVariableBlock marks;
    bool withMarks = true;
    if (GetProgramVariable(kProgramVariable_DimensionUnitMarks, marks))
        marks.GetBoolean(withMarks);
    const TXString number = NumberToText(value * unit.factor);
    if (!withMarks || number.IsEmpty())
        return number;
    // Angles follow their number directly; the other marks after a blank.
    return kind == EMeasureKind::Angle ? number + unit.mark : number + " " + unit.mark;
}

MeasureText HostSDK::ReadMeasure(const TXString& text, EMeasureKind kind) {
    const MeasureUnit unit = UnitOf(kind);
    TXString typed = text;
    typed.Trim();
    // The mark is what follows the number: the characters from the end that are no digit or point.
    size_t numberLength = typed.GetLength();
    while (numberLength > 0 && !IsNumberEnd(typed.GetAt(numberLength - 1)))
        --numberLength;
    TXString number = typed.Left(numberLength);
    TXString mark = typed.Mid(numberLength);
    number.Trim();
    mark.Trim();
    double shown = 0;
    if (!TextToNumber(number, shown))
        return {};
    if (mark.IsEmpty())
        return {shown / unit.factor, {}};
    TXString known;
    for (const UnitMark& each : unit.typed) {
        if (mark == TXString(each.mark))
            return {shown * each.stored, {}};
        known += (known.IsEmpty() ? "" : ", ") + TXString(each.mark);
    }
    return {std::nullopt, "\"" + mark + "\" is no unit of " + unit.name + " (" + known + ")"};
}

bool HostSDK::TextToMeasure(const TXString& text, EMeasureKind kind, double& value) {
    const MeasureText read = ReadMeasure(text, kind);
    if (!read.value)
        return false;
    value = *read.value;
    return true;
}

} // namespace Standin
