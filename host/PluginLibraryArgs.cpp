/*
 * Ties each script argument's value to its declared type: construction picks the variant
 * alternative, setters accept only that same one, and getters answer an empty value on a mismatch.
 */
#include "host/PluginLibraryArgs.h"

namespace VWFC::PluginSupport {

namespace {

VWPluginLibraryArgument::Value EmptyValue(EPluginLibraryArgType type) {
    switch (type) {
    case kPluginLibraryArgType_Integer:
        return int16_t(0);
    case kPluginLibraryArgType_LongInteger:
    case kPluginLibraryArgType_LongIntegerOut:
        return int32_t(0);
    case kPluginLibraryArgType_Boolean:
        return false;
    case kPluginLibraryArgType_Text:
    case kPluginLibraryArgType_TextOut:
        return TXString();
    case kPluginLibraryArgType_Handle:
        return MCObjectHandle(nullptr);
    // Type 0 lands here and gets the variant's first alternative, an int16_t 0.
    default:
        return {};
    }
}

template <typename T> T Read(const VWPluginLibraryArgument::Value& value) {
    // A getter of another type than the held one gives T's empty value: GetArgumentLong on an
    // Integer argument holding 5 answers 0.
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

} // namespace

VWPluginLibraryArgument::VWPluginLibraryArgument(EPluginLibraryArgType type)
    : fType(type), fValue(EmptyValue(type)) {}

int16_t VWPluginLibraryArgument::GetArgumentShort() const {
    return Read<int16_t>(fValue);
}
int32_t VWPluginLibraryArgument::GetArgumentLong() const {
    return Read<int32_t>(fValue);
}
bool VWPluginLibraryArgument::GetArgumentBool() const {
    return Read<bool>(fValue);
}
TXString VWPluginLibraryArgument::GetArgumentString() const {
    return Read<TXString>(fValue);
}
MCObjectHandle VWPluginLibraryArgument::GetArgumentHandle() const {
    return Read<MCObjectHandle>(fValue);
}

template <typename T> bool VWPluginLibraryArgument::Set(const T& value) {
    // The type test is needed besides the alternative test: an argument of type 0 holds an int16_t
    // and would otherwise accept SetArgumentShort.
    if (fType == kPluginLibraryArgType_None || !std::holds_alternative<T>(fValue))
        return false;
    fValue = value;
    return true;
}

bool VWPluginLibraryArgument::SetArgumentShort(int16_t value) {
    return Set(value);
}
bool VWPluginLibraryArgument::SetArgumentLong(int32_t value) {
    return Set(value);
}
bool VWPluginLibraryArgument::SetArgumentBool(bool value) {
    return Set(value);
}
bool VWPluginLibraryArgument::SetArgumentString(const TXString& value) {
    return Set(value);
}
bool VWPluginLibraryArgument::SetArgumentHandle(MCObjectHandle value) {
    return Set(value);
}

VWPluginLibraryArgument& VWPluginLibraryArgTable::GetArgument(size_t index) {
    if (index < fArguments.size())
        return fArguments[index];
    // Positions past the end share this one slot, so it is made afresh on each such call; setters
    // refuse it because its type is 0.
    fNone = VWPluginLibraryArgument();
    return fNone;
}

} // namespace VWFC::PluginSupport
