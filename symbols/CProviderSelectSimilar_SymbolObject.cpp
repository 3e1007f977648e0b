/*
 * Names the parameters for symbol objects; ReferenceSymbol stands in both lists, deciding the
 * sub-type and being comparable itself.
 */
#include "symbols/CProviderSelectSimilar_SymbolObject.h"

namespace Zeruzid {

TXStringArray CProviderSelectSimilar_SymbolObject::GetSubTypeParameters() {
    return {"ReferenceSymbol"};
}

TXStringArray CProviderSelectSimilar_SymbolObject::GetRecordParameters() {
    return {"ReferenceSymbol", "LabelSymbol", "CustomField1", "CustomField2", "Reference"};
}

} // namespace Zeruzid
