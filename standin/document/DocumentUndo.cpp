// Undo events of the document: recording, ending, and undoing and removing. UndoJournal.h describes
// the model.

#include "standin/document/Document.h"
#include "standin/document/UndoEventBytes.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Standin {

namespace {

// Copies of the node's records and members, each with its own, made in the snapshot's lists: they have room
// for all of them from the start, so that no copy (a kilobyte or more of state) is moved once made.
void AddContents(NodeSnapshot& snapshot, const HostObject* node) {
    snapshot.records.reserve(node->records.size());
    // Members form a linked list without a count, so they are counted in a first pass for the
    // reserve.
    size_t members = 0;
    for (const HostObject* member = node->firstMember; member; member = member->next)
        ++members;
    snapshot.members.reserve(members);
    // The recursion fills the lists of the new snapshot and never this one's, so the reference
    // from emplace_back stays valid.
    for (HostObject* record : node->records)
        AddContents(snapshot.records.emplace_back(record, std::make_shared<const CompactState>(*record)),
                    record);
    for (HostObject* member = node->firstMember; member; member = member->next)
        AddContents(snapshot.members.emplace_back(member, std::make_shared<const CompactState>(*member)),
                    member);
}

// A node counts as its own ancestor, which also keeps RestoreNode and Relocate from putting a node
// into itself.
bool IsAncestorOf(const HostObject* ancestor, const HostObject* node) {
    for (const HostObject* above = node; above; above = above->container)
        if (above == ancestor)
            return true;
    return false;
}

// Walks the whole snapshot, since restoring reads the nodes below as well. Null pointers may get
// in; NamedBy takes them out.
void AddNamed(const NodeSnapshot& snapshot, std::unordered_set<const HostObject*>& named) {
    named.insert(snapshot.origin);
    named.insert(snapshot.Get<&ObjectState::recordFormat>());
    named.insert(snapshot.Get<&ObjectState::symbolDefinition>());
    for (const Association& association : snapshot.Get<&ObjectState::associations>())
        named.insert(association.other);
    for (const NodeSnapshot& record : snapshot.records)
        AddNamed(record, named);
    for (const NodeSnapshot& member : snapshot.members)
        AddNamed(member, named);
}

// Every node whose address undoing the event reads.
std::unordered_set<const HostObject*> NamedBy(const UndoEvent& event) {
    // The event's records are left out, since undoing does not follow their object pointers.
    std::unordered_set<const HostObject*> named(event.created.begin(), event.created.end());
    for (const ObjectSnapshot& snapshot : event.before) {
        AddNamed(snapshot.node, named);
        named.insert(snapshot.container);
        named.insert(snapshot.previous);
        named.insert(snapshot.following);
    }
    for (const auto& [object, selected] : event.selections)
        named.insert(object);
    if (event.document)
        named.insert(event.document->activeLayer);
    named.erase(nullptr);
    return named;
}

// Adds the nodes the event names to the counts, or takes them off.
void CountNamed(const UndoEvent& event, bool add, std::unordered_map<const HostObject*, size_t>& counts) {
    // The set holds a node once however often the event names it, so a count is the number of
    // undoable events naming the node. With two events the count is 2; taking one off leaves 1,
    // and taking off the second removes the entry. The event must name the same nodes on both
    // calls.
    for (const HostObject* node : NamedBy(event)) {
        if (add) {
            ++counts[node];
            continue;
        }
        const auto counted = counts.find(node);
        if (counted != counts.end() && --counted->second == 0)
            counts.erase(counted);
    }
}

// Drops the copies of the states of the nodes the event took out of the drawing and left as they were
// (NodeSnapshot): such a node stays allocated while the event is undoable and nothing changes it out there.
// A node in the drawing keeps its copy, since a later change the host does not record would reach it.
template <typename Detached> void ShareUnchanged(NodeSnapshot& snapshot, Detached detached) {
    if (snapshot.state && detached(snapshot.origin) && *snapshot.state == *snapshot.origin)
        snapshot.state.reset();
    for (NodeSnapshot& record : snapshot.records)
        ShareUnchanged(record, detached);
    for (NodeSnapshot& member : snapshot.members)
        ShareUnchanged(member, detached);
}

// Gives each snapshot back the copy of its state it dropped as the event ended, from its node, which holds
// that state until an undo changes nodes: undoing the event restores one node from several snapshots.
void TakeBackStates(NodeSnapshot& snapshot) {
    if (!snapshot.state)
        snapshot.state = std::make_shared<const CompactState>(*snapshot.origin);
    for (NodeSnapshot& record : snapshot.records)
        TakeBackStates(record);
    for (NodeSnapshot& member : snapshot.members)
        TakeBackStates(member);
}

// The event keeps its name and records but can no longer be undone. Its byte count is zeroed here,
// so the caller must subtract it from the total first.
void DropRestoreData(UndoEvent& event) {
    event.document.reset();
    event.before.clear();
    event.beforeIndex.clear();
    event.created.clear();
    event.createdSet.clear();
    event.selections.clear();
    event.restoreBytes = 0;
}

} // namespace

