#pragma once
// What a name the user types may hold: the one place that tells why a name cannot be taken, for names that
// only label a record in lists and pop-ups and for names that also become a file's. Each fault is answered
// as the key of the informational alert of table "Global" that tells the user why.

#include "host/TXString.h"

namespace Zeruzid::NameChecks {

// The C0 and C1 controls, delete, and the line and paragraph separators: characters that break or steer
// text instead of showing in it, so a name holding one cannot be told apart in a list or a label.
bool IsControlCharacter(char16_t c);
bool HoldsControlCharacter(const TXString& text);
// The text with every control character shown as a space: a name read from a drawing shows on one row.
TXString WithControlCharactersAsSpaces(TXString text);

// A character that a file name cannot hold on one of the common systems: a control character, a path
// separator or one of ":*?\"<>|".
bool FileNameCannotHold(char16_t c);

// Why the name cannot label a record: blank (empty or blanks only, "Alert_GiveName_Title") or holding a
// control character ("Alert_NameWithControlCharacter_Title"); null when it can.
const char* NameFault(const TXString& name);

// The longest file name, in bytes of UTF-8, that the common systems take (the others count fewer units).
inline constexpr std::size_t kMaxFileNameBytes = 255;

// Why the name cannot also be that of a file, the extension appended: a fault of NameFault, a leading "."
// (a hidden file, or a step out of the folder) or a character FileNameCannotHold
// ("Alert_NameWithFileNameCharacter_Title"), a name that a common system keeps for a device, such as "CON"
// or "lpt1.x" ("Alert_NameOfDevice_Title"), or a file name longer than kMaxFileNameBytes
// ("Alert_NameTooLongForFile_Title"); null when it can.
const char* FileNameFault(const TXString& name, const TXString& extension);

} // namespace Zeruzid::NameChecks
