// The objects that ForEachObject visits.
//
// A traversal option is an index (its low five bits) plus descent flags:
//   0 selected objects of every layer              4 the contents of the symbol definitions, in
//   1 unlocked objects of the active layer            definition-list order (those of symbol folders
//   2 every object of the visible layers               in their place)
//   3 every object of every layer                  5 selected unlocked objects of the active layer
//                                                  6 every object of every layer, then as 4
//   any other index visits nothing. The active layer is the one the user edits: the objects of other
//   layers are shown and snapped to, not edited.
//   32 also visits the members of groups; 64 also the contents of every container (groups, parametric
//   objects, symbol definitions met inside others) and the objects of walls' breaks; 128 also the objects
//   of the annotation groups of viewports (a viewport's other groups are never visited); 256 (auxiliary
//   lists) is accepted and changes nothing, as the stand-in document has none. -1 is taken as 6 + 64:
//   every object of every layer and of every container.
// The index chooses among the objects of the layers (and, for 4 and 6, the top level of the symbol
// definitions); the contents of an object it chose are visited, without that test, when a descent flag
// allows. Objects are visited in drawing order: layer by layer, members in order, a container before its
// contents. Records, record formats, layers and the definition list itself are never visited.

#include "standin/document/Document.h"
#include "standin/document/ViewportGroups.h"

#include "host/SDKObjects.h"

namespace Standin {

namespace {

constexpr int16_t kIndexMask = 0x1F;
constexpr int16_t kDescendGroups = 32;
constexpr int16_t kDescendEverywhere = 64;
constexpr int16_t kDescendViewports = 128;

struct Walk {
    bool descendGroups = false;
    bool descendEverywhere = false;
    bool descendViewports = false;
    std::vector<HostObject*>& visited;

    void Visit(HostObject* object) const {
        visited.push_back(object);
        if (descendViewports && object->kind == ObjectKinds::Viewport)
            if (const HostObject* annotations = FindViewportGroup(object, kViewportGroupKind_Annotations))
                for (HostObject* member = annotations->firstMember; member; member = member->next)
                    Visit(member);
        const bool descend =
            (descendGroups && object->kind == ObjectKinds::Group) ||
            (descendEverywhere && (Document::IsContainer(object) || object->kind == ObjectKinds::Wall));
        if (descend)
            for (HostObject* member = object->firstMember; member; member = member->next)
                Visit(member);
    }

    // The contents of the definitions of a definition list or symbol folder, a folder's in its place.
    void VisitDefinitions(const HostObject* list) const {
        for (HostObject* node = list->firstMember; node; node = node->next)
            if (node->kind == ObjectKinds::SymbolDefinition)
                for (HostObject* object = node->firstMember; object; object = object->next)
                    Visit(object);
            else if (node->kind == ObjectKinds::SymbolFolder)
                VisitDefinitions(node);
    }
};

} // namespace

std::optional<int16_t> Document::TraversalIndex(int16_t option) {
    const int16_t index = option == TraversalOptions::Everything ? TraversalOptions::AllObjects
                                                                 : static_cast<int16_t>(option & kIndexMask);
    return index <= TraversalOptions::AllObjects ? std::optional(index) : std::nullopt;
}

bool Document::IndexChooses(int16_t index, const HostObject* object) const {
    const bool editable = object->container == fActiveLayer && !object->locked;
    switch (index) {
    case TraversalOptions::AllSelected:
        return object->selected;
    case TraversalOptions::AllEditable:
        return editable;
    case TraversalOptions::AllVisible:
        return object->container->layer.visible;
    case TraversalOptions::AllDrawing:
    case TraversalOptions::AllObjects:
        return true;
    case TraversalOptions::AllSelectedAndEditable:
        return editable && object->selected;
    default:
        return false;
    }
}

std::vector<HostObject*> Document::Traverse(int16_t option) const {
    std::vector<HostObject*> visited;
    const std::optional<int16_t> index = TraversalIndex(option);
    if (!index)
        return visited;
    const Walk walk{option == TraversalOptions::Everything || (option & kDescendGroups) != 0,
                    option == TraversalOptions::Everything || (option & kDescendEverywhere) != 0,
                    option != TraversalOptions::Everything && (option & kDescendViewports) != 0, visited};
    for (HostObject* layer = fLayerRoot->firstMember; layer; layer = layer->next)
        for (HostObject* object = layer->firstMember; object; object = object->next)
            if (IndexChooses(*index, object))
                walk.Visit(object);
    if (*index == TraversalOptions::AllSymbolDefs || *index == TraversalOptions::AllObjects)
        walk.VisitDefinitions(fHeader);
    return visited;
}

std::vector<HostObject*> Document::Selected() const {
    std::vector<HostObject*> listed;
    for (HostObject* object : fSelection)
        if (OnLayer(object) && object->selected)
            listed.push_back(object);
    return ChosenInDrawingOrder(TraversalOptions::AllSelected, listed);
}

void Document::SelectClicked(HostObject* object) {
    if (!object || object->selected)
        return;
    for (HostObject* selected : Selected())
        selected->selected = false;
    SetSelected(object, true);
}

void Document::SetSelected(HostObject* object, bool selected) {
    object->selected = selected;
    if (selected)
        fSelection.insert(object);
}

// Objects outside the drawing (deleted in an open undo event, a tool's interactive objects) keep theirs.
void Document::DeselectAll() {
    std::erase_if(fSelection, [this](HostObject* object) {
        if (!InStore(object))
            return true;
        if (!object->inDocument)
            return false;
        object->selected = false;
        return true;
    });
}

} // namespace Standin
