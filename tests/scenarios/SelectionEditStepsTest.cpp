// vzhost's `move`, `delete` and `undo` steps: the host's own edits of the selection (or of the objects a
// step names), each one undo event, and the user's undo of the last event.

#include "VzhostRun.h"

#include <gmock/gmock.h>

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
    ASSERT_EQ(undos.size(), 2u);
    EXPECT_EQ(undos[0]["undone"], "Delete");
    EXPECT_EQ(undos[0]["recorded"], json::array({"Line-2"}));
    EXPECT_TRUE(undos[1]["undone"].is_null()) << "only the last event is undone";

    EXPECT_EQ(PointsOf("Line-1"), json::parse("[[100, 50, 0], [1100, 50, 0]]"));
    EXPECT_EQ(PointsOf("Line-2"), json::parse("[[100, 550, 0], [1100, 550, 0]]"))
        << "back where it was moved";
    EXPECT_EQ(PointsOf("Line-3"), json::parse("[[0, 800, 20], [1000, 800, 20]]"));
}

TEST_F(SelectionEditSteps, TheConsoleShowsEachEdit) {
    EXPECT_THAT(console, HasSubstr("move 2 objects by (100, 50, 0)\n  recorded (2): Line-1, Line-2\n"));
    EXPECT_THAT(console, HasSubstr("delete 1 object\n  recorded (1): Line-2\n"));
    EXPECT_THAT(console, HasSubstr("undo \"Delete\"\n  recorded (1): Line-2\n"));
    EXPECT_THAT(console, HasSubstr("undo: nothing to undo\n"));
    EXPECT_THAT(console, HasSubstr("move: nothing is selected\n"));
    EXPECT_THAT(console, HasSubstr("delete: nothing is selected\n"));
}

} // namespace
