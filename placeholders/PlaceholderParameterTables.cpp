// The placeholder tables are made of the component tables' rows, by name, and one row of their own
// ("ConnectionType"). The cable carrier begins with its three rows and puts "ConnectionType" before
// "ComponentType"; the duct and cable-carrier tables put the insulation thickness after the two by-range
// flags. The order is part of each type's definition.

#include "placeholders/PlaceholderParameterTables.h"

#include "components/ParameterTableRows.h"

#include <initializer_list>
#include <string_view>

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::SParametricParamChcsDef;
using VWFC::PluginSupport::SParametricParamDef;

using Names = std::initializer_list<std::string_view>;
using Choices = std::vector<SParametricParamChcsDef>;

constexpr std::string_view kConnectionType = "ConnectionType";
constexpr SParametricParamDef kConnectionTypeRow =
    ParameterRows::Row("ConnectionType", "param_ConnectionType", ParameterRows::kFieldPopUp, "0", 149);

const Names kCableCarrierRows{"Type", "CableTrayHasCover", "NumCompartments"};
// From "StartOffset" to "LockHeight", the same in every table.
const Names kBodyRows{"StartOffset",
                      "EndOffset",
                      "Slope",
                      "TopElevation",
                      "BottomElevation",
                      "ProfileRotation",
                      "Family",
                      "strFamily",
                      "FamilyType",
                      "strFamilyType",
                      "FamilyTypeAbbreviation",
                      "System",
                      "SystemAbbreviation",
                      "EquivalentDiameter",
                      "LossCoefficient",
                      "HydraulicDiameter",
                      "Section",
                      "Area",
                      "__Flow",
                      "Flow",
                      "AdditionalFlow",
                      "Velocity",
                      "Friction",
                      "FrictionFactor",
                      "PressureLoss",
                      "PressureDrop",
                      "VelocityPressure",
                      "ReynoldsNumber",
                      "FlowState",
                      "Material",
                      "Shape",
                      "Size",
                      "Width",
                      "LockWidth",
                      "Height",
                      "LockHeight"};
const Names kByRangeRows{"InsulationThicknessByRange", "LiningThicknessByRange"};
// From "InsulationID" to the end, the same in every table.
const Names kTailRows{"InsulationID",
                      "LiningID",
                      "LiningThickness",
                      "Length",
                      "Class",
                      "Display",
                      "ShowDirection",
                      "__DirectionIsReversed",
                      "__Version",
                      "InheritConnectorSettings",
                      "ConstraintConnectorDirection"};

// The rows of the names, in order, ended by the empty row.
std::vector<SParametricParamDef> Rows(std::initializer_list<Names> parts) {
    std::vector<SParametricParamDef> rows;
    for (const Names& part : parts)
        for (const std::string_view name : part)
            rows.push_back(name == kConnectionType ? kConnectionTypeRow : ComponentParameterRow(name));
    rows.push_back({});
    return rows;
}

// The choice lists, ended by the row of list 0: shapes, the component kinds, the cable-carrier kinds for
// the cable carrier, display, flow state, connection types and the component types with the placeholder.
Choices PlaceholderChoices(bool cableCarrier) {
    Choices choices = ComponentChoices({128});
    choices.insert(choices.end(), {{129, "0", {"PipeSegment", "localized_name"}},
                                   {129, "1", {"PipeElbow", "localized_name"}},
                                   {129, "2", {"PipeTransition", "localized_name"}},
                                   {129, "3", {"PipeJunction", "localized_name"}}});
    const Choices middle = ComponentChoices(cableCarrier ? std::initializer_list<int16_t>{130, 133, 134}
                                                         : std::initializer_list<int16_t>{133, 134});
    choices.insert(choices.end(), middle.begin(), middle.end());
    choices.insert(choices.end(), {{149, "0", {"Global", "param_Tee"}}, {149, "1", {"Global", "param_Tap"}}});
    const Choices componentTypes = ComponentChoices({150});
    choices.insert(choices.end(), componentTypes.begin(), componentTypes.end());
    choices.insert(choices.end(), {{150, "8", {"MEPSettings", "Placeholder"}}, {}});
    return choices;
}

// A type on a 3D path, reset neither on move nor on turn, inserted into no wall.
ComponentObjectTables Tables(const char* universalName, const char* localizedNameTable,
                             std::vector<SParametricParamDef> parameters, bool cableCarrier) {
    VWFC::PluginSupport::SParametricDef definition{{localizedNameTable, "localized_name"}, {}};
    definition.behaviour.objectType = kParametricObjectType_3DPath;
    return {universalName, definition, std::move(parameters), PlaceholderChoices(cableCarrier)};
}

} // namespace

const ComponentObjectTables kPipePlaceholderTables = Tables("QV_PipePlaceholder", "PipePlaceholder",
                                                            Rows({{"UID", "ComponentType", kConnectionType},
                                                                  kBodyRows,
                                                                  {"InsulationThickness"},
                                                                  kByRangeRows,
                                                                  kTailRows}),
                                                            false);

const ComponentObjectTables kDuctPlaceholderTables = Tables("QV_DuctPlaceholder", "DuctPlaceholder",
                                                            Rows({{"UID", "ComponentType", kConnectionType},
                                                                  kBodyRows,
                                                                  kByRangeRows,
                                                                  {"InsulationThickness"},
                                                                  kTailRows}),
                                                            false);

const ComponentObjectTables kCableCarrierPlaceholderTables =
    Tables("QV_CablecarrierPlaceholder", "CableCarrierPlaceholder",
           Rows({kCableCarrierRows,
                 {"UID", kConnectionType, "ComponentType"},
                 kBodyRows,
                 kByRangeRows,
                 {"InsulationThickness"},
                 kTailRows}),
           true);

} // namespace Zeruzid