std::string UndoRecordKindName(UndoRecordKind kind) {
    switch (kind) {
    case UndoRecordKind::BeforeMove:
        return "BeforeMove";
    case UndoRecordKind::AfterMove:
        return "AfterMove";
    case UndoRecordKind::BeforeSwap:
        return "BeforeSwap";
    case UndoRecordKind::AfterSwap:
        return "AfterSwap";
    case UndoRecordKind::BothSwap:
        return "BothSwap";
    case UndoRecordKind::Select:
        return "Select";
    case UndoRecordKind::Deselect:
        return "Deselect";
    case UndoRecordKind::Delete:
        return "Delete";
    }
    return "Unknown";
}

// Snapshots alone do not count: KeepInCaseOfChange takes them for changes that may not come.
// KeepBeforeChange sets changedByHost, which does count.
bool RecordedSomething(const UndoEvent& event) {
    return !event.records.empty() || !event.nestedNames.empty() || !event.created.empty() ||
           event.changedByHost;
}

// Open events form a stack with the innermost at the back. The document's own state is copied now,
// as there is no later call that announces a change to it.
void Document::OpenUndoEvent() {
    fJournal.fOpen.emplace_back().document =
        DocumentState{fClasses, fNextReferenceNumber, fUserOrigin, fActiveLayer};
}

// Decides whether the copied state is worth keeping. It also sees a new active layer or counter,
// which by themselves do not make EndUndoEvent keep the event.
bool Document::StateChangedSince(const DocumentState& state) const {
    return state.classes.Entries() != fClasses.Entries() ||
           state.nextReferenceNumber != fNextReferenceNumber || state.userOrigin != fUserOrigin ||
           state.activeLayer != fActiveLayer;
}

void Document::NoteMadeInEvent(HostObject* node) {
    if (!fJournal.IsOpen() || node->temporary)
        return;
    UndoEvent& event = fJournal.fOpen.back();
    // The set answers whether a node is known; the vector keeps the order in which nodes were
    // made.
    if (event.createdSet.insert(node).second)
        event.created.push_back(node);
}

void Document::SetUndoMethod(int16_t method) {
    if (fJournal.IsOpen())
        fJournal.fOpen.back().method = method;
}

void Document::NameUndoEvent(const TXString& name) {
    if (fJournal.IsOpen())
        fJournal.fOpen.back().name = name;
}

