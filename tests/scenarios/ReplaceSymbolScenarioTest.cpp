// The replace-symbol scenario prints what its page shows: a guideline at the room's centre drawing its X and
// Y axes in the classes it made, half length 1,000 stored; the chairs replaced by "Chair B" in their places
// with their names, records and the new class while the table's row was taken out; the dialog's colours
// switching at each change of symbol; a second run opening with the first one's options; and one undo step
// bringing the old chairs back.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;

constexpr const char* kReplaceSymbolPage = "docs/scenarios/replace-symbol.md";

class ReplaceSymbolScenario : public ScenarioRun {
protected:
    ReplaceSymbolScenario() : ScenarioRun("replace-symbol.json") {}

    // The rows a list-objects step printed for the chairs: "Chair 1 Chair B Furniture-New 0 -800 mm 1000 mm".
    std::vector<std::string> Chairs(size_t listing) const {
        const json listed = StepsNamed(report, "list-objects").at(listing)["objects"];
        std::vector<std::string> chairs;
        for (const json& row : listed)
            if (row["symbol"].get<std::string>().starts_with("Chair"))
                chairs.push_back(row["name"].get<std::string>() + " " + row["symbol"].get<std::string>() +
                                 " " + row["class"].get<std::string>() + " " +
                                 row["angle"].get<std::string>() + " " + row["x"].get<std::string>() + " " +
                                 row["y"].get<std::string>());
        return chairs;
    }

    // The colour lines of the instance list as the user saw it when the run of the dialog closed.
    std::vector<std::string> ListColours(size_t run) const {
        std::vector<const json*> runs;
        for (const json& shown : report["dialogs"]["shown"])
            if (shown["title"] == "Replace Symbols")
                runs.push_back(&shown);
        std::vector<std::string> colours;
        for (const json& control : (*runs.at(run))["controls"])
            if (control["id"] == 4)
                for (const json& line : control["details"])
                    if (line.get<std::string>().starts_with("text colour"))
                        colours.push_back(line);
        return colours;
    }
};

TEST_F(ReplaceSymbolScenario, PrintsWhatItsPageShows) {
    ExpectPageBlocks(kReplaceSymbolPage,
                     {"under the table):", "each object's class and its turn:", "before its OK:", "After OK:",
                      "the user cancels:", "record copies go:"});
    EXPECT_THAT(report["missingStrings"], ::testing::IsEmpty());
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
    EXPECT_THAT(report["dialogs"]["rejectedActions"], ::testing::IsEmpty());
}

// The guideline stores its half length of 1000 and draws the X and Y axes, each as a plan line and a 3D
// line in the class its drawing made.
TEST_F(ReplaceSymbolScenario, TheGuidelineDrawsTheXAndYAxesInTheClassesItMade) {
    const json& guideline = RowWhere(drawing["layers"][0]["objects"], "universalName", "QV_Guideline");
    EXPECT_EQ(guideline["records"][0]["values"]["AxisLength"], "1000");
    std::vector<std::string> lines;
    for (const json& member : guideline["objects"])
        if (member["kind"] == 2 || member["kind"] == 25)
            lines.push_back(std::to_string(member["kind"].get<int>()) + " " +
                            member["class"].get<std::string>());
    EXPECT_THAT(lines, ElementsAre("2 Grid-X", "2 Grid-Y", "25 Grid-X", "25 Grid-Y"));
}

// Each chair becomes a "Chair B" in its place, turn and name, in the new class, with its asset number; the
// undo brings back "Chair A" in "Furniture" with the same places and names, and the table's selection.
TEST_F(ReplaceSymbolScenario, TheChairsAreReplacedInPlaceAndOneUndoBringsThemBack) {
    const std::vector<std::string> before{"Chair 1 Chair A Furniture 0 -800 mm 1000 mm",
                                          "Chair 2 Chair A Furniture 30 800 mm 1000 mm",
                                          "kind 15 Chair A Furniture 180 0 mm -1000 mm"};
    EXPECT_EQ(Chairs(0), before);
    EXPECT_THAT(Chairs(1), ElementsAre("Chair 1 Chair B Furniture-New 0 -800 mm 1000 mm",
                                       "Chair 2 Chair B Furniture-New 30 800 mm 1000 mm",
                                       "kind 15 Chair B Furniture-New 180 0 mm -1000 mm"));
    EXPECT_EQ(Chairs(2), before);
    const json undo = StepsNamed(report, "undo").at(0);
    EXPECT_EQ(undo["undone"], "ReplaceSymbol");
    EXPECT_EQ(undo["recorded"].size(), 10u)
        << "the table's deselection, each old chair, its new chair and the new chair's record";
}

// The first run's list, once the table's row was taken out, holds only black rows; the second starts with
// the table (grey) followed by the two chairs of another symbol (black).
TEST_F(ReplaceSymbolScenario, TheSymbolColumnSwitchesColourAtEachChangeOfSymbol) {
    EXPECT_THAT(ListColours(0), ::testing::IsEmpty());
    EXPECT_THAT(ListColours(1), ElementsAre("text colour of row 0: #7f7f7f #000000"));
}

// The page shows the run's plan from a copy in docs/images.
TEST_F(ReplaceSymbolScenario, ThePagesPictureIsTheScenariosPlan) {
    ExpectPagePicture();
}

} // namespace
