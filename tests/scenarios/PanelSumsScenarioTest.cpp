// The panel-sums scenario prints what its page shows, and every panel-loads step shows the sums the hand
// check gives, which are those a recount of every panel gives, whichever route the change took.
//
// The hand check. Lamp-1 and Lamp-2 have 60 VA on phase 1 each, counted at 100 % ("Lighting"); a socket
// 200 VA on phase 2, counted at 40 % ("Socket outlets"): 80 VA. L1 (the two lamps) weighs 120 VA on phase 1,
// S1 (Socket-1 and Socket-2) 160 VA on phase 2. A feeder's member is a branch panel's primary connector,
// counted at 100 %, so SB holds the sums of BP1 through F1 and of BP2 through F2. Phases 1 and 2, SB / BP1 /
// BP2 (phase 3 is 0 throughout):
//   F2, F1 on SB, L1 on BP1           120,0    / 120,0   / 0,0
//   S1 on BP1                         120,160  / 120,160 / 0,0
//   L1 moved to BP2                   120,160  / 0,160   / 120,0
//   the move undone                   120,160  / 120,160 / 0,0
//   L1 taken off (shown on BP2)       0,160    / 0,160   / 0,0
//     (taken off BP2, the panel the tool's kept circuit names: 0,160 / 120,160 / 0,0, BP2's -120 read as 0)
//   the take-off undone, Lamp-1 out   60,160   / 60,160  / 0,0
//     (summed by the kept circuit, on no panel: nothing summed, 120,160 / 120,160 / 0,0)
//   Socket-3 joins S1                 60,240   / 60,240  / 0,0
//   Socket-1 taken out of S1          60,160   / 60,160  / 0,0
//   Lamp-2 typed as 100 VA            100,160  / 100,160 / 0,0
//   Socket-2 deleted                  100,80   / 100,80  / 0,0
//   sockets counted at 50 %           100,100  / 100,100 / 0,0
//   F1 removed                        0,0      / 100,100 / 0,0
//   SB regenerated                    0,0      / 100,100 / 0,0
// Then round the tool (L1 holds Lamp-2 alone, S1 Socket-3 alone, counted at 50 %; F1 is gone, so SB counts
// BP2 alone):
//   L1 moved to BP2 again             100,0    / 0,100   / 100,0
//   Lamp-2 set to 150 VA by a script  150,0    / 0,100   / 150,0
//   Socket-3 set to 300 VA in its
//     connector's pane (150 VA)       150,0    / 0,150   / 150,0
//   Lamp-2 given the symbol "Lamp
//     200", off L1 with the reload    0,0      / 0,150   / 0,0
//   BP1, BP2, SB regenerated at once  0,0      / 0,150   / 0,0
//   BP3 placed                        0,0      / 0,150   / 0,0
//   the placement and the symbol
//     undone                          150,0    / 0,150   / 150,0
// Then copy and paste (BP4, BP2's copy, numbered 4, sums no circuit; Lamp-3, Lamp-2's copy, starts outside
// every circuit):
//   BP2 pasted as BP4                 150,0    / 0,150   / 150,0   BP4 0,0
//   Lamp-2 pasted as Lamp-3           150,0    / 0,150   / 150,0   BP4 0,0
//   Lamp-3 joined to L1               300,0    / 0,150   / 300,0   BP4 0,0
//   the join and the pastes undone    150,0    / 0,150   / 150,0   (no BP4)

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

class PanelSumsScenario : public ScenarioRun {
protected:
    PanelSumsScenario() : ScenarioRun("panel-sums.json") {}
};

TEST_F(PanelSumsScenario, PrintsWhatItsPageShows) {
    ExpectPageBlocks(
        "docs/scenarios/panel-sums.md",
        {"SB holds BP1's 120 VA at once", "S1 on BP1 adds its 160 VA", "now by way of F2 for phase 1",
         "still shows L1 on BP2 (pull-down item 3)", "BP1 would keep its 120 VA", "both would keep 120 VA",
         "the counter shows S1's", "a click takes Socket-1 out again", "Lamp-2's load typed as 100 VA",
         "Deleting Socket-2 takes its 80 VA", "Socket-3's 200 VA now counting", "whose sums drop to nothing",
         "prints the very sums the tool left", "BP2 and SB sum it at once", "S1 puts 150 VA on BP1 at once",
         "its 150 VA leave BP2 and SB at once", "Lamp-2 its connector on L1 back", "so no sum moves",
         "both pastes gives back the sums"});
}

