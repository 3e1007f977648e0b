/*
 * Checks a name in steps and answers the first fault met as an alert key. FileNameFault starts
 * with NameFault and goes on to characters, device names and length, so a name with several faults
 * gets one alert. Trimming and replacing work on copies, which leaves the caller's text as it was.
 */
#include "frame/NameChecks.h"

#include <algorithm>
#include <array>

namespace Zeruzid::NameChecks {

namespace {

// Names that one common system takes for a device whatever extension follows them, letter case ignored.
bool IsDeviceName(TXString stem) {
    static constexpr std::array<const char*, 4> kDevices{"CON", "PRN", "AUX", "NUL"};
    // Trailing blanks and letter case do not make a device name a different one: "con " is
    // compared as "CON".
    stem.TrimRight().MakeUpper();
    if (std::ranges::any_of(kDevices, [&stem](const char* device) { return stem == device; }))
        return true;
    // The length test also guards the reads of the fourth character below. "COM1" and "LPT9"
    // match; "COM0" and "COM10" do not.
    const bool numbered = stem.GetLength() == 4 && (stem.BeginsWith("COM") || stem.BeginsWith("LPT"));
    return numbered && stem.GetAt(3) >= u'1' && stem.GetAt(3) <= u'9';
}

} // namespace

bool IsControlCharacter(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == u'\u2028' || c == u'\u2029';
}

bool HoldsControlCharacter(const TXString& text) {
    return std::ranges::any_of(text.GetU16(), IsControlCharacter);
}

TXString WithControlCharactersAsSpaces(TXString text) {
    for (std::size_t i = 0; i < text.GetLength(); ++i)
        if (IsControlCharacter(text.GetAt(i)))
            text.SetAt(i, u' ');
    return text;
}

bool FileNameCannotHold(char16_t c) {
    return IsControlCharacter(c) || TXString("/\\:*?\"<>|").Find(c) != TXString::npos;
}

const char* NameFault(const TXString& name) {
    if (TXString(name).Trim().IsEmpty())
        return "Alert_GiveName_Title";
    if (HoldsControlCharacter(name))
        return "Alert_NameWithControlCharacter_Title";
    return nullptr;
}

const char* FileNameFault(const TXString& name, const TXString& extension) {
    if (const char* fault = NameFault(name))
        return fault;
    if (name.BeginsWith(".") || std::ranges::any_of(name.GetU16(), FileNameCannotHold))
        return "Alert_NameWithFileNameCharacter_Title";
    // Only the part before the first dot counts, so "aux.tar.gz" is judged as "aux".
    if (IsDeviceName(name.Left(name.Find(u'.'))))
        return "Alert_NameOfDevice_Title";
    // Bytes count, not characters: 128 letters of two bytes each make 256 and are refused even
    // with an empty extension.
    if ((name + extension).GetStdString().size() > kMaxFileNameBytes)
        return "Alert_NameTooLongForFile_Title";
    return nullptr;
}

} // namespace Zeruzid::NameChecks
