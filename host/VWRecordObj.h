#pragma once
// A record attached to an object: the values of its fields by name or index.

#include "host/VWObject.h"
#include "host/VWParamAccess.h"

namespace VWFC::VWObjects {

class VWRecordObj : public VWObject, public VWParamAccess {
public:
    // Wraps a record handle; a handle of another kind gives a wrapper of null.
    explicit VWRecordObj(MCObjectHandle record);
    // The object's record of the named format; with the create flag a missing record is attached when a
    // record format of that name exists. Null when there is none.
    VWRecordObj(MCObjectHandle object, const TXString& formatName, bool create);

    static bool IsRecordObject(MCObjectHandle object);

    MCObjectHandle GetRecordFormat() const;
};

} // namespace VWFC::VWObjects
