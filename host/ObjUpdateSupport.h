#pragma once
// The host's object-update support: an extension registered in the group GROUPID_ObjUpdateSupport. The host
// makes the instance through the module's entry, calls Init once with a context through which the support
// subscribes object-type state changes, notification codes and resource-browser double-clicks, and then
// calls the operation that fits each event. Every operation does nothing by default; a support overrides
// those it needs.

#include "host/HostTypes.h"
#include "host/SDKGeometry.h"
#include "host/VCOM.h"

#include <utility>

namespace VazavaZerev::Extension {

// The kinds of object state change that a host sends for objects of a subscribed type.
inline constexpr int16_t kObjectState_Created = 0;             // right after the object was added
inline constexpr int16_t kObjectState_Changed = 1;             // moved or reshaped
inline constexpr int16_t kObjectState_Turned = 2;              // turned or mirrored, after its state 1
inline constexpr int16_t kObjectState_ParameterChanged = 3;    // one per parameter the user changed
inline constexpr int16_t kObjectState_ProfileGroupChanged = 6; // the user changed the profile group's members
inline constexpr int16_t kObjectState_AddedToDrawing = 13;     // created, duplicated or pasted; before 0
inline constexpr int16_t kObjectState_BeforeDelete = 14;       // the object is about to be deleted

// The notification a host sends once, when it has started.
inline constexpr OSType kNotification_ApplicationStarted = MakeOSType("AppA");
// The notifications a host sends around its delete command, both inside the command's undo event: the first
// before the first deleted object gets its state 14, the second after the last one is gone. A support can
// gather the work each deleted object leaves for its neighbours and do it once, when the second arrives.
// Only the delete command sends them: an object a module deletes gets its state 14 alone.
inline constexpr OSType kNotification_DeletionStarted = MakeOSType("DelS");
inline constexpr OSType kNotification_DeletionEnded = MakeOSType("DelE");
// The same around its move, rotate and mirror commands and the drop of a drag: the first before the first
// object moves, the second after the last one was reset and recorded after the move.
inline constexpr OSType kNotification_MoveStarted = MakeOSType("MovS");
inline constexpr OSType kNotification_MoveEnded = MakeOSType("MovE");
// The same around its reset of several objects in one step (its regeneration of a selection): the first
// before the first object is reset, the second after the last one was regenerated, with every reset its
// regeneration queued. A support can do once, at the end, what each regeneration would do for all.
inline constexpr OSType kNotification_ResetStarted = MakeOSType("RstS");
inline constexpr OSType kNotification_ResetEnded = MakeOSType("RstE");

// One state change of a subscribed object.
struct ObjectState {
    ObjectState() = default;
    ObjectState(MCObjectHandle changed, int16_t stateKind, int32_t index = 0, TXString previous = {})
        : object(changed), kind(stateKind), parameterIndex(index), previousValue(std::move(previous)) {}

    MCObjectHandle object = nullptr;
    int16_t kind = kObjectState_Created;
    // State 3: the changed parameter's one-based index in the object's parameter list and its value
    // before the change.
    int32_t parameterIndex = 0;
    TXString previousValue;
    // State 1: the offset by which the object moved when the change was a move; zero for a reshape or a
    // turn.
    SObjectPositionChange position;
};

// What the host passes to a support: the subscriptions and the data of the current call.
class IObjUpdateSupportContext {
public:
    // Subscribes the state changes of the objects of a plug-in object type; answers the host's identifier of
    // that type. A name that no loaded module defines as a plug-in object type and that the host does not
    // bring itself subscribes nothing and answers -1.
    virtual int16_t AcceptStateChanges(const TXString& universalName) = 0;
    // Subscribes the host's internal state changes of the objects of a plug-in object type
    // (OnStateInternal); answers the host's identifier of that type, -1 (nothing subscribed) as above.
    virtual int16_t AcceptInternalStateChanges(const TXString& universalName) = 0;
    // Subscribes the state changes of the host's own objects of a kind (68 the walls); answers the host's
    // identifier of that type. A number of no host object kind, and 86 (plug-in objects are subscribed by
    // their type's universal name), subscribe nothing and answer -1.
    virtual int16_t AcceptObjectTypeStateChanges(int16_t objectType) = 0;
    // Subscribes a notification by its four-character code.
    virtual void AcceptNotification(OSType code) = 0;
    // Subscribes the resource browser's double-click on a symbol.
    virtual void AcceptResourceBrowserDoubleClick() = 0;

    // The notification of the current OnNotification call.
    virtual OSType GetNotificationCode() = 0;
    virtual int64_t GetNotificationData() = 0;
    // The host's identifier of the object's type: of a plug-in object's type, of a host object's kind once
    // that kind was subscribed; -1 for any other object.
    virtual int16_t GetObjectTypeID(MCObjectHandle object) = 0;
    // The symbol definition of the current resource-browser double-click; null when it is none.
    virtual MCObjectHandle GetDoubleClickedSymbol() = 0;

protected:
    ~IObjUpdateSupportContext() = default;
};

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
