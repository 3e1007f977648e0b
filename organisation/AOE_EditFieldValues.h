#pragma once
// The values of a record field as the record field editor reads and writes them, by the field's name: an
// integer, a boolean, a real number or a text; and the number an edit field holds.

#include "host/VWParamAccess.h"

#include <optional>
#include <type_traits>

namespace Zeruzid {

template <class Value> Value ReadField(const VWFC::VWObjects::VWParamAccess& record, const TXString& name) {
    if constexpr (std::is_same_v<Value, int32_t>)
        return record.GetParamLong(name);
    else if constexpr (std::is_same_v<Value, bool>)
        return record.GetParamBool(name);
    else if constexpr (std::is_same_v<Value, double>)
        return record.GetParamReal(name);
    else
        return record.GetParamString(name);
}

inline void WriteField(VWFC::VWObjects::VWParamAccess& record, const TXString& name, int32_t value) {
    record.SetParamLong(name, value);
}
inline void WriteField(VWFC::VWObjects::VWParamAccess& record, const TXString& name, bool value) {
    record.SetParamBool(name, value);
}
inline void WriteField(VWFC::VWObjects::VWParamAccess& record, const TXString& name, double value) {
    record.SetParamReal(name, value);
}
inline void WriteField(VWFC::VWObjects::VWParamAccess& record, const TXString& name, const TXString& value) {
    record.SetParamString(name, value);
}

// The number an integer or real edit field holds (a real in the field's edit kind); none when it holds none.
template <class Value, class Control> std::optional<Value> NumberIn(const Control& control) {
    Value value{};
    if (!control.GetValue(value))
        return std::nullopt;
    return value;
}

} // namespace Zeruzid
