// The step that lists the objects on the drawing's layers, or on one layer, with where each is placed.

#include "ConsoleTable.h"
#include "ScenarioPlayer.h"
#include "StepValues.h"

#include <cmath>
#include <numbers>

namespace VzHost {

namespace {

// The layer of that name; throws ScenarioError when the drawing has none.
const HostObject* ListedLayer(const Standin::Document& document, const std::string& name) {
    for (const HostObject* layer : document.Layers())
        if (layer->name.GetStdString() == name)
            return layer;
    throw ScenarioError("layer: the drawing has no layer " + Quoted(name));
}

// The turn of the object's own matrix about the z axis, in whole degrees from -179 to 180.
std::string TurnAboutZ(const TransformMatrix& matrix) {
    const double degrees = std::atan2(matrix.v[0][1], matrix.v[0][0]) * 180 / std::numbers::pi;
    const long rounded = std::lround(degrees);
    return std::to_string(rounded == -180 ? 180 : rounded);
}

} // namespace

// One row per object at the top of a layer, in drawing order: a plug-in object (kind 86) shows its type's
// universal name, and every object the offset of its own matrix in document units; with details, also a
// symbol instance's symbol, the object's class and its turn.
nlohmann::json ScenarioPlayer::ListObjects(const nlohmann::json& step) {
    const Standin::Document& document = fApp.Doc();
    std::vector<const HostObject*> layers;
    if (Has(step, "layer"))
        layers.push_back(ListedLayer(document, Text(step, "layer")));
    else
        for (const HostObject* layer : document.Layers())
            layers.push_back(layer);
    const bool details = BooleanOr(step, "details", false);
    std::vector<std::string> columns = {"name", "kind", "type", "layer", "x", "y", "z"};
    if (details)
        columns.insert(columns.end(), {"symbol", "class", "angle"});
    ConsoleTable table(columns);
    for (const HostObject* layer : layers)
        for (HostObject* object : Standin::Document::Members(layer)) {
            TransformMatrix matrix;
            fApp.SDK().GetEntityMatrix(object, matrix);
            std::vector<std::string> row = {
                ShownName(object), std::to_string(object->kind),
                object->kind == ObjectKinds::Parametric ? object->universalName.GetStdString() : "",
                layer->name.GetStdString()};
            for (const double coordinate : {matrix.offset.x, matrix.offset.y, matrix.offset.z})
                row.push_back(DimensionText(coordinate));
            if (details) {
                const HostObject* symbol =
                    object->kind == ObjectKinds::SymbolInstance ? object->symbolDefinition : nullptr;
                row.push_back(symbol ? symbol->name.GetStdString() : "");
                row.push_back(fApp.SDK().ClassIndexToName(object->classIndex).GetStdString());
                row.push_back(TurnAboutZ(matrix));
            }
            table.Add(std::move(row));
        }
    if (table.Empty())
        fConsole << "  no object\n";
    else
        table.Print(fConsole);
    return {{"objects", table.Report()}};
}

} // namespace VzHost
