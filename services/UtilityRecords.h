#pragma once
// Records attached to objects and the record formats of the document.

#include "host/HostTypes.h"

#include <utility>
#include <vector>

namespace Utility {

// Attaches a record of the named format to the plug-in object when it has none and a record format of that
// name exists.
void ForceRecord(MCObjectHandle object, const TXString& formatName);

// Copies, in field order, every source field's value to the target's field of the same name, as an integer
// (style 1), boolean (2), number (3, 7, 10, 11, 20, 21, 22) or text (4, 8, 9, 14, 18, 19); fields of other
// styles and fields the target lacks are left. Answers the number of source fields.
int16_t TransferRecordData(MCObjectHandle sourceRecord, MCObjectHandle targetRecord);

// The object that bears the name, whatever its kind; when none does, a new plain record format of that
// name, recorded as created in the open undo event, with the visibility given (and `created` set true).
// Null for an empty name.
MCObjectHandle GetFormat(bool& created, const TXString& name, bool visible);
MCObjectHandle GetFormat(const TXString& name, bool visible);
// The object that bears the name, whatever its kind; null when none does or for an empty name. Nothing is
// made: a reader that must not change the document looks its store up with this.
MCObjectHandle ExistingFormat(const TXString& name);

// The record formats of the document as (name, display name): the non-parametric ones with the first flag,
// the formats of plug-in objects (display name localized) with the second; hidden non-parametric ones only
// with the third.
using RecordList = std::vector<std::pair<TXString, TXString>>;
RecordList LoadRecordList(bool nonParametric, bool parametric, bool hidden);

// Makes every hidden record format visible, telling the user the name of each in a critical alert.
void UnhideAllRecords();

} // namespace Utility
