#pragma once
// Reference counting of the objects that the stand-in host owns and hands out (its interface object and
// services). The host holds one reference of its own; the count never deletes the object.

#include "host/VCOM.h"

namespace Standin {

template <class Interface> class HostCounted : public Interface {
public:
    uint32_t AddRef() override { return ++fCount; }
    uint32_t Release() override {
        if (fCount == 0)
            return 0;
        ++fReleases;
        return --fCount;
    }

    // References held by others than the host.
    uint32_t ForeignReferences() const { return fCount - 1; }
    uint32_t ReleaseCalls() const { return fReleases; }

private:
    uint32_t fCount = 1;
    uint32_t fReleases = 0;
};

} // namespace Standin
