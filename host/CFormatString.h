#pragma once
// A text with numbered parameters: "%1" to "%9" in the pattern stand for the first to the ninth parameter
// given, each as often as it occurs and in any order ("%2 of %1" takes the second parameter first). "%%"
// gives one "%". A "%n" without a parameter given for it, a "%" before anything else and a "%" at the end
// stay as written; "%10" is the first parameter followed by "0".
//
//   CFormatString report(TXResStr("ProvisionForVoids", "Message_CreationReport"));
//   report << createdCount << updatedCount;
//   const TXString text = report.Get();
//
// Parameters are streamed in order; numbers become their shortest text ("1", "2.5", "-3"), texts are taken
// as they are; parameters beyond the ninth are never shown.

#include "host/TXString.h"

#include <concepts>
#include <vector>

class CFormatString {
public:
    explicit CFormatString(const TXString& pattern) : fPattern(pattern) {}

    CFormatString& operator<<(const TXString& value);
    CFormatString& operator<<(const char* value) { return *this << TXString(value); }
    CFormatString& operator<<(std::integral auto value) { return *this << TXString::ToStringInt(value); }
    CFormatString& operator<<(double value) { return *this << TXString::ToStringShortest(value); }

    // The pattern with its parameters in place.
    TXString Get() const;

private:
    TXString fPattern;
    std::vector<TXString> fParameters;
};
