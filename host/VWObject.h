#pragma once
// A short-lived wrapper of one drawing object: its kind, name, class, selection and matrix, and the
// requests to regenerate or delete it. A wrapper of a null handle answers empty values and changes nothing.

#include "host/SDKLayersClasses.h"
#include "host/VWTransformMatrix.h"

#include <vector>

namespace VWFC::VWObjects {

class VWObject {
public:
    explicit VWObject(MCObjectHandle object) : fObject(object) {}

    // The object of the document that carries the internal index (its reference number, see
    // IDataReferenceSupport); null when none does.
    static MCObjectHandle InternalIndex2Handle(InternalIndex index);
    // The objects that carry the indexes, in their order, those that none carries left out: the reference
    // support asked for once.
    static std::vector<MCObjectHandle> InternalIndexes2Handles(const std::vector<InternalIndex>& indexes);

    MCObjectHandle GetThisObject() const { return fObject; }
    operator MCObjectHandle() const { return fObject; }

    ObjectKind GetType() const; // 0 for a null handle
    TXString GetObjectName() const;
    bool SetObjectName(const TXString& name);

    InternalIndex GetObjectClass() const;
    bool SetObjectClass(InternalIndex classIndex);

    bool IsSelected() const;
    void SetSelected(bool selected);

    bool GetObjectMatrix(TransformMatrix& matrix) const;
    // The object's matrix; the identity when it has none.
    VWFC::Math::VWTransformMatrix GetTransformMatrix() const;
    bool SetObjectMatrix(const TransformMatrix& matrix);

    // The object's record of the named format; null when it has none.
    MCObjectHandle FindRecordObject(const TXString& formatName) const;

    void ResetObject();
    // Deletes the object from the drawing; the wrapper holds a null handle afterwards.
    void DeleteObject();

protected:
    MCObjectHandle fObject;
};

} // namespace VWFC::VWObjects
