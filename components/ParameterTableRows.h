#pragma once
// What the parameter tables of the point-placed types (connectors, equipment, electrical devices) are
// written with: the host's field styles by the names the tables use, a row labelled from the table "Global"
// whose imperial and metric defaults are the same, the definition of a point object and a choice table made
// of lists.

#include "host/VWExtensionParametric.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zeruzid::ParameterRows {

constexpr EFieldStyle kFieldLongInt = 1;
constexpr EFieldStyle kFieldBoolean = 2;
constexpr EFieldStyle kFieldReal = 3;
constexpr EFieldStyle kFieldText = 4;
constexpr EFieldStyle kFieldCoordDisp = 7;
constexpr EFieldStyle kFieldPopUp = 8;
constexpr EFieldStyle kFieldCoordLocX = 10;
constexpr EFieldStyle kFieldCoordLocY = 11;
constexpr EFieldStyle kFieldStaticText = 14;
constexpr EFieldStyle kFieldClassesPopup = 18;
constexpr EFieldStyle kFieldAngle = 20;

constexpr VWFC::PluginSupport::SParametricParamDef Row(const char* name, const char* label, EFieldStyle style,
                                                       const char* defaultValue = "", int16_t list = 0) {
    return {name, {"Global", label}, defaultValue, defaultValue, style, list};
}

// A row labelled from another string table of the module or from one of the host's string files.
constexpr VWFC::PluginSupport::SParametricParamDef TableRow(const char* name, const char* table,
                                                            const char* key, EFieldStyle style,
                                                            const char* defaultValue, int16_t list = 0) {
    return {name, {table, key}, defaultValue, defaultValue, style, list};
}

// A point object named from its table's "localized_name", reset when moved or turned, never in a wall.
inline VWFC::PluginSupport::SParametricDef PointObject(const char* stringTable) {
    VWFC::PluginSupport::SParametricDef definition;
    definition.localizedName = {stringTable, "localized_name"};
    definition.behaviour.objectType = 0;
    definition.behaviour.resetOnMove = true;
    definition.behaviour.resetOnRotate = true;
    return definition;
}

// The rows of a table by their names, the first row of each name. The module's tables are made of rows
// picked by name, some hundreds of times at every load: an index answers each in one look.
using RowsByName = std::unordered_map<std::string_view, const VWFC::PluginSupport::SParametricParamDef*>;
template <class Elements, class RowOf> RowsByName IndexByName(const Elements& elements, RowOf rowOf) {
    RowsByName index;
    for (const auto& element : elements) {
        const VWFC::PluginSupport::SParametricParamDef& row = std::invoke(rowOf, element);
        index.emplace(row.name, &row);
    }
    return index;
}

using Choices = std::vector<VWFC::PluginSupport::SParametricParamChcsDef>;

// List 135: where the symbol of a point object stands against its insertion point.
inline const Choices kAlignmentChoices{
    {135, "0", {"Global", "choice_TopBoundingBox"}},
    {135, "1", {"Global", "choice_SymbolInsertionPoint"}},
    {135, "2", {"Global", "choice_BottomBoundingBox"}},
};

// The lists in order, ended by the row of list 0.
inline Choices Concat(std::initializer_list<const Choices*> lists) {
    Choices choices;
    for (const Choices* list : lists)
        choices.insert(choices.end(), list->begin(), list->end());
    choices.push_back({});
    return choices;
}

} // namespace Zeruzid::ParameterRows
