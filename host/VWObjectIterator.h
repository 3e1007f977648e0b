#pragma once
// A walk among the objects of one list (a layer's or a container's members) from a starting object, in
// the host's drawing order. Once it steps past either end it stands on no object and stays there.

#include "host/HostTypes.h"

namespace VWFC::VWObjects {

class VWObjectIterator {
public:
    explicit VWObjectIterator(MCObjectHandle start) : fObject(start) {}

    // The object it stands on; null past the end.
    MCObjectHandle operator*() const { return fObject; }

    // Steps to the next (previous) selected object of the list and answers it, or null when none follows.
    MCObjectHandle MoveNextSelected();
    MCObjectHandle MovePrevSelected();

private:
    MCObjectHandle MoveSelected(bool forward);

    MCObjectHandle fObject;
};

} // namespace VWFC::VWObjects
