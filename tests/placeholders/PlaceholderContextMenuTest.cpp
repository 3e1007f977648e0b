// The context menu of a placeholder: the components' items and ids, of which the select items and the
// host's reverse item do nothing, dividing the slope evenly and applying a slope entered in a dialog that
// shows the placeholder's fall per plan length in percent.

#include "PlaceholderFixture.h"
#include "standin/dialogs/DialogUser.h"
#include "support/ContextMenu.h"

#include <cmath>
#include <string>

namespace {

using ::testing::ElementsAre;

using PlaceholderContextMenuTest = PlaceholderFixture;

TEST_F(PlaceholderContextMenuTest, TheMenuHoldsFiveItemsBetweenSeparators) {
    const MCObjectHandle run = CreatePlaceholder(MEP::kDucting, kAlongX);
    EXPECT_THAT(ContextMenuLines(app, run),
                ElementsAre("-", "1 Select Network Upwards", "2 Select Network Downwards",
                            "3 Reverse Direction", "4 Divide Slope Evenly", "5 Apply Slope...", "-"));
}

TEST_F(PlaceholderContextMenuTest, TheSelectItemsAndTheReverseItemChangeNothing) {
    const MCObjectHandle first = CreatePlaceholder(MEP::kDucting, kAlongX);
    const MCObjectHandle run = CreatePlaceholder(MEP::kDucting, {{1000, 0, 0}, {2000, 0, 10}});
    for (const int32_t id : {int32_t(kUpwards), int32_t(kDownwards), int32_t(kReverse), 99}) {
        EXPECT_EQ(ChooseInContextMenu(app, run, id), id);
        ExpectPlaced(run, {{1000, 0, 0}, {2000, 0, 10}}, "unchanged");
        EXPECT_FALSE(first->selected) << id;
    }
    EXPECT_TRUE(app.Dialogs().Shown().empty());
}

// The placeholder's "Slope" is its rise per length along the path (-1.9996 % here); the dialog shows the
// fall per plan length, which OK without a change keeps, and applies the one entered per plan length.
TEST_F(PlaceholderContextMenuTest, ApplySlopeShowsTheFallPerPlanLengthAndAppliesTheOneEntered) {
    const MCObjectHandle run = CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {600, 0, -12}, {1000, 0, -20}});
    ASSERT_NEAR(Real(run, "Slope"), -20 / std::hypot(1000, 20), 1e-12);
    EXPECT_EQ(ApplySlopeInDialog(app, run, nullptr), "2");
    ExpectPlaced(run, {{0, 0, 0}, {600, 0, -12}, {1000, 0, -20}}, "OK without a change");

    EXPECT_EQ(ApplySlopeInDialog(app, run, "1"), "2");
    ExpectPlaced(run, {{0, 0, 0}, {600, 0, -6}, {1000, 0, -10}}, "falling 1 in 100");
    EXPECT_EQ(ApplySlopeInDialog(app, run, nullptr), "1");
    ExpectPlaced(run, {{0, 0, 0}, {600, 0, -6}, {1000, 0, -10}}, "OK without a change, as sloped");

    app.Dialogs().Respond([](Standin::DialogUser& user) { user.Cancel(); });
    EXPECT_EQ(ChooseInContextMenu(app, run, kApplySlope), 0);
    ExpectPlaced(run, {{0, 0, 0}, {600, 0, -6}, {1000, 0, -10}}, "cancelled: unchanged");
}

TEST_F(PlaceholderContextMenuTest, DivideSlopeFallsEvenlyToTheLastVertex) {
    const MCObjectHandle run = CreatePlaceholder(MEP::kPiping, {{0, 0, 0}, {1000, 0, -20}});
    EXPECT_EQ(ChooseInContextMenu(app, run, kDivideSlope), 0);
    ExpectPlaced(run, {{0, 0, 0}, {1000, 0, -20}}, "two vertices keep their heights");
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "Divide Slope Evenly");
}

} // namespace