// Notes the record and keeps what undoing this kind needs. For the before, swap and delete kinds
// the call must come before the object changes, since the snapshot is taken here. Null and
// temporary objects are refused.
bool Document::RecordUndo(UndoRecordKind kind, HostObject* object) {
    if (!object || object->temporary)
        return false;
    // A selection recorded changes neither the object nor where it lies: it is not filed anew.
    const bool selection = kind == UndoRecordKind::Select || kind == UndoRecordKind::Deselect;
    if (!selection)
        Changed(object);
    // Name and kind are copied, so the record still tells what was recorded after the object is
    // renamed.
    const UndoRecord record{kind, object->name, object->kind, object};
    // Without an open event the record is only listed: no snapshot is taken and there is nothing
    // to undo.
    if (!fJournal.IsOpen()) {
        fJournal.fLoose.push_back(record);
        return true;
    }
    // Collected until the outermost event ends or is undone, when RefileRecordedInEvent runs.
    if (!selection)
        fRecordedInEvent.insert(object);
    UndoEvent& event = fJournal.fOpen.back();
    event.records.push_back(record);
    switch (kind) {
    case UndoRecordKind::BeforeMove:
    case UndoRecordKind::BeforeSwap:
    case UndoRecordKind::BothSwap:
    case UndoRecordKind::Delete:
        TakeBeforeSnapshot(event, object);
        break;
    case UndoRecordKind::AfterSwap: {
        // An object swapped in without an earlier state in any open event is new to all of them,
        // so undoing must remove it. If an enclosing event holds its snapshot or made it, that
        // entry already decides.
        const bool recorded = std::ranges::any_of(fJournal.fOpen, [object](const UndoEvent& open) {
            return open.beforeIndex.count(object) || open.createdSet.count(object);
        });
        if (!recorded) {
            event.created.push_back(object);
            event.createdSet.insert(object);
        }
        break;
    }
    case UndoRecordKind::AfterMove:
        break;
    case UndoRecordKind::Select:
    case UndoRecordKind::Deselect:
        // Holds the state the record announces; UndoAndRemove sets the opposite.
        event.selections.emplace_back(object, kind == UndoRecordKind::Select);
        break;
    }
    return true;
}

// Marks the event as changed even if the object is already covered, so the event takes an undo
// level without any record.
void Document::KeepBeforeChange(HostObject* object) {
    if (!fJournal.IsOpen() || object->temporary)
        return;
    fJournal.fOpen.back().changedByHost = true;
    KeepInCaseOfChange(object);
}

void Document::KeepInCaseOfChange(HostObject* object) {
    if (!fJournal.IsOpen() || object->temporary)
        return;
    // A snapshot includes the contents, and a node made in an event is removed with its contents.
    // So once a group is covered, a change to its member needs no snapshot of its own.
    for (const HostObject* above = object; above; above = above->container)
        for (const UndoEvent& open : fJournal.fOpen)
            if (open.beforeIndex.count(above) || open.createdSet.count(above))
                return;
    TakeBeforeSnapshot(fJournal.fOpen.back(), object);
}

void Document::KeepIFCMappingsBeforeChange() {
    // Only the first call in an event copies, so the copy is from before the first change.
    if (fJournal.IsOpen() && !fJournal.fOpen.back().ifcMappings)
        fJournal.fOpen.back().ifcMappings = fIFCMappings;
}

// Removes the object and what lies below it from the open events. The nodes are gathered over all
// events first, because the entries to erase may sit in another event than the one that made them.
void Document::ForgetMadeInOpenEvents(const HostObject* object) {
    std::unordered_set<const HostObject*> made;
    for (const UndoEvent& event : fJournal.fOpen)
        for (const HostObject* node : event.created)
            if (IsAncestorOf(object, node))
                made.insert(node);
    if (made.empty())
        return;
    for (UndoEvent& event : fJournal.fOpen) {
        std::erase_if(event.created, [&made](const HostObject* node) { return made.count(node) != 0; });
        std::erase_if(event.createdSet, [&made](const HostObject* node) { return made.count(node) != 0; });
        std::erase_if(event.records,
                      [&made](const UndoRecord& record) { return made.count(record.object) != 0; });
        std::erase_if(event.selections,
                      [&made](const auto& selection) { return made.count(selection.first) != 0; });
    }
}

NodeSnapshot Document::TakeSnapshot(const HostObject* node) const {
    NodeSnapshot snapshot{const_cast<HostObject*>(node), std::make_shared<const CompactState>(*node), {}, {}};
    AddContents(snapshot, node);
    return snapshot;
}

// The first snapshot of an object in an event stays; later calls would catch a state already
// changed. Nodes the event made have no earlier state to keep.
void Document::TakeBeforeSnapshot(UndoEvent& event, HostObject* object) {
    if (event.beforeIndex.count(object) || event.createdSet.count(object))
        return;
    // The size before the push is the index the snapshot will get: 0 for the first.
    event.beforeIndex.emplace(object, event.before.size());
    // Container and neighbours are those of this moment; Relocate finds the old place by them.
    event.before.push_back(
        ObjectSnapshot{TakeSnapshot(object), object->container, object->prev, object->next});
}

