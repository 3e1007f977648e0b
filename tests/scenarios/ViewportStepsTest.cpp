// Viewports in a scenario: create-object makes one (kind 122) and puts objects into its groups by kind, the
// drawing keeps them when saved and opened again, and a name of no viewport or a kind it cannot keep stops
// the scenario.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

// A viewport "VP-1" on the sheet layer, a line in its annotations and two in its group of kind 4.
constexpr const char* kViewportDrawing =
    R"({"step": "set-layer", "layer": "Sheet-1", "type": "sheet"},
       {"step": "create-object", "kind": 122, "name": "VP-1", "layer": "Sheet-1"},
       {"step": "create-object", "kind": 2, "name": "Note", "viewport": "VP-1", "points": [[0, 0], [10, 0]]},
       {"step": "create-object", "kind": 2, "name": "Seen-1", "viewport": "VP-1", "groupKind": 4},
       {"step": "create-object", "kind": 2, "name": "Seen-2", "viewport": "VP-1", "groupKind": 4})";

// The names of the members of the viewport's group that carries the kind (object variable 30001).
std::vector<std::string> GroupMembers(const json& viewport, int kind) {
    std::vector<std::string> names;
    for (const json& group : viewport["objects"])
        if (group["variables"][0]["selector"] == 30001 && group["variables"][0]["value"]["value"] == kind)
            for (const json& member : group["objects"])
                names.push_back(member["name"]);
    return names;
}

class ViewportSteps : public VzhostRun {};

TEST_F(ViewportSteps, AViewportsGroupsByKindAreSavedAndOpenedAgain) {
    ASSERT_EQ(PlaySteps(kViewportDrawing), 0) << console;
    WriteText(out / "nothing.json", R"({"steps": []})");
    ASSERT_EQ(Vzhost("run " + (out / "nothing.json").string() + " --open " +
                     (out / "run" / "drawing.json").string() + " --out " + (out / "reopened").string()),
              0)
        << console;
    const json drawing = Read(out / "reopened" / "drawing.json");
    const json& layer = Named(drawing["layers"], "Sheet-1");
    ASSERT_EQ(layer["objects"].size(), 1u);
    const json& viewport = layer["objects"][0];
    EXPECT_EQ(viewport["kind"], 122);
    EXPECT_EQ(viewport["objects"].size(), 2u) << "one group a kind";
    EXPECT_THAT(GroupMembers(viewport, 1), ::testing::ElementsAre("Note"));
    EXPECT_THAT(GroupMembers(viewport, 4), ::testing::ElementsAre("Seen-1", "Seen-2"));
}

TEST_F(ViewportSteps, NoViewportOrAKindItCannotKeepStopsTheScenario) {
    const struct {
        const char* step;
        const char* message;
    } cases[] = {
        {R"({"step": "create-object", "kind": 2, "viewport": "Note"})",
         "step 6 (create-object): viewport: \"Note\" is not a viewport"},
        {R"({"step": "create-object", "kind": 2, "viewport": "VP-1", "groupKind": 5})",
         "step 6 (create-object): field \"groupKind\": expected a whole number from 1 to 4"},
        {R"({"step": "create-object", "kind": 2, "viewport": "VP-1", "groupKind": 0})",
         "step 6 (create-object): field \"groupKind\": expected a whole number from 1 to 4"},
        {R"({"step": "create-object", "kind": 2, "container": "VP-1"})",
         "step 6 (create-object): kind: cannot create a kind 2 object here"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.step);
        EXPECT_EQ(PlaySteps(std::string(kViewportDrawing) + ", " + entry.step), 1) << console;
        EXPECT_THAT(console, HasSubstr(entry.message));
    }
}

} // namespace
