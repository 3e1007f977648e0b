// Numbers and their texts in document units (millimetres).

#include "standin/HostSDK.h"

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

} // namespace Standin
