/*
 * Reads and writes record fields through the host, with one text getter and one text setter doing
 * the work for the typed calls. A call by name first turns the name into an index with
 * GetParamIndex and then takes the same path as a call by index. A lookup that fails gives -1,
 * which the index checks turn into an empty value or a false result, so the calls by name need no
 * test of their own.
 */
#include "host/VWParamAccess.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

int16_t VWParamAccess::GetParamCount() const {
    return fParams ? gSDK->GetNumFields(fParams) : int16_t{0};
}

int16_t VWParamAccess::GetParamIndex(const TXString& name) const {
    return fParams ? gSDK->GetFieldIndex(fParams, name) : int16_t{-1};
}

bool VWParamAccess::IsParamAtOneBasedIndex(const TXString& name, int32_t oneBasedIndex) const {
    const int16_t index = GetParamIndex(name);
    // Field indexes count from 0 here, so index 2 matches a oneBasedIndex of 3. Without the first
    // test a missing field, at -1, would match a oneBasedIndex of 0.
    return index >= 0 && index + 1 == oneBasedIndex;
}

TXString VWParamAccess::GetParamName(int16_t index) const {
    return fParams && index >= 0 ? gSDK->GetFieldName(fParams, index) : TXString();
}

TXString VWParamAccess::GetParamLocalizedName(int16_t index) const {
    return fParams && index >= 0 ? gSDK->GetFieldLocalizedName(fParams, index) : TXString();
}

EFieldStyle VWParamAccess::GetParamStyle(int16_t index) const {
    return fParams && index >= 0 ? gSDK->GetFieldStyle(fParams, index) : EFieldStyle{-1};
}

EFieldStyle VWParamAccess::GetParamStyle(const TXString& name) const {
    return GetParamStyle(GetParamIndex(name));
}

TXString VWParamAccess::GetParamString(int16_t index) const {
    TXString value;
    if (fParams && index >= 0 && !gSDK->GetFieldValue(fParams, index, value))
        value.Clear();
    return value;
}

TXString VWParamAccess::GetParamString(const TXString& name) const {
    return GetParamString(GetParamIndex(name));
}

int32_t VWParamAccess::GetParamLong(int16_t index) const {
    // The number comes from the text GetParamString answers, so a missing field is converted just
    // as a blank one is.
    return GetParamString(index).atoi();
}

int32_t VWParamAccess::GetParamLong(const TXString& name) const {
    return GetParamLong(GetParamIndex(name));
}

double VWParamAccess::GetParamReal(int16_t index) const {
    return GetParamString(index).atof();
}

double VWParamAccess::GetParamReal(const TXString& name) const {
    return GetParamReal(GetParamIndex(name));
}

bool VWParamAccess::GetParamBool(int16_t index) const {
    const TXString text = GetParamString(index);
    // The IsNumber test comes before the conversion so that other text counts as false: "True" and
    // "0.5" give true, "0" and "yes" give false.
    return text.EqualNoCase("TRUE") || (text.IsNumber() && text.atof() != 0);
}

bool VWParamAccess::GetParamBool(const TXString& name) const {
    return GetParamBool(GetParamIndex(name));
}

bool VWParamAccess::SetParamString(int16_t index, const TXString& value) {
    return fParams && index >= 0 && gSDK->SetFieldValue(fParams, index, value);
}

bool VWParamAccess::SetParamString(const TXString& name, const TXString& value) {
    return SetParamString(GetParamIndex(name), value);
}

bool VWParamAccess::SetParamLong(int16_t index, int32_t value) {
    // SetParamString makes the index and record checks, so the typed setters only have to turn the
    // value into text.
    return SetParamString(index, TVariableBlock(value).GetTXString());
}

bool VWParamAccess::SetParamLong(const TXString& name, int32_t value) {
    return SetParamLong(GetParamIndex(name), value);
}

bool VWParamAccess::SetParamReal(int16_t index, double value) {
    return SetParamString(index, TVariableBlock(value).GetTXString());
}

bool VWParamAccess::SetParamReal(const TXString& name, double value) {
    return SetParamReal(GetParamIndex(name), value);
}

bool VWParamAccess::SetParamBool(int16_t index, bool value) {
    return SetParamString(index, TVariableBlock(value).GetTXString());
}

bool VWParamAccess::SetParamBool(const TXString& name, bool value) {
    return SetParamBool(GetParamIndex(name), value);
}

TXStringArray VWParamAccess::GetParamChoices(const TXString& name) const {
    const int16_t index = GetParamIndex(name);
    // The index test also covers a missing record, for which GetParamIndex answers -1. The last
    // argument asks for the stored choices; true asks for the localized ones.
    return index >= 0 ? gSDK->GetFieldChoices(fParams, index, false) : TXStringArray();
}

TXStringArray VWParamAccess::GetParamLocalizedChoices(const TXString& name) const {
    const int16_t index = GetParamIndex(name);
    return index >= 0 ? gSDK->GetFieldChoices(fParams, index, true) : TXStringArray();
}

TXString VWParamAccess::GetParamLocalizedChoiceFromString(const TXString& name, const TXString& value) const {
    const TXStringArray choices = GetParamChoices(name);
    const TXStringArray shown = GetParamLocalizedChoices(name);
    // The two lists are matched by position, and the first stored choice equal to the value wins.
    // Stopping at the shorter list keeps both accesses in range.
    for (size_t i = 0; i < choices.GetSize() && i < shown.GetSize(); ++i)
        if (choices[i] == value)
            return shown[i];
    return value;
}

} // namespace VWFC::VWObjects
