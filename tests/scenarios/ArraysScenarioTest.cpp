// The arrays scenario prints what its page shows: a desk converted into an array that holds it on its origin
// and copies it; the pane's grid of 4 × 3 desks; a cell emptied by its copy handle; the frame widened by a
// corner; a chair added to the profile group copied beside every kept desk; the exceptions cleared; a desk
// dragged away put back by the next regeneration; and a turned desk copied with its turn into a column.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

constexpr const char* kArraysPage = "docs/scenarios/arrays.md";

class ArraysScenario : public ScenarioRun {
protected:
    ArraysScenario() : ScenarioRun("arrays.json") {}

    using Place = std::pair<double, double>;

    // The plan places the list-objects step of that position printed for the symbol instances, in its order.
    std::vector<Place> ListedInstances(size_t listing) const {
        const std::vector<json> listings = StepsNamed(report, "list-objects");
        std::vector<Place> places;
        for (const json& row : listings.at(listing)["objects"])
            if (row["kind"] == "15")
                places.emplace_back(Millimetres(row["x"]), Millimetres(row["y"]));
        return places;
    }
    static double Millimetres(const json& text) { return std::stod(text.get<std::string>()); }

    // The places of a grid: X from `x` by `dx`, Y from `y` by 1000, counts 4 × 3, less the cells left out.
    static std::set<Place> Grid(double x, double dx, double y, const std::set<Place>& without = {}) {
        std::set<Place> places;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                if (!without.contains({x + i * dx, y + j * 1000.0}))
                    places.insert({x + i * dx, y + j * 1000.0});
        return places;
    }
    static std::set<Place> Set(const std::vector<Place>& places) { return {places.begin(), places.end()}; }

    // The array's object in the drawing: the office's plug-in object.
    const json& Array() const {
        for (const json& object : drawing["layers"][0]["objects"])
            if (object["kind"] == 86)
                return object;
        throw std::runtime_error("no array");
    }
};

TEST_F(ArraysScenario, PrintsWhatItsPageShows) {
    ExpectPageBlocks(kArraysPage,
                     {"runs \"ConvertToArrayObject\":", "With 4 × 3 iterations:", "shows the minus sign:",
                      "the click back with undo:", "11 desks stand:", "Dragged by (+600, 0):",
                      "the new frame and distance:", "After the chair is copied:", "fills the cell again:",
                      "the first desk away",
                      "returns to its cell:", "The turned desk is converted:", "A column of turned desks:"});
    EXPECT_THAT(report["missingStrings"], ::testing::IsEmpty());
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

// The desk stands on the array's origin in its profile group, the chair 500 in front of it, as the user put
// it beside the desk it is copied with.
TEST_F(ArraysScenario, TheConvertedDeskStandsOnTheArraysOriginAndIsCopiedHalfTheFrameOff) {
    EXPECT_EQ(ListedInstances(0), (std::vector<Place>{{1000, 800}}));
    const json& array = Array();
    EXPECT_EQ(array["matrix"]["offset"], json::array({500.0, 300.0, 0.0}));
    const json& group = array["objects"][0];
    ASSERT_EQ(group["role"], "profileGroup");
    ASSERT_EQ(group["objects"].size(), 2u);
    EXPECT_EQ(group["objects"][0]["definition"], "Desk");
    EXPECT_FALSE(group["objects"][0].contains("matrix")) << "the desk stands on the origin";
    EXPECT_EQ(group["objects"][1]["definition"], "Chair");
    EXPECT_EQ(group["objects"][1]["matrix"]["offset"], json::array({0.0, -500.0, 0.0}));
}

// The grid fills the frame from the pane, loses cell (2, 2, 1) to its copy handle (a second click, taken
// back, would have filled it) and widens with corner 2.
TEST_F(ArraysScenario, TheCopiesFollowThePaneTheCopyHandleAndTheCorner) {
    EXPECT_EQ(Set(ListedInstances(1)), Grid(1700, 1200, 1300));
    EXPECT_EQ(Set(ListedInstances(2)), Grid(1700, 1200, 1300, {{2900, 2300}}));
    const std::vector<json> handles = StepsNamed(report, "cursor-handle");
    ASSERT_EQ(handles.size(), 3u);
    EXPECT_THAT(handles[0]["answers"]["image"].get<std::string>(), ::testing::EndsWith("_MinusSign.png"));
    EXPECT_THAT(handles[1]["answers"]["image"].get<std::string>(), ::testing::EndsWith("_PlusSign.png"));
    EXPECT_EQ(Array()["records"][0]["values"]["Length"], "6600");
    EXPECT_EQ(Array()["records"][0]["values"]["IterationDistance_X"], "1320");
}

// The chair comes to every kept cell, then to the cleared one with its desk; the desk dragged away goes back.
TEST_F(ArraysScenario, TheChairJoinsEveryKeptCellAndTheDraggedDeskReturns) {
    const std::set<Place> desks = Grid(1820, 1320, 1300);
    const std::set<Place> chairs = Grid(1820, 1320, 800);
    std::set<Place> kept = Grid(1820, 1320, 1300, {{3140, 2300}});
    kept.merge(Grid(1820, 1320, 800, {{3140, 1800}}));
    EXPECT_EQ(Set(ListedInstances(3)), kept);
    EXPECT_EQ(ListedInstances(3).size(), 22u);

    std::set<Place> all = desks;
    all.insert(chairs.begin(), chairs.end());
    EXPECT_EQ(Set(ListedInstances(4)), all);
    EXPECT_TRUE(Set(ListedInstances(5)).contains({1820, 5800})) << "the desk where the user dropped it";
    EXPECT_FALSE(Set(ListedInstances(5)).contains({1820, 1300}));
    EXPECT_EQ(Set(ListedInstances(6)), all);
}

// A desk turned by 90° at (8000, 2000) is copied with its turn where an unturned desk's copy would stand:
// half the default frame of 1,000 off the array's origin, then, with 3 iterations over a width of 5,000, in
// a column along the array's Y axis, 5,000 / 4 apart.
TEST_F(ArraysScenario, TheCopiesOfATurnedDeskKeepItsTurnInTheirCells) {
    const std::vector<json> listings = StepsNamed(report, "list-objects");
    const auto turnedDesks = [&](size_t listing) {
        std::vector<std::tuple<double, double, double, std::string>> desks;
        for (const json& row : listings.at(listing)["objects"])
            if (row["kind"] == "15")
                desks.emplace_back(Millimetres(row["x"]), Millimetres(row["y"]), Millimetres(row["z"]),
                                   row["angle"]);
        return desks;
    };
    const double x = 8000 + 1000 / 2.0;
    EXPECT_EQ(turnedDesks(7), (std::vector<std::tuple<double, double, double, std::string>>{
                                  {x, 2000 + 1000 / 2.0, 1000 / 2.0, "90"}}));
    std::vector<std::tuple<double, double, double, std::string>> column;
    for (int j = 1; j <= 3; ++j)
        column.emplace_back(x, 2000 + j * 5000 / 4.0, 0, "90");
    EXPECT_EQ(turnedDesks(8), column);
}

// The page shows the run's plan from a copy in docs/images.
TEST_F(ArraysScenario, ThePagesPictureIsTheScenariosPlan) {
    ExpectPagePicture();
}

} // namespace
