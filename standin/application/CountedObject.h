#pragma once
// The counting of the host interface objects that every query makes anew (filing, polygons): each is made
// with one reference for whoever asked for it and deletes itself when the last reference is released. Its
// service (any class with ObjectMade and ObjectDeleted) counts the living ones, so that the application can
// report those a module never released.

#include "host/VCOM.h"

namespace Standin {

template <class Interface, class Service> class CountedObject : public Interface {
public:
    explicit CountedObject(Service& service) : fService(service) { fService.ObjectMade(); }
    ~CountedObject() override { fService.ObjectDeleted(); }
    CountedObject(const CountedObject&) = delete;
    CountedObject& operator=(const CountedObject&) = delete;

    uint32_t AddRef() override { return ++fCount; }
    uint32_t Release() override {
        if (fCount == 0)
            return 0;
        const uint32_t remaining = --fCount;
        if (remaining == 0)
            delete this;
        return remaining;
    }

protected:
    Service& fService;

private:
    uint32_t fCount = 1;
};

} // namespace Standin