TEST_F(PanelSumsScenario, EachStepLeavesTheSumsOfTheHandCheck) {
    struct Sums {
        const char* after;
        std::vector<double> sb, bp1, bp2;
    };
    const Sums expected[] = {
        {"F2, F1 on SB, L1 on BP1", {120, 0, 0}, {120, 0, 0}, {0, 0, 0}},
        {"S1 on BP1", {120, 160, 0}, {120, 160, 0}, {0, 0, 0}},
        {"L1 moved to BP2", {120, 160, 0}, {0, 160, 0}, {120, 0, 0}},
        {"the move undone", {120, 160, 0}, {120, 160, 0}, {0, 0, 0}},
        {"L1 taken off, the tool showing BP2", {0, 160, 0}, {0, 160, 0}, {0, 0, 0}},
        {"the take-off undone", {120, 160, 0}, {120, 160, 0}, {0, 0, 0}},
        {"Lamp-1 taken out, the tool showing no panel", {60, 160, 0}, {60, 160, 0}, {0, 0, 0}},
        {"Socket-3 joins S1", {60, 240, 0}, {60, 240, 0}, {0, 0, 0}},
        {"Socket-1 taken out of S1", {60, 160, 0}, {60, 160, 0}, {0, 0, 0}},
        {"Lamp-2 typed as 100 VA in its pane", {100, 160, 0}, {100, 160, 0}, {0, 0, 0}},
        {"Socket-2 deleted", {100, 80, 0}, {100, 80, 0}, {0, 0, 0}},
        {"the sockets' demand factor raised to 50 %", {100, 100, 0}, {100, 100, 0}, {0, 0, 0}},
        {"F1 removed", {0, 0, 0}, {100, 100, 0}, {0, 0, 0}},
        {"SB regenerated", {0, 0, 0}, {100, 100, 0}, {0, 0, 0}},
        {"L1 moved to BP2 again", {100, 0, 0}, {0, 100, 0}, {100, 0, 0}},
        {"Lamp-2's connector set to 150 VA by a script", {150, 0, 0}, {0, 100, 0}, {150, 0, 0}},
        {"Socket-3's connector set to 300 VA in its own pane", {150, 0, 0}, {0, 150, 0}, {150, 0, 0}},
        {"Lamp-2 given another symbol, its connectors reloaded", {0, 0, 0}, {0, 150, 0}, {0, 0, 0}},
        {"BP1, BP2 and SB regenerated in one step", {0, 0, 0}, {0, 150, 0}, {0, 0, 0}},
        {"BP3 placed with its tool", {0, 0, 0}, {0, 150, 0}, {0, 0, 0}},
        {"the placement and the new symbol undone", {150, 0, 0}, {0, 150, 0}, {150, 0, 0}},
        {"BP2 pasted as BP4", {150, 0, 0}, {0, 150, 0}, {150, 0, 0}},
        {"Lamp-2 pasted as Lamp-3", {150, 0, 0}, {0, 150, 0}, {150, 0, 0}},
        {"Lamp-3 joined to L1", {300, 0, 0}, {0, 150, 0}, {300, 0, 0}},
        {"the join and both pastes undone", {150, 0, 0}, {0, 150, 0}, {150, 0, 0}},
    };
    const std::vector<json> loads = StepsNamed(report, "panel-loads");
    ASSERT_EQ(loads.size(), std::size(expected));
    for (size_t step = 0; step < loads.size(); ++step) {
        SCOPED_TRACE(expected[step].after);
        const json& panels = loads[step]["panels"];
        EXPECT_EQ(Named(panels, "SB")["sums"].get<std::vector<double>>(), expected[step].sb);
        EXPECT_EQ(Named(panels, "BP1")["sums"].get<std::vector<double>>(), expected[step].bp1);
        EXPECT_EQ(Named(panels, "BP2")["sums"].get<std::vector<double>>(), expected[step].bp2);
    }
}

// The pasted panel takes the next panel number and sums nothing; the pasted lamp holds the 150 VA of the
// connector it was copied from, which reaches BP2 once the tool joins it to L1; undo takes both copies out.
TEST_F(PanelSumsScenario, APastedPanelIsNumberedAnewAndAPastedLampCountsOnceJoined) {
    const std::vector<json> pastes = StepsNamed(report, "copy-paste");
    ASSERT_EQ(pastes.size(), 2u);
    EXPECT_EQ(pastes[0]["pasted"][0]["as"], "BP4");
    EXPECT_EQ(pastes[1]["pasted"][0]["as"], "Lamp-3");
    const std::vector<json> loads = StepsNamed(report, "panel-loads");
    const auto numbered = [](const json& panels, int panelId) {
        return std::ranges::count_if(panels, [&](const json& panel) { return panel["panelId"] == panelId; });
    };
    const json& pasted = loads[loads.size() - 4]["panels"];
    ASSERT_EQ(numbered(pasted, 4), 1);
    for (const json& panel : pasted)
        if (panel["panelId"] == 4)
            EXPECT_EQ(panel["sums"].get<std::vector<double>>(), (std::vector<double>{0, 0, 0}));
    EXPECT_THAT(loads[loads.size() - 2].dump(), ::testing::HasSubstr("Lamp-3"));
    EXPECT_EQ(numbered(loads.back()["panels"], 4), 0) << "the pasted panel gone with the undo";
}

} // namespace
