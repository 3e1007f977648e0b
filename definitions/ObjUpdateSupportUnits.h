#pragma once
// The worksheet unit translation: when a worksheet shows a field of a plug-in object's record, the stored
// internal value is converted into the display unit of the object's discipline. It watches no object type
// and no notification.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

class IObjUpdateSupport_Units : public VCOMImpl<IObjUpdateSupport> {
public:
    // Takes up the object types of each discipline; subscribes nothing.
    void Init(IObjUpdateSupportContext* context) override;
    // Once Init ran, for a record format of an object type of one of the disciplines and a field that shows
    // a quantity in the discipline's unit (RecordFieldUnit): replaces the value by its display value,
    // unrounded, and answers true. Otherwise the value stays and the answer is false.
    bool WSCustomUnitsTranslate(double& value, MCObjectHandle format, const TXString& fieldName) override;

private:
    bool fInitialized = false;
};

} // namespace VazavaZerev::Extension
