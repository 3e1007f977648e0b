/*
 * Both methods return fixed parameter names, so the answers depend on no particular void.
 */
#include "voids/CProviderSelectSimilar_VoidObject.h"

namespace Zeruzid {

TXStringArray CProviderSelectSimilar_VoidObject::GetSubTypeParameters() {
    return {"Discipline"};
}

TXStringArray CProviderSelectSimilar_VoidObject::GetRecordParameters() {
    return {"Discipline", "Status"};
}

} // namespace Zeruzid
