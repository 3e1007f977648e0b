/*
 * Passes object states, notifications, double-clicks and worksheet values on to the registered
 * supports. Each sending path runs Start first, so classes registered meanwhile join before the
 * event goes out. Supports fill their subscription sets through their Context, and an object's
 * type number is then matched against those sets. Callbacks may delete the object or send further
 * events, so object loops check that it is still alive before each support, and the event being
 * delivered is saved and restored around nested ones.
 */
#include "standin/application/UpdateSupports.h"

#include "host/HostIdentifiers.h"
#include "host/SDKGeometry.h"
#include "host/SDKSolids.h"
#include "standin/application/Application.h"

#include <algorithm>
#include <utility>

namespace Standin {

using VazavaZerev::Extension::IObjUpdateSupport;
using VazavaZerev::Extension::IObjUpdateSupportContext;
using VazavaZerev::Extension::kObjectState_AddedToDrawing;
using VazavaZerev::Extension::kObjectState_BeforeDelete;
using VazavaZerev::Extension::kObjectState_Changed;
using VazavaZerev::Extension::kObjectState_Created;
using VazavaZerev::Extension::kObjectState_ParameterChanged;
using VazavaZerev::Extension::kObjectState_Turned;

namespace {

// A change that moves without turning, scaling or mirroring.
bool IsPlainMove(TransformMatrix change) {
    // The matrix is a copy, so clearing its offset leaves just the rest to compare: a move by (5,
    // 0) becomes the identity and passes, a turn does not. The identity itself passes too, as a
    // move by zero.
    change.offset = {};
    return change == TransformMatrix{};
}

// Whether the host has objects of the kind that a support subscribes by number: every kind but 86, whose
// objects are subscribed by their type's universal name.
bool IsSubscribableKind(ObjectKind kind) {
    using namespace ObjectKinds;
    // A kind missing from this list gets -1 from KindTypeID, so no support can subscribe it.
    return kind == Line || kind == Rectangle || kind == Polygon || kind == Oval || kind == Locus ||
           kind == Text || kind == Group || kind == Arc || kind == RoundedRectangle ||
           kind == SymbolInstance || kind == SymbolDefinition || kind == Locus2D || kind == Worksheet ||
           kind == Polyline || kind == Extrude || kind == Polygon3D || kind == Layer ||
           kind == RecordFormat || kind == Record || kind == Wall || kind == Solid ||
           kind == ExtrudeAlongPath || kind == SymbolFolder || kind == GenericSolid || kind == NurbsCurve ||
           kind == LoftSurface;
}

// Adds a type to a support's subscriptions unless the host has no such type; answers the identifier.
int16_t Subscribe(std::set<int16_t>& subscriptions, int16_t typeID) {
    // Identifiers count up from 1 and -1 means no such type, so the sign test keeps the failure
    // value out of the set.
    if (typeID >= 0)
        subscriptions.insert(typeID);
    return typeID;
}

} // namespace

// Subscription calls write into the sets of the one support this context belongs to, while the
// notification and double-click getters read fCurrent, which all contexts share. Those getters
// therefore describe an event only during its delivery; with none under way they answer 0, 0 and
// null.
class UpdateSupports::Context final : public IObjUpdateSupportContext {
public:
    Context(UpdateSupports& owner, Support& support) : fOwner(owner), fSupport(support) {}

