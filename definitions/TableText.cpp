#include "definitions/TableText.h"

namespace VWFC::Definitions::TableText {

TXString Number(double value) {
    return TXString::ToStringShortest(value);
}

bool FitsField(const TXString& text) {
    return text.GetU16().find_first_of(u";\r\n") == std::u16string::npos;
}

TXString FittedField(const TXString& text) {
    TXString fitted = text;
    fitted.Replace("\r\n", " ");
    fitted.Replace("\r", " ");
    fitted.Replace("\n", " ");
    fitted.Replace(";", ",");
    return fitted;
}

} // namespace VWFC::Definitions::TableText
