#pragma once
// The defaults of new tag labels for one object type: the default values of the fields of a hidden record
// format of the document named "__NNA_Document_TagLabel_Format" followed by the type's name, made with its
// fifteen fields the first time it is opened (recorded as made in the open undo event, so that undo takes it
// away again). An existing format of that name is used as it is.

#include "host/VWParametricObj.h"
#include "host/VWPoint2D.h"
#include "host/VWRecordFormatObj.h"

namespace Zerazuzuro::Data {

class CDocumentTagLabelFormat {
public:
    static constexpr const char* kFormatNamePrefix = "__NNA_Document_TagLabel_Format";

    explicit CDocumentTagLabelFormat(const TXString& typeName);
    virtual ~CDocumentTagLabelFormat() = default;

    const TXString& GetFormatName() const { return fName; }
    MCObjectHandle GetFormat() const { return fFormat; }

    void SetIsForUpdate(bool forUpdate);
    // The offset of a new tag's shoulder from the object, each coordinate read within the host's coordinates
    // (an offset beyond them written back as the nearest limit and reported, RecordFieldLimits.h).
    VWFC::Math::VWPoint2D GetShoulderOffset() const;
    void SetShoulderOffset(const VWFC::Math::VWPoint2D& offset);
    TXString GetSymbolName() const;
    void SetSymbolName(const TXString& name);

    // Every parameter of the tag label takes the default text of the field of its name (empty without one).
    void CopyParametersTo(VWFC::VWObjects::VWParametricObj& tagLabel) const;
    // Every parameter of the tag label becomes the default of the field of its name.
    void SetParametersFromTagLabel(const VWFC::VWObjects::VWParametricObj& tagLabel);

private:
    TXString fName;
    MCObjectHandle fFormat = nullptr;
};

} // namespace Zerazuzuro::Data
