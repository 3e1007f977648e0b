#pragma once
// One revision or one issue of a title block's lists, and how it is read from and written to a numbered slot
// of a record (a title block's own list) or of a record format's default values (the drawing-wide list).
//
// A list has the slots 1 to kDrawingBorderSlots; an entry's fields are named by a column prefix and the slot
// number in decimal ("Description-7"). Reading and writing go by field name, so the order of the fields in
// a format does not matter. Only text fields take part: a field that is missing or of another style is
// neither read (its text stays empty) nor written. A number that names no slot (outside 1 to 50, or not in
// plain decimal) reads with empty texts and writes nothing (the write answers false); a handle that is
// neither a record nor a record format reads as a new entry, without number, and writes nothing.
// Writing an entry whose texts are empty clears its slot.

#include "host/HostTypes.h"
#include "host/TXString.h"
#include "host/VWRecordFormatObj.h"
#include "host/VWRecordObj.h"

namespace Zeruzid {

inline constexpr int32_t kDrawingBorderSlots = 50;

struct Revision {
    TXString number; // the slot number in decimal
    TXString description;
    TXString date;
    TXString approved;
    TXString zone;
    // The strftime notation in which the entry dialog writes today's date for a new entry; never stored.
    TXString dateNotation;
    bool usesNumbers = true; // false: the number is shown as a letter

    // Number, description and date are all given; approved and zone may be empty.
    bool IsFilled() const;
    // The same description, date, approved and zone texts, compared exactly; the number is not compared.
    bool Equals(const Revision& other) const;
};

struct Issue {
    TXString number; // the slot number in decimal
    TXString note;
    TXString date;
    TXString approved;
    TXString numberField; // the text of the field "Number-": kept with the entry, never listed
    TXString dateNotation;
    bool usesNumbers = true;

    // Number, note and date are all given; approved and the number field may be empty.
    bool IsFilled() const;
    // The same note, date and approved texts, compared exactly; number and number field are not compared.
    bool Equals(const Issue& other) const;
};

// The one-character text whose code is 64 plus the integer value of the text (leading blanks, a sign and
// the digits that follow; 0 without digits): "1" gives "A", "" gives "@". Empty when that code is no
// character (below 1, a surrogate or beyond 0xFFFF).
TXString NumberToLetter(const TXString& number);
// The decimal text of the first character's code minus 64 ("A" gives "1"); an empty text stays empty.
TXString LetterToNumber(const TXString& letter);

// Slot n of a record, or of a format's default values; number is the slot as decimal text.
Revision ReadRevision(const VWFC::VWObjects::VWRecordObj& record, const TXString& number);
Revision ReadRevision(const VWFC::VWObjects::VWRecordFormatObj& format, const TXString& number);
Issue ReadIssue(const VWFC::VWObjects::VWRecordObj& record, const TXString& number);
Issue ReadIssue(const VWFC::VWObjects::VWRecordFormatObj& format, const TXString& number);
// Writes the entry's texts into the slot its number names; true when the object is a record or a format and
// its number names a slot.
bool WriteRevision(const Revision& revision, VWFC::VWObjects::VWRecordObj record);
bool WriteRevision(const Revision& revision, VWFC::VWObjects::VWRecordFormatObj format);
bool WriteIssue(const Issue& issue, VWFC::VWObjects::VWRecordObj record);
bool WriteIssue(const Issue& issue, VWFC::VWObjects::VWRecordFormatObj format);

// The same for a handle that may be either a record or a record format.
Revision ReadRevision(MCObjectHandle recordOrFormat, int32_t slot);
Issue ReadIssue(MCObjectHandle recordOrFormat, int32_t slot);
bool WriteRevision(const Revision& revision, MCObjectHandle recordOrFormat);
bool WriteIssue(const Issue& issue, MCObjectHandle recordOrFormat);

} // namespace Zeruzid
