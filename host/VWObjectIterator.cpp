/*
 * Finds the next or previous selected object with one loop for both directions, which steps before
 * it tests, so a selected starting object is passed over.
 */
#include "host/VWObjectIterator.h"

#include "host/ISDK.h"

namespace VWFC::VWObjects {

MCObjectHandle VWObjectIterator::MoveNextSelected() {
    return MoveSelected(true);
}

MCObjectHandle VWObjectIterator::MovePrevSelected() {
    return MoveSelected(false);
}

MCObjectHandle VWObjectIterator::MoveSelected(bool forward) {
    while (fObject) {
        fObject = forward ? gSDK->NextObject(fObject) : gSDK->PrevObject(fObject);
        if (fObject && gSDK->IsSelected(fObject))
            break;
    }
    return fObject;
}

} // namespace VWFC::VWObjects
