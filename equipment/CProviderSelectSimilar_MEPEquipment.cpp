/*
 * Hands out the same two parameter names for both queries, building a fresh array on each call.
 */
#include "equipment/CProviderSelectSimilar_MEPEquipment.h"

namespace Zeruzid {

TXStringArray CProviderSelectSimilar_MEPEquipment::GetSubTypeParameters() {
    return TXStringArray{"Name", "Symbol"};
}

TXStringArray CProviderSelectSimilar_MEPEquipment::GetRecordParameters() {
    return TXStringArray{"Name", "Symbol"};
}

} // namespace Zeruzid
