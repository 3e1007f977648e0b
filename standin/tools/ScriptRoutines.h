#pragma once
// What the host shows of the modules' script-function libraries and how a script calls their routines: a
// routine as the host lists it, the values a script passes by parameter name, and what a call gave back.

#include "host/SFunctionDef.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Standin {

using VWFC::PluginSupport::EPluginLibraryArgType;
using VWFC::PluginSupport::VWPluginLibraryArgument;

// One routine of a library's table, at its index there.
struct ScriptRoutine {
    TXString library; // the library's universal name
    int32_t index = 0;
    TXString name;
    TXString category;
    TXString description;
    VWFC::PluginSupport::SFunctionSignature signature;
};

// A value a script passes: a number, a truth value, a text or a drawing object (null for none).
using ScriptValue = std::variant<int64_t, bool, TXString, MCObjectHandle>;
// The script's values by parameter name; an argument returned through the parameter (types 41 and 45) may
// be left out and starts empty. A parameter given twice is refused.
using ScriptArguments = std::vector<std::pair<std::string, ScriptValue>>;

struct ScriptCall {
    bool done = false;   // the library took the call
    std::string refusal; // why the host refused the call, empty when it made it
    std::vector<std::pair<std::string, VWPluginLibraryArgument>> arguments; // by parameter, after the call
    VWPluginLibraryArgument result;                                         // of no type when none
};

// The host's name of an argument type ("long integer"); "type N" for a type the host does not know.
std::string ArgumentTypeName(EPluginLibraryArgType type);
// An argument's value as the host shows it: numbers, "true"/"false", the text, or the object's label
// ("no handle" for none).
std::string ShownValue(const VWPluginLibraryArgument& argument);

} // namespace Standin
