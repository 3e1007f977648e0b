/*
 * Answers reference-number queries from the application's document; an object that the document
 * does not contain gets 0 without a further lookup.
 */
#include "standin/application/ReferenceNumberService.h"

#include "standin/application/Application.h"

namespace Standin {

int32_t ReferenceNumberService::GetReferenceNumber(MCObjectHandle object) {
    return fApp.Doc().Contains(object) ? fApp.Doc().ReferenceNumber(object) : 0;
}

MCObjectHandle ReferenceNumberService::GetObjectByReferenceNumber(int32_t number) {
    return fApp.Doc().FindByReferenceNumber(number);
}

} // namespace Standin
