/*
 * Passes requests about one drawing object to the host through gSDK and turns reference numbers
 * into handles through the data reference support. The wrapper stores nothing but the handle, so
 * each getter asks the host again. A null handle is caught before the host is called.
 */
#include "host/VWObject.h"

#include "host/DataReferenceSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VCOMImpl.h"

namespace VWFC::VWObjects {

MCObjectHandle VWObject::InternalIndex2Handle(InternalIndex index) {
    VCOMPtr<VazavaZerev::Extension::IDataReferenceSupport> support(IID_DataReferenceSupport);
    return support ? support->GetObjectByReferenceNumber(index) : nullptr;
}

// Indexes without an object are skipped, so positions in the result need not match those of the
// input: if the second of three has no object, the third one's handle comes second. Repeated
// indexes give repeated handles.
std::vector<MCObjectHandle> VWObject::InternalIndexes2Handles(const std::vector<InternalIndex>& indexes) {
    std::vector<MCObjectHandle> handles;
    VCOMPtr<VazavaZerev::Extension::IDataReferenceSupport> support(IID_DataReferenceSupport);
    if (!support)
        return handles;
    handles.reserve(indexes.size());
    for (const InternalIndex index : indexes)
        if (MCObjectHandle object = support->GetObjectByReferenceNumber(index))
            handles.push_back(object);
    return handles;
}

ObjectKind VWObject::GetType() const {
    return fObject ? gSDK->GetObjectType(fObject) : ObjectKind{0};
}

TXString VWObject::GetObjectName() const {
    return fObject ? gSDK->GetObjectName(fObject) : TXString();
}

bool VWObject::SetObjectName(const TXString& name) {
    return fObject && gSDK->SetObjectName(fObject, name);
}

InternalIndex VWObject::GetObjectClass() const {
    return fObject ? gSDK->GetObjectClass(fObject) : InternalIndex{0};
}

bool VWObject::SetObjectClass(InternalIndex classIndex) {
    return fObject && gSDK->SetObjectClass(fObject, classIndex);
}

bool VWObject::IsSelected() const {
    return fObject && gSDK->IsSelected(fObject);
}

void VWObject::SetSelected(bool selected) {
    if (fObject)
        gSDK->SetSelected(fObject, selected);
}

bool VWObject::GetObjectMatrix(TransformMatrix& matrix) const {
    return fObject && gSDK->GetEntityMatrix(fObject, matrix);
}

// An identity answer can also mean that reading failed; use GetObjectMatrix where the difference
// matters.
VWFC::Math::VWTransformMatrix VWObject::GetTransformMatrix() const {
    TransformMatrix matrix;
    return GetObjectMatrix(matrix) ? VWFC::Math::VWTransformMatrix(matrix) : VWFC::Math::VWTransformMatrix();
}

bool VWObject::SetObjectMatrix(const TransformMatrix& matrix) {
    return fObject && gSDK->SetEntityMatrix(fObject, matrix);
}

MCObjectHandle VWObject::FindRecordObject(const TXString& formatName) const {
    return fObject ? gSDK->GetRecordByName(fObject, formatName) : nullptr;
}

void VWObject::ResetObject() {
    if (fObject)
        gSDK->ResetObject(fObject);
}

void VWObject::DeleteObject() {
    if (fObject)
        gSDK->DeleteObject(fObject);
    // Cleared so that later calls on this wrapper do nothing. Other wrappers and copied handles of
    // the object are not cleared and must not be used any more.
    fObject = nullptr;
}

} // namespace VWFC::VWObjects
