#pragma once
// The host's object-update support: an extension registered in the group GROUPID_ObjUpdateSupport. The host
// makes the instance through the module's entry, calls Init once with a context through which the support
// subscribes object-type state changes, notification codes and resource-browser double-clicks, and then
// calls the operation that fits each event. Every operation does nothing by default; a support overrides
// those it needs.

#include "host/HostTypes.h"
#include "host/VCOM.h"

namespace VazavaZerev::Extension {

// What the host passes to a support: the subscriptions and the data of the current call.
class IObjUpdateSupportContext;
// One state change of a subscribed object.
struct ObjectState;

class IObjUpdateSupport : public IVWUnknown {
public:
    virtual void Init(IObjUpdateSupportContext*) {}
    virtual void OnState(IObjUpdateSupportContext*, const ObjectState&) {}
    virtual void OnStateInternal(IObjUpdateSupportContext*, const ObjectState&) {}
    virtual void OnNotification(IObjUpdateSupportContext*) {}
    // True when the support named, in toolName, the tool that takes the double-clicked symbol.
    virtual bool OnResourceBrowserDoubleClickOnSymbol(IObjUpdateSupportContext*, TXString& /*toolName*/) {
        return false;
    }
    // A worksheet shows the value of field `fieldName` of a record of `format`; true when the support
    // replaced the value by the one to show.
    virtual bool WSCustomUnitsTranslate(double& /*value*/, MCObjectHandle /*format*/,
                                        const TXString& /*fieldName*/) {
        return false;
    }
};

} // namespace VazavaZerev::Extension
