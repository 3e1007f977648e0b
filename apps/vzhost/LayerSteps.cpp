// The step that sets up a design layer as a user does in the layer settings.
//
//   {"step": "set-layer", "layer": "Ventilation", "scale": 50}
//
// makes the layer when the drawing has none of that name and sets its scale's denominator (50 for 1:50), by
// which texts on it are drawn: a text of s points measures s × 25.4 / 72 mm × the scale.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include <cmath>

namespace VzHost {

nlohmann::json ScenarioPlayer::SetLayer(const nlohmann::json& step) {
    const std::string name = Text(step, "layer");
    HostObject* layer = LayerNamed(fApp.Doc(), name);
    if (Has(step, "scale")) {
        const double scale = NumberOf(step["scale"], "scale");
        if (!(scale > 0) || !std::isfinite(scale))
            Refuse("scale", "a scale's denominator above 0 (50 for 1:50)", step["scale"]);
        layer->layer.scale = scale;
    }
    fConsole << "  layer " << name << ": scale 1:" << layer->layer.scale << "\n";
    return {{"layer", name}, {"scale", layer->layer.scale}};
}

} // namespace VzHost
