// vzhost's `list-objects`, which lists the objects on the layers with their places, and `profile-group`, in
// which the user moves objects into and out of a plug-in object's profile group.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using json = nlohmann::json;
using ::testing::HasSubstr;

// An air terminal with a spigot in its profile group, a locus beside it and a polygon on another layer.
constexpr const char* kObjectListDrawing =
    R"({"step": "create-object", "universalName": "QV_AirTerminal", "name": "Terminal-1",
        "location": [6000, 3000, 2800]},
       {"step": "create-object", "universalName": "QV_DuctConnector", "name": "Spigot-1",
        "profileOf": "Terminal-1", "location": [0, 0, 0]},
       {"step": "create-object", "kind": 9, "name": "Mark-1", "location": [100, 50]},
       {"step": "create-object", "kind": 5, "name": "Outline-1", "layer": "Other",
        "points": [[0, 0], [100, 0], [100, 100]]})";

class ObjectListSteps : public VzhostRun {
protected:
    // The names of the rows of a list-objects report.
    static std::vector<std::string> RowNames(const json& step) {
        std::vector<std::string> names;
        for (const json& row : step["objects"])
            names.push_back(row["name"]);
        return names;
    }
};

TEST_F(ObjectListSteps, EveryObjectOnTheLayersIsListedWithItsPlace) {
    ASSERT_EQ(PlaySteps(std::string(kObjectListDrawing) +
                        R"(, {"step": "list-objects"}, {"step": "list-objects", "layer": "Other"})"),
              0)
        << console;
    const json report = Read(out / "run" / "report.json");
    const std::vector<json> lists = StepsNamed(report, "list-objects");
    ASSERT_EQ(lists.size(), 2u);
    // The spigot lies in the terminal's profile group, not on a layer.
    EXPECT_THAT(RowNames(lists[0]), ::testing::ElementsAre("Terminal-1", "Mark-1", "Outline-1"));
    EXPECT_EQ(lists[0]["objects"][0], (json{{"name", "Terminal-1"},
                                            {"kind", "86"},
                                            {"type", "QV_AirTerminal"},
                                            {"layer", "Design Layer-1"},
                                            {"x", "6000 mm"},
                                            {"y", "3000 mm"},
                                            {"z", "2800 mm"}}));
    EXPECT_EQ(lists[0]["objects"][1]["kind"], "9");
    EXPECT_EQ(lists[0]["objects"][1]["type"], "");
    EXPECT_EQ(lists[0]["objects"][1]["x"], "100 mm");
    EXPECT_EQ(lists[0]["objects"][1]["y"], "50 mm");
    EXPECT_THAT(RowNames(lists[1]), ::testing::ElementsAre("Outline-1"));
    EXPECT_EQ(lists[1]["objects"][0]["layer"], "Other");
    EXPECT_THAT(console, HasSubstr("Terminal-1 86   QV_AirTerminal"));

    EXPECT_EQ(PlaySteps(std::string(kObjectListDrawing) + R"(, {"step": "list-objects", "layer": "Roof"})"),
              1);
    EXPECT_THAT(console, HasSubstr("step 5 (list-objects): layer: the drawing has no layer \"Roof\""));
}

// With details, a symbol instance shows its symbol, every object its class and its turn in whole degrees, a
// half turn either way as 180.
TEST_F(ObjectListSteps, DetailsAddTheSymbolTheClassAndTheTurn) {
    ASSERT_EQ(PlaySteps(R"({"step": "create-object", "kind": 16, "name": "Chair"},
                           {"step": "create-object", "kind": 15, "definition": "Chair", "name": "Turned",
                            "class": "Furniture", "rotation": -90},
                           {"step": "create-object", "kind": 15, "definition": "Chair", "name": "Back",
                            "rotation": -180},
                           {"step": "create-object", "kind": 9, "name": "Mark-1", "rotation": 44.6},
                           {"step": "list-objects", "details": true})"),
              0)
        << console;
    const json rows = StepsNamed(Read(out / "run" / "report.json"), "list-objects").at(0)["objects"];
    std::vector<std::string> details;
    for (const json& row : rows)
        details.push_back(row["name"].get<std::string>() + ": " + row["symbol"].get<std::string>() + ", " +
                          row["class"].get<std::string>() + ", " + row["angle"].get<std::string>());
    EXPECT_THAT(details, ::testing::ElementsAre("Turned: Chair, Furniture, -90", "Back: Chair, None, 180",
                                                "Mark-1: , None, 45"));
}

