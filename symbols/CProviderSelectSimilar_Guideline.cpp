/*
 * Names the guideline parameters to compare, as literal record field names.
 */
#include "symbols/CProviderSelectSimilar_Guideline.h"

namespace Zeruzid {

TXStringArray CProviderSelectSimilar_Guideline::GetRecordParameters() {
    return {"AxisLength", "XClass", "YClass", "ZClass"};
}

} // namespace Zeruzid
