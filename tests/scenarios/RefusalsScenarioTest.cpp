// The refusals scenario prints what its page shows: each value refused with its reason, the one read, a
// lining closing a bore told where the result is made, and the drawing keeping what it had where a value was
// refused.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace {

using nlohmann::json;

using RefusalsScenario = VzhostRun;

// The parameters of an object of the saved drawing by name.
std::map<std::string, std::string> Parameters(const json& drawing, const std::string& name) {
    // Only objects listed directly in a layer are looked at, not ones nested inside another
    // object. The first match wins, and its first record's values are copied out, each of which
    // must be a JSON string for the conversion to succeed. The default "" lets objects without a
    // name be passed over.
    for (const json& layer : drawing["layers"])
        for (const json& node : layer["objects"])
            if (node.value("name", "") == name)
                return node["records"][0]["values"].get<std::map<std::string, std::string>>();
    // This marks the test failed without stopping it. With the empty map, a lookup by [] then
    // gives "", while at() or std::stod("") throws and ends the test there.
    ADD_FAILURE() << "no " << name;
    return {};
}

TEST_F(RefusalsScenario, PrintsWhatItsPageShowsAndKeepsWhatWasRefused) {
    // A fatal check, since everything below reads what this run printed and saved.
    ASSERT_EQ(Run("../../../scenarios/refusals.json", out / "run"), 0) << console;
    ExpectPageBlocks(
        "docs/scenarios/refusals.md",
        {"A script that writes the elbow's", "typed in the pane, a radius of 400 mm",
         "typed in the pane (100 mm) or written by a script", "The same pane takes",
         "and the lining keeps its 25 mm", "the host's row refuses", "a unit mark that is no unit of length",
         "below. The duct shows no result", "The pipe keeps the width it had", "while the margin takes 30",
         "is refused with the same range in m³/h",
         "and written by a script:", "the number found is quoted as the record holds it", "is taken:"});

    const json drawing = Read(out / "run" / "drawing.json");
    EXPECT_EQ(Parameters(drawing, "Bend-1")["Radius"], "400") << "the script's first radius, not its second";
    EXPECT_EQ(Parameters(drawing, "Tee-1")["Radius"], "200");
    // Not const, because [] on a map may insert the key it looks up.
    std::map<std::string, std::string> supply = Parameters(drawing, "Supply-1");
    EXPECT_EQ(supply["LiningThickness"], "25");
    // A litre is 1,000,000 mm³, so 333.3 l/s is 333,300,000 mm³/s. Parsing first makes the
    // notation of the stored text irrelevant, but the numbers must match exactly.
    EXPECT_EQ(std::stod(supply["AdditionalFlow"]), 333.3e6) << "333.3 l/s in mm³/s";
    EXPECT_EQ(std::stod(supply["Length"]), 4000) << "the long mark changed nothing";
    EXPECT_EQ(Parameters(drawing, "Lining-1")["NumSegments"], "1");
    const std::map<std::string, std::string> narrowed = Parameters(drawing, "Supply-2");
    EXPECT_EQ(narrowed.at("Height"), "150");
    EXPECT_EQ(std::stod(narrowed.at("Velocity")), 0) << "no result through a closed bore";
    EXPECT_EQ(Parameters(drawing, "Main-1")["Width"], "") << "the unlisted width refused when drawn";
    std::map<std::string, std::string> legend = Parameters(drawing, "Legend-1");
    EXPECT_EQ(std::stod(legend["Margin"]), 30);
    EXPECT_EQ(std::stod(legend["BarLength"]), 300) << "both sizes of the first step kept, the 0 refused";
    std::map<std::string, std::string> switched = Parameters(drawing, "Switch-1");
    // Compared as text, so "3.0" would not pass.
    EXPECT_EQ(switched["SwitchID"], "3") << "the fraction and the text refused, the whole number taken";
}

} // namespace
