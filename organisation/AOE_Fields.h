#pragma once
// The records and fields that the organisation objects dialog finds on a sample object of the chosen set,
// as it lists them, makes them columns of its objects list and hands them to the record field editor and
// the report worksheet.

#include "host/TXString.h"

#include <cstdint>
#include <vector>

namespace Zeruzid {

// One record format found on the sample object.
struct fRecord {
    TXString name;
    TXString localizedName;
    uint64_t fieldCount = 0;
    // The id of the record's tab page in the record field editor; -1 until it makes one.
    int32_t paneID = -1;
    // A record of a format the user hides; a plug-in object's own record never counts as hidden.
    bool hidden = false;
    // A record of IFC data ("_Ifc" in its name after the first character).
    bool ifc = false;
};

// One field of a record.
struct fField {
    TXString name;
    // As the host gives it: it may be empty or "__NNA_DO_NOT_CHANGE".
    TXString localizedName;
    // The localized name, or the name when the localized name is empty or "__NNA_DO_NOT_CHANGE".
    TXString displayedName;
    // The host's field style; -1 until read.
    int32_t style = -1;
    // The field is a column of the objects list.
    bool visible = false;
    // "__" in the name or the localized name.
    bool hidden = false;
    // Style 10, 11 or 14.
    bool notEditable = false;
    // The id of the field's control in the record field editor; 0 until it makes one.
    int32_t controlID = 0;
};

using fFieldList = std::vector<fField>;

// The host's enumerator name of the style ("kFieldUnknown" for a style the dialog does not name).
TXString GetFieldStyleString(int32_t style);
// Whether the dialog shows and edits values of fields of the style.
bool IsFieldStyleSupported(int32_t style);
// The name a field is shown by: its localized name, or its name when the localized name is empty or
// "__NNA_DO_NOT_CHANGE".
TXString DisplayedFieldName(const TXString& name, const TXString& localizedName);

} // namespace Zeruzid
