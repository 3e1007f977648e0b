/*
 * Answers the host's select-similar queries with fixed name lists; the one sub-type name also
 * heads the record list.
 */
#include "placeholders/CProviderSelectSimilar_MEPPlaceholder.h"

namespace Zeruzid {

TXStringArray CProviderSelectSimilar_MEPPlaceholder::GetSubTypeParameters() {
    return {"ComponentType"};
}

TXStringArray CProviderSelectSimilar_MEPPlaceholder::GetRecordParameters() {
    return {"ComponentType", "Family", "FamilyType", "Material", "Shape", "Size"};
}

} // namespace Zeruzid
