/*
 * Subscribes two object types but keeps only the line's type identifier, which OnState compares
 * with each object to pass on the states of lines alone; internal states take the same path.
 */
#include "connectors/IObjUpdateSupport_Connection.h"

#include "connectors/VWConnectedObj.h"

namespace VazavaZerev::Extension {

namespace {

constexpr const char* kLineName = "QV_ConnectionLine";
constexpr const char* kSpotName = "QV_ConnectionSpot";

} // namespace

void IObjUpdateSupport_Connection::Init(IObjUpdateSupportContext* context) {
    fLineType = context->AcceptStateChanges(kLineName);
    context->AcceptInternalStateChanges(kLineName);
    context->AcceptStateChanges(kSpotName);
    context->AcceptInternalStateChanges(kSpotName);
}

void IObjUpdateSupport_Connection::OnState(IObjUpdateSupportContext* context, const ObjectState& state) {
    // The null test comes first so that the type is asked only of a real object. Until Init has
    // run, fLineType is -1.
    if (state.object && context->GetObjectTypeID(state.object) == fLineType)
        VWFC::VWObjects::VWConnectedObj(state.object).OnState(context, state);
}

void IObjUpdateSupport_Connection::OnStateInternal(IObjUpdateSupportContext* context,
                                                   const ObjectState& state) {
    OnState(context, state);
}

} // namespace VazavaZerev::Extension