// Closes the innermost event. An inner one is merged into its enclosing event; the outermost
// becomes an undoable event if it changed something.
void Document::EndUndoEvent() {
    if (!fJournal.IsOpen())
        return;
    // Taken off the stack first, so that the back of fOpen is the enclosing event when merging.
    UndoEvent event = std::move(fJournal.fOpen.back());
    fJournal.fOpen.pop_back();
    if (fJournal.IsOpen()) {
        MergeIntoEnclosing(std::move(event));
        return;
    }
    // Unchanged document state is not kept, so undoing then leaves classes, counter, origin and
    // active layer alone.
    if (event.document && !StateChangedSince(*event.document))
        event.document.reset();
    if (event.ifcMappings && *event.ifcMappings == fIFCMappings)
        event.ifcMappings.reset();
    RefileRecordedInEvent();
    // An event that recorded nothing is dropped and takes no undo level; it leaves the undoable ones as they
    // were: what it freed is kept where a snapshot names it.
    // Numbers handed out meanwhile stay the objects' own: they alone keep no event.
    const bool documentChanged = event.document && (event.document->classes.Entries() != fClasses.Entries() ||
                                                    event.document->userOrigin != fUserOrigin);
    // An event in which only the active layer changed is dropped here, although its document state
    // was kept above.
    if (RecordedSomething(event) || documentChanged || event.ifcMappings) {
        for (ObjectSnapshot& snapshot : event.before)
            ShareUnchanged(snapshot.node,
                           [this](const HostObject* node) { return InStore(node) && !node->inDocument; });
        // Measured after unchanged states are dropped, and stored in the event so that the same
        // amount is later subtracted.
        event.restoreBytes = RestoreDataBytes(event, *this);
        fJournal.fUndoableBytes += event.restoreBytes;
        fJournal.fEnded.push_back(std::move(event));
        // The undoable events are the last fUndoable entries of fEnded; older entries have lost
        // their restore data.
        ++fJournal.fUndoable;
        if (fJournal.fNamed)
            CountNamed(fJournal.fEnded.back(), true, *fJournal.fNamed);
        // May drop the event just added: with zero levels, one undoable event is already too many.
        TrimUndoableEvents();
    }
    // Comes after the event's nodes are counted, so that detached nodes it names are kept rather
    // than freed.
    FreeDetachedNodes();
}

// A lower limit drops the oldest events at once; a higher one does not bring back what was
// dropped.
void Document::SetUndoLevels(size_t levels) {
    fJournal.fLevels = levels;
    TrimUndoableEvents();
}

void Document::SetUndoMemory(size_t bytes) {
    fJournal.fMemory = bytes;
    TrimUndoableEvents();
}

// Drops restore data from the oldest event on until both limits hold, then frees the kept nodes no
// remaining event names.
void Document::TrimUndoableEvents() {
    const auto beyond = [this] {
        return fJournal.fUndoable > fJournal.fLevels ||
               (fJournal.fUndoable > 0 && fJournal.fUndoableBytes > fJournal.fMemory);
    };
    if (!beyond())
        return;
    for (; beyond(); --fJournal.fUndoable) {
        // With ten ended events of which four are undoable, the oldest undoable one is at index 6.
        UndoEvent& oldest = fJournal.fEnded[fJournal.fEnded.size() - fJournal.fUndoable];
        // Counting off and subtracting must precede DropRestoreData, which clears the pointers and
        // the byte count they read.
        if (fJournal.fNamed)
            CountNamed(oldest, false, *fJournal.fNamed);
        fJournal.fUndoableBytes -= oldest.restoreBytes;
        DropRestoreData(oldest);
    }
    // The list is emptied first because FreeUnlessNamed puts nodes that are still named back into
    // it. Duplicates are removed so that none is put back twice.
    std::vector<HostObject*> kept = std::exchange(fJournal.fKept, {});
    std::ranges::sort(kept);
    const auto repeated = std::ranges::unique(kept);
    kept.erase(repeated.begin(), repeated.end());
    for (HostObject* node : kept)
        if (InStore(node) && !node->container)
            FreeUnlessNamed(node);
}

