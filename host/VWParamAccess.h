#pragma once
// Reading and writing the fields of one record format (its default values), one record, or the parametric
// record of a plug-in object, by name or by index, as text, integer, number or boolean. Values are kept by
// the host as text; the typed operations convert. Names are found without regard to letter case. Without a
// record, or for a missing field, reads answer empty values (-1 for an index) and writes answer false.

#include "host/HostTypes.h"
#include "host/TXStringArray.h"

namespace VWFC::VWObjects {

class VWParamAccess {
public:
    // True when there is a record or format to read.
    bool HasParams() const { return fParams != nullptr; }

    int16_t GetParamCount() const;
    int16_t GetParamIndex(const TXString& name) const;
    // Whether the named parameter is the one of that index counted from 1, as a parameter-change state
    // names it.
    bool IsParamAtOneBasedIndex(const TXString& name, int32_t oneBasedIndex) const;
    TXString GetParamName(int16_t index) const;
    // The name shown to the user (a parameter's label); empty when the field has none.
    TXString GetParamLocalizedName(int16_t index) const;
    EFieldStyle GetParamStyle(int16_t index) const; // -1 when absent
    EFieldStyle GetParamStyle(const TXString& name) const;

    TXString GetParamString(int16_t index) const;
    TXString GetParamString(const TXString& name) const;
    int32_t GetParamLong(int16_t index) const;
    int32_t GetParamLong(const TXString& name) const;
    double GetParamReal(int16_t index) const;
    double GetParamReal(const TXString& name) const;
    // True for the text "TRUE" in any letter case and for a non-zero number.
    bool GetParamBool(int16_t index) const;
    bool GetParamBool(const TXString& name) const;

    bool SetParamString(int16_t index, const TXString& value);
    bool SetParamString(const TXString& name, const TXString& value);
    bool SetParamLong(int16_t index, int32_t value);
    bool SetParamLong(const TXString& name, int32_t value);
    bool SetParamReal(int16_t index, double value);
    bool SetParamReal(const TXString& name, double value);
    bool SetParamBool(int16_t index, bool value);
    bool SetParamBool(const TXString& name, bool value);

    // The choices of a pop-up field as stored, and as shown to the user; empty for other fields.
    TXStringArray GetParamChoices(const TXString& name) const;
    TXStringArray GetParamLocalizedChoices(const TXString& name) const;
    // The text shown for a stored value of a pop-up field: its localized choice, or the value itself when
    // it is no choice.
    TXString GetParamLocalizedChoiceFromString(const TXString& name, const TXString& value) const;

protected:
    explicit VWParamAccess(MCObjectHandle params) : fParams(params) {}

    MCObjectHandle fParams;
};

} // namespace VWFC::VWObjects
