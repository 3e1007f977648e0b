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
    SelectionEditSteps() : ScenarioRun(kTestScenarios + "selection-edits.json") {}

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

namespace {

using LabelledRunEditSteps = VzhostRun;

// A duct from (0, 0) to (1000, 0) labelled with the label tool, its label then moved 300 off the run's
// middle, to (500, 300). Named together in an edit step, the run and its label are the selection, as a user
// selects them before the command: the command places the label once, as it places the run, and the label
// keeps its leader.
TEST_F(LabelledRunEditSteps, ARunAndItsLabelNamedTogetherArePlacedOnceByTheCommand) {
    const std::string labelled = R"(
        { "step": "create-component", "discipline": "duct", "name": "Duct-1",
          "points": [[0, 0, 0], [1000, 0, 0]] },
        { "step": "tool", "tool": "qf_MEP Segment Label Tool",
          "runs": [ { "points": ["Duct-1"], "names": ["Duct-1 label"] } ] },
        { "step": "move", "objects": ["Duct-1 label"], "by": [0, 300] },)";
    const struct {
        const char* what;
        std::string edit;
        std::string labelAt;
    } cases[] = {
        {"turned by 90 degrees about the origin",
         R"({ "step": "rotate", "objects": ["Duct-1", "Duct-1 label"], "angle": 90 })", "-300 mm, 500 mm"},
        {"mirrored across the vertical through x = 2000",
         R"({ "step": "mirror", "objects": ["Duct-1", "Duct-1 label"], "from": [2000, 0], "to": [2000, 1] })",
         "3500 mm, 300 mm"},
        {"moved by (1000, 500)",
         R"({ "step": "move", "objects": ["Duct-1", "Duct-1 label"], "by": [1000, 500] })",
         "1500 mm, 800 mm"},
        {"selected and turned without naming them",
         R"({ "step": "select", "objects": ["Duct-1", "Duct-1 label"] },
            { "step": "rotate", "angle": 90 })",
         "-300 mm, 500 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(
            PlaySteps(labelled + c.edit + R"(, { "step": "label-table" }, { "step": "list-selection" })"), 0)
            << console;
        const nlohmann::json report = Read(out / "run" / "report.json");
        const nlohmann::json labels = StepsNamed(report, "label-table").back()["labels"];
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]["at"], c.labelAt);
        EXPECT_EQ(labels[0]["leader"], "300 mm");
        EXPECT_EQ(StepsNamed(report, "list-selection").back()["selected"],
                  nlohmann::json::array({"Duct-1", "Duct-1 label"}))
            << "the step leaves them selected, as the user's command does, listed by the names the scenario "
               "gave";
    }
}

// The label alone is not selected when only its run is named: it follows the run, keeping its offset from
// the run's middle.
TEST_F(LabelledRunEditSteps, ALabelLeftOutFollowsItsRun) {
    ASSERT_EQ(PlaySteps(R"(
        { "step": "create-component", "discipline": "duct", "name": "Duct-1",
          "points": [[0, 0, 0], [1000, 0, 0]] },
        { "step": "tool", "tool": "qf_MEP Segment Label Tool",
          "runs": [ { "points": ["Duct-1"], "names": ["Duct-1 label"] } ] },
        { "step": "move", "objects": ["Duct-1 label"], "by": [0, 300] },
        { "step": "rotate", "objects": ["Duct-1"], "angle": 90 },
        { "step": "label-table" })"),
              0)
        << console;
    const nlohmann::json labels =
        StepsNamed(Read(out / "run" / "report.json"), "label-table").back()["labels"];
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]["at"], "0 mm, 800 mm") << "the run's middle turned to (0, 500), the label 300 above";
    EXPECT_EQ(labels[0]["leader"], "300 mm");
}

// A user selects only objects on a layer: a step naming one inside another object is refused, as `select`
// refuses it.
TEST_F(LabelledRunEditSteps, AnObjectAUserCannotSelectIsRefused) {
    EXPECT_EQ(PlaySteps(R"(
        { "step": "create-object", "kind": 11, "name": "Group-1" },
        { "step": "create-object", "kind": 2, "name": "Line-1", "container": "Group-1",
          "points": [[0, 0], [1000, 0]] },
        { "step": "rotate", "objects": ["Line-1"], "angle": 90 })"),
              1);
    EXPECT_THAT(console,
                HasSubstr("step 3 (rotate): objects: \"Line-1\" lies in the group \"Group-1\", where "
                          "no selection reaches it"));
}

} // namespace
