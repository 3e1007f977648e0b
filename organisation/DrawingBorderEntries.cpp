/*
 * Reads and writes revisions and issues as numbered groups of text fields, and turns slot numbers
 * into letters and back. The public functions are thin: they all end in the ReadEntry and
 * WriteEntry templates, which get their field list from ColumnsOf. The overloads that take a
 * handle first settle whether it is a record and otherwise treat it as a format. The object and
 * the slot number are checked before any field is touched, and the field style is checked field by
 * field.
 */
#include "organisation/DrawingBorderEntries.h"

#include "host/FieldStyles.h"

#include <array>

namespace Zeruzid {

namespace {

using VWFC::VWObjects::VWParamAccess;
using VWFC::VWObjects::VWRecordFormatObj;
using VWFC::VWObjects::VWRecordObj;

constexpr int64_t kLetterBase = 64; // "@", the character before "A"

// The slot a number text names; none for a text that is no number of 1 to 50. Fields are named with the
// decimal text itself, so "07" names no slot.
bool NamesSlot(const TXString& number) {
    // Parsing alone would accept too much, so the number is turned back into text and compared: "
    // 7" and "+7" both parse as 7 but differ from "7" and are refused.
    const int64_t slot = number.atoi64();
    return slot >= 1 && slot <= kDrawingBorderSlots && TXString::ToStringInt(slot) == number;
}

// The text of a text field; empty for a missing field or one of another style.
TXString ReadText(const VWParamAccess& fields, const TXString& name) {
    return fields.GetParamStyle(name) == FieldStyle::kText ? fields.GetParamString(name) : TXString();
}

// A field that can't take the text is passed over silently, so the remaining columns of the slot
// are still written.
void WriteText(VWParamAccess& fields, const TXString& name, const TXString& value) {
    if (fields.GetParamStyle(name) == FieldStyle::kText)
        fields.SetParamString(name, value);
}

// The columns of an entry kind: its field prefixes with the entry member each is read into, in the order of
// the kind's record format.
template <typename Entry> struct Column {
    const char* prefix;
    TXString Entry::*member;
};

// Only the members listed here reach a record. The number, the date notation and the numbering
// flag have no column and are neither read nor written as fields.
constexpr std::array<Column<Revision>, 4> kRevisionColumns{{{"Description-", &Revision::description},
                                                            {"Date-", &Revision::date},
                                                            {"Approved-", &Revision::approved},
                                                            {"Zone-", &Revision::zone}}};
constexpr std::array<Column<Issue>, 4> kIssueColumns{{{"Note-", &Issue::note},
                                                      {"Date-", &Issue::date},
                                                      {"Approved-", &Issue::approved},
                                                      {"Number-", &Issue::numberField}}};

// The pointer only selects the overload by entry type; it is never dereferenced.
const auto& ColumnsOf(const Revision*) {
    return kRevisionColumns;
}
const auto& ColumnsOf(const Issue*) {
    return kIssueColumns;
}

template <typename Entry> Entry ReadEntry(const VWParamAccess& fields, const TXString& number) {
    Entry entry;
    if (!fields.HasParams())
        return entry;
    // Stored before the slot check, so an entry with a number but no texts means an unusable slot
    // number or an empty slot, while an entry without a number can mean an object without fields.
    entry.number = number;
    if (!NamesSlot(number))
        return entry;
    // With number "7" the first column of a revision reads the field "Description-7" into the
    // description.
    for (const auto& column : ColumnsOf(&entry))
        entry.*column.member = ReadText(fields, column.prefix + number);
    return entry;
}

// True means that the slot was addressed, not that every text was stored, since WriteText may pass
// over fields.
template <typename Entry> bool WriteEntry(const Entry& entry, VWParamAccess& fields) {
    if (!fields.HasParams() || !NamesSlot(entry.number))
        return false;
    for (const auto& column : ColumnsOf(&entry))
        WriteText(fields, column.prefix + entry.number, entry.*column.member);
    return true;
}

template <typename Entry> Entry ReadEntry(MCObjectHandle recordOrFormat, int32_t slot) {
    const TXString number = TXString::ToStringInt(slot);
    if (VWRecordObj::IsRecordObject(recordOrFormat))
        return ReadEntry<Entry>(VWRecordObj(recordOrFormat), number);
    // Whatever is not a record is wrapped as a format; the HasParams check in the other ReadEntry
    // then sorts out handles that are neither.
    return ReadEntry<Entry>(VWRecordFormatObj(recordOrFormat), number);
}

template <typename Entry> bool WriteEntry(const Entry& entry, MCObjectHandle recordOrFormat) {
    if (VWRecordObj::IsRecordObject(recordOrFormat)) {
        // A named local is needed because the other WriteEntry takes a reference it can modify,
        // which a temporary can't bind to.
        VWRecordObj record(recordOrFormat);
        return WriteEntry(entry, record);
    }
    VWRecordFormatObj format(recordOrFormat);
    return WriteEntry(entry, format);
}

} // namespace

// The number only has to be present; whether it names a slot is not tested here.
bool Revision::IsFilled() const {
    return !number.IsEmpty() && !description.IsEmpty() && !date.IsEmpty();
}

bool Revision::Equals(const Revision& other) const {
    return description == other.description && date == other.date && approved == other.approved &&
           zone == other.zone;
}

bool Issue::IsFilled() const {
    return !number.IsEmpty() && !note.IsEmpty() && !date.IsEmpty();
}

bool Issue::Equals(const Issue& other) const {
    return note == other.note && date == other.date && approved == other.approved;
}

TXString NumberToLetter(const TXString& number) {
    // "26" gives code 90, "Z". Larger values simply run on through the character table, so "27"
    // gives code 91, "[".
    const int64_t value = number.atoi64();
    // Compared before adding, so that no value overflows.
    if (value < 1 - kLetterBase || value > 0xFFFF - kLetterBase)
        return {};
    const int64_t code = kLetterBase + value;
    if (code >= 0xD800 && code <= 0xDFFF)
        return {};
    return TXString(static_cast<char16_t>(code));
}

TXString LetterToNumber(const TXString& letter) {
    if (letter.IsEmpty())
        return {};
    // Only the first character counts, so "AB" gives "1". Case matters: "a" has code 97 and gives
    // "33". Characters before "@" give zero or less, as "0" with code 48 gives "-16".
    return TXString::ToStringInt(static_cast<int64_t>(letter.GetAt(0)) - kLetterBase);
}

Revision ReadRevision(const VWRecordObj& record, const TXString& number) {
    return ReadEntry<Revision>(record, number);
}

Revision ReadRevision(const VWRecordFormatObj& format, const TXString& number) {
    return ReadEntry<Revision>(format, number);
}

Issue ReadIssue(const VWRecordObj& record, const TXString& number) {
    return ReadEntry<Issue>(record, number);
}

Issue ReadIssue(const VWRecordFormatObj& format, const TXString& number) {
    return ReadEntry<Issue>(format, number);
}

// Taking the wrapper by value lets callers pass a temporary and still gives WriteEntry an object
// it can modify.
bool WriteRevision(const Revision& revision, VWRecordObj record) {
    return WriteEntry(revision, record);
}

bool WriteRevision(const Revision& revision, VWRecordFormatObj format) {
    return WriteEntry(revision, format);
}

bool WriteIssue(const Issue& issue, VWRecordObj record) {
    return WriteEntry(issue, record);
}

bool WriteIssue(const Issue& issue, VWRecordFormatObj format) {
    return WriteEntry(issue, format);
}

Revision ReadRevision(MCObjectHandle recordOrFormat, int32_t slot) {
    return ReadEntry<Revision>(recordOrFormat, slot);
}

Issue ReadIssue(MCObjectHandle recordOrFormat, int32_t slot) {
    return ReadEntry<Issue>(recordOrFormat, slot);
}

// There is no slot parameter: the entry's own number decides where it goes, so moving an entry
// means changing its number before writing.
bool WriteRevision(const Revision& revision, MCObjectHandle recordOrFormat) {
    return WriteEntry(revision, recordOrFormat);
}

bool WriteIssue(const Issue& issue, MCObjectHandle recordOrFormat) {
    return WriteEntry(issue, recordOrFormat);
}

} // namespace Zeruzid
