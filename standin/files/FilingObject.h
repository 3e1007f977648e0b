#pragma once
// The filing interfaces' instances, counted by the filing service (standin/application/CountedObject.h).

#include "standin/application/CountedObject.h"
#include "standin/files/FilingService.h"

namespace Standin {

template <class Interface> class FilingObject : public CountedObject<Interface, FilingService> {
public:
    using CountedObject<Interface, FilingService>::CountedObject;
};

} // namespace Standin
