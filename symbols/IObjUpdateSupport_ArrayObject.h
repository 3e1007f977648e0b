#pragma once
// The update support of the array objects: when the user has changed the members of an array's profile
// group (its reference objects), the array is regenerated so that its copies show the group as it is now.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

class IObjUpdateSupport_ArrayObject : public VCOMImpl<IObjUpdateSupport> {
public:
    IObjUpdateSupport_ArrayObject() = default;

    // Subscribes the state changes of "VW_Array"; nothing without a context.
    void Init(IObjUpdateSupportContext* context) override;
    // State 6 (the profile group changed) resets the array once; every other state does nothing.
    void OnState(IObjUpdateSupportContext* context, const ObjectState& state) override;
};

} // namespace VazavaZerev::Extension
