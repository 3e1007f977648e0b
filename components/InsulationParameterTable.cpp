/*
 * Describes the insulation and lining types as constant rows and assembles them into the tables
 * that the object definitions are built from. Both types share the same arrays, so a change to a
 * row or choice reaches both.
 */
#include "components/InsulationParameterTable.h"

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::GlobalLabel;
using VWFC::PluginSupport::SParametricParamChcsDef;
using VWFC::PluginSupport::SParametricParamDef;

// One parameter whose imperial and metric defaults are the same, as in every row of these types.
constexpr SParametricParamDef Row(const char* name, EFieldStyle style, const char* labelKey,
                                  const char* defaultValue, int16_t choiceList = 0) {
    // The default is passed twice, once for each unit system, so "0" is the default in both.
    return {name, GlobalLabel(labelKey), defaultValue, defaultValue, style, choiceList};
}

// Ties the Shape and EndShape rows to their choices below; it must differ from 0, which marks a
// row without a list.
constexpr int16_t kShapes = 128;

// The record format of both types, in field order.
constexpr SParametricParamDef kInsulationRows[] = {
    Row("UID", 1, "param_UID", "-1"),
    Row("MEPCategory", 8, "param_MEPCategory", "-1"),
    Row("MaterialID", 1, "param_Material", "-1"),
    Row("strMaterial", 14, "param_Material", ""),
    Row("NumSegments", 1, "param_NumSegments", "1"),
    Row("MaterialThickness", 7, "param_Thickness", "0"),
    Row("Shape", 8, "param_Shape", "0", kShapes),
    Row("EndShape", 8, "param_Shape", "0", kShapes),
    Row("Width", 7, "param_Width", "0"),
    Row("EndWidth", 7, "param_Width", "0"),
    Row("Height", 7, "param_Height", "0"),
    Row("EndHeight", 7, "param_Height", "0"),
    Row("IsTransition", 2, "param_DoNotChange", "False"),
    Row("__Version", 14, "param_DoNotChange", "2023.04.01"),
    {},
};

constexpr SParametricParamChcsDef kInsulationChoices[] = {
    {kShapes, "0", GlobalLabel("choice_Round")},
    {kShapes, "1", GlobalLabel("param_Rectangular")},
    {kShapes, "2", GlobalLabel("choice_Oval")},
    {},
};

// The copied ranges include the empty closing row of each array.
ComponentObjectTables Build(const char* universalName, const char* localizedNameTable) {
    return {universalName,
            {{localizedNameTable, "localized_name"}, {kParametricObjectType_3DPath}},
            {std::begin(kInsulationRows), std::end(kInsulationRows)},
            {std::begin(kInsulationChoices), std::end(kInsulationChoices)}};
}

} // namespace

// The constexpr arrays are ready before these run-time initialisers copy them.
const ComponentObjectTables kInsulationObjectTables = Build("QV_Insulation", "InsulationObject");
const ComponentObjectTables kLiningObjectTables = Build("QV_Lining", "LiningObject");

} // namespace Zeruzid
