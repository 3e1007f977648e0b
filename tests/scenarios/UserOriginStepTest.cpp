// A scenario's user origin: set-user-origin moves it, the drawing keeps it through saving and opening, and
// the object-update supports that subscribed "Orgn" hear of the move (the module's regenerates its symbol
// objects); the move is one undo event "Set User Origin" that holds what the supports did, and undo gives the
// origin back. The pane's X and Y rows count from it, and the step prints it in full wherever it lies.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

class UserOriginStep : public VzhostRun {
protected:
    // Each undo event's name with the names of the events nested in it.
    std::vector<std::string> UndoEventNames(const json& report) {
        std::vector<std::string> names;
        for (const json& event : report["undoEvents"])
            names.push_back(event["name"].get<std::string>() + " " + event["nested"].dump());
        return names;
    }
};

// A symbol object placed first.
constexpr const char* kSymbolObject =
    R"({"step": "create-object", "universalName": "QV_SymbolObject", "name": "Outlet", "location": [0, 0]},)";

TEST_F(UserOriginStep, MovesTheOriginWhichTheDrawingKeepsAndTellsTheSupports) {
    ASSERT_EQ(
        PlaySteps(std::string(kSymbolObject) + R"({"step": "set-user-origin", "x": 1500, "y": -250.5})"), 0)
        << console;
    EXPECT_THAT(console, HasSubstr("  user origin (1500, -250.5)\n"));
    const json report = Read(out / "run" / "report.json");
    EXPECT_EQ(StepsNamed(report, "set-user-origin").at(0),
              (json{{"step", "set-user-origin"}, {"x", 1500.0}, {"y", -250.5}}));
    EXPECT_THAT(UndoEventNames(report), ::testing::Contains(R"(Set User Origin ["Updating SymbolObjects"])"))
        << "the module's support heard \"Orgn\" inside the move's event";
    EXPECT_EQ(Read(out / "run" / "drawing.json")["userOrigin"], json::array({1500.0, -250.5}));

    WriteText(out / "nothing.json", R"({"steps": []})");
    ASSERT_EQ(Vzhost("run " + (out / "nothing.json").string() + " --open " +
                     (out / "run" / "drawing.json").string() + " --out " + (out / "reopened").string()),
              0)
        << console;
    EXPECT_EQ(Read(out / "reopened" / "drawing.json")["userOrigin"], json::array({1500.0, -250.5}));
}

TEST_F(UserOriginStep, LeftOutCoordinatesAreZeroAndUndoGivesTheOriginBack) {
    ASSERT_EQ(PlaySteps(std::string(kSymbolObject) + R"({"step": "set-user-origin", "x": 200, "y": 300},
                           {"step": "set-user-origin", "y": 40},
                           {"step": "undo"})"),
              0)
        << console;
    EXPECT_THAT(console, HasSubstr("  user origin (0, 40)\n"));
    const json report = Read(out / "run" / "report.json");
    EXPECT_EQ(StepsNamed(report, "undo").at(0)["undone"], "Set User Origin");
    EXPECT_EQ(Read(out / "run" / "drawing.json")["userOrigin"], json::array({200.0, 300.0}))
        << "the undo gives back the origin the step before set";
}

// At national-grid coordinates: the origin printed digit for digit, and an object's place shown from it.
TEST_F(UserOriginStep, ThePanesPlaceCountsFromTheOriginPrintedInFull) {
    ASSERT_EQ(PlaySteps(R"({"step": "create-object", "universalName": "QV_SymbolObject", "name": "Outlet",
                            "location": [2500001000, 5800000500]},
                           {"step": "object-info", "object": "Outlet", "position": true},
                           {"step": "set-user-origin", "x": 2500001234.5, "y": 5800000000},
                           {"step": "object-info", "object": "Outlet", "position": true})"),
              0)
        << console;
    EXPECT_THAT(console, HasSubstr("  user origin (2500001234.5, 5800000000)\n"));
    const json report = Read(out / "run" / "report.json");
    const json shown = StepsNamed(report, "object-info");
    EXPECT_EQ(shown.at(0)["position"], json::array({2500001000.0, 5800000500.0, 0.0})) << "from (0, 0)";
    EXPECT_EQ(shown.at(1)["position"], json::array({-234.5, 500.0, 0.0}));
}

} // namespace