TEST_F(ObjectListSteps, TheUserMovesObjectsIntoAndOutOfAProfileGroup) {
    ASSERT_EQ(PlaySteps(std::string(kObjectListDrawing) +
                        R"(, {"step": "profile-group", "object": "Terminal-1", "add": ["Mark-1"],
                              "remove": ["Spigot-1"]},
                           {"step": "list-objects", "layer": "Design Layer-1"})"),
              0)
        << console;
    const json report = Read(out / "run" / "report.json");
    const json edit = StepsNamed(report, "profile-group").at(0);
    EXPECT_EQ(edit["added"], json::array({"Mark-1"}));
    EXPECT_EQ(edit["removed"], json::array({"Spigot-1"}));
    EXPECT_EQ(edit["members"], json::array({"Mark-1"}));
    EXPECT_THAT(RowNames(StepsNamed(report, "list-objects").at(0)),
                ::testing::ElementsAre("Terminal-1", "Spigot-1"));
    EXPECT_THAT(console, HasSubstr("profile group of Terminal-1: 1 added, 1 taken out, 1 member"));
}

// A name of nothing is found before anything moves: the valid name before it stays where it was.
TEST_F(ObjectListSteps, AProfileGroupEditNamingNothingIsRefused) {
    const struct {
        const char* step;
        const char* message;
    } cases[] = {
        {R"({"step": "profile-group", "object": "Terminal-1", "add": ["Mark-1", "Nope"]})",
         "step 5 (profile-group): add: no object named \"Nope\""},
        {R"({"step": "profile-group", "object": "Terminal-1", "remove": ["Mark-1"]})",
         "step 5 (profile-group): Mark-1 is no member of the profile group of Terminal-1"},
        {R"({"step": "profile-group", "object": "Mark-1", "add": ["Outline-1"]})",
         "step 5 (profile-group): object: \"Mark-1\" is not a plug-in object"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.step);
        EXPECT_EQ(PlaySteps(std::string(kObjectListDrawing) + ", " + entry.step), 1);
        EXPECT_THAT(console, HasSubstr(entry.message));
        EXPECT_TRUE(StepsNamed(Read(out / "run" / "report.json"), "profile-group").empty());
    }
}

// An object without a profile group is given one in the edit's own undo event: undone, or refused, the edit
// leaves the drawing as it was, with no empty group on the object.
TEST_F(ObjectListSteps, AProfileGroupMadeForAnEditGoesWithIt) {
    const std::string drawing = std::string(kObjectListDrawing) +
                                R"(, {"step": "create-object", "universalName": "QV_AirTerminal",
                                      "name": "Terminal-2", "location": [9000, 3000, 2800]})";
    ASSERT_EQ(PlaySteps(drawing), 0) << console;
    const json before = Read(out / "run" / "drawing.json");
    const struct {
        const char* steps;
        int status;
    } cases[] = {
        {R"({"step": "profile-group", "object": "Terminal-2", "add": ["Mark-1"]}, {"step": "undo"})", 0},
        {R"({"step": "profile-group", "object": "Terminal-2", "remove": ["Mark-1"]})", 1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.steps);
        ASSERT_EQ(PlaySteps(drawing + ", " + entry.steps), entry.status) << console;
        EXPECT_EQ(Read(out / "run" / "drawing.json"), before);
    }
    EXPECT_THAT(console, HasSubstr("Mark-1 is no member of the profile group of Terminal-2"));
}

} // namespace
