// The plan index of the document: which objects change, and the questions it answers.

#include "standin/document/Document.h"

#include <algorithm>

namespace Standin {

void Document::Changed(const HostObject* object) const {
    ++fChanges;
    // Up to the object of a layer that holds it; the member of the definition list or of the layer list
    // it lies in, when it lies there.
    const HostObject* top = object;
    while (top && top->container && top->container->kind != ObjectKinds::Layer && top->container != fHeader &&
           top->container != fLayerRoot && top->container != fWorksheetList)
        top = top->container;
    if (!top || top->container == fWorksheetList)
        return; // worksheets lie in no plan
    const bool layer = top->container == fLayerRoot || top->kind == ObjectKinds::Layer;
    // The instances of a symbol definition take their bounds from its contents.
    const bool definition = top->container == fHeader && (top->kind == ObjectKinds::SymbolDefinition ||
                                                          top->kind == ObjectKinds::SymbolFolder);
    if (layer || definition)
        fPlanIndex.MarkAll();
    else if (top->container != fHeader)
        fPlanIndex.Mark(top); // filed again where it lies, or taken out of the index
}

void Document::MarkRecordedInEvent() const {
    for (const HostObject* recorded : fRecordedInEvent)
        if (InStore(recorded))
            Changed(recorded);
}

void Document::RefileRecordedInEvent() {
    MarkRecordedInEvent();
    fRecordedInEvent.clear();
}

std::vector<HostObject*> Document::ObjectsMeeting(int16_t option, const WorldRect& rect) const {
    MarkRecordedInEvent();
    fPlanIndex.Update({[this](const HostObject* object) {
                           return InStore(object) && object->inDocument && object->container &&
                                  object->container->kind == ObjectKinds::Layer;
                       },
                       [this](const HostObject* object) { return Bounds(object); },
                       [this] {
                           std::vector<HostObject*> objects;
                           for (const HostObject* layer = fLayerRoot->firstMember; layer; layer = layer->next)
                               for (HostObject* object = layer->firstMember; object; object = object->next)
                                   objects.push_back(object);
                           return objects;
                       }});
    std::vector<HostObject*> found;
    const std::optional<int16_t> index = TraversalIndex(option);
    if (!index)
        return found;
    std::unordered_map<const HostObject*, size_t> layerOrder;
    for (const HostObject* layer = fLayerRoot->firstMember; layer; layer = layer->next)
        layerOrder.emplace(layer, layerOrder.size());
    for (HostObject* object : fPlanIndex.Meeting(rect)) {
        if (!IndexChooses(*index, object))
            continue;
        found.push_back(object);
    }
    std::ranges::sort(found, {}, [&](const HostObject* object) {
        return std::pair{layerOrder.at(object->container), object->order};
    });
    return found;
}

} // namespace Standin
