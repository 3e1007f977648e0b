#pragma once
// The document's undo journal, as the host keeps it.
//
// An event is opened by SupportUndoAndRemove. Opening while an event is open nests: the inner event
// collects its own records, and when it ends they become part of the enclosing event (its name is kept
// in the enclosing event's nestedNames when it recorded anything); undoing the inner event undoes only
// what it recorded. Method
// and name calls apply to the innermost open event. A record made while no event is open is accepted
// and kept among the loose records, in no event.
//
// For every object recorded "before" (a before-move, before-swap or both-swap record, the automatic
// record of a deleted object) the event keeps a snapshot of the object's first recorded state: the node,
// its records and its whole subtree, with its place in its container. A snapshot keeps of each node the
// fields that differ from a new object's, and shares with the node the values it holds by reference (a
// record's values, the points, the tagged values), which the node copies for itself when it next writes them:
// the tagged values a chunk at a time (CopyOnWriteMap.h), so that recording a settings record of thousands of
// values before one of them changes costs a pointer, and the change copies one chunk. An after-swap record of
// an object not recorded before marks the object as created during the event. Undo-and-remove restores every
// recorded object to its snapshot (in reverse order of recording, so the earliest state wins), reverts
// the selection records, removes the objects created during the event and drops the event. Ending an
// event keeps it in the journal. The last events that ended, as many as the host's undo levels
// (Document::SetUndoLevels), keep their snapshots, so that the user can undo them one after the other, the
// last first (Document::UndoLastEvent); an event that ends beyond the levels drops the oldest one's
// snapshots, and that one can no longer be undone, nor can any before it. The journal is bound by memory too
// (Document::SetUndoMemory): while the restore data of the undoable events take more, the oldest of them
// drops its snapshots as one beyond the levels does, whole, the last event too when it alone takes more; the
// user's undo then finds nothing to undo there. Nodes taken out of the drawing
// after an undoable event began, by an event, outside any event or by an event that recorded nothing (a
// regeneration rebuilding an object's contents), leave the events undoable: those an undoable event's
// snapshots name (by origin, container, neighbour, record format, symbol definition or association), its
// created objects or its selection records stay allocated while it stays undoable, since a new object
// taking such an address would pass for the one named; the others are freed. The stand-in host redoes
// nothing.
//
// Undo gives back the document as it was when the event opened beyond its objects too: its classes, its
// reference-number counter, its user origin and its active layer, kept when the event opens (and dropped when
// it ends with them unchanged), the counter staying above the numbers that objects made since outside the
// event still hold; and the definitions (record formats, symbol definitions and folders) and worksheets made
// during the event go as its recorded creations do; the IFC data mappings go back to what they were before
// the event first changed them. The program variables stay: they are the host's preferences, which a module
// may set once a session (a type's extended properties as it is first made), so no undo takes them back.

#include "standin/document/ClassList.h"
#include "standin/document/CompactState.h"
#include "standin/document/HostObject.h"
#include "standin/document/IFCMappings.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Standin {

enum class UndoRecordKind {
    BeforeMove,
    AfterMove,
    BeforeSwap,
    AfterSwap,
    BothSwap,
    Select,
    Deselect,
    Delete, // made by the host itself when an object is deleted inside an event
};

// "BeforeMove", "AfterSwap", "Select", "Delete" ...
std::string UndoRecordKindName(UndoRecordKind kind);

// What the journal shows of one record: its kind and the object as it was named when recorded, and the
// object itself, which may be gone since (ask Document::Contains before reading it).
struct UndoRecord {
    UndoRecordKind kind;
    TXString objectName;
    ObjectKind objectKind = 0;
    HostObject* object = nullptr;
};

// A copy of one node, its records and its members, each with the node it was taken from. A copy keeps the
// fields that differ from a new object's, and shares with the node what it holds by reference
// (CompactState.h). Once the event has ended, a node it took out of the drawing and left as it was keeps no
// copy of its state: the node itself, kept allocated and out of the drawing while the event is undoable,
// holds that state, and gives the snapshot its copy again as the user's undo starts.
struct NodeSnapshot {
    HostObject* origin = nullptr;
    std::shared_ptr<const CompactState> state; // none for a node out of the drawing the event did not change
    std::vector<NodeSnapshot> records;
    std::vector<NodeSnapshot> members;

    // The field (a pointer to a member of ObjectState) as the snapshot has it, or the node's own.
    template <auto Member> const auto& Get() const { return state ? state->Get<Member>() : origin->*Member; }
};

