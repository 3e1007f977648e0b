// vzhost's `move`, `delete`, `undo`, `mirror` and `rotate` steps: the host's own edits of the selection (or
// of the objects a step names), each one undo event, and the user's undo of the last event.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

class SelectionEditSteps : public ScenarioRun {
protected:
    SelectionEditSteps() : ScenarioRun("../tests/data/scenarios/selection-edits.json") {}

    // The saved points of a line of the drawing's first layer.
    json PointsOf(const std::string& name) const {
        return Named(drawing["layers"][0]["objects"], name)["points"];
    }
};

TEST_F(SelectionEditSteps, TheSelectionMovesAndTheDeletedObjectComesBack) {
    const std::vector<json> moves = StepsNamed(report, "move");
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0]["recorded"], json::array({"Line-1", "Line-2"}));
    EXPECT_EQ(moves[1]["recorded"], json::array({"Line-3"})) << "the named line, not the selection";
    EXPECT_EQ(moves[2]["recorded"], json::array()) << "nothing selected";

    const std::vector<json> deletes = StepsNamed(report, "delete");
    ASSERT_EQ(deletes.size(), 2u);
    EXPECT_EQ(deletes[0]["recorded"], json::array({"Line-2"}));
    EXPECT_EQ(deletes[1]["objects"], json::array());

    const std::vector<json> undos = StepsNamed(report, "undo");
    ASSERT_EQ(undos.size(), 4u);
    EXPECT_EQ(undos[0]["undone"], "Delete");
    EXPECT_EQ(undos[0]["recorded"], json::array({"Line-2"}));
    EXPECT_EQ(undos[1]["undone"], "Move") << "the event before, once the last is undone";
    EXPECT_EQ(undos[1]["recorded"], json::array({"Line-1", "Line-2"}));
    EXPECT_EQ(undos[2]["undone"], "Manage Zeruzid defaults") << "the module's start-up, the first event";
    EXPECT_TRUE(undos[3]["undone"].is_null()) << "the lines were made without undo";

    EXPECT_EQ(PointsOf("Line-1"), json::parse("[[0, 0, 0], [1000, 0, 0]]"));
    EXPECT_EQ(PointsOf("Line-2"), json::parse("[[0, 500, 0], [1000, 500, 0]]"))
        << "the deleted line back, and then where it was before the move";
    EXPECT_EQ(PointsOf("Line-3"), json::parse("[[0, 800, 20], [1000, 800, 20]]"));
}

// Each point goes where the edit takes it: across the vertical x = 2000, x becomes 4000 - x; turned by 90
// degrees about (0, 2000), (x, y) becomes (2000 - y, 2000 + x) less (2000, 0), that is (-(y - 2000), 2000 +
// x).
TEST_F(SelectionEditSteps, MirroredAndTurnedLinesHaveEachPointWhereTheEditTakesIt) {
    const auto mirrored = [](double x, double y) { return std::pair{4000 - x, y}; };
    const auto turned = [](double x, double y) { return std::pair{-(y - 2000), 2000 + x}; };
    struct Case {
        const char* line;
        std::vector<std::pair<double, double>> before;
        std::function<std::pair<double, double>(double, double)> edit;
    };
    for (const Case& c : {Case{"Line-4", {{0, 1200}, {1000, 1400}}, mirrored},
                          Case{"Line-5", {{0, 2000}, {1000, 2000}}, turned}}) {
        SCOPED_TRACE(c.line);
        const json points = PointsOf(c.line);
        ASSERT_EQ(points.size(), c.before.size());
        for (size_t i = 0; i < points.size(); ++i) {
            const auto [x, y] = c.edit(c.before[i].first, c.before[i].second);
            EXPECT_NEAR(points[i][0].get<double>(), x, 1e-9) << i;
            EXPECT_NEAR(points[i][1].get<double>(), y, 1e-9) << i;
        }
    }
    const std::vector<json> mirrors = StepsNamed(report, "mirror");
    ASSERT_EQ(mirrors.size(), 1u);
    EXPECT_EQ(mirrors[0]["mirrored"][0]["object"], "Line-4");
}

TEST_F(SelectionEditSteps, TheConsoleShowsEachEdit) {
    EXPECT_THAT(console, HasSubstr("move 2 objects by (100, 50, 0)\n  recorded (2): Line-1, Line-2\n"));
    EXPECT_THAT(console, HasSubstr("delete 1 object\n  recorded (1): Line-2\n"));
    EXPECT_THAT(console, HasSubstr("undo \"Delete\"\n  recorded (1): Line-2\nundo \"Move\"\n"));
    EXPECT_THAT(console, HasSubstr("undo: nothing to undo\n"));
    EXPECT_THAT(console, HasSubstr("move: nothing is selected\n"));
    EXPECT_THAT(console, HasSubstr("delete: nothing is selected\n"));
    EXPECT_THAT(console, HasSubstr("mirrored Line-4 across (2000, 0) (2000, 1): now at"));
}

} // namespace