// Tells whether the node or something below it is needed by an undoable event; one named member
// keeps the whole subtree.
bool Document::NamedByUndoableEvent(const HostObject* node) {
    if (fJournal.fUndoable == 0)
        return false;
    // The counts are built on first need, from the newest event back. From then on each event is
    // counted on and off as it comes and goes.
    if (!fJournal.fNamed) {
        fJournal.fNamed.emplace();
        for (size_t last = 1; last <= fJournal.fUndoable; ++last)
            CountNamed(fJournal.fEnded[fJournal.fEnded.size() - last], true, *fJournal.fNamed);
    }
    if (fJournal.fNamed->empty())
        return false;
    std::vector<const HostObject*> subtree{node};
    // Goes by index because the vector grows inside the loop, which would invalidate iterators.
    for (size_t i = 0; i < subtree.size(); ++i) {
        if (fJournal.fNamed->count(subtree[i]))
            return true;
        subtree.insert(subtree.end(), subtree[i]->records.begin(), subtree[i]->records.end());
        for (const HostObject* member = subtree[i]->firstMember; member; member = member->next)
            subtree.push_back(member);
    }
    return false;
}

void Document::FreeUnlessNamed(HostObject* node) {
    if (NamedByUndoableEvent(node))
        fJournal.fKept.push_back(node);
    else
        Free(node);
}

// Undoes the newest ended event and returns its name, or nullopt while an event is open or none is
// undoable. The undone event is not kept, so repeated calls go further back.
std::optional<TXString> Document::UndoLastEvent() {
    if (fJournal.IsOpen() || fJournal.fUndoable == 0)
        return std::nullopt;
    --fJournal.fUndoable;
    fJournal.fUndoableBytes -= fJournal.fEnded.back().restoreBytes;
    // Counted off while the event is still in fEnded; otherwise its own names would keep the nodes
    // it no longer needs.
    if (fJournal.fNamed)
        CountNamed(fJournal.fEnded.back(), false, *fJournal.fNamed);
    // UndoAndRemove works on the innermost open event, so the ended one is opened again.
    fJournal.fOpen.push_back(std::move(fJournal.fEnded.back()));
    fJournal.fEnded.pop_back();
    // All snapshots get their states back before the first node is changed, since one restore may
    // alter a node another snapshot relies on.
    for (ObjectSnapshot& snapshot : fJournal.fOpen.back().before)
        TakeBackStates(snapshot.node);
    // What the event took out and does not bring back is freed with the rest when the undo ends, unless an
    // event before it names it.
    fJournal.fDetached = std::exchange(fJournal.fKept, {});
    // Copied now, because UndoAndRemove destroys the event.
    const TXString name = fJournal.fOpen.back().name;
    UndoAndRemove();
    return name;
}

// Adds the inner event to the enclosing one so that both undo as one. Where both know something,
// the outer entry is older and wins. The inner document state is dropped, as the outer was taken
// earlier.
void Document::MergeIntoEnclosing(UndoEvent inner) {
    UndoEvent& outer = fJournal.fOpen.back();
    // Tested before the records and nested names are moved out below, which would make every inner
    // event look empty.
    if (!inner.name.IsEmpty() && (!inner.records.empty() || !inner.nestedNames.empty()))
        outer.nestedNames.push_back(inner.name);
    outer.changedByHost = outer.changedByHost || inner.changedByHost;
    if (!outer.ifcMappings)
        outer.ifcMappings = std::move(inner.ifcMappings);
    std::ranges::move(inner.records, std::back_inserter(outer.records));
    std::ranges::move(inner.nestedNames, std::back_inserter(outer.nestedNames));
    // An object the outer event made needs no snapshot from the inner one: undoing the outer
    // removes it anyway.
    auto known = [&outer](const HostObject* object) {
        return outer.beforeIndex.count(object) || outer.createdSet.count(object);
    };
    for (ObjectSnapshot& snapshot : inner.before) {
        HostObject* object = snapshot.node.origin;
        if (known(object))
            continue;
        outer.beforeIndex.emplace(object, outer.before.size());
        outer.before.push_back(std::move(snapshot));
    }
    for (HostObject* object : inner.created) {
        if (known(object))
            continue;
        outer.created.push_back(object);
        outer.createdSet.insert(object);
    }
    // Appended in order, so that undoing can run through the selections from the newest to the
    // oldest.
    std::ranges::move(inner.selections, std::back_inserter(outer.selections));
}

