// vzhost gives plug-in objects a plug-in style, keeps it in the drawing it writes, and stops at a setting
// of a parameter the object does not have.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

using StyleSteps = VzhostRun;

TEST_F(StyleSteps, TheDrawingKeepsTheStyleAndTheObjectsFollowingIt) {
    ASSERT_EQ(Run("plugin-styles.json", out / "run"), 0) << console;
    const json drawing = Read(out / "run" / "drawing.json");
    const json& style = Named(drawing["definitions"], "Probe style");
    EXPECT_EQ(style["kind"], 16);
    EXPECT_EQ(style["styleSettings"], (json::array({{{"parameter", "Kind"}, {"setting", 0}},
                                                    {{"parameter", "Flow"}, {"setting", 1}}})))
        << "kept under the parameters' own names";
    ASSERT_EQ(style["objects"].size(), 1u) << "the style's own instance";
    EXPECT_EQ(style["objects"][0]["pluginStyle"], style["referenceNumber"]);
    const json& layer = Named(drawing["layers"], "Design Layer-1");
    EXPECT_EQ(Named(layer["objects"], "Probe-1")["pluginStyle"], style["referenceNumber"]);
    EXPECT_EQ(Named(layer["objects"], "Probe-2")["pluginStyle"], style["referenceNumber"]);

    const json report = Read(out / "run" / "report.json");
    EXPECT_EQ(report["steps"][3]["made"], true);
    EXPECT_EQ(report["steps"][4]["made"], false);
    EXPECT_EQ(report["steps"][4]["reference"], style["referenceNumber"]);
}

TEST_F(StyleSteps, ASettingOfAnUnknownParameterStopsTheRun) {
    EXPECT_EQ(Run("plugin-style-refused.json", out / "run"), 1);
    EXPECT_THAT(console,
                HasSubstr("step 3 (plugin-style): settings: \"QV_Probe\" has no parameter \"Width\""));
}

} // namespace
