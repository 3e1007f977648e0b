#pragma once
// The typed argument table of a script call: the host fills one argument per declared parameter, in the
// parameter order, and a result argument of the routine's result type; the routine reads its arguments by
// position, writes the arguments returned through them and the result, and the host reads them back.

#include "host/HostTypes.h"
#include "host/TXString.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace VWFC::PluginSupport {

// The host's argument types.
enum EPluginLibraryArgType : int16_t {
    kPluginLibraryArgType_None = 0,
    kPluginLibraryArgType_Integer = 1,     // 16-bit
    kPluginLibraryArgType_LongInteger = 3, // 32-bit
    kPluginLibraryArgType_Boolean = 16,
    kPluginLibraryArgType_Text = 18,
    kPluginLibraryArgType_Handle = 25,         // a drawing object
    kPluginLibraryArgType_LongIntegerOut = 41, // returned through the argument
    kPluginLibraryArgType_TextOut = 45,        // returned through the argument
};

// The value of one argument: its type decides which alternative it holds.
class VWPluginLibraryArgument {
public:
    using Value = std::variant<int16_t, int32_t, bool, TXString, MCObjectHandle>;

    VWPluginLibraryArgument() = default;
    // An argument of the type holding the type's empty value (0, false, "", no handle); type 0 holds nothing.
    explicit VWPluginLibraryArgument(EPluginLibraryArgType type);

    EPluginLibraryArgType GetType() const { return fType; }
    const Value& GetValue() const { return fValue; }

    int16_t GetArgumentShort() const;
    int32_t GetArgumentLong() const;
    bool GetArgumentBool() const;
    TXString GetArgumentString() const;
    MCObjectHandle GetArgumentHandle() const;

    // A setter of another type than the argument's leaves it as it is and answers false.
    bool SetArgumentShort(int16_t value);
    bool SetArgumentLong(int32_t value);
    bool SetArgumentBool(bool value);
    bool SetArgumentString(const TXString& value);
    bool SetArgumentHandle(MCObjectHandle value);

private:
    template <typename T> bool Set(const T& value);

    EPluginLibraryArgType fType = kPluginLibraryArgType_None;
    Value fValue;
};

class VWPluginLibraryArgTable {
public:
    VWPluginLibraryArgTable(std::vector<VWPluginLibraryArgument> arguments, VWPluginLibraryArgument result)
        : fArguments(std::move(arguments)), fResult(std::move(result)) {}

    size_t GetArgumentCount() const { return fArguments.size(); }
    // The argument at the position (from 0); a position past the end gives an argument of no type.
    VWPluginLibraryArgument& GetArgument(size_t index);
    const std::vector<VWPluginLibraryArgument>& GetArguments() const { return fArguments; }
    // The call's result: of no type for a routine that returns nothing.
    VWPluginLibraryArgument& GetResult() { return fResult; }
    const VWPluginLibraryArgument& GetResult() const { return fResult; }

private:
    std::vector<VWPluginLibraryArgument> fArguments;
    VWPluginLibraryArgument fResult;
    VWPluginLibraryArgument fNone;
};

} // namespace VWFC::PluginSupport
