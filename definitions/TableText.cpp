#include "definitions/TableText.h"

namespace VWFC::Definitions::TableText {

TXString Number(double value) {
    return TXString::ToStringShortest(value);
}

bool FitsField(const TXString& text) {
    return text.GetU16().find_first_of(u";\r\n") == std::u16string::npos;
}

} // namespace VWFC::Definitions::TableText
