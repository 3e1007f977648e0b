// Reference numbers of objects, assigned from the document's counter as they enter the drawing and found
// through an index of the objects of the tree that carry one.

#include "standin/document/Document.h"

#include <algorithm>

namespace Standin {

namespace {

// Records and the hidden roots (kind 0) are not looked up by number.
bool Findable(const HostObject* node) {
    return node->referenceNumber > 0 && node->kind != ObjectKinds::Record && node->kind != 0;
}

// The index's entry for the number stands for the node: it is in the drawing and carries the number.
bool Filed(const HostObject* node, int32_t number) {
    return node->inDocument && node->referenceNumber == number && Findable(node);
}

} // namespace

void Document::NumberOnEntry(HostObject* node) {
    if (node->referenceNumber != 0 || !fNumberOnEntry || node->temporary ||
        node->kind == ObjectKinds::Record || fNextReferenceNumber > kMaxReferenceNumber)
        return;
    node->referenceNumber = fNextReferenceNumber++;
}

void Document::TakeBackNumbers(int32_t next) {
    int32_t held = fNextReferenceNumber - 1;
    while (held >= next && !FindByReferenceNumber(held))
        --held;
    fNextReferenceNumber = std::max(next, held + 1);
}

HostObject* Document::FindByReferenceNumber(int32_t number) const {
    const auto found = fReferenceNumbers.find(number);
    return found == fReferenceNumbers.end() || !Filed(found->second, number) ? nullptr : found->second;
}

void Document::IndexReferenceNumber(HostObject* node) {
    if (!Findable(node))
        return;
    const auto [entry, made] = fReferenceNumbers.try_emplace(node->referenceNumber, node);
    // The first of two objects of the drawing carrying one number keeps the entry.
    if (!made && entry->second != node && !Filed(entry->second, node->referenceNumber))
        entry->second = node;
}

void Document::UnindexReferenceNumber(HostObject* node, int32_t number) {
    const auto found = fReferenceNumbers.find(number);
    if (found != fReferenceNumbers.end() && found->second == node)
        fReferenceNumbers.erase(found);
}

void Document::IndexReferenceNumbers() {
    fReferenceNumbers.clear();
    fLayerReferences.clear();
    for (HostObject* node : TreeNodes()) {
        IndexReferenceNumber(node);
        IndexLayerReference(node);
    }
}

} // namespace Standin
