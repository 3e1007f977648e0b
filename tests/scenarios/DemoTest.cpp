// The demo scenario draws its network with the tools as the README shows it: the duct main bends, narrows
// and takes a branch, the pipe run bends, and every component gets its hydraulic results.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

using Demo = VzhostRun;

TEST_F(Demo, DrawsTheNetworkWithTheToolsAndTablesEveryComponent) {
    ASSERT_EQ(Run("../../../scenarios/demo.json", out / "demo"), 0) << console;
    const json report = Read(out / "demo" / "report.json");
    const json& table = report["steps"].back()["components"];

    std::vector<std::string> kinds;
    for (const json& row : table)
        kinds.push_back(row["kind"].get<std::string>() + " " + row["size"].get<std::string>() + " " +
                        row["length"].get<std::string>());
    EXPECT_THAT(kinds, ::testing::ElementsAre(
                           "duct Segment group 500x300 3600 mm", "duct Elbow 500x300 1200 mm",
                           "duct Segment group 500x300 5400 mm", "duct Transition 500x300 87 mm",
                           "duct Segment group 400x300 3913 mm", "duct Junction 500x300 800 mm",
                           "duct Segment group 500x300 3000 mm", "duct Segment group 300x200 3600 mm",
                           "pipe Segment group ØDN50 9850 mm", "pipe Elbow ØDN50 300 mm",
                           "pipe Segment group ØDN50 4850 mm"));
    for (const json& row : table)
        EXPECT_NE(row["velocity"].get<std::string>().rfind("0 ", 0), 0u) << row.dump();
    EXPECT_TRUE(report["leaks"].empty());
    EXPECT_TRUE(std::filesystem::exists(out / "demo" / "plan.svg"));
}

} // namespace
