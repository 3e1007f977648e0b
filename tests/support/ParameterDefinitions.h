#pragma once
// Parameter tables of plug-in types that tests define in the document: name, field style and default of
// each parameter, in order.

#include "standin/document/ParametricType.h"

#include <span>
#include <tuple>
#include <vector>

using ParameterRow = std::tuple<const char*, EFieldStyle, const char*>;

inline std::vector<Standin::ParameterDefinition> ParameterDefinitions(std::span<const ParameterRow> rows) {
    std::vector<Standin::ParameterDefinition> parameters;
    for (const auto& [name, style, value] : rows) {
        parameters.push_back({});
        parameters.back().name = name;
        parameters.back().style = style;
        parameters.back().defaultValue = value;
    }
    return parameters;
}
