#pragma once
// The definition of a parametric object type: its universal name, the name shown to the user and its
// parameters. The parameters become the fields of the type's parametric record format.

#include "host/HostTypes.h"
#include "host/TXStringArray.h"

#include <initializer_list>
#include <vector>

namespace Standin {

struct ParameterDefinition {
    TXString name;
    EFieldStyle style = 4;
    TXString defaultValue;
    TXStringArray choices;
    TXStringArray localizedChoices;
    TXString localizedLabel;
};

struct ParametricTypeDefinition {
    TXString universalName;
    TXString localizedName;
    std::vector<ParameterDefinition> parameters;
};

// One parameter of a type the host brings itself: no choices, its label given directly.
struct HostParameter {
    const char* name;
    EFieldStyle style;
    const char* defaultValue;
    const char* label;
};

inline ParametricTypeDefinition HostTypeDefinition(const char* universalName, const char* localizedName,
                                                   std::initializer_list<HostParameter> parameters) {
    ParametricTypeDefinition definition{universalName, localizedName, {}};
    for (const HostParameter& parameter : parameters)
        definition.parameters.push_back(
            {parameter.name, parameter.style, parameter.defaultValue, {}, {}, parameter.label});
    return definition;
}

} // namespace Standin
