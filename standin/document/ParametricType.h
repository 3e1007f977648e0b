#pragma once
// The definition of a parametric object type: its universal name, the name shown to the user and its
// parameters. The parameters become the fields of the type's parametric record format.

#include "host/HostTypes.h"
#include "host/TXStringArray.h"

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

} // namespace Standin
