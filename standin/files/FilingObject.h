#pragma once
// The counting of the filing interfaces' instances: each is made with one reference for whoever asked
// for it and deletes itself when the last reference is released. The service counts the living ones, so
// that the application can report those a module never released.

#include "standin/files/FilingService.h"

namespace Standin {

template <class Interface> class FilingObject : public Interface {
public:
    explicit FilingObject(FilingService& service) : fService(service) { fService.ObjectMade(); }
    ~FilingObject() override { fService.ObjectDeleted(); }
    FilingObject(const FilingObject&) = delete;
    FilingObject& operator=(const FilingObject&) = delete;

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
    FilingService& fService;

private:
    uint32_t fCount = 1;
};

} // namespace Standin
