/*
 * Hands out reference numbers through the host's data-reference service, with -1 when the service
 * cannot be had, and finds an object again by treating its number as an internal index.
 */
#include "services/UtilityReferenceNumbers.h"

#include "host/DataReferenceSupport.h"
#include "host/VCOMImpl.h"
#include "host/VWObject.h"

namespace Utility {

int32_t AssignOrGetRefNumber(MCObjectHandle object) {
    VCOMPtr<VazavaZerev::Extension::IDataReferenceSupport> support(IID_DataReferenceSupport);
    return support ? support->GetReferenceNumber(object) : -1;
}

MCObjectHandle GetObjectByRefNumber(int32_t number) {
    return VWFC::VWObjects::VWObject::InternalIndex2Handle(number);
}

} // namespace Utility
