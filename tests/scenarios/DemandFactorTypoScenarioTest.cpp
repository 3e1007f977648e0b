// The demand-factor-typo scenario prints what its page shows: the sockets counted at 40 % (240 VA), at 100 %
// (600 VA) once their factor is mistyped, with one alert naming the classification, the file, the line and
// the reason, and at 40 % again once it is mended; a second regeneration of the same file tells nothing. The
// same holds for a typo in the classification's own row.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace {

using nlohmann::json;

class DemandFactorTypoScenario : public ScenarioRun {
protected:
    DemandFactorTypoScenario() : ScenarioRun("demand-factor-typo.json") {}
};

TEST_F(DemandFactorTypoScenario, PrintsWhatItsPageShows) {
    ExpectPageBlocks("docs/scenarios/demand-factor-typo.md",
                     {"3 × 200 VA × 40 % = 240 VA on phase 2.", "the file, the line and the reason:",
                      "sums 240 VA again, without an alert:", "(its row gave no name), the file,"});
}

TEST_F(DemandFactorTypoScenario, TheTypoIsToldOnceWhereThePanelsAreSummed) {
    const std::vector<json> loads = StepsNamed(report, "panel-loads");
    ASSERT_EQ(loads.size(), 5u);
    const auto phase2 = [](const json& step) { return step["panels"][0]["sums"][1].get<double>(); };
    EXPECT_EQ(phase2(loads[0]), 240);
    EXPECT_EQ(phase2(loads[1]), 600) << "counted at 100 % with the factor unread";
    EXPECT_EQ(phase2(loads[2]), 240) << "the factor mended";
    EXPECT_EQ(phase2(loads[3]), 600) << "counted at 100 % with the classification unread";
    EXPECT_EQ(phase2(loads[4]), 240) << "the classification mended";

    const json& alerts = report["alerts"];
    for (const char* counted : {"Socket outlets counts at 100 %: Demand factors.csv, line 3",
                                "Load classification 2 counts at 100 %: Load classifications.csv, line 3"}) {
        const auto told = std::count_if(alerts.begin(), alerts.end(), [counted](const json& alert) {
            return alert["advice"].get<std::string>().find(counted) != std::string::npos;
        });
        EXPECT_EQ(told, 1) << counted << ": once while the files stay as they are";
    }
}

} // namespace