// Undoes the innermost open event: selections, then objects made, then earlier states and places,
// then the document's own state. Nodes left without a container are discarded only after all
// restoring, as a later snapshot may put them back.
void Document::UndoAndRemove() {
    if (!fJournal.IsOpen())
        return;
    const UndoEvent event = std::move(fJournal.fOpen.back());
    fJournal.fOpen.pop_back();

    std::vector<HostObject*> loose;
    // Newest first, so the oldest entry decides. For select followed by deselect, the object is
    // first selected again and then deselected, as it was at the start.
    for (const auto& [object, selected] : std::views::reverse(event.selections))
        if (InStore(object))
            SetSelected(object, !selected);
    // The objects made during the event go first, so that a restored object gets back a name that one of
    // them took meanwhile.
    for (HostObject* object : event.created)
        if (InStore(object)) {
            Unlink(object);
            loose.push_back(object);
        }
    // Newest first, so the earliest state wins. If a member was recorded before its group, the
    // group's snapshot holds the member's later state; restoring the group first lets the member's
    // own snapshot correct it.
    for (const ObjectSnapshot& snapshot : std::views::reverse(event.before)) {
        HostObject* object = snapshot.node.origin;
        if (!InStore(object))
            continue;
        RestoreNode(object, snapshot.node, loose);
        Relocate(object, snapshot);
    }
    // A node that a snapshot has meanwhile placed has a container again and stays.
    for (HostObject* node : loose)
        if (InStore(node) && !node->container)
            Discard(node);
    if (event.document) {
        fClasses = event.document->classes;
        // Needs the objects restored, since it looks for numbers still in use. If the counter was
        // 10 and is now 13 while number 11 is still found, it goes back to 12 only.
        TakeBackNumbers(event.document->nextReferenceNumber);
        fUserOrigin = event.document->userOrigin;
        // A layer the event deleted is back in the drawing by now.
        if (Contains(event.document->activeLayer))
            fActiveLayer = event.document->activeLayer;
    }
    if (event.ifcMappings)
        fIFCMappings = *event.ifcMappings;

    // The active layer may have gone with the undo; the first layer then takes its place.
    if (!Contains(fActiveLayer))
        fActiveLayer = fLayerRoot->firstMember;
    // With an enclosing event still open, detached nodes wait, as its snapshots may name them.
    if (!fJournal.IsOpen()) {
        RefileRecordedInEvent();
        FreeDetachedNodes();
    }
}

void Document::FreeDetachedNodes() {
    // The list is moved out before anything is freed, and the clear gives the moved-from vector a
    // known, empty state.
    const std::vector<HostObject*> detached = std::move(fJournal.fDetached);
    fJournal.fDetached.clear();
    for (HostObject* node : detached)
        if (InStore(node) && !node->container)
            FreeUnlessNamed(node);
}

// Reuses the original node where it still exists, so pointers to it stay valid; otherwise a new
// node of the recorded kind takes the state. The snapshot must hold its state.
HostObject* Document::RestoredNode(const NodeSnapshot& snapshot, std::vector<HostObject*>& loose) {
    HostObject* node =
        InStore(snapshot.origin) ? snapshot.origin : NewNode(snapshot.state->Get<&ObjectState::kind>());
    RestoreNode(node, snapshot, loose);
    return node;
}

// The index is kept by name and only for nodes in the drawing, so the old entry must go before the
// name changes.
void Document::RestoreName(HostObject* node, const TXString& name) {
    if (node->inDocument)
        UnindexName(node);
    node->name = name;
    if (node->inDocument)
        IndexName(node);
}

