/*
 * Builds and edits the object tree of a drawing. NewNode puts each node in fStore, which owns it,
 * and Insert links it below a container; the flag inDocument, passed down from the container by
 * SetInDocument, decides whether a node is filed under its name. The creating and moving methods
 * check their arguments first and return null or false with the tree untouched. Deletion runs from
 * Remove through Discard, which keeps the unlinked node while the undo journal is open. Free
 * clears the indexes and the references held by other nodes before it erases anything from the
 * store.
 */
#include "standin/document/Document.h"

#include "host/HostRequests.h"
#include "host/SDKNumbers.h"
#include "host/SDKSolids.h"

#include <algorithm>
#include <set>

namespace Standin {

namespace {

constexpr ObjectKind kRootKind = 0; // the hidden layer list, the drawing header and the worksheet list

// These kinds are refused by CreateObject, since a bare node of them would lack something such as
// a name, a definition or a format. Several have a creating method of their own that asks for it.
bool NeedsMoreThanAKind(ObjectKind kind) {
    using namespace ObjectKinds;
    return kind == Layer || kind == RecordFormat || kind == Record || kind == SymbolDefinition ||
           kind == SymbolInstance || kind == Parametric || kind == SymbolFolder || kind == kRootKind;
}

} // namespace

Document::Document() {
    // The roots never pass through Insert, so their inDocument flag is set by hand. It has to be
    // true before CreateLayer runs below, because Insert hands the container's flag on to the new
    // layer.
    fLayerRoot = NewNode(kRootKind);
    fLayerRoot->inDocument = true;
    fHeader = NewNode(kRootKind);
    fHeader->inDocument = true;
    fWorksheetList = NewNode(kRootKind);
    fWorksheetList->inDocument = true;
    fActiveLayer = CreateLayer("Design Layer-1");
    fProgramVariables = {
        {1809, TVariableBlock(TRGBColor{0, 39321, 65535})},
        {250, TVariableBlock(int16_t{2})},
        {251, TVariableBlock(int16_t{12})},
        {260, TVariableBlock(int16_t{1})},
        {262, TVariableBlock(uint16_t{255})},
        {263, TVariableBlock(uint16_t{0})},
        {500, TVariableBlock(10.0)}, // the zoom, 10 times the zoom factor
        {1034, TVariableBlock(false)},
        {kProgramVariable_DimensionUnitMarks, TVariableBlock(true)},
    };
}

Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

// --- The tree and names ---

std::vector<HostObject*> Document::Layers() const {
    return Members(fLayerRoot);
}

bool Document::SetActiveLayer(HostObject* layer) {
    if (!layer || layer->kind != ObjectKinds::Layer || !layer->inDocument)
        return false;
    fActiveLayer = layer;
    return true;
}

HostObject* Document::Find(const TXString& name) const {
    const auto found = fNames.find(name);
    return found == fNames.end() ? nullptr : found->second;
}

// A name belongs to one object in the document, while an empty name may be shared because
// IndexName never files it. An object outside the document is also refused a taken name, but its
// own name is filed only when it enters.
bool Document::SetName(HostObject* object, const TXString& name) {
    if (!object)
        return false;
    if (object->name == name)
        return true;
    if (!name.IsEmpty() && Find(name))
        return false;
    // The old entry has to go before the name changes, because UnindexName looks the node up by
    // the name it carries now.
    if (object->inDocument)
        UnindexName(object);
    object->name = name;
    if (object->inDocument)
        IndexName(object);
    return true;
}

// The store is asked about the pointer before anything is read through it. A node that was
// unlinked but is still stored gives false, as its inDocument flag is cleared.
bool Document::Contains(const HostObject* object) const {
    return object && InStore(object) && object->inDocument;
}

// The result is a separate list, so a caller may unlink or discard members while looping over it,
// as ClearInteractiveObjects does. A null container gives an empty list.
std::vector<HostObject*> Document::Members(const HostObject* container) {
    std::vector<HostObject*> members;
    for (HostObject* member = container ? container->firstMember : nullptr; member; member = member->next)
        members.push_back(member);
    return members;
}

// Nodes of kRootKind are not containers here, so CreateObject and Move cannot put anything
// directly below them. The methods that make layers, symbol folders and definitions call Insert
// with the root themselves.
bool Document::IsContainer(const HostObject* object) {
    using namespace ObjectKinds;
    return object && (object->kind == Layer || object->kind == Group || object->kind == SymbolDefinition ||
                      object->kind == Parametric || object->kind == ObjectKinds::ExtrudeAlongPath ||
                      object->kind == Extrude || object->kind == SymbolFolder || object->kind == Solid);
}

std::string Document::Label(const HostObject* object) {
    if (!object)
        return "null";
    if (!object->name.IsEmpty())
        return object->name.GetStdString();
    return "kind " + std::to_string(object->kind);
}

// Counts the containers between the object and its layer or root, neither of which counts. A line
// in a group that lies in another group on a layer has depth 2; a line directly on the layer has
// depth 0.
int Document::NestingDepth(const HostObject* object) {
    int depth = 0;
    for (const HostObject* above = object ? object->container : nullptr;
         above && above->kind != kRootKind && above->kind != ObjectKinds::Layer; above = above->container)
        ++depth;
    return depth;
}

// The depth a member of this container has or would have: 0 on a layer, 1 in a group that lies on
// a layer.
int Document::MembersDepth(const HostObject* container) {
    if (!container || container->kind == kRootKind || container->kind == ObjectKinds::Layer)
        return 0;
    return NestingDepth(container) + 1;
}

// A walk down the members and back up through the containers: no list, no recursion.
namespace {

// Appends the definitions of the instances among the object and its contents.
void AddPlacedDefinitions(const HostObject* object, std::vector<const HostObject*>& definitions) {
    const HostObject* node = object;
    // The node itself is visited first, then its members, then its next sibling. Only members are
    // followed, not the contents of the definitions found; PlacesItself queues those.
    while (node) {
        if (node->kind == ObjectKinds::SymbolInstance && node->symbolDefinition)
            definitions.push_back(node->symbolDefinition);
        if (node->firstMember) {
            node = node->firstMember;
            continue;
        }
        // Climbs until a node has a next sibling or the starting object is reached. Stopping at
        // the starting object keeps the walk from running on into that object's own siblings.
        while (node != object && !node->next)
            node = node->container;
        node = node == object ? nullptr : node->next;
    }
}

} // namespace

// Tells whether putting the first object into the container would make a symbol definition contain
// itself, directly or through other definitions. If A holds an instance of B, placing A inside B
// is caught: A is taken from the pending list, its contents add B, and B is the enclosing
// definition.
bool Document::PlacesItself(const HostObject* placed, const HostObject* container) {
    const HostObject* definition = container;
    while (definition && definition->kind != ObjectKinds::SymbolDefinition)
        definition = definition->container;
    // Outside a symbol definition no such circle can arise.
    if (!definition)
        return false;
    std::vector<const HostObject*> pending;
    std::set<const HostObject*> seen;
    if (placed->kind == ObjectKinds::SymbolDefinition)
        pending.push_back(placed);
    else
        AddPlacedDefinitions(placed, pending);
    while (!pending.empty()) {
        const HostObject* next = pending.back();
        pending.pop_back();
        if (next == definition)
            return true;
        // A definition is searched once, however many instances point to it, which also bounds the
        // search.
        if (seen.insert(next).second)
            AddPlacedDefinitions(next, pending);
    }
    return false;
}

// Counts the levels of members below the object: 0 for an object without members, 2 for a group
// that holds a group that holds a line. The level goes up on each step down and back on each step
// up, and the highest value is kept.
int Document::NestedHeight(const HostObject* object) {
    int height = 0;
    int level = 0;
    const HostObject* node = object;
    while (node) {
        if (node->firstMember) {
            node = node->firstMember;
            height = std::max(height, ++level);
            continue;
        }
        while (node != object && !node->next) {
            node = node->container;
            --level;
        }
        node = node == object ? nullptr : node->next;
    }
    return height;
}

// The counter is shared by all documents in the process and starts handing out at 1, so 0 is not a
// version it gives.
uint64_t NewVersion() {
    static uint64_t last = 0;
    return ++last;
}

// The new node is stored but has no container and is not in the document until Insert links it.
// While at least one MadeLog is open, it is also added to fMade.
HostObject* Document::NewNode(ObjectKind kind) {
    auto node = std::make_unique<HostObject>();
    node->kind = kind;
    node->temporary = !fKeepCreatedObjects;
    // The pointer is taken before the move, since it serves both as the key in the store and as
    // the result.
    HostObject* raw = node.get();
    fStore.emplace(raw, std::move(node));
    if (fMadeLogs > 0)
        fMade.push_back(raw);
    return raw;
}

// Open logs share one list, and each remembers where it began. If an outer log starts at 0 and an
// inner one opens after two nodes, a third node shows up as one entry in the inner log and as the
// third in the outer. The list is emptied when the last log closes.
Document::MadeLog::MadeLog(Document& document) : fDocument(document), fStart(document.fMade.size()) {
    ++fDocument.fMadeLogs;
}

// A drawing loaded while a log is open replaces the document with its logs: the log then finds nothing made.
Document::MadeLog::~MadeLog() {
    if (fDocument.fMadeLogs > 0 && --fDocument.fMadeLogs == 0)
        fDocument.fMade.clear();
}

std::vector<HostObject*> Document::MadeLog::Made() const {
    // The start is clamped to the present size, so a list that has become shorter gives an empty
    // result instead of a range that begins past its end.
    const std::vector<HostObject*>& made = fDocument.fMade;
    return {made.begin() + std::ptrdiff_t(std::min(fStart, made.size())), made.end()};
}

// Links the node in front of the given sibling, or at the end when that is null. The node must
// already be unlinked and the sibling must be a member of this container; callers see to both, as
// nothing is checked here.
void Document::Insert(HostObject* node, HostObject* container, HostObject* before) {
    node->container = container;
    node->next = before;
    node->prev = before ? before->prev : container->lastMember;
    (node->prev ? node->prev->next : container->firstMember) = node;
    (before ? before->prev : container->lastMember) = node;
    // Order numbers rise along the member list, with wide gaps so that an insertion seldom touches
    // the siblings. Between 1048576 and 2097152 a new node gets 1572864. When the neighbours are
    // less than 2 apart no whole number fits between them, and all members are numbered afresh.
    constexpr uint64_t kOrderStep = uint64_t{1} << 20;
    const uint64_t after = node->prev ? node->prev->order : 0;
    if (!before) {
        node->order = after + kOrderStep;
    } else if (before->order - after >= 2) {
        node->order = after + (before->order - after) / 2;
    } else {
        uint64_t order = 0;
        for (HostObject* member = container->firstMember; member; member = member->next)
            member->order = order += kOrderStep;
    }
    // A temporary node placed in a lasting container, such as a kept group, becomes lasting too,
    // with everything it holds. On a layer, among the interactive objects or in a temporary
    // container it stays temporary.
    if (node->temporary && !HoldsTemporaries(container))
        KeepMade(node);
    // Membership follows the container, so a tree built below a detached node, as in CopyTree,
    // stays out of the name index until its top is inserted into the document.
    SetInDocument(node, container->inDocument);
    Changed(node);
    if (node->selected)
        fSelection.insert(node);
}

bool Document::HoldsTemporaries(const HostObject* container) const {
    return container->kind == ObjectKinds::Layer || container == fInteractiveObjects || container->temporary;
}

// Works through a list of pending nodes, so records and members at every level lose the temporary
// mark without recursion.
void Document::KeepMade(HostObject* node) {
    std::vector<HostObject*> pending{node};
    while (!pending.empty()) {
        HostObject* kept = pending.back();
        pending.pop_back();
        kept->temporary = false;
        pending.insert(pending.end(), kept->records.begin(), kept->records.end());
        for (HostObject* member = kept->firstMember; member; member = member->next)
            pending.push_back(member);
    }
}

// Takes the node out of its container but leaves it in the store, with its own records and members
// still attached. A node without a container is left as it is.
void Document::Unlink(HostObject* node) {
    HostObject* container = node->container;
    if (!container)
        return;
    // Called while the node still has its container; Insert likewise calls it only after linking.
    Changed(node);
    // A record sits in its owner's list of records and has no place in the member chain, so the
    // sibling links must not be patched for it.
    if (node->kind == ObjectKinds::Record) {
        std::erase(container->records, node);
    } else {
        (node->prev ? node->prev->next : container->firstMember) = node->next;
        (node->next ? node->next->prev : container->lastMember) = node->prev;
        node->prev = node->next = nullptr;
    }
    node->container = nullptr;
    SetInDocument(node, false);
}

// Sets the flag on the node and everything below it. The indexes are touched only where the flag
// really changes, so a repeated call does not file a node twice.
void Document::SetInDocument(HostObject* node, bool inDocument) {
    if (node->inDocument != inDocument) {
        node->inDocument = inDocument;
        // Numbering comes before IndexReferenceNumber below. On leaving, the name is taken out of
        // its index here, whereas the reference number and layer reference are unindexed in Free.
        if (inDocument)
            NumberOnEntry(node);
        inDocument ? IndexName(node) : UnindexName(node);
        if (inDocument) {
            IndexReferenceNumber(node);
            IndexLayerReference(node);
        }
        FileResetBy(node, inDocument);
    }
    for (HostObject* record : node->records)
        SetInDocument(record, inDocument);
    for (HostObject* member = node->firstMember; member; member = member->next)
        SetInDocument(member, inDocument);
}

// A node that is already filed under its own name keeps it; only an entry held by a different node
// makes it lose the name.
void Document::IndexName(HostObject* node) {
    if (node->name.IsEmpty())
        return;
    // A node coming back into the document loses a name that another object took meanwhile.
    if (!fNames.emplace(node->name, node).second && fNames[node->name] != node)
        node->name.Clear();
}

void Document::UnindexName(HostObject* node) {
    const auto found = fNames.find(node->name);
    // The entry may belong to another node that took the same name while this one was detached, so
    // it is erased only if it points to this node.
    if (found != fNames.end() && found->second == node)
        fNames.erase(found);
}

// --- Creating, moving and deleting ---

HostObject* Document::DefaultContainer(HostObject* container) const {
    if (container)
        return container;
    // The creation container is used only while it is still in the document; otherwise new objects
    // land on the active layer.
    return Contains(fCreationContainer) ? fCreationContainer : fActiveLayer;
}

HostObject* Document::CreateLayer(const TXString& name) {
    if (name.IsEmpty() || Find(name))
        return nullptr;
    HostObject* layer = NewNode(ObjectKinds::Layer);
    // The name is set directly and before Insert, which files it on entry. Had Find not ruled out
    // a taken name above, IndexName would clear it again.
    layer->name = name;
    Insert(layer, fLayerRoot);
    return layer;
}

// Returns null for an unfit kind or container. A member may lie exactly at kMaxNestingDepth, but
// not below it.
HostObject* Document::CreateObject(ObjectKind kind, HostObject* container) {
    container = DefaultContainer(container);
    if (NeedsMoreThanAKind(kind) || kind < 0 || !IsContainer(container) ||
        MembersDepth(container) > kMaxNestingDepth)
        return nullptr;
    HostObject* object = NewNode(kind);
    if (kind == ObjectKinds::Text)
        object->variables[kObjectVariable_TextSize] = TVariableBlock(kDefaultTextSize);
    object->closed = kind == ObjectKinds::Polygon;
    Insert(object, container);
    return object;
}

HostObject* Document::CreateSymbolFolder(const TXString& name) {
    if (name.IsEmpty() || Find(name))
        return nullptr;
    HostObject* folder = NewNode(ObjectKinds::SymbolFolder);
    folder->name = name;
    Insert(folder, fHeader);
    NoteMadeInEvent(folder);
    return folder;
}

HostObject* Document::CreateSymbolDefinition(const TXString& name) {
    if (name.IsEmpty() || Find(name))
        return nullptr;
    HostObject* definition = NewNode(ObjectKinds::SymbolDefinition);
    definition->name = name;
    Insert(definition, fHeader);
    NoteMadeInEvent(definition);
    return definition;
}

HostObject* Document::CreateSymbolInstance(HostObject* definition, HostObject* container) {
    container = DefaultContainer(container);
    if (!definition || definition->kind != ObjectKinds::SymbolDefinition || !IsContainer(container) ||
        MembersDepth(container) > kMaxNestingDepth)
        return nullptr;
    // Checked before the instance is made, so that a refused circle of definitions leaves no node
    // in the store.
    if (PlacesItself(definition, container))
        return nullptr;
    HostObject* instance = NewNode(ObjectKinds::SymbolInstance);
    instance->symbolDefinition = definition;
    Insert(instance, container);
    // An instance starts with a copy of each record its definition carries, with the values set in it.
    for (const HostObject* record : definition->records)
        if (HostObject* copy = AttachRecord(instance, record->recordFormat))
            copy->recordValues = record->recordValues;
    return instance;
}

HostObject* Document::CreateParametric(const TXString& universalName, HostObject* container) {
    container = DefaultContainer(container);
    if (!IsContainer(container) || MembersDepth(container) > kMaxNestingDepth)
        return nullptr;
    // The format is fetched before the object is created, so a failure here leaves nothing behind.
    // Its field positions later serve as the keys of the record's values, starting at 0.
    HostObject* format = ParametricFormat(universalName);
    if (!format)
        return nullptr;
    HostObject* object = NewNode(ObjectKinds::Parametric);
    object->universalName = universalName;
    Insert(object, container);
    // The object takes the type's defaults as they are now: a later change of the defaults is the next
    // object's, not this one's.
    HostObject* record = AttachRecord(object, format);
    if (record)
        for (size_t index = 0; index < format->format.fields.size(); ++index)
            record->recordValues.Write()[int16_t(index)] = format->format.fields[index].defaultValue;
    return object;
}

// This group is made on first use and never inserted below a root. It and its members are
// therefore outside the document: Contains is false for them and their names are not indexed.
HostObject* Document::InteractiveObjects() {
    if (!fInteractiveObjects)
        fInteractiveObjects = NewNode(ObjectKinds::Group);
    return fInteractiveObjects;
}

// Without a kind, all interactive objects are discarded. If the group was never made, Members
// returns an empty list and nothing happens.
void Document::ClearInteractiveObjects(std::optional<ObjectKind> kind) {
    for (HostObject* member : Members(fInteractiveObjects))
        if (!kind || member->kind == *kind)
            Discard(member);
}

bool Document::MoveToContainer(HostObject* object, HostObject* container) {
    return Move(object, container, nullptr);
}

bool Document::MoveBefore(HostObject* object, HostObject* before) {
    if (!Contains(before) || before == object || before->kind == ObjectKinds::Layer ||
        before->kind == ObjectKinds::Record)
        return false;
    return Move(object, before->container, before);
}

bool Document::MoveAfter(HostObject* object, HostObject* after) {
    if (!Contains(after) || after == object || after->kind == ObjectKinds::Layer ||
        after->kind == ObjectKinds::Record)
        return false;
    // If the object already follows directly, the next sibling is the object itself, which Move
    // unlinks before inserting. The one after it is used instead: in A, B, C, moving B after A
    // inserts B before C and leaves the order unchanged.
    return Move(object, after->container, after->next == object ? object->next : after->next);
}

// Every check comes before Unlink, so a refused move changes nothing. The group of interactive
// objects is accepted as a target although it is outside the document, but an object moved there
// can no longer be moved by this method, which demands that the object be in the document.
bool Document::Move(HostObject* object, HostObject* container, HostObject* before) {
    const bool outside = container && container == fInteractiveObjects;
    if (!Contains(object) || !(Contains(container) || outside) || !IsContainer(container) ||
        object->kind == ObjectKinds::Layer || object->kind == ObjectKinds::Record ||
        object->kind == ObjectKinds::RecordFormat)
        return false;
    if (container && container->kind == ObjectKinds::SymbolFolder &&
        object->kind != ObjectKinds::SymbolDefinition && object->kind != ObjectKinds::SymbolFolder)
        return false; // a symbol folder holds symbol definitions and folders only
    // An object cannot go into itself or into anything it contains, as that would cut the branch
    // off from its root and close it into a ring.
    for (const HostObject* above = container; above; above = above->container)
        if (above == object)
            return false;
    // The deepest content counts, not just the object. A group holding lines has height 1, so
    // moved into a group on a layer, where members have depth 1, its lines end up at depth 2.
    if (MembersDepth(container) + NestedHeight(object) > kMaxNestingDepth || PlacesItself(object, container))
        return false;
    Unlink(object);
    object->role = MemberRole::None;
    object->wallBreak = {};
    Insert(object, container, before);
    return true;
}

// Returns a detached copy that the caller must insert. What identifies the source is reset: names
// are unique, and reference numbers and associations belong to the original. Records and members
// are copied as nodes of their own, so the two trees share none.
HostObject* Document::CopyTree(const HostObject* source) {
    HostObject* copy = NewNode(source->kind);
    static_cast<ObjectState&>(*copy) = *source;
    copy->taggedVersion = NewVersion();
    copy->name.Clear();
    copy->referenceNumber = 0;
    copy->layerReferenceOf = 0;
    copy->associations.clear();
    for (const HostObject* record : source->records) {
        HostObject* recordCopy = CopyTree(record);
        recordCopy->container = copy;
        copy->records.push_back(recordCopy);
    }
    for (const HostObject* member = source->firstMember; member; member = member->next)
        Insert(CopyTree(member), copy);
    return copy;
}

// Layers, records and whatever lies directly below the header or the worksheet list cannot be
// duplicated.
bool Document::Copyable(const HostObject* object) const {
    return Contains(object) && object->container && object->kind != ObjectKinds::Layer &&
           object->kind != ObjectKinds::Record && object->container != fHeader &&
           object->container != fWorksheetList;
}

HostObject* Document::Duplicate(HostObject* object) {
    if (!Copyable(object))
        return nullptr;
    HostObject* copy = CopyTree(object);
    copy->role = MemberRole::None;
    // The copy goes right after the original in the same container and receives its order number
    // and index entries on the way in.
    Insert(copy, object->container, object->next);
    return copy;
}

void Document::Delete(HostObject* object) {
    Remove(object, true);
}

void Document::DeleteWithoutUndo(HostObject* object) {
    Remove(object, false);
}

// The Contains test also ends chains of deletions. If A and B are each associated to be deleted
// with the other, removing A discards it and then removes B, whose call for A returns at once.
void Document::Remove(HostObject* object, bool recordUndo) {
    if (!Contains(object) || object == fLayerRoot || object == fHeader || object == fWorksheetList)
        return;
    // The document keeps at least one layer, which also guarantees a first layer to make active
    // below.
    if (object->kind == ObjectKinds::Layer && Layers().size() == 1)
        return;
    if (object->kind == ObjectKinds::Record) {
        DetachRecord(object->container, object);
        return;
    }
    // The undo record is taken while the object is still in its place, before Discard unlinks it.
    if (fJournal.IsOpen() && recordUndo)
        RecordUndo(UndoRecordKind::Delete, object);
    else if (fJournal.IsOpen())
        ForgetMadeInOpenEvents(object);
    if (object->kind == ObjectKinds::RecordFormat)
        RemoveRecordsOf(object, recordUndo);
    const bool wasActive = object == fActiveLayer;
    // Both lists are copied out beforehand, because Discard may free the object along with its
    // associations.
    const std::vector<Association> associations = object->associations;
    const std::vector<HostObject*> references = LayerReferencesWithin(object);
    Discard(object);
    if (wasActive)
        fActiveLayer = fLayerRoot->firstMember;
    for (const Association& association : associations)
        if (association.kind == kAssociationKind_Delete)
            Remove(association.other, recordUndo);
    for (HostObject* reference : references)
        Remove(reference, recordUndo);
}

void Document::RemoveRecordsOf(HostObject* format, bool recordUndo) {
    // The pairs are collected first, since detaching a record while looping over its owner's list
    // would disturb that loop.
    std::vector<std::pair<HostObject*, HostObject*>> found;
    for (const auto& [key, owner] : fStore)
        if (owner->inDocument)
            for (HostObject* record : owner->records)
                if (record->recordFormat == format)
                    found.emplace_back(owner.get(), record);
    // The owners are recorded so that undoing the deletion brings their records back.
    if (fJournal.IsOpen() && recordUndo)
        for (const auto& [owner, record] : found)
            TakeBeforeSnapshot(fJournal.fOpen.back(), owner);
    for (const auto& [owner, record] : found)
        DetachRecord(owner, record);
}

// With the journal open, the unlinked node is parked in fDetached and stays in the store, so
// pointers to it remain valid. Otherwise it goes on to be freed.
void Document::Discard(HostObject* node) {
    Unlink(node);
    if (fJournal.IsOpen()) {
        fJournal.fDetached.push_back(node);
        return;
    }
    FreeUnlessNamed(node);
}

void Document::Free(HostObject* node) {
    // The list grows while it is read, so it is walked by index; an iterator could be invalidated
    // by push_back. A node always comes before its records and members.
    std::vector<HostObject*> subtree{node};
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (HostObject* record : subtree[i]->records)
            subtree.push_back(record);
        for (HostObject* member = subtree[i]->firstMember; member; member = member->next)
            subtree.push_back(member);
    }
    fPlanIndex.Mark(node);
    fPickOutlines.Mark(node);
    ++fChanges;
    fTypeIndex.Mark(node);
    // All index entries are removed while every node still exists, because these calls read the
    // name and numbers from the node.
    for (HostObject* freed : subtree) {
        fSelection.erase(freed);
        UnindexName(freed);
        UnindexReferenceNumber(freed, freed->referenceNumber);
        UnindexLayerReference(freed);
    }
    ForgetReferencesTo(subtree);
    for (HostObject* freed : subtree) {
        // The node is still alive when the callback gets it, but a container within the same
        // subtree has already been erased, so the callback must not follow the container pointer.
        if (fOnFree)
            fOnFree(freed);
        fStore.erase(freed);
    }
}

