// Reference numbers of objects, assigned from the document's counter.

#include "standin/document/Document.h"

namespace Standin {

int32_t Document::ReferenceNumber(HostObject* object) {
    if (!object)
        return 0;
    if (object->referenceNumber == 0 && fNextReferenceNumber <= kMaxReferenceNumber)
        object->referenceNumber = fNextReferenceNumber++;
    return object->referenceNumber;
}

HostObject* Document::FindByReferenceNumber(int32_t number) const {
    if (number <= 0)
        return nullptr;
    for (HostObject* node : TreeNodes())
        if (node->referenceNumber == number)
            return node;
    return nullptr;
}

} // namespace Standin