// Brings back the node's state, then its records and members, recursively. Nodes that no longer
// belong to it are added to loose for the caller to discard, since another snapshot may still
// claim them.
void Document::RestoreNode(HostObject* node, const NodeSnapshot& snapshot, std::vector<HostObject*>& loose) {
    // Read before AssignTo overwrites them; the name and number indexes still hold the node under
    // these values.
    const TXString currentName = node->name;
    const int32_t currentNumber = node->referenceNumber;
    Changed(node);
    // Paired with the call after the state is assigned: the node is taken out under its old state
    // and filed again under the restored one.
    if (node->inDocument)
        FileResetBy(node, false);
    snapshot.state->AssignTo(*node);
    // A restore is a change like another, so both versions are new.
    node->taggedVersion = NewVersion();
    node->formatVersion = NewVersion();
    if (node->referenceNumber != currentNumber)
        UnindexReferenceNumber(node, currentNumber);
    if (node->selected)
        fSelection.insert(node);
    if (node->inDocument) {
        IndexReferenceNumber(node);
        IndexLayerReference(node);
        FileResetBy(node, true);
    }
    IndexAssociationsOf(node);
    // RestoreName removes the entry of the name the node holds. If A was renamed to B, the index
    // has B while AssignTo has already written A, so B is put back first.
    node->name = currentName;
    RestoreName(node, snapshot.state->Get<&ObjectState::name>());
    // A definition that has left the store must not stay referenced.
    if (node->symbolDefinition && !InStore(node->symbolDefinition))
        node->symbolDefinition = nullptr;

    const std::vector<HostObject*> oldRecords = node->records;
    std::vector<HostObject*> records;
    for (const NodeSnapshot& recordSnapshot : snapshot.records) {
        // A record without its format would have no fields, so it is left out and, if still
        // attached, ends up loose.
        if (!InStore(recordSnapshot.state->Get<&ObjectState::recordFormat>()))
            continue;
        HostObject* record = RestoredNode(recordSnapshot, loose);
        // The record may have moved to another object meanwhile and must leave that object's list
        // first.
        if (record->container && record->container != node)
            Unlink(record);
        records.push_back(record);
    }
    for (HostObject* record : oldRecords)
        if (std::find(records.begin(), records.end(), record) == records.end()) {
            // Done while the node's list still has the old records; it is replaced just below.
            Unlink(record);
            loose.push_back(record);
        }
    node->records = records;
    for (HostObject* record : records) {
        record->container = node;
        SetInDocument(record, node->inDocument);
    }

    // All members are taken out and then inserted one by one, which restores the recorded order as
    // well as the membership.
    const std::vector<HostObject*> oldMembers = Members(node);
    for (HostObject* member : oldMembers)
        Unlink(member);
    for (const NodeSnapshot& memberSnapshot : snapshot.members) {
        // A former member may by now contain this node. Inserting it here would close a loop, so a
        // new node takes its recorded state instead.
        const bool reusable = InStore(memberSnapshot.origin) && !IsAncestorOf(memberSnapshot.origin, node);
        HostObject* member =
            reusable ? memberSnapshot.origin : NewNode(memberSnapshot.state->Get<&ObjectState::kind>());
        RestoreNode(member, memberSnapshot, loose);
        // Its own restore does not move the member, which may still sit in another container.
        Unlink(member);
        Insert(member, node);
    }
    // A member without a container was not in the snapshot and has not been placed elsewhere.
    for (HostObject* member : oldMembers)
        if (!member->container)
            loose.push_back(member);
}

// Puts a recorded object back into the container it was in: after its former previous neighbour, at the
// front when it was first, else before its former following neighbour, else at the end.
void Document::Relocate(HostObject* node, const ObjectSnapshot& place) {
    HostObject* container = place.container;
    // A node already in the right container keeps its present position. One whose old container is
    // gone, or now lies inside the node, stays where it is.
    if (!container || !InStore(container) || node->container == container || IsAncestorOf(node, container))
        return;
    Unlink(node);
    // Records are held in a vector without neighbour links, so a record returns at the end of the
    // list.
    if (node->kind == ObjectKinds::Record) {
        node->container = container;
        container->records.push_back(node);
        SetInDocument(node, container->inDocument);
        return;
    }
    // A neighbour marks the place only while it is still in this container; it may have been freed
    // or moved.
    auto inContainer = [&](const HostObject* neighbour) {
        return neighbour && InStore(neighbour) && neighbour->container == container;
    };
    HostObject* before = nullptr;
    // For recorded order A, X, B, X goes before whatever now follows A. If A has left, it goes
    // before B; if both have left, before stays null and X goes to the end.
    if (!place.previous)
        before = container->firstMember;
    else if (inContainer(place.previous))
        before = place.previous->next;
    else if (inContainer(place.following))
        before = place.following;
    Insert(node, container, before);
}

} // namespace Standin
