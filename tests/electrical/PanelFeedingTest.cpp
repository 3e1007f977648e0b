// The electrical systems service's panel order: a panel is fed by the first listed panel holding it on a
// circuit, and stands before the panel feeding it; panels that no unfed panel reaches drop out with the
// circular-chain alert.

#include "PanelFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VazavaZerev::Objects::IElectricalSystemSupport;

// Tests wire panels together with Feed and then ask the service through Ordered(), which returns
// the panels and leaves the status and the fed handles in the members. Both are overwritten by the
// next call, so they are checked before it.
class PanelFeeding : public PanelServiceFixture {
protected:
    // The ordered panels of the family; `result` and `fed` take the service's answers.
    std::vector<sPanel> Ordered(int32_t family = 0) {
        std::vector<sPanel> panels;
        // Emptied by hand, because the service leaves the list untouched when it finds no panel
        // and handles of an earlier call would remain.
        fed.clear();
        result = service->GetPanels(panels, fed, family);
        return panels;
    }
    size_t CircularAlerts() { return AlertsTitled("MEPSystem", "Alert_CircularReference_Title"); }

    IElectricalSystemSupport::THandles fed;
    int32_t result = -1;
};

TEST_F(PanelFeeding, FedPanelsStandBeforeTheirFeedingPanelInReverseDepthFirstOrder) {
    const MCObjectHandle s = Panel(kSwitchBoardType, "S");
    const MCObjectHandle b1 = Panel(kBranchPanelType, "B1");
    const MCObjectHandle b2 = Panel(kBranchPanelType, "B2");
    const MCObjectHandle b3 = Panel(kBranchPanelType, "B3");
    Feed(s, b1, "S-1");
    Feed(s, b2, "S-2");
    Feed(b1, b3, "B1-1");

    const std::vector<sPanel> ordered = Ordered();
    EXPECT_EQ(result, IElectricalSystemSupport::kDone);
    // Walking down from S visits S, B1, B3, B2; reversed, that is B2, B3, B1, S. Anyone summing
    // loads in this order has finished a panel before reaching the one that feeds it.
    EXPECT_THAT(Names(ordered), ElementsAre("B2", "B3", "B1", "S"));
    EXPECT_THAT(fed, ElementsAre(b1, b2, b3)) << "in the order found";
    EXPECT_THAT(ordered[3].fedPanels, ElementsAre(b1, b2));
    EXPECT_THAT(ordered[2].fedPanels, ElementsAre(b3));
    EXPECT_EQ(CircularAlerts(), 0u);
}

TEST_F(PanelFeeding, APanelFedByTwoPanelsCountsUnderTheFirstOnly) {
    const MCObjectHandle first = Panel(kSwitchBoardType, "S1");
    const MCObjectHandle second = Panel(kSwitchBoardType, "S2");
    const MCObjectHandle branch = Panel(kBranchPanelType, "B");
    Feed(first, branch, "S1-1");
    Feed(second, branch, "S2-1");

    const std::vector<sPanel> ordered = Ordered();
    // S1 comes first and claims B, so the walk is S1, B, S2 and its reverse is S2, B, S1. S2 ends
    // up with no fed panels although its circuit holds B too.
    EXPECT_THAT(Names(ordered), ElementsAre("S2", "B", "S1"));
    EXPECT_THAT(fed, ElementsAre(branch));
    EXPECT_THAT(ordered[2].fedPanels, ElementsAre(branch));
    EXPECT_THAT(ordered[0].fedPanels, IsEmpty());
    EXPECT_EQ(CircularAlerts(), 0u);
}

TEST_F(PanelFeeding, PanelsFeedingEachOtherAreLeftOutWithTheAlert) {
    const MCObjectHandle a = Panel(kBranchPanelType, "A");
    const MCObjectHandle b = Panel(kBranchPanelType, "B");
    Feed(a, b, "A-1");
    Feed(b, a, "B-1");

    EXPECT_THAT(Ordered(), IsEmpty());
    // Leaving panels out is not an error status: the call still answers kDone, and one alert
    // stands for the whole loop. Both panels are also still reported as fed.
    EXPECT_EQ(result, IElectricalSystemSupport::kDone);
    EXPECT_THAT(fed, ElementsAre(b, a));
    EXPECT_EQ(CircularAlerts(), 1u);
}

// Beside a root, a panel on a circuit of its own would silently never be summed.
TEST_F(PanelFeeding, APanelOnItsOwnCircuitIsLeftOutWithTheAlertEvenBesideARoot) {
    // An unfed panel that feeds nothing. The result is therefore not empty, and the loop has to be
    // noticed from X missing in it.
    Panel(kSwitchBoardType, "S");
    const MCObjectHandle looped = Panel(kBranchPanelType, "X");
    Feed(looped, looped, "X-1");

    EXPECT_THAT(Names(Ordered()), ElementsAre("S"));
    EXPECT_EQ(result, IElectricalSystemSupport::kDone);
    EXPECT_THAT(fed, ElementsAre(looped));
    EXPECT_EQ(CircularAlerts(), 1u);
}

TEST_F(PanelFeeding, DataPanelsAreFedOnlyInTheirOwnListings) {
    const MCObjectHandle branch = Panel(kBranchPanelType, "BP");
    const MCObjectHandle data = Panel(kDataPanelType, "DP");
    const MCObjectHandle sub = Panel(kDataPanelType, "DP2");
    Join(PowerConnector(data, {{"__Family", "1"}}), Circuit("BP-data", PanelId(branch), 1));
    Join(PowerConnector(sub, {{"__Family", "1"}}), Circuit("DP-1", PanelId(data), 1));

    struct Case {
        int32_t family;
        std::vector<std::string> ordered;
        std::vector<MCObjectHandle> fed;
    };
    // In family 0 the data panels are not listed. With -1 all three form one chain below BP.
    // Families 1 and 2 give the same order for different reasons: in 1, DP feeds DP2 and is the
    // root because BP is not listed, while in 2 the family 1 circuits do not count and both panels
    // are roots.
    const Case cases[] = {
        {0, {"BP"}, {}},
        {-1, {"DP2", "DP", "BP"}, {data, sub}},
        {1, {"DP2", "DP"}, {sub}},
        {2, {"DP2", "DP"}, {}}, // two roots: the later one's tree first
    };
    for (const Case& c : cases) {
        // Must run before the next check, since it is this call that fills the fed list.
        EXPECT_EQ(Names(Ordered(c.family)), c.ordered) << c.family;
        EXPECT_EQ(fed, c.fed) << c.family;
    }
    EXPECT_EQ(CircularAlerts(), 0u);
}

TEST_F(PanelFeeding, NoPanelOfTheFamilyAnswersTwoAndLeavesTheFedListAlone) {
    Panel(kDataPanelType, "DP");
    const MCObjectHandle kept = Equipment();
    // Starts with one entry to show that the panel list is emptied while the fed list is kept. The
    // service is called directly because Ordered() would clear the fed list first.
    std::vector<sPanel> panels{sPanel{}};
    IElectricalSystemSupport::THandles found{kept};
    EXPECT_EQ(service->GetPanels(panels, found, 0), IElectricalSystemSupport::kNoPanel);
    EXPECT_THAT(panels, IsEmpty());
    EXPECT_THAT(found, ElementsAre(kept));
    EXPECT_EQ(CircularAlerts(), 0u);
}

} // namespace
