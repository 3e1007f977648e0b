// The step that sets up a layer as a user does in the layer settings.
//
//   {"step": "set-layer", "layer": "Ventilation", "scale": 50, "rename": "Ventilation 2", "active": true,
//    "type": "design", "description": "Ground floor plans"}
//
// makes the layer when the drawing has none of that name and sets its scale's denominator (50 for 1:50), by
// which texts on it are drawn: a text of s points measures s × 25.4 / 72 mm × the scale. "type" makes it a
// design layer or a sheet layer (new layers are design layers); the plan and the model show design layers
// only. "description" is what the user writes about the layer in its settings. "rename" gives the
// layer a new name, as a user renames it in the organisation dialog: it keeps its objects; a name that
// another object of the drawing has (another layer's, for one) is refused. "active" makes it the active
// layer, which takes what commands create.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "standin/document/HostUndoEvent.h"

#include <cmath>
#include <optional>

namespace VzHost {

namespace {

struct LayerTypeEntry {
    const char* name;
    int16_t type;
};
constexpr LayerTypeEntry kLayerTypes[] = {{"design", eLayerType_Design}, {"sheet", eLayerType_Sheet}};

int16_t LayerTypeOf(const nlohmann::json& step) {
    const std::string name = Text(step, "type");
    for (const LayerTypeEntry& entry : kLayerTypes)
        if (name == entry.name)
            return entry.type;
    Refuse("type", "\"design\" or \"sheet\"", step["type"]);
}

const char* LayerTypeName(int16_t type) {
    for (const LayerTypeEntry& entry : kLayerTypes)
        if (type == entry.type)
            return entry.name;
    return "other";
}

} // namespace

void ScenarioPlayer::RenameLayer(HostObject* layer, const std::string& name) {
    if (name.empty())
        throw ScenarioError("rename: a layer needs a name");
    const HostObject* holder = fApp.Doc().Find(TXString(name));
    if (holder && holder != layer)
        throw ScenarioError("rename: " + Quoted(name) + " is the name of " +
                            (holder->kind == ObjectKinds::Layer ? "another layer" : "another object") +
                            " of the drawing; a layer cannot take it");
    fApp.Doc().SetName(layer, TXString(name));
}

nlohmann::json ScenarioPlayer::SetLayer(const nlohmann::json& step) {
    const std::string name = Text(step, "layer");
    const std::optional<int16_t> type = Has(step, "type") ? std::optional(LayerTypeOf(step)) : std::nullopt;
    // As the user's change in the layer settings: one undo event, which takes back the settings of a layer
    // that was there and removes one the step made.
    Standin::Document& document = fApp.Doc();
    const Standin::HostUndoEvent event(document, "Layer Settings");
    if (HostObject* existing = document.Find(TXString(name));
        existing && existing->kind == ObjectKinds::Layer)
        document.KeepBeforeChange(existing);
    HostObject* layer = LayerNamed(document, name);
    document.RecordUndo(Standin::UndoRecordKind::AfterSwap, layer);
    if (Has(step, "scale")) {
        const double scale = NumberOf(step["scale"], "scale");
        if (!(scale > 0) || !std::isfinite(scale))
            Refuse("scale", "a scale's denominator above 0 (50 for 1:50)", step["scale"]);
        layer->layer.scale = scale;
    }
    if (type)
        layer->layer.type = *type;
    if (Has(step, "description"))
        layer->layer.description = TXString(Text(step, "description"));
    nlohmann::json report = {{"layer", name},
                             {"scale", layer->layer.scale},
                             {"type", LayerTypeName(layer->layer.type)},
                             {"description", layer->layer.description.GetStdString()}};
    fConsole << "  layer " << name;
    if (Has(step, "rename")) {
        const std::string rename = Text(step, "rename");
        RenameLayer(layer, rename);
        fConsole << " renamed " << rename;
        report["rename"] = rename;
    }
    fConsole << ": scale 1:" << layer->layer.scale;
    if (type)
        fConsole << ", " << LayerTypeName(*type) << " layer";
    if (Has(step, "description"))
        fConsole << ", description " << Quoted(layer->layer.description.GetStdString());
    if (BooleanOr(step, "active", false)) {
        UseLayer(fApp.Doc(), Text(step, Has(step, "rename") ? "rename" : "layer"));
        fConsole << ", active";
        report["active"] = true;
    }
    fConsole << "\n";
    return report;
}

} // namespace VzHost
