/*
 * Groups radiators by one parameter but offers five for the record comparison, the grouping one
 * included.
 */
#include "equipment/CProviderSelectSimilar_Radiator.h"

namespace Zeruzid {

TXStringArray CProviderSelectSimilar_Radiator::GetSubTypeParameters() {
    return {"Type"};
}

TXStringArray CProviderSelectSimilar_Radiator::GetRecordParameters() {
    return {"Type", "Brand", "Model", "SubModel", "ModelThermalPower"};
}

} // namespace Zeruzid
