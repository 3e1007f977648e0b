// The lighting-fixture library scenario builds "Zeruzid Lighting Fixtures.vwx", which the lighting
// fixture's symbol chooser lists: the symbol "Downlight" with its described power connector and its plan
// symbol "Downlight_2D". The shipped library is the drawing the scenario saves.

#include "ListedSymbols.h"
#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kLightingFixtures = fs::path(ZERUZID_SOURCE_DIR) / "content" / "Zeruzid" /
                                   "Electrical - Symbols" / "Devices" / "LightingFixture";

class ElectricalSymbols : public ScenarioRun {
protected:
    ElectricalSymbols() : ScenarioRun("content/electrical-symbols.json") {}

    const json& Definition(const std::string& name) const { return Named(drawing["definitions"], name); }
};

TEST_F(ElectricalSymbols, TheShippedLibraryIsWhatTheScenarioBuilds) {
    ExpectShippedDrawing(kLightingFixtures / "Zeruzid Lighting Fixtures.vwx", "docs/scenarios/electrical.md");

    EXPECT_THAT(ListedSymbols(kLightingFixtures), ::testing::ElementsAre("Downlight", "Downlight_2D"));
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

// A lighting fixture that takes "Downlight" copies its one connector: primary, of the power family, with
// its load on phase 1 as lighting and a description a user recognises in the pane.
TEST_F(ElectricalSymbols, TheDownlightHoldsADescribedPowerConnector) {
    const std::vector<json> connectors = MembersOfKind(Definition("Downlight"), ObjectKinds::Parametric);
    ASSERT_EQ(connectors.size(), 1u);
    EXPECT_EQ(connectors[0]["universalName"], "QV_ElectricalConnector");
    const json& values = connectors[0]["records"][0]["values"];
    EXPECT_EQ(values["__Family"], "0");
    EXPECT_EQ(values["Primary"], "TRUE");
    EXPECT_EQ(values["ApparentLoad_Phase1"], "20");
    EXPECT_EQ(values["__LoadCategory"], "1");
    EXPECT_EQ(values["Description"], "Downlight supply 230 V");
    EXPECT_EQ(MembersOfKind(Definition("Downlight"), ObjectKinds::Polygon).size(), 1u) << "its plan outline";
}

TEST_F(ElectricalSymbols, ThePlanSymbolIsDrawingOnly) {
    const json& plan = Definition("Downlight_2D");
    EXPECT_TRUE(MembersOfKind(plan, ObjectKinds::Parametric).empty());
    EXPECT_EQ(MembersOfKind(plan, ObjectKinds::Polygon).size(), 1u);
    EXPECT_EQ(MembersOfKind(plan, ObjectKinds::Line).size(), 2u);
}

TEST_F(ElectricalSymbols, PrintsWhatThePageShows) {
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/electrical.md", "`scenarios/content/electrical-symbols.json` builds");
    ASSERT_EQ(block.size(), 2u) << "the header and the connector";
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
}

} // namespace
