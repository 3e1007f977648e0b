#pragma once
// The choice entries of a type's static tables as lines "list value table key", in order, the closing entry
// (list 0) left out.

#include "components/ComponentParameterTable.h"

#include <string>
#include <vector>

inline std::vector<std::string> ChoiceLines(const Zeruzid::ComponentObjectTables& tables) {
    std::vector<std::string> lines;
    for (const VWFC::PluginSupport::SParametricParamChcsDef& choice : tables.choices)
        if (choice.list != 0)
            lines.push_back(std::to_string(choice.list) + " " + choice.value + " " + choice.label.table +
                            " " + choice.label.key);
    return lines;
}
