// Numbers and their texts in document units (millimetres).

#include "standin/sdk/HostSDK.h"

#include <cmath>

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

// How a measure is shown: the factor from its stored value to the shown number and its unit mark. Lengths
// stay in millimetres; areas and volumes are shown in square and cubic metres.
struct MeasureUnit {
    double factor;
    const char* mark;
};

MeasureUnit UnitOf(EMeasureKind kind) {
    switch (kind) {
    case EMeasureKind::Angle:
        return {1, "\u00B0"};
    case EMeasureKind::Area:
        return {1e-6, "m\u00B2"};
    case EMeasureKind::Volume:
        return {1e-9, "m\u00B3"};
    case EMeasureKind::Dimension:
        break;
    }
    return {1, "mm"};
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

bool HostSDK::TextToMeasure(const TXString& text, EMeasureKind kind, double& value) {
    const MeasureUnit unit = UnitOf(kind);
    TXString number = text;
    number.Trim();
    const TXString mark(unit.mark);
    if (number.GetLength() > mark.GetLength() && number.Right(mark.GetLength()) == mark)
        number = number.Left(number.GetLength() - mark.GetLength());
    double shown = 0;
    if (!TextToNumber(number, shown))
        return false;
    value = shown / unit.factor;
    return true;
}

} // namespace Standin
