#include "services/UtilityReferenceNumbers.h"

#include "host/DataReferenceSupport.h"
#include "host/VCOMImpl.h"

namespace Utility {

int32_t AssignOrGetRefNumber(MCObjectHandle object) {
    VCOMPtr<VazavaZerev::Extension::IDataReferenceSupport> support(IID_DataReferenceSupport);
    return support ? support->GetReferenceNumber(object) : -1;
}

MCObjectHandle GetObjectByRefNumber(int32_t number) {
    VCOMPtr<VazavaZerev::Extension::IDataReferenceSupport> support(IID_DataReferenceSupport);
    return support ? support->GetObjectByReferenceNumber(number) : nullptr;
}

} // namespace Utility
