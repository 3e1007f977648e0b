// The refusals scenario prints what its page shows: each value refused with its reason, the one read, and
// the drawing keeping what it had where a value was refused.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace {

using nlohmann::json;

using RefusalsScenario = VzhostRun;

// The parameters of an object of the saved drawing by name.
std::map<std::string, std::string> Parameters(const json& drawing, const std::string& name) {
    for (const json& layer : drawing["layers"])
        for (const json& node : layer["objects"])
            if (node.value("name", "") == name)
                return node["records"][0]["values"].get<std::map<std::string, std::string>>();
    ADD_FAILURE() << "no " << name;
    return {};
}

TEST_F(RefusalsScenario, PrintsWhatItsPageShowsAndKeepsWhatWasRefused) {
    ASSERT_EQ(Run("../../../scenarios/refusals.json", out / "run"), 0) << console;
    ExpectPageBlocks("docs/scenarios/refusals.md",
                     {"A script that writes the elbow's", "typed in the pane, a radius of 400 mm",
                      "typed in the pane (100 mm) or written by a script", "The same pane takes",
                      "and the lining keeps its 25 mm", "the host's row refuses",
                      "a unit mark that is no unit of length"});

    const json drawing = Read(out / "run" / "drawing.json");
    EXPECT_EQ(Parameters(drawing, "Bend-1")["Radius"], "400") << "the script's first radius, not its second";
    EXPECT_EQ(Parameters(drawing, "Tee-1")["Radius"], "200");
    std::map<std::string, std::string> supply = Parameters(drawing, "Supply-1");
    EXPECT_EQ(supply["LiningThickness"], "25");
    EXPECT_EQ(std::stod(supply["AdditionalFlow"]), 333.3e6) << "333.3 l/s in mm³/s";
    EXPECT_EQ(std::stod(supply["Length"]), 4000) << "the long mark changed nothing";
    EXPECT_EQ(Parameters(drawing, "Lining-1")["NumSegments"], "1");
}

} // namespace
