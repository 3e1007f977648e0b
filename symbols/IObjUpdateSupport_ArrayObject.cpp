/*
 * Listens for state changes of array objects and acts on two kinds, regenerating the array for one
 * and checking the changed parameter for the other.
 */
#include "symbols/IObjUpdateSupport_ArrayObject.h"

#include "host/ISDK.h"
#include "symbols/ArrayObjectLimits.h"
#include "symbols/VWArrayObj.h"

namespace VazavaZerev::Extension {

void IObjUpdateSupport_ArrayObject::Init(IObjUpdateSupportContext* context) {
    if (context)
        context->AcceptStateChanges(VWFC::VWObjects::VWArrayObj::kUniversalName);
}

void IObjUpdateSupport_ArrayObject::OnState(IObjUpdateSupportContext*, const ObjectState& state) {
    if (!state.object)
        return;
    if (state.kind == kObjectState_ProfileGroupChanged)
        gSDK->ResetObject(state.object);
    // The former value arrives with the state, so a refused change can be undone without anything
    // being remembered here.
    if (state.kind == kObjectState_ParameterChanged)
        Zeruzid::ArrayObjectLimits::RefuseChanged(state.object, state.parameterIndex, state.previousValue);
}

} // namespace VazavaZerev::Extension
