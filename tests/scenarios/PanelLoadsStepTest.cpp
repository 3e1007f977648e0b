// panel-loads lists what the drawing stores even where a panel has nothing to sum: a data panel without
// connectors, a circuit without members and a panel that is not numbered yet.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

using PanelLoadsStep = VzhostRun;

TEST_F(PanelLoadsStep, PanelsWithoutConnectorsCircuitsOrNumbersAreListedAsTheyStand) {
    ASSERT_EQ(Run("panel-loads-edges.json", out / "edges"), 0) << console;
    const json report = Read(out / "edges" / "report.json");
    const json& panels = report["steps"].back()["panels"];
    ASSERT_EQ(panels.size(), 2u);

    // The branch panel's number was removed and no wrapper built on it since: it comes first, and it holds
    // none of the circuits of panel ID -1, D3 being held by no panel.
    EXPECT_EQ(panels[0]["panelId"], -1);
    EXPECT_EQ(panels[0]["kind"], "branch panel");
    EXPECT_EQ(panels[0]["circuits"], json::array());

    const json& data = panels[1];
    EXPECT_EQ(data["name"], "DP1");
    EXPECT_EQ(data["kind"], "data panel");
    EXPECT_TRUE(data["sums"].is_null()) << "a panel without a primary power connector keeps no sums";
    ASSERT_EQ(data["circuits"].size(), 2u);
    EXPECT_EQ(data["circuits"][0]["name"], "D1") << "equal places in the panel go by circuit number";
    EXPECT_EQ(data["circuits"][0]["members"],
              json::parse(R"([{"connector": "{4A262C77-22FC-453B-90DE-E1BD5720C4E5}", "device": "Outlet-1",
                              "loads": [0.0, 0.0, 0.0]}])"));
    EXPECT_EQ(data["circuits"][1]["name"], "D2");
    EXPECT_EQ(data["circuits"][1]["members"], json::array());

    EXPECT_THAT(console, ::testing::HasSubstr("  DP1   1  data panel   D2\n"))
        << "an empty circuit keeps its row";
    EXPECT_THAT(console, ::testing::HasSubstr("sums    no primary power connector\n"));
}

} // namespace
