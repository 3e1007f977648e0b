// The plan index and the type index of the document: which objects change, and the questions they answer.

#include "standin/document/Document.h"

#include <algorithm>
#include <iterator>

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
    if (layer || definition) {
        fPlanIndex.MarkAll();
        fPickOutlines.MarkAll();
    } else if (top->container != fHeader) {
        fPlanIndex.Mark(top); // filed again where it lies, or taken out of the index
        fPickOutlines.Mark(top);
    }
    // The definitions hold none of the layers' objects; a format restored may give the records that hold no
    // value of a field another default.
    if (layer)
        fTypeIndex.MarkAll();
    else if (top->container != fHeader)
        fTypeIndex.Mark(top);
    else if (top->kind == ObjectKinds::RecordFormat)
        fTypeIndex.MarkValuesOf(top->name);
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

std::vector<HostObject*> Document::LayerObjects() const {
    std::vector<HostObject*> objects;
    for (const HostObject* layer = fLayerRoot->firstMember; layer; layer = layer->next)
        for (HostObject* object = layer->firstMember; object; object = object->next)
            objects.push_back(object);
    return objects;
}

std::vector<HostObject*> Document::ChosenInDrawingOrder(int16_t option,
                                                        const std::vector<HostObject*>& filed) const {
    std::vector<HostObject*> found;
    const std::optional<int16_t> index = TraversalIndex(option);
    if (!index)
        return found;
    std::unordered_map<const HostObject*, size_t> layerOrder;
    for (const HostObject* layer = fLayerRoot->firstMember; layer; layer = layer->next)
        layerOrder.emplace(layer, layerOrder.size());
    for (HostObject* object : filed)
        if (IndexChooses(*index, object))
            found.push_back(object);
    std::ranges::sort(found, {}, [&](const HostObject* object) {
        return std::pair{layerOrder.at(object->container), object->order};
    });
    return found;
}

// A layer's objects in the document; isFiled is asked of marked objects only, which may have been freed.
bool Document::OnLayer(const HostObject* object) const {
    return InStore(object) && object->inDocument && object->container &&
           object->container->kind == ObjectKinds::Layer;
}

void Document::UpdatePlanIndex() const {
    MarkRecordedInEvent();
    fPlanIndex.Update({[this](const HostObject* object) { return OnLayer(object); },
                       [this](const HostObject* object) { return Bounds(object); },
                       [this] { return LayerObjects(); }});
}

std::vector<HostObject*> Document::ObjectsMeeting(int16_t option, const WorldRect& rect) const {
    UpdatePlanIndex();
    return ChosenInDrawingOrder(option, fPlanIndex.Meeting(rect));
}

bool Document::PickHit(const HostObject& object, const WorldPt3& point, double distance) const {
    return fPickOutlines.Hit(object, point, distance);
}

// The objects change type only as they enter or leave a layer, and values as they are set, both of which
// mark them (values set without the document, all of them): no object recorded in an open event needs
// filing anew.
TypeIndex::Filing Document::UpdatedTypeIndex() const {
    TypeIndex::Filing filing{[this](const HostObject* object) {
                                 return OnLayer(object) && object->kind == ObjectKinds::Parametric;
                             },
                             [this] { return LayerObjects(); },
                             [](const HostObject* object, const TXString& name) {
                                 const HostObject* record = ParametricRecord(object);
                                 return FieldValue(record, FieldIndex(record, name));
                             }};
    if (fValuesSetUntoldSeen != ValuesSetUntold()) {
        fValuesSetUntoldSeen = ValuesSetUntold();
        fTypeIndex.MarkAllValues();
    }
    fTypeIndex.Update(filing);
    return filing;
}

std::vector<HostObject*> Document::PluginObjectsOf(int16_t option,
                                                   const std::vector<TXString>& universalNames,
                                                   const TXString& parameter,
                                                   const std::vector<TXString>& values) const {
    const TypeIndex::Filing filing = UpdatedTypeIndex();
    std::vector<HostObject*> filed;
    for (auto name = universalNames.begin(); name != universalNames.end(); ++name) {
        if (std::find(universalNames.begin(), name, *name) != name)
            continue; // each type once
        std::ranges::copy(parameter.IsEmpty() ? fTypeIndex.Of(*name)
                                              : fTypeIndex.Holding(*name, parameter, values, filing),
                          std::back_inserter(filed));
    }
    return ChosenInDrawingOrder(option, filed);
}

std::optional<int32_t> Document::FreeNumber(const TXString& universalName, const TXString& parameter,
                                            const HostObject* except) const {
    const TypeIndex::Filing filing = UpdatedTypeIndex();
    return fTypeIndex.FreeNumber(universalName, parameter, except, filing);
}

void Document::RecordValueSet(const HostObject* formatOrRecord) const {
    if (formatOrRecord->kind == ObjectKinds::RecordFormat)
        fTypeIndex.MarkValuesOf(formatOrRecord->name);
    else if (formatOrRecord->container)
        fTypeIndex.MarkValue(formatOrRecord->container);
}

} // namespace Standin
