#pragma once
// The object-update supports of the loaded modules, driven as a host drives them. Every class registered
// in the group GROUPID_ObjUpdateSupport is made once through the registry, kept by the host until
// shutdown, and initialised once with a context of its own through which it subscribes object types,
// notification codes and the resource browser's double-click. A support is made the first time anything
// is sent, so it is initialised before its first event.
//
// Object states, in the order a host sends them:
//   13  an object was added to the drawing: created by any route (a module's create call, a tool, a
//       scenario step), duplicated or pasted. Sent first.
//    0  the object was created: sent right after 13, once every support has had 13. A placed plug-in
//       object gets both before its first regeneration (ISDKParametric::CreateCustomObject). Its own sink
//       gets 0 later, right before the next state sent for the object or the object's next regeneration
//       (Regeneration.h), whichever comes first: the host keeps the news with the object, so that a sink
//       shared by the objects of a type hears it for the object it then handles, and undo gives it back
//       with an object not yet told.
//    1  an object changed: moved or reshaped. A plug-in object's own sink gets the change's transform in
//       the state's matrix, so that it can tell how far the object moved: a move by an offset
//       (ISDKGeometry::MoveObject) carries a matrix without turn whose offset is the move's; a transform
//       (ISDKGeometry::TransformObject) carries that transform; any other change (a reshape) carries the
//       identity. Setting an object's matrix directly (ISDKObjects::SetEntityMatrix) is a module placing
//       its own geometry and sends no state; so is a module changing a path or its vertices (a user's
//       reshape is reported by whoever plays it, as the scenario steps do).
//    2  an object was turned or mirrored (ISDKGeometry::TransformObject with a transform that is not a
//       plain move): sent after its state 1, carrying what still stands of the transform once state 1
//       was delivered (the identity when a reader of state 1 took the turn back).
//       The object-update supports get a move's offset in the state's position (zero for any other change).
//   States 1 and 2 carry the host's flag false: they report a user's move or turn.
//    3  the user changed a parameter (a scenario's parameters, an Object-Info edit): one state per
//       parameter whose value changed, in parameter order, each with the parameter's index counted from 1
//       and the value it had before. A module writing parameters sends none.
//    6  the user changed the members of a plug-in object's profile group (ProfileGroupEdit.h): sent once,
//       after the user left the group.
//   14  an object is about to be deleted; it is still in the drawing.
// A support subscribes a plug-in object type by its universal name: a type that a loaded module's extension
// defines or that the host brings itself (HostParametricTypes.h), known when the support is initialised; any
// other name subscribes nothing and is answered -1. It subscribes the host's own objects of a kind by the
// kind's number (68 the walls): any kind of the host's objects but 86, whose objects go by their type's name.
// A type's identifier is given from 1 in the order the types are first met, plug-in types and host kinds
// alike; a host object's kind has one only once a support subscribed it, before which its objects reach no
// support.
//
// A state goes to the supports that subscribed the object's type, in registration order, and only while
// the object is still in the drawing: a support that deletes it ends its delivery. A state for an object
// whose state is being delivered is dropped, so that a support changing its own object does not loop.
//
// A temporary object (made while the document keeps no created objects) gets no state at all.
//
// A plug-in object whose type a module's extension defines gets each state but 0 first in its type's event
// sink (OnAddState), then the supports get it.
//
// Internal states are the host's own changes of an object, of any state kind: they go to the supports that
// subscribed the object's type for internal states (OnStateInternal), in registration order, and not to
// the object's sink.
//
// Notifications go to the supports that subscribed the code, in registration order, whether the host or a
// module (request 5573) sent them.
//
// Worksheets ask every support, subscribed or not, to convert the numbers of record fields they show.

#include "host/ExtensionParametric.h"
#include "host/ObjUpdateSupport.h"
#include "standin/document/HostObject.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Standin {

class Application;

