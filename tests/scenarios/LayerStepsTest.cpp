// A scenario's layer settings: set-layer renames a layer as a user does in the organisation dialog, the layer
// keeping its objects and scale, and refuses a name that another layer or object has, or none; it makes a
// layer a sheet layer, which the drawing keeps; an undo of the settings gives back the layer active before.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

// A wall "W1" on the layer "Voids" at 1:50, and a layer "Ground".
constexpr const char* kLayerStepsDrawing =
    R"({"step": "create-object", "kind": 68, "name": "W1", "layer": "Voids", "points": [[0, 0], [4000, 0]],
        "thickness": 200, "height": 2700},
       {"step": "set-layer", "layer": "Voids", "scale": 50},
       {"step": "set-layer", "layer": "Ground"})";

class LayerSteps : public VzhostRun {};

TEST_F(LayerSteps, ARenamedLayerKeepsItsObjectsAndScale) {
    ASSERT_EQ(PlaySteps(std::string(kLayerStepsDrawing) +
                        R"(, {"step": "set-layer", "layer": "Voids", "rename": "Voids NNA"})"),
              0)
        << console;
    EXPECT_THAT(console, HasSubstr("layer Voids renamed Voids NNA: scale 1:50"));
    const json drawing = Read(out / "run" / "drawing.json");
    std::vector<std::string> layers;
    for (const json& layer : drawing["layers"])
        layers.push_back(layer.value("name", ""));
    EXPECT_THAT(layers, ::testing::Contains("Voids NNA"));
    EXPECT_THAT(layers, ::testing::Not(::testing::Contains("Voids")));
    const json& renamed = Named(drawing["layers"], "Voids NNA");
    ASSERT_EQ(renamed["objects"].size(), 1u);
    EXPECT_EQ(renamed["objects"][0]["name"], "W1");

    const json report = Read(out / "run" / "report.json");
    const json step = StepsNamed(report, "set-layer").back();
    EXPECT_EQ(step["layer"], "Voids");
    EXPECT_EQ(step["rename"], "Voids NNA");
    EXPECT_EQ(step["scale"], 50.0);
}

TEST_F(LayerSteps, ANameAnotherLayerOrObjectHasOrNoneIsRefused) {
    const struct {
        const char* rename;
        int status;
        const char* message;
    } cases[] = {
        {"Ground", 1, "step 4 (set-layer): rename: \"Ground\" is the name of another layer of the drawing"},
        {"W1", 1, "step 4 (set-layer): rename: \"W1\" is the name of another object of the drawing"},
        {"", 1, "step 4 (set-layer): rename: a layer needs a name"},
        {"Voids", 0, "layer Voids renamed Voids: scale 1:50"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.rename);
        EXPECT_EQ(PlaySteps(std::string(kLayerStepsDrawing) +
                            R"(, {"step": "set-layer", "layer": "Voids", "rename": ")" + entry.rename +
                            "\"}"),
                  entry.status)
            << console;
        EXPECT_THAT(console, HasSubstr(entry.message));
    }
}

TEST_F(LayerSteps, ASheetLayerKeepsItsKindAndDescriptionUntilSetAgainAndThroughSavingAndOpening) {
    ASSERT_EQ(PlaySteps(R"({"step": "set-layer", "layer": "Sheet-1", "type": "sheet", "description": "Plans"},
                           {"step": "set-layer", "layer": "Sheet-1", "scale": 50},
                           {"step": "set-layer", "layer": "Design-2"},
                           {"step": "set-layer", "layer": "Voids", "type": "sheet"},
                           {"step": "set-layer", "layer": "Voids", "type": "design"})"),
              0)
        << console;
    EXPECT_THAT(console, HasSubstr("  layer Sheet-1: scale 1:1, sheet layer, description \"Plans\"\n"));
    EXPECT_THAT(console, HasSubstr("  layer Sheet-1: scale 1:50\n"));
    std::vector<std::string> types;
    for (const json& step : StepsNamed(Read(out / "run" / "report.json"), "set-layer"))
        types.push_back(step["type"]);
    EXPECT_THAT(types, ::testing::ElementsAre("sheet", "sheet", "design", "sheet", "design"));
    std::vector<std::string> descriptions;
    for (const json& step : StepsNamed(Read(out / "run" / "report.json"), "set-layer"))
        descriptions.push_back(step["description"]);
    EXPECT_THAT(descriptions, ::testing::ElementsAre("Plans", "Plans", "", "", ""));

    WriteText(out / "nothing.json", R"({"steps": []})");
    ASSERT_EQ(Vzhost("run " + (out / "nothing.json").string() + " --open " +
                     (out / "run" / "drawing.json").string() + " --out " + (out / "reopened").string()),
              0)
        << console;
    const json drawing = Read(out / "reopened" / "drawing.json");
    EXPECT_EQ(Named(drawing["layers"], "Sheet-1")["layer"]["type"], 2);
    EXPECT_EQ(Named(drawing["layers"], "Sheet-1")["layer"]["scale"], 50.0);
    EXPECT_EQ(Named(drawing["layers"], "Sheet-1")["layer"]["description"], "Plans");
    EXPECT_EQ(Named(drawing["layers"], "Design-2")["layer"]["type"], 1);
    EXPECT_EQ(Named(drawing["layers"], "Voids")["layer"]["type"], 1);
}

TEST_F(LayerSteps, AKindOtherThanDesignOrSheetIsRefused) {
    EXPECT_EQ(PlaySteps(R"({"step": "set-layer", "layer": "Sheet-1", "type": "viewport"})"), 1) << console;
    EXPECT_THAT(
        console,
        HasSubstr("step 1 (set-layer): field \"type\": expected \"design\" or \"sheet\", not \"viewport\""));
}

// A tool step naming a layer the drawing lacks makes it in an undo event, as a user makes a layer before
// drawing on it: undoing the step's events takes the layer away with what was drawn on it.
TEST_F(LayerSteps, ALayerAToolStepMakesIsUndoneWithIt) {
    ASSERT_EQ(PlaySteps(R"({"step": "tool", "tool": "qf_DuctComponent Tool", "layer": "Ventilation",
                            "runs": [{"points": [[0, 0, 2800], [6000, 0, 2800]]}]},
                           {"step": "undo"}, {"step": "undo"}, {"step": "undo"})"),
              0)
        << console;
    EXPECT_THAT(console, HasSubstr("undo \"New Layer\""));
    const json drawing = Read(out / "run" / "drawing.json");
    for (const json& layer : drawing["layers"])
        EXPECT_NE(layer.value("name", ""), "Ventilation");
}

} // namespace

// The layer settings that make a layer active are one undo event: undoing it gives back the layer active
// before, whether the step made the layer or found it.
TEST_F(LayerSteps, AnUndoOfALayerMadeActiveGivesBackTheLayerActiveBefore) {
    for (const char* layer : {"Ground", "Roof"}) {
        SCOPED_TRACE(layer);
        ASSERT_EQ(PlaySteps(std::string(kLayerStepsDrawing) + R"(, {"step": "set-layer", "layer": ")" +
                            layer + R"(", "active": true}, {"step": "undo"})"),
                  0)
            << console;
        EXPECT_THAT(console, HasSubstr("undo \"Layer Settings\"\n  recorded (1): " + std::string(layer) +
                                       "\n  active layer Design Layer-1 again\n"));
        EXPECT_EQ(Read(out / "run" / "drawing.json")["activeLayer"], "Design Layer-1");
        EXPECT_EQ(StepsNamed(Read(out / "run" / "report.json"), "undo").back()["activeLayer"],
                  "Design Layer-1");
    }
}
