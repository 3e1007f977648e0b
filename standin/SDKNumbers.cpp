// Numbers and their texts in document units (millimetres).

#include "standin/HostSDK.h"

#include <cmath>

namespace Standin {

// A value that is not finite becomes an empty text, which MeasureToText relies on to leave out the
// unit mark.
TXString HostSDK::NumberToText(double value) {
    if (!std::isfinite(value))
        return {};
    TXString text = TXString::ToStringReal(value, fDocumentPrecision);
    if (text.Find(u'.') == TXString::npos)
        return text;
    // Trailing zeros go first, then a bare point: "2.500" becomes "2.5" and "2.000" becomes "2".
    // The point found above stops the loop.
    std::size_t length = text.GetLength();
    while (text.GetAt(length - 1) == u'0')
        --length;
    if (text.GetAt(length - 1) == u'.')
        --length;
    return text.Left(length);
}

// The value is left as it was when the text is not a number.
bool HostSDK::TextToNumber(const TXString& text, double& value) {
    if (!text.IsNumber())
        return false;
    value = text.atof();
    return true;
}

// Lengths stay in millimetres; areas and volumes are shown in square and cubic metres.
TXString HostSDK::MeasureToText(double value, EMeasureKind kind) {
    struct Shown {
        double factor;
        const char* mark;
    };
    const Shown shown = kind == EMeasureKind::Angle    ? Shown{1, "\u00B0"}
                        : kind == EMeasureKind::Area   ? Shown{1e-6, " m\u00B2"}
                        : kind == EMeasureKind::Volume ? Shown{1e-9, " m\u00B3"}
                                                       : Shown{1, " mm"};
    TVariableBlock marks;
    // Marks are shown unless the program variable can be read and turns them off.
    bool withMarks = true;
    if (GetProgramVariable(kProgramVariable_DimensionUnitMarks, marks))
        marks.GetBoolean(withMarks);
    // Scaling comes before formatting, so 2500000 square millimetres are formatted as the number
    // 2.5.
    const TXString number = NumberToText(value * shown.factor);
    return withMarks && !number.IsEmpty() ? number + shown.mark : number;
}

} // namespace Standin
