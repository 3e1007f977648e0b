/*
 * Names the array parameters to compare, using the shared parameter constants so that the names
 * match the record's.
 */
#include "symbols/CProviderSelectSimilar_ArrayObject.h"

#include "symbols/ArrayObjectParameters.h"

namespace Zeruzid {

TXStringArray CProviderSelectSimilar_ArrayObject::GetRecordParameters() {
    using namespace ArrayObjectParameters;
    return {kReferenceLevel, kBoundary, kConfiguration, kControlObjectElevation, kLength, kWidth, kHeight};
}

} // namespace Zeruzid
