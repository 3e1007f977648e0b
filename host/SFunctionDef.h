#pragma once
// The routine table of a script-function library: one SFunctionDef record per routine, as the library hands
// it to the host and the host reads it.

#include "host/PluginLibraryArgs.h"

#include <vector>

namespace VWFC::PluginSupport {

inline constexpr size_t kMaxFunctionParams = 11;

// One parameter of a routine; a routine that returns a value describes its result by a last entry
// named "RETURN".
struct SFunctionParamDef {
    const char* name = nullptr;
    EPluginLibraryArgType type = kPluginLibraryArgType_None;
};

// One routine of the table; the table ends with a record without a name, a parameter list at its first
// entry without a name.
struct SFunctionDef {
    const char* name = nullptr;
    const char* category = nullptr;
    const char* description = nullptr;
    int16_t version = 0;
    int16_t scope = 0;
    bool returnsValue = false;
    SFunctionParamDef params[kMaxFunctionParams + 1] = {};
};

inline constexpr const char* kFunctionResultName = "RETURN";

// Reads a routine record as the host reads it: its parameters, and its result type (none when the routine
// returns nothing).
struct SFunctionSignature {
    std::vector<SFunctionParamDef> params;
    EPluginLibraryArgType result = kPluginLibraryArgType_None;
};
SFunctionSignature ReadSignature(const SFunctionDef& def);
// The number of records before the one without a name.
size_t CountFunctionDefs(const SFunctionDef* defs);

} // namespace VWFC::PluginSupport
