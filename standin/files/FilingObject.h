#pragma once
// The filing interfaces' instances, counted by the filing service (standin/application/CountedObject.h).

#include "standin/application/CountedObject.h"
#include "standin/files/FilingService.h"

namespace Standin {

// Makes `held` hold `next` in its place: a reference of its own taken on `next` (none for null), the one it
// held released.
template <class Interface> void ReplaceHeldReference(Interface*& held, Interface* next) {
    if (next)
        next->AddRef();
    if (held)
        held->Release();
    held = next;
}

template <class Interface> class FilingObject : public CountedObject<Interface, FilingService> {
public:
    using CountedObject<Interface, FilingService>::CountedObject;
};

} // namespace Standin