// Where a recorded object was: its container and its neighbours among the container's members, so that
// an object moved or deleted meanwhile goes back to its place.
struct ObjectSnapshot {
    NodeSnapshot node;
    HostObject* container = nullptr; // null for an object that was not in a container
    HostObject* previous = nullptr;
    HostObject* following = nullptr;
};

// What undo gives back of the document beyond its objects.
struct DocumentState {
    ClassList classes;
    int32_t nextReferenceNumber = 1;
    WorldPt userOrigin;
    HostObject* activeLayer = nullptr;
};

struct UndoEvent {
    UndoEvent() = default;
    UndoEvent(const UndoEvent&) = default;
    // Moving an event can fail only where its deque finds no memory; declared not to fail, it lets the
    // journal's vectors move their events as they grow instead of copying every snapshot.
    UndoEvent(UndoEvent&&) noexcept = default;
    UndoEvent& operator=(const UndoEvent&) = default;
    UndoEvent& operator=(UndoEvent&&) = default;

    TXString name;
    int16_t method = -1;
    std::vector<UndoRecord> records;
    std::vector<TXString> nestedNames;

    // What undo-and-remove needs; dropped when the event ends. A deque keeps each snapshot (a few
    // kilobytes) where it was made: a vector of ten thousand would move them all as it grows and take
    // its block fresh from the system each time.
    std::deque<ObjectSnapshot> before;
    std::unordered_map<const HostObject*, size_t> beforeIndex;
    std::vector<HostObject*> created;
    std::unordered_set<const HostObject*> createdSet;
    std::vector<std::pair<HostObject*, bool>> selections; // object, selected by the recorded change
    std::optional<DocumentState> document;                // as the event opened; none when unchanged
    std::optional<IFCMappings>
        ifcMappings;            // as the event found them before the first change; none when unchanged
    bool changedByHost = false; // the host changed an object it kept before (Document::KeepBeforeChange)
    size_t restoreBytes = 0;    // what the restore data above takes (UndoEventBytes.h), worked out as it ends
};

// Whether the event recorded anything: records, named events nested in it that recorded, objects it made,
// or a change the host made to an object it kept. An event that did not, and left the document's classes and
// user origin as they were, is dropped when it ends (Document::EndUndoEvent).
bool RecordedSomething(const UndoEvent& event);

// The host's preference for how many events the user can undo, until changed.
constexpr size_t kDefaultUndoLevels = 20;
// The host's preference for how much memory the undoable events' restore data may take, until changed.
constexpr size_t kDefaultUndoMemory = size_t{1} << 30;

class UndoJournal {
public:
    // Events that ended, oldest first.
    const std::vector<UndoEvent>& Events() const { return fEnded; }
    const std::vector<UndoRecord>& LooseRecords() const { return fLoose; }
    // Open events, outermost first.
    const std::vector<UndoEvent>& OpenEvents() const { return fOpen; }
    bool IsOpen() const { return !fOpen.empty(); }
    // Whether the user can undo the last event that ended (Document::UndoLastEvent).
    bool LastIsUndoable() const { return fUndoable > 0 && !IsOpen(); }
    // How many of the last events that ended can be undone, one after the other.
    size_t UndoableEvents() const { return fUndoable; }
    // The memory the undoable events' restore data take, as UndoEventBytes.h estimates it.
    size_t UndoableBytes() const { return fUndoableBytes; }

private:
    friend class Document;
    std::vector<UndoEvent> fEnded;
    std::vector<UndoEvent> fOpen;
    std::vector<UndoRecord> fLoose;
    // Nodes taken out of the document while an event is open: freed when the outermost event ends, so
    // that no address is reused while a snapshot may still name it.
    std::vector<HostObject*> fDetached;
    // How many of the last ended events can be undone, at most fLevels; the nodes taken out of the document
    // since the oldest of them began that their restore data names.
    size_t fUndoable = 0;
    size_t fLevels = kDefaultUndoLevels;
    size_t fUndoableBytes = 0;
    size_t fMemory = kDefaultUndoMemory;
    std::vector<HostObject*> fKept;
    // Per node, how many undoable events' restore data name it: worked out when a node is first freed
    // while an event is undoable, then kept up as events become undoable or stop being so.
    std::optional<std::unordered_map<const HostObject*, size_t>> fNamed;
};

} // namespace Standin