    int16_t AcceptStateChanges(const TXString& universalName) override;
    int16_t AcceptInternalStateChanges(const TXString& universalName) override;
    int16_t AcceptObjectTypeStateChanges(int16_t objectType) override;
    void AcceptNotification(OSType code) override;
    void AcceptResourceBrowserDoubleClick() override;
    OSType GetNotificationCode() override { return fOwner.fCurrent.code; }
    int64_t GetNotificationData() override { return fOwner.fCurrent.data; }
    int16_t GetObjectTypeID(MCObjectHandle object) override {
        // TypeIDOf reads the object's fields, so the handle must first be found in the document.
        return fOwner.Alive(object) ? fOwner.TypeIDOf(object) : -1;
    }
    MCObjectHandle GetDoubleClickedSymbol() override { return fOwner.fCurrent.symbol; }

private:
    UpdateSupports& fOwner;
    Support& fSupport;
};

struct UpdateSupports::Support {
    VWIID iid;
    // Null when the registered class is no IObjUpdateSupport; the entry is kept all the same, so
    // that the class is not made again. The application holds the reference, not this struct.
    IObjUpdateSupport* instance = nullptr;
    std::set<int16_t> types;
    std::set<int16_t> internalTypes;
    std::set<OSType> codes;
    bool doubleClick = false;
    // The context keeps a reference to this struct, so a Support must not move in memory; that is
    // why the list holds pointers.
    std::unique_ptr<Context> context;
};

int16_t UpdateSupports::Context::AcceptStateChanges(const TXString& universalName) {
    return Subscribe(fSupport.types, fOwner.TypeID(universalName));
}

int16_t UpdateSupports::Context::AcceptInternalStateChanges(const TXString& universalName) {
    return Subscribe(fSupport.internalTypes, fOwner.TypeID(universalName));
}

int16_t UpdateSupports::Context::AcceptObjectTypeStateChanges(int16_t objectType) {
    // Host kinds go into the same set as plug-in types. This works because both draw their numbers
    // from the one counter fLastTypeID, so a number cannot mean two things.
    return Subscribe(fSupport.types, fOwner.KindTypeID(objectType));
}

void UpdateSupports::Context::AcceptNotification(OSType code) {
    fSupport.codes.insert(code);
}

void UpdateSupports::Context::AcceptResourceBrowserDoubleClick() {
    fSupport.doubleClick = true;
}

UpdateSupports::UpdateSupports(Application& app) : fApp(app) {}

// Defined here because destroying the list needs the complete Support and Context types, which the
// header only declares.
UpdateSupports::~UpdateSupports() = default;

// Registrations are only ever appended, so each call looks at those recorded since the last one: a state
// sent for every object of a large command costs no walk over the registry.
void UpdateSupports::Start() {
    if (fStopped)
        return;
    const std::vector<Registration>& registrations = fApp.Registrations();
    for (; fRegistrationsSeen < registrations.size(); ++fRegistrationsSeen) {
        const Registration& registration = registrations[fRegistrationsSeen];
        if (registration.group != GROUPID_ObjUpdateSupport)
            continue;
        const VWIID iid = registration.iid;
        // A class registered twice in the group still gets a single support, so it does not hear
        // each event twice.
        const bool made =
            std::ranges::any_of(fSupports, [&](const auto& support) { return support->iid == iid; });
        if (made)
            continue;
        IVWUnknown* instance = nullptr;
        // A class that cannot be made is not tried again for this registration, since the counter
        // moves past it.
        if (fApp.QueryInterface(iid, &instance) != kVCOMError_NoError || !instance)
            continue;
        fApp.HoldInstance(instance);
        auto support = std::make_unique<Support>();
        support->iid = iid;
        support->instance = dynamic_cast<IObjUpdateSupport*>(instance);
        support->context = std::make_unique<Context>(*this, *support);
        // The entry joins the list before Init runs, so if Init sends something and Start is
        // entered again, the class is found as made. The reference stays good when the list grows,
        // because the Support lies on the heap.
        Support& added = *fSupports.emplace_back(std::move(support));
        if (added.instance)
            added.instance->Init(added.context.get());
    }
}

void UpdateSupports::Stop() {
    fStopped = true;
    // The contexts go with the supports, so a context pointer that a support kept from Init is
    // invalid from here on.
    fSupports.clear();
}

bool UpdateSupports::Alive(const HostObject* object) const {
    return object && fApp.Doc().Contains(object);
}

int16_t UpdateSupports::TypeID(const TXString& universalName) {
    if (const auto found = fTypeIDs.find(universalName); found != fTypeIDs.end())
        return found->second;
    if (!fApp.KnowsObjectType(universalName))
        return -1;
    // With a plug-in type met first, walls subscribed next and another plug-in type after that,
    // the numbers are 1, 2 and 3. Unknown names are not remembered, so a name refused now can
    // still get a number once the application knows it.
    return fTypeIDs[universalName] = ++fLastTypeID;
}

int16_t UpdateSupports::KindTypeID(ObjectKind kind) {
    if (const auto found = fKindIDs.find(kind); found != fKindIDs.end())
        return found->second;
    if (!IsSubscribableKind(kind))
        return -1;
    return fKindIDs[kind] = ++fLastTypeID;
}

int16_t UpdateSupports::TypeIDOf(const HostObject* object) {
    if (!object)
        return -1;
    // A plug-in type without a number receives one here, even if no support subscribed it, whereas
    // a host kind is only looked up.
    if (object->kind == ObjectKinds::Parametric)
        return TypeID(object->universalName);
    const auto found = fKindIDs.find(object->kind);
    return found == fKindIDs.end() ? int16_t(-1) : found->second;
}

void UpdateSupports::ObjectAdded(HostObject* object) {
    SendState(object, kObjectState_AddedToDrawing);
    // Deliver checks the object afresh, so one that a support deletes on the first state gets no
    // second.
    SendState(object, kObjectState_Created);
}

void UpdateSupports::ObjectChanged(HostObject* object, const TransformMatrix& move) {
    SendState(object, kObjectState_Changed, move);
}

void UpdateSupports::ObjectTurned(HostObject* object, const TransformMatrix& turn) {
    SendState(object, kObjectState_Turned, turn);
}

void UpdateSupports::ObjectDeleting(HostObject* object) {
    SendState(object, kObjectState_BeforeDelete);
}

void UpdateSupports::SendState(HostObject* object, int16_t kind, const TransformMatrix& move) {
    VazavaZerev::Extension::ObjectState state;
    state.object = object;
    state.kind = kind;
    if (kind == kObjectState_Changed && IsPlainMove(move))
        state.position.offset = move.offset;
    Deliver(object, state, move);
}

int16_t UpdateSupports::ReceivingType(const HostObject* object) {
    // Must come before the type lookup: a support initialised here may subscribe the object's kind
    // and so create the very number that TypeIDOf looks for.
    Start();
    if (!Alive(object) || object->temporary)
        return -1;
    return TypeIDOf(object);
}

void UpdateSupports::SendInternalState(HostObject* object, int16_t kind) {
    const int16_t type = ReceivingType(object);
    if (type < 0)
        return;
    const VazavaZerev::Extension::ObjectState state(object, kind);
    // Unlike Deliver, this neither marks the object in fInDelivery nor records anything in
    // fDeliveries, so an internal state can go out while another state of the same object is being
    // delivered.
    for (size_t index = 0; index < fSupports.size() && Alive(object); ++index) {
        Support& support = *fSupports[index];
        if (support.instance && support.internalTypes.count(type))
            support.instance->OnStateInternal(support.context.get(), state);
    }
}

std::vector<TXString> UpdateSupports::ParameterValues(const HostObject* object) {
    std::vector<TXString> values;
    const HostObject* record = Document::ParametricRecord(object);
    if (!record)
        return values;
    const HostObject* format = Document::FormatOf(record);
    // A missing value becomes an empty text instead of being left out, so that the same position
    // means the same parameter in both lists that ParametersChanged compares.
    for (size_t index = 0; format && index < format->format.fields.size(); ++index)
        values.push_back(Document::FieldValue(record, int16_t(index)).value_or(TXString()));
    return values;
}

void UpdateSupports::ParametersChanged(HostObject* object, const std::vector<TXString>& before) {
    // Read once before anything is delivered, so values that a support changes while it is being
    // told are not reported as the user's changes.
    const std::vector<TXString> after = ParameterValues(object);
    for (size_t index = 0; index < after.size() && index < before.size(); ++index) {
        if (after[index] == before[index])
            continue;
        VazavaZerev::Extension::ObjectState state;
        state.object = object;
        state.kind = kObjectState_ParameterChanged;
        // With values a, b, c before and a, x, c after, one state goes out, with index 2 and
        // previous value b.
        state.parameterIndex = int32_t(index + 1);
        state.previousValue = before[index];
        Deliver(object, state, TransformMatrix{});
    }
}

void UpdateSupports::Deliver(HostObject* object, const VazavaZerev::Extension::ObjectState& state,
                             const TransformMatrix& move) {
    const int16_t type = ReceivingType(object);
    if (type < 0 || fInDelivery.count(object))
        return;
    fInDelivery.insert(object);
    ParametricObjectState own;
    own.type = state.kind;
    own.matrix = move;
    own.parameterIndex = state.parameterIndex;
    own.previousValue = state.previousValue;
    // The sink's creation news is only noted on the object here, while the supports below get the
    // state at once. Any other state first has TellCreation pass on pending news: an object added
    // and then moved gives its sink 13, 0, 1 in that order.
    if (state.kind == kObjectState_Created && object->kind == ObjectKinds::Parametric) {
        object->creationUntold = true;
    } else {
        fApp.ParametricTypes().TellCreation(object);
        fApp.ParametricTypes().AddState(object, own);
    }
    // The sink may already have deleted the object, hence the check before the first support too.
    // The loop goes by index because a callback can send another event whose Start appends to the
    // list.
    for (size_t index = 0; index < fSupports.size() && Alive(object); ++index) {
        Support& support = *fSupports[index];
        if (!support.instance || !support.types.count(type))
            continue;
        // Recorded before the call, since the label needs the live object and since states that
        // the support sends in turn should be listed after this one.
        fDeliveries.push_back({support.iid, Document::Label(object), state.kind});
        support.instance->OnState(support.context.get(), state);
    }
    // The pointer serves only as a key, so this works even if a support deleted the object. Left
    // in the set, it would block every later state for that address.
    fInDelivery.erase(object);
}

void UpdateSupports::SendNotification(OSType code, int64_t data) {
    Start();
    // A support may send another notification from its callback. If code 20 is sent while 10 is
    // being delivered, the inner call puts 10 back at its end, so the remaining supports of the
    // outer loop read the right code and data.
    const Current outer = std::exchange(fCurrent, Current{code, data, nullptr});
    for (size_t index = 0; index < fSupports.size(); ++index) {
        Support& support = *fSupports[index];
        if (support.instance && support.codes.count(code))
            support.instance->OnNotification(support.context.get());
    }
    fCurrent = outer;
}

bool UpdateSupports::TranslateWorksheetUnits(double& value, HostObject* format, const TXString& fieldName) {
    Start();
    for (const auto& support : fSupports)
        if (support->instance && support->instance->WSCustomUnitsTranslate(value, format, fieldName))
            return true;
    return false;
}

TXString UpdateSupports::DoubleClickSymbol(HostObject* definition) {
    Start();
    const Current outer = std::exchange(fCurrent, Current{0, 0, definition});
    TXString activated;
    for (size_t index = 0; index < fSupports.size() && activated.IsEmpty(); ++index) {
        Support& support = *fSupports[index];
        if (!support.instance || !support.doubleClick)
            continue;
        TXString toolName;
        // Answering true without a tool name does not count, and the next support is asked. The
        // name starts empty for each support, so text left by one that answered false is not taken
        // over.
        if (support.instance->OnResourceBrowserDoubleClickOnSymbol(support.context.get(), toolName) &&
            !toolName.IsEmpty())
            activated = toolName;
    }
    fCurrent = outer;
    if (!activated.IsEmpty())
        fActivatedTools.push_back(activated);
    return activated;
}

} // namespace Standin
