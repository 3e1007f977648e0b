// Layer references: plug-in objects shown on other layers by objects of their type that know them by their
// reference numbers, found through an index by that number.

#include "standin/document/Document.h"

#include <algorithm>

namespace Standin {

HostObject* Document::LayerOf(const HostObject* object) {
    for (const HostObject* above = object ? object->container : nullptr; above; above = above->container)
        if (above->kind == ObjectKinds::Layer)
            return const_cast<HostObject*>(above);
    return nullptr;
}

// The flag tells whether the reference was made by this call: a second call for the same layer
// returns the same object with false. A reference cannot be a source itself, so references do not
// chain.
std::pair<HostObject*, bool> Document::LayerReferenceOn(HostObject* source, HostObject* layer) {
    if (!Contains(source) || source->kind != ObjectKinds::Parametric || source->layerReferenceOf != 0 ||
        !Contains(layer) || layer->kind != ObjectKinds::Layer)
        return {};
    const HostObject* own = LayerOf(source);
    if (!own || own == layer)
        return {};
    for (HostObject* reference : LayerReferencesOf(source))
        if (LayerOf(reference) == layer)
            return {reference, false};
    const int32_t number = ReferenceNumber(source);
    if (number == 0)
        return {};
    HostObject* reference = CreateParametric(source->universalName, layer);
    if (!reference)
        return {};
    // The reference lies directly in the layer while its source may lie in groups, so their
    // matrices are composed in: offset (1,0,0) in a group at (10,0,0) becomes (11,0,0).
    reference->matrix = PlacementInLayer(source);
    // The number must be set before indexing, because IndexLayerReference files by it and ignores
    // 0.
    reference->layerReferenceOf = number;
    IndexLayerReference(reference);
    return {reference, true};
}

std::vector<HostObject*> Document::LayerReferencesOf(const HostObject* source) const {
    if (!Contains(source) || source->referenceNumber == 0)
        return {};
    const auto filed = fLayerReferences.find(source->referenceNumber);
    if (filed == fLayerReferences.end())
        return {};
    const int32_t number = source->referenceNumber;
    // Nodes that left the document or now follow another number are dropped here, so the index
    // need not be exact in between.
    std::erase_if(filed->second, [this, number](const HostObject* node) {
        return !Contains(node) || node->layerReferenceOf != number;
    });
    // Copied first, since erasing the entry destroys the list it holds.
    std::vector<HostObject*> references = filed->second;
    if (filed->second.empty())
        fLayerReferences.erase(filed);
    return references;
}

HostObject* Document::LayerReferenceSource(const HostObject* object) const {
    if (!Contains(object) || object->layerReferenceOf == 0)
        return nullptr;
    HostObject* source = FindByReferenceNumber(object->layerReferenceOf);
    return source && source->kind == ObjectKinds::Parametric ? source : nullptr;
}

void Document::IndexLayerReference(HostObject* node) const {
    if (node->layerReferenceOf == 0)
        return;
    std::vector<HostObject*>& filed = fLayerReferences[node->layerReferenceOf];
    if (std::ranges::find(filed, node) == filed.end())
        filed.push_back(node);
}

// Call this while the node still has the number it was filed under, as that number selects the
// list.
void Document::UnindexLayerReference(const HostObject* node) const {
    const auto filed = fLayerReferences.find(node->layerReferenceOf);
    if (filed != fLayerReferences.end())
        std::erase(filed->second, node);
}

std::vector<HostObject*> Document::LayerReferencesWithin(const HostObject* object) const {
    std::vector<HostObject*> references;
    if (fLayerReferences.empty())
        return references;
    std::vector<const HostObject*> nodes{object};
    // The list grows while it is walked, so the loop goes by index: appending may move the
    // elements and would invalidate iterators. The object itself is looked at too, not only what
    // lies in it.
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (const HostObject* member = nodes[i]->firstMember; member; member = member->next)
            nodes.push_back(member);
        if (nodes[i]->referenceNumber != 0 && fLayerReferences.count(nodes[i]->referenceNumber))
            std::ranges::copy(LayerReferencesOf(nodes[i]), std::back_inserter(references));
    }
    return references;
}

} // namespace Standin
