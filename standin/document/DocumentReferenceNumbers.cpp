// Reference numbers of objects, assigned from the document's counter and found through an index of the
// objects of the tree that carry one.

#include "standin/document/Document.h"

#include <algorithm>
#include <iterator>

namespace Standin {

namespace {

// Records and the hidden roots (kind 0) are not looked up by number.
bool Findable(const HostObject* node) {
    return node->referenceNumber > 0 && node->kind != ObjectKinds::Record && node->kind != 0;
}

} // namespace

int32_t Document::ReferenceNumber(HostObject* object) {
    if (!object)
        return 0;
    if (object->referenceNumber == 0 && fNextReferenceNumber <= kMaxReferenceNumber) {
        object->referenceNumber = fNextReferenceNumber++;
        if (object->inDocument)
            IndexReferenceNumber(object);
        NoteNumberedInEvent(object);
    }
    return object->referenceNumber;
}

int32_t Document::ReferenceNumberAsMade(HostObject* object) {
    if (!object || object->referenceNumber != 0 || fJournal.IsOpen())
        return ReferenceNumber(object);
    const auto undoable = fJournal.fEnded.end() - std::ptrdiff_t(fJournal.fUndoable);
    const auto maker =
        std::find_if(fJournal.fEnded.rbegin(), std::make_reverse_iterator(undoable),
                     [object](const UndoEvent& event) { return event.createdSet.count(object); });
    const int32_t number = ReferenceNumber(object);
    if (number != 0 && maker != std::make_reverse_iterator(undoable))
        maker->numbered.emplace_back(object, number);
    return number;
}

HostObject* Document::FindByReferenceNumber(int32_t number) const {
    const auto found = fReferenceNumbers.find(number);
    return found == fReferenceNumbers.end() ? nullptr : found->second;
}

void Document::IndexReferenceNumber(HostObject* node) {
    if (Findable(node))
        fReferenceNumbers.emplace(node->referenceNumber, node);
}

void Document::UnindexReferenceNumber(HostObject* node) {
    const auto found = fReferenceNumbers.find(node->referenceNumber);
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
