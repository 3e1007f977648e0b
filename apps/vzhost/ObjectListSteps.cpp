// The step that lists the objects on the drawing's layers, or on one layer, with where each is placed.

#include "ConsoleTable.h"
#include "ScenarioPlayer.h"
#include "StepValues.h"

namespace VzHost {

namespace {

// The layer of that name; throws ScenarioError when the drawing has none.
const HostObject* ListedLayer(const Standin::Document& document, const std::string& name) {
    for (const HostObject* layer : document.Layers())
        if (layer->name.GetStdString() == name)
            return layer;
    throw ScenarioError("layer: the drawing has no layer " + Quoted(name));
}

} // namespace

// One row per object at the top of a layer, in drawing order: a plug-in object (kind 86) shows its type's
// universal name, and every object the offset of its own matrix in document units.
nlohmann::json ScenarioPlayer::ListObjects(const nlohmann::json& step) {
    const Standin::Document& document = fApp.Doc();
    std::vector<const HostObject*> layers;
    if (Has(step, "layer"))
        layers.push_back(ListedLayer(document, Text(step, "layer")));
    else
        for (const HostObject* layer : document.Layers())
            layers.push_back(layer);
    ConsoleTable table({"name", "kind", "type", "layer", "x", "y", "z"});
    for (const HostObject* layer : layers)
        for (HostObject* object : Standin::Document::Members(layer)) {
            TransformMatrix matrix;
            fApp.SDK().GetEntityMatrix(object, matrix);
            std::vector<std::string> row = {
                ShownName(object), std::to_string(object->kind),
                object->kind == ObjectKinds::Parametric ? object->universalName.GetStdString() : "",
                layer->name.GetStdString()};
            for (const double coordinate : {matrix.offset.x, matrix.offset.y, matrix.offset.z})
                row.push_back(fApp.SDK().MeasureToText(coordinate, EMeasureKind::Dimension).GetStdString());
            table.Add(std::move(row));
        }
    if (table.Empty())
        fConsole << "  no object\n";
    else
        table.Print(fConsole);
    return {{"objects", table.Report()}};
}

} // namespace VzHost
