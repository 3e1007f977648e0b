/*
 * Reads routine tables and parameter lists that end at a null or empty name.
 */
#include "host/SFunctionDef.h"

#include <cstring>

namespace VWFC::PluginSupport {

namespace {

bool Named(const char* name) {
    return name && *name;
}

} // namespace

SFunctionSignature ReadSignature(const SFunctionDef& def) {
    SFunctionSignature signature;
    for (size_t k = 0; k < kMaxFunctionParams && Named(def.params[k].name); ++k)
        signature.params.push_back(def.params[k]);
    // With returnsValue set, entries "a", "RETURN" give one parameter and a result type; without
    // it, both stay parameters.
    if (def.returnsValue && !signature.params.empty() &&
        std::strcmp(signature.params.back().name, kFunctionResultName) == 0) {
        signature.result = signature.params.back().type;
        signature.params.pop_back();
    }
    return signature;
}

size_t CountFunctionDefs(const SFunctionDef* defs) {
    size_t count = 0;
    // A null table counts 0; any other needs its nameless end record, the loop's only stop.
    while (defs && Named(defs[count].name))
        ++count;
    return count;
}

} // namespace VWFC::PluginSupport