// One state delivered to one support.
struct StateDelivery {
    VWIID support;
    std::string object; // by Document::Label
    int16_t kind = 0;
    friend bool operator==(const StateDelivery&, const StateDelivery&) = default;
};

class UpdateSupports {
public:
    explicit UpdateSupports(Application& app);
    ~UpdateSupports();
    UpdateSupports(const UpdateSupports&) = delete;
    UpdateSupports& operator=(const UpdateSupports&) = delete;

    // Makes and initialises the supports registered since the last call.
    void Start();
    // Forgets the supports for good; the application deletes them at shutdown.
    void Stop();

    void ObjectAdded(HostObject* object); // 13, then 0
    // State 1 with the change's transform (identity when nothing moved).
    void ObjectChanged(HostObject* object, const TransformMatrix& move = TransformMatrix{});
    // State 2 with what stands of a turn or mirror.
    void ObjectTurned(HostObject* object, const TransformMatrix& turn);
    void ObjectDeleting(HostObject* object);
    void SendState(HostObject* object, int16_t kind, const TransformMatrix& move = TransformMatrix{});
    void SendInternalState(HostObject* object, int16_t kind);
    // The parameter values of a plug-in object in parameter order (empty for any other object), taken
    // before a user's change so that ParametersChanged can tell what it changed.
    static std::vector<TXString> ParameterValues(const HostObject* object);
    // State 3 for each parameter whose value is no longer the one in `before`.
    void ParametersChanged(HostObject* object, const std::vector<TXString>& before);
    void SendNotification(OSType code, int64_t data);
    // The resource browser's double-click on a symbol definition: the subscribed supports are asked in
    // order until one answers true with a tool name; that tool is activated (recorded) and its name
    // answered. Empty when no support took the symbol.
    TXString DoubleClickSymbol(HostObject* definition);

    // A worksheet shows a number of a field of the format: every support is asked in registration order
    // until one answers that it converted the value to the unit to show; false when none did.
    bool TranslateWorksheetUnits(double& value, HostObject* format, const TXString& fieldName);

    // The tools activated by double-clicks, in order.
    const std::vector<TXString>& ActivatedTools() const { return fActivatedTools; }
    const std::vector<StateDelivery>& Deliveries() const { return fDeliveries; }
    // The host's identifier of a plug-in object type; -1 for a name of no such type.
    int16_t TypeID(const TXString& universalName);
    // The host's identifier of a kind of the host's own objects; -1 for a number of no such kind and for 86.
    int16_t KindTypeID(ObjectKind kind);
    // The identifier of the object's type: its plug-in type's, or its kind's once a support subscribed that
    // kind; -1 for any other object.
    int16_t TypeIDOf(const HostObject* object);

private:
    class Context;
    struct Support;
    // The notification or double-click being delivered.
    struct Current {
        OSType code = 0;
        int64_t data = 0;
        HostObject* symbol = nullptr;
    };

    bool Alive(const HostObject* object) const;
    // Starts the supports, then answers the type ID of an object that states go to: one alive in the
    // document, not temporary and of a plug-in type (asked only of such a live object); -1 for any other.
    int16_t ReceivingType(const HostObject* object);
    // The state to the object's own sink (with the move's matrix), then to the supports.
    void Deliver(HostObject* object, const VazavaZerev::Extension::ObjectState& state,
                 const TransformMatrix& move);

    Application& fApp;
    bool fStopped = false;
    // How many of the application's registrations Start has looked at.
    size_t fRegistrationsSeen = 0;
    std::vector<std::unique_ptr<Support>> fSupports;
    std::map<TXString, int16_t> fTypeIDs;
    std::map<ObjectKind, int16_t> fKindIDs;
    int16_t fLastTypeID = 0;
    std::set<const HostObject*> fInDelivery;
    Current fCurrent;
    std::vector<TXString> fActivatedTools;
    std::vector<StateDelivery> fDeliveries;
};

} // namespace Standin