// Records of a freed format go with it; instances of a freed symbol definition lose their definition;
// associations with a freed object end.
void Document::ForgetReferencesTo(const std::vector<HostObject*>& freed) {
    const std::unordered_set<const HostObject*> gone(freed.begin(), freed.end());
    for (HostObject* node : freed) {
        fResetBy.erase(node);
        const auto from = fAssociatedFrom.find(node);
        if (from == fAssociatedFrom.end())
            continue;
        // fAssociatedFrom leads straight to the nodes holding associations with the freed one,
        // without a search of the store. Holders that are being freed themselves or are no longer
        // stored are skipped.
        for (HostObject* holder : from->second)
            if (!gone.count(holder) && InStore(holder))
                std::erase_if(holder->associations, [&gone](const Association& association) {
                    return gone.count(association.other) != 0;
                });
        fAssociatedFrom.erase(from);
    }
    std::unordered_set<const HostObject*> formats;
    std::unordered_set<const HostObject*> definitions;
    for (const HostObject* node : freed) {
        if (node->kind == ObjectKinds::RecordFormat)
            formats.insert(node);
        else if (node->kind == ObjectKinds::SymbolDefinition)
            definitions.insert(node);
    }
    // The scan of the whole store below is needed only when a record format or a symbol definition
    // is among the freed nodes.
    if (formats.empty() && definitions.empty())
        return;
    std::vector<HostObject*> orphanRecords;
    for (const auto& [key, node] : fStore) {
        if (definitions.count(node->symbolDefinition))
            node->symbolDefinition = nullptr;
        std::erase_if(node->records, [&](HostObject* record) {
            if (!formats.count(record->recordFormat))
                return false;
            orphanRecords.push_back(record);
            return true;
        });
    }
    // The records are erased after the scan, since erasing from the store during it could
    // invalidate the loop's position.
    for (HostObject* record : orphanRecords)
        fStore.erase(record);
}

// --- Classes ---

bool Document::SetObjectClass(HostObject* object, InternalIndex classIndex) {
    // The class must already exist; an unknown index leaves the object in its present class.
    if (!object || !fClasses.Get(classIndex))
        return false;
    object->classIndex = classIndex;
    return true;
}

} // namespace Standin
