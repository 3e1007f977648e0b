#include "symbols/IObjUpdateSupport_ArrayObject.h"

#include "host/ISDK.h"
#include "symbols/VWArrayObj.h"

namespace VazavaZerev::Extension {

void IObjUpdateSupport_ArrayObject::Init(IObjUpdateSupportContext* context) {
    if (context)
        context->AcceptStateChanges(VWFC::VWObjects::VWArrayObj::kUniversalName);
}

void IObjUpdateSupport_ArrayObject::OnState(IObjUpdateSupportContext*, const ObjectState& state) {
    if (state.kind == kObjectState_ProfileGroupChanged && state.object)
        gSDK->ResetObject(state.object);
}

} // namespace VazavaZerev::Extension
