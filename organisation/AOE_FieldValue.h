#pragma once
// The text the organisation objects dialog shows for a field of an object's record.

#include "host/HostTypes.h"
#include "host/TXStringArray.h"

#include <functional>
#include <map>

namespace Zeruzid {

// The choices of a pop-up or radio field and the localized choice of each, read once per field from its
// record format (or any record of it): every object of the format offers the same.
class FieldChoices {
public:
    FieldChoices() = default;
    FieldChoices(MCObjectHandle formatOrRecord, int16_t index);

    // A stored value as shown: its localized choice; when that gives no text (a value that is no choice,
    // choices without localized ones, an empty localized choice), the choice at the position the value
    // names (from 0); a value that names no position shows nothing. Without choices the value as stored.
    TXString Shown(const TXString& stored) const;

private:
    TXStringArray fChoices;
    // Each choice with its localized choice, the first pair winning for equal choices; empty unless both
    // lists have the same length.
    std::map<TXString, TXString> fLocalized;
};

// The field's value as text, by its style: integers and numbers through the host's number text (general
// style, two decimals), in the unit `shown` turns a stored number into (none: as stored), booleans "TRUE"
// or "FALSE", angles as the host writes them, texts and classes as stored, pop-ups and radios through their
// choices, the unsupported styles 15, 16, 17 and 19 empty. Any other style tells the user with the critical
// alert "Unknown FieldType" (the style as advice) and shows nothing.
TXString GetFieldValue(MCObjectHandle record, int16_t index, int32_t style, const FieldChoices& choices,
                       const std::function<double(double)>& shown = {});

} // namespace Zeruzid
