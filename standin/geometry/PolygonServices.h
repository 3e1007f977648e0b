#pragma once
// The host's polygon services (host/PolygonServices.h) over the polygon-clipping library. Every query makes
// a new polygon, list or operations object; the service counts the living ones, so that the application can
// report those a module never released.

#include "host/PolygonServices.h"

#include <cstdint>

namespace Standin {

class PolygonServices {
public:
    // A new instance with one reference for the interface identifier; null for any other identifier.
    IVWUnknown* MakeInterface(const VWIID& iid);

    uint32_t LiveObjects() const { return fLiveObjects; }
    void ObjectMade() { ++fLiveObjects; }
    void ObjectDeleted() { --fLiveObjects; }

private:
    uint32_t fLiveObjects = 0;
};

} // namespace Standin
