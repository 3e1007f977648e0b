// Objects of the open document: kinds, names, the object tree, selection, matrices, variables and
// traversal.

#include "standin/application/Application.h"
#include "standin/document/FiniteValues.h"

namespace Standin {

namespace {

// Connects object handles with the document's object tree and with the application's services for
// updates and regeneration. Simple reads, such as kind, name and neighbours, come straight from
// the object and need only a handle that is not null. Changes to names, selection, locks and
// matrices first ask whether the document owns the object. Deleting, resetting and visiting ask
// whether the document still contains it, since an earlier deletion can leave a caller with an old
// handle. Duplicating and deleting also notify the object-update supports, in an order that
// matters.
constexpr ObjectKind kText = ObjectKinds::Text;
constexpr int16_t kEnterGroupVariable = 9743;

} // namespace

ObjectKind HostSDK::GetObjectType(MCObjectHandle object) {
    return object ? object->kind : ObjectKind{0};
}

TXString HostSDK::GetObjectName(MCObjectHandle object) {
    return object ? object->name : TXString();
}

bool HostSDK::SetObjectName(MCObjectHandle object, const TXString& name) {
    // The document is asked to set the name only for an object it owns; its own refusal is passed
    // on as false.
    return Doc().Owns(object) && Doc().SetName(object, name);
}

MCObjectHandle HostSDK::GetNamedObject(const TXString& name) {
    return Doc().Find(name);
}

MCObjectHandle HostSDK::FirstMemberObj(MCObjectHandle container) {
    return container ? container->firstMember : nullptr;
}

MCObjectHandle HostSDK::NextObject(MCObjectHandle object) {
    return object ? object->next : nullptr;
}

MCObjectHandle HostSDK::PrevObject(MCObjectHandle object) {
    return object ? object->prev : nullptr;
}

// Layers have no parent; the definitions' parent is the drawing header.
MCObjectHandle HostSDK::ParentObject(MCObjectHandle object) {
    // A layer answers null even when it has a container.
    if (!object || !object->container || object->kind == ObjectKinds::Layer)
        return nullptr;
    // The container of the definitions is exchanged for the handle that GetDrawingHeader gives, so
    // that callers can compare the two.
    return object->container == Doc().Header() ? Doc().DrawingHeader() : object->container;
}

MCObjectHandle HostSDK::GetDrawingHeader() {
    return Doc().DrawingHeader();
}

MCObjectHandle HostSDK::FirstDefinition() {
    // The definitions are members of the header, so NextObject leads from this one to the others.
    return Doc().Header()->firstMember;
}

MCObjectHandle HostSDK::GetSymbolDefinition(MCObjectHandle symbolInstance) {
    return symbolInstance && symbolInstance->kind == ObjectKinds::SymbolInstance
               ? symbolInstance->symbolDefinition
               : nullptr;
}

int16_t HostSDK::GetSymbolDefinitionType(MCObjectHandle definition) {
    // 0 is also the answer for null and for objects of another kind, so it does not prove that the
    // handle is a definition.
    return definition && definition->kind == ObjectKinds::SymbolDefinition ? definition->symbolType : 0;
}

MCObjectHandle HostSDK::CreateGroup() {
    return Doc().CreateObject(ObjectKinds::Group);
}

bool HostSDK::AddObjectToContainer(MCObjectHandle object, MCObjectHandle container) {
    return Doc().MoveToContainer(object, container);
}

bool HostSDK::InsertObjectBefore(MCObjectHandle object, MCObjectHandle before) {
    return Doc().MoveBefore(object, before);
}

bool HostSDK::InsertObjectAfter(MCObjectHandle object, MCObjectHandle after) {
    return Doc().MoveAfter(object, after);
}

// The copy is added to the drawing: the object-update supports get its states 13 and 0.
MCObjectHandle HostSDK::DuplicateObject(MCObjectHandle object) {
    HostObject* copy = Doc().Duplicate(object);
    fApp.ObjectUpdates().ObjectAdded(copy);
    // Asked after the supports have run, because they may have removed the copy; the caller then
    // gets null instead of a handle to a deleted object.
    return Doc().Contains(copy) ? copy : nullptr;
}

void HostSDK::DeleteObject(MCObjectHandle object) {
    Delete(object, true);
}

void HostSDK::DeleteObjectNoUndo(MCObjectHandle object) {
    Delete(object, false);
}

// The object-update supports get state 14 before the object goes. A handle that names no object of the
// drawing (one deleted already) is neither read nor logged.
void HostSDK::Delete(MCObjectHandle object, bool recordUndo) {
    if (!Doc().Contains(object))
        return;
    // The label is taken from the object, so the line must be written before the deletion.
    Log((recordUndo ? "DeleteObject(" : "DeleteObjectNoUndo(") + Document::Label(object) + ")");
    fApp.ObjectUpdates().ObjectDeleting(object);
    if (recordUndo)
        Doc().Delete(object);
    else
        Doc().DeleteWithoutUndo(object);
}

void HostSDK::ResetObject(MCObjectHandle object) {
    if (!Doc().Contains(object))
        return;
    Log("ResetObject(" + Document::Label(object) + ")");
    fApp.Regenerations().Reset(object);
}

bool HostSDK::IsSelected(MCObjectHandle object) {
    return object && object->selected;
}

void HostSDK::SetSelected(MCObjectHandle object, bool selected) {
    if (Doc().Owns(object))
        Doc().SetSelected(object, selected);
}

bool HostSDK::IsLocked(MCObjectHandle object) {
    return object && object->locked;
}

void HostSDK::SetLocked(MCObjectHandle object, bool locked) {
    if (Doc().Owns(object))
        object->locked = locked;
}

bool HostSDK::GetEntityMatrix(MCObjectHandle object, TransformMatrix& matrix) {
    if (!object)
        return false;
    // This is the object's own matrix as stored; GetObjectModelMatrix also takes in its containers
    // and the layer's elevation.
    matrix = object->matrix;
    return true;
}

bool HostSDK::GetObjectModelMatrix(MCObjectHandle object, TransformMatrix& matrix) {
    if (!object)
        return false;
    // The placement within the layer leaves out the layer's height, which the loop adds. With a z
    // of 100 in the layer and an elevation of 3000, the result has z 3100.
    matrix = Document::PlacementInLayer(object);
    // The walk starts at the container, so a layer's own elevation is not added when the layer
    // itself is asked for. Without a layer above the object, the matrix stays as it is.
    for (const HostObject* container = object->container; container; container = container->container)
        if (container->kind == ObjectKinds::Layer) {
            matrix.offset.z += container->layer.elevation;
            // Only the nearest layer counts; going on could add a second elevation.
            break;
        }
    return true;
}

bool HostSDK::SetEntityMatrix(MCObjectHandle object, const TransformMatrix& matrix) {
    // A matrix that is not finite is refused before anything is stored, so the object keeps its
    // place.
    if (!Doc().Owns(object) || !IsFinite(matrix))
        return false;
    object->matrix = matrix;
    // Must follow the assignment, so that the document learns of the change with the new matrix
    // already in the object.
    Doc().Changed(object);
    return true;
}

WorldRect HostSDK::GetObjectBounds(MCObjectHandle object) {
    return Doc().Bounds(object);
}

WorldRect HostSDK::GetObjectsBounds(const std::vector<MCObjectHandle>& objects) {
    return Doc().UnitedBounds(objects);
}

WorldCube HostSDK::GetObjectCube(MCObjectHandle object) {
    return Doc().Cube(object);
}

uint64_t HostSDK::GetDrawingChangeCount() {
    return Doc().Changes();
}

// The objects to visit are chosen first; one deleted by an earlier callback is skipped.
std::vector<MCObjectHandle> HostSDK::FindObjectsInRect(int16_t traversalOption, const WorldRect& rect,
                                                       const TXString& universalName) {
    std::vector<MCObjectHandle> found = Doc().ObjectsMeeting(traversalOption, rect);
    // An empty name keeps all objects found. Otherwise only parametric objects with exactly this
    // universal name stay.
    if (!universalName.IsEmpty())
        std::erase_if(found, [&](const HostObject* object) {
            return object->kind != ObjectKinds::Parametric || object->universalName != universalName;
        });
    return found;
}

std::vector<MCObjectHandle> HostSDK::FindPluginObjects(int16_t traversalOption,
                                                       const TXStringArray& universalNames,
                                                       const TXString& parameter,
                                                       const TXStringArray& values) {
    return Doc().PluginObjectsOf(traversalOption,
                                 std::vector<TXString>(universalNames.begin(), universalNames.end()),
                                 parameter, std::vector<TXString>(values.begin(), values.end()));
}

int32_t HostSDK::FindFreeNumber(const TXString& universalName, const TXString& parameter,
                                MCObjectHandle except) {
    // 0 means that the document found no free number.
    return Doc().FreeNumber(universalName, parameter, except).value_or(0);
}

int32_t HostSDK::ForEachObject(int16_t traversalOption, ForEachObjectCallback callback, void* environment) {
    if (!callback)
        return 0;
    int32_t visited = 0;
    // Contains is asked right before each call and not once for the whole list, since any callback
    // may delete objects that are still to come.
    for (HostObject* object : Doc().Traverse(traversalOption))
        if (Doc().Contains(object)) {
            callback(object, environment);
            // Counts calls made, not objects chosen: if 5 are chosen and the first callback
            // deletes another of them, the result is 4.
            ++visited;
        }
    return visited;
}

bool HostSDK::GetObjectVariable(MCObjectHandle object, int16_t selector, TVariableBlock& value) {
    return Doc().GetObjectVariable(object, selector, value);
}

// Variable 9743 is no value: setting it (to any integer) on a container enters that container for editing,
// which the host records (Application::Requests().enteredGroups).
bool HostSDK::SetObjectVariable(MCObjectHandle object, int16_t selector, const TVariableBlock& value) {
    if (selector == kEnterGroupVariable) {
        // Only the type of the value is looked at, never the number in it. Other types, objects
        // that are no containers and handles outside the document give false and record nothing.
        const auto type = value.GetType();
        if (!Doc().Contains(object) || !Document::IsContainer(object) ||
            (type != TVariableBlock::kInt16 && type != TVariableBlock::kInt32))
            return false;
        // Keeps the label instead of the handle, so the record does not depend on the object
        // living on.
        fApp.Requests().enteredGroups.push_back(Document::Label(object));
        return true;
    }
    return Doc().SetObjectVariable(object, selector, value);
}

bool HostSDK::GetProgramVariable(int16_t selector, TVariableBlock& value) {
    return Doc().GetProgramVariable(selector, value);
}

bool HostSDK::SetProgramVariable(int16_t selector, const TVariableBlock& value) {
    // Logged before the document decides, so refused settings appear in the log too.
    Log("SetProgramVariable(" + std::to_string(selector) + ")");
    return Doc().SetProgramVariable(selector, value);
}

void HostSDK::SetTextJustification(MCObjectHandle text, int16_t justification) {
    // Objects of other kinds are left alone, without a sign to the caller.
    if (text && text->kind == kText)
        text->textJustification = justification;
}

void HostSDK::SetTextVerticalAlignment(MCObjectHandle text, int16_t alignment) {
    if (text && text->kind == kText)
        text->textVerticalAlignment = alignment;
}

bool HostSDK::GetDocumentFile(TXString& path) {
    const auto& file = Doc().DocumentFile();
    // A document without a file gives false and leaves the caller's path unchanged.
    if (!file)
        return false;
    path = TXString(*file);
    return true;
}

// An array parameter is a plain pointer in C++, so the size is not checked: the caller must
// provide room for 16 bytes.
void HostSDK::MakeUUIDBytes(uint8_t bytes[16]) {
    fApp.MakeUUIDBytes(bytes);
}

} // namespace Standin
