// The context menu of a placeholder: the components' items and ids, of which the select items and the
// host's reverse item do nothing, dividing the slope evenly and applying a slope entered in a dialog that
// shows the placeholder's fall in percent.

#include "PlaceholderEventsFixture.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/tools/ObjectContextMenu.h"

#include <string>

namespace {

using ::testing::ElementsAre;

enum Item { kUpwards = 1, kDownwards, kReverse, kDivideSlope, kApplySlope };

class PlaceholderContextMenuTest : public PlaceholderEventsFixture {
protected:
    EventResult Choose(MCObjectHandle object, int32_t id) {
        const std::vector<Standin::ContextMenuItem> items = Standin::OpenContextMenu(app, object);
        return Standin::ChooseContextMenuItem(app, object, id, items).value_or(-999);
    }
    static void ExpectPlaced(MCObjectHandle object, const std::vector<WorldPt3>& expected, const char* what) {
        const std::vector<WorldPt3> placed = Placed(object);
        ASSERT_EQ(placed.size(), expected.size()) << what;
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_NEAR(placed[i].x, expected[i].x, 1e-6) << what;
            EXPECT_NEAR(placed[i].y, expected[i].y, 1e-6) << what;
            EXPECT_NEAR(placed[i].z, expected[i].z, 1e-6) << what;
        }
    }
};

TEST_F(PlaceholderContextMenuTest, TheMenuHoldsFiveItemsBetweenSeparators) {
    const MCObjectHandle run = CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {1000, 0, 0}});
    std::vector<std::string> shown;
    for (const Standin::ContextMenuItem& item : Standin::OpenContextMenu(app, run))
        shown.push_back(item.separator ? "-" : std::to_string(item.id) + " " + item.text.GetStdString());
    EXPECT_THAT(shown, ElementsAre("-", "1 Select Network Upwards", "2 Select Network Downwards",
                                   "3 Reverse Direction", "4 Divide Slope Evenly", "5 Apply Slope...", "-"));
}

TEST_F(PlaceholderContextMenuTest, TheSelectItemsAndTheReverseItemChangeNothing) {
    const MCObjectHandle first = CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {1000, 0, 0}});
    const MCObjectHandle run = CreatePlaceholder(MEP::kDucting, {{1000, 0, 0}, {2000, 0, 10}});
    for (const int32_t id : {int32_t(kUpwards), int32_t(kDownwards), int32_t(kReverse), 99}) {
        EXPECT_EQ(Choose(run, id), id);
        ExpectPlaced(run, {{1000, 0, 0}, {2000, 0, 10}}, "unchanged");
        EXPECT_FALSE(first->selected) << id;
    }
    EXPECT_TRUE(app.Dialogs().Shown().empty());
}

TEST_F(PlaceholderContextMenuTest, ApplySlopeShowsTheFallInPercentAndAppliesTheOneEntered) {
    const MCObjectHandle run =
        CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {1000, 0, 0}}, {{"Slope", "-0.02"}}, false);
    std::string shown;
    app.Dialogs().Respond([&](Standin::DialogUser& user) {
        shown = user.Value(3);
        user.SetValue(3, "1");
        user.OK();
    });
    EXPECT_EQ(Choose(run, kApplySlope), 0);
    EXPECT_EQ(shown, "2");
    ExpectPlaced(run, {{0, 0, 0}, {1000, 0, -10}}, "falling 1 in 100");

    app.Dialogs().Respond([](Standin::DialogUser& user) { user.Cancel(); });
    EXPECT_EQ(Choose(run, kApplySlope), 0);
    ExpectPlaced(run, {{0, 0, 0}, {1000, 0, -10}}, "cancelled: unchanged");
}

TEST_F(PlaceholderContextMenuTest, DivideSlopeFallsEvenlyToTheLastVertex) {
    const MCObjectHandle run = CreatePlaceholder(MEP::kPiping, {{0, 0, 0}, {1000, 0, -20}});
    EXPECT_EQ(Choose(run, kDivideSlope), 0);
    ExpectPlaced(run, {{0, 0, 0}, {1000, 0, -20}}, "two vertices keep their heights");
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "Divide Slope Evenly");
}

} // namespace
