#pragma once
// The update support of the array objects: when the user has changed the members of an array's profile
// group (its reference objects), the array is regenerated so that its copies show the group as it is now; a
// count the user changed beyond the limits of the grid, or a frame size, distance, boundary or configuration
// that puts the frame beyond the host's coordinates (ArrayObjectLimits.h), is refused.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

class IObjUpdateSupport_ArrayObject : public VCOMImpl<IObjUpdateSupport> {
public:
    IObjUpdateSupport_ArrayObject() = default;

    // Subscribes the state changes of "VW_Array"; nothing without a context.
    void Init(IObjUpdateSupportContext* context) override;
    // State 6 (the profile group changed) resets the array once; state 3 gives a value outside its limits
    // (a count, or one that makes the grid hold too many cells or the frame leave the host's coordinates)
    // its former value back with an alert; every other state does nothing.
    void OnState(IObjUpdateSupportContext* context, const ObjectState& state) override;
};

} // namespace VazavaZerev::Extension
