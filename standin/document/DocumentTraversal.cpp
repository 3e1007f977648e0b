// The objects that ForEachObject visits.
//
// A traversal option is an index (its low five bits) plus descent flags:
//   0 selected objects of every layer         4 every object of the visible layers
//   1 selected objects of the active layer    5 every object of the active layer
//   2 unlocked objects of the visible layers  6 every object of every layer, then the contents of the
//   3 every object of every layer               symbol definitions, in definition-list order
//   any other index visits nothing.
//   32 also visits the members of groups; 64 also the contents of every container (groups, parametric
//   objects, symbol definitions met inside others) and the objects of walls' breaks; 128 (viewport
//   annotations) and 256 (auxiliary lists) are accepted and change nothing, as the stand-in document has
//   neither. -1 is taken as 6 + 64: every object of every layer and of every container.
// The index chooses among the objects of the layers (and, for 6, the top level of the symbol
// definitions); the contents of an object it chose are visited, without that test, when a descent flag
// allows. Objects are visited in drawing order: layer by layer, members in order, a container before its
// contents. Records, record formats, layers and the definition list itself are never visited.

#include "standin/document/Document.h"

namespace Standin {

namespace {

constexpr int16_t kIndexMask = 0x1F;
constexpr int16_t kDescendGroups = 32;
constexpr int16_t kDescendEverywhere = 64;

struct Walk {
    bool descendGroups = false;
    bool descendEverywhere = false;
    std::vector<HostObject*>& visited;

    void Visit(HostObject* object) const {
        visited.push_back(object);
        const bool descend =
            (descendGroups && object->kind == ObjectKinds::Group) ||
            (descendEverywhere && (Document::IsContainer(object) || object->kind == ObjectKinds::Wall));
        if (descend)
            for (HostObject* member = object->firstMember; member; member = member->next)
                Visit(member);
    }
};

} // namespace

std::vector<HostObject*> Document::Traverse(int16_t option) const {
    const int16_t index = option == -1 ? int16_t{6} : static_cast<int16_t>(option & kIndexMask);
    std::vector<HostObject*> visited;
    if (index > 6)
        return visited;
    const Walk walk{option == -1 || (option & kDescendGroups) != 0,
                    option == -1 || (option & kDescendEverywhere) != 0, visited};

    const bool selectedOnly = index == 0 || index == 1;
    const bool activeOnly = index == 1 || index == 5;
    const bool visibleOnly = index == 2 || index == 4;
    for (HostObject* layer = fLayerRoot->firstMember; layer; layer = layer->next) {
        if ((activeOnly && layer != fActiveLayer) || (visibleOnly && !layer->layer.visible))
            continue;
        for (HostObject* object = layer->firstMember; object; object = object->next)
            if ((!selectedOnly || object->selected) && (index != 2 || !object->locked))
                walk.Visit(object);
    }
    if (index == 6)
        for (HostObject* definition = fHeader->firstMember; definition; definition = definition->next)
            if (definition->kind == ObjectKinds::SymbolDefinition)
                for (HostObject* object = definition->firstMember; object; object = object->next)
                    walk.Visit(object);
    return visited;
}

void Document::SelectClicked(HostObject* object) {
    if (!object || object->selected)
        return;
    for (HostObject* selected : Traverse(TraversalOptions::AllSelected))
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
