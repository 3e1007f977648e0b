// The unique-numbers scenario prints what its page shows: radiators numbered with the smallest number no
// other radiator holds as the user places, deletes, undoes and places again, and a counter at its last
// number giving the next objects none, told once each, instead of one number shared by all. Radiators and
// symbol objects pasted take the smallest numbers free, and the paste undone frees them for the next.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

class UniqueNumbersScenario : public ScenarioRun {
protected:
    UniqueNumbersScenario() : ScenarioRun("unique-numbers.json") {}

    // The parameters of the radiator a tool run or a paste named so.
    const json& Values(const std::string& as) const {
        const auto values = [&](const json& made) -> const json& {
            return Named(Named(drawing["layers"], "Heating")["objects"],
                         made["name"])["records"][0]["values"];
        };
        for (const json& step : report["steps"]) {
            for (const json& pasted : step.value("pasted", json::array()))
                if (pasted.value("as", "") == as)
                    return values(pasted);
            for (const json& run : step.value("runs", json::array()))
                for (const json& created : run["created"])
                    if (created.value("as", "") == as)
                        return values(created);
        }
        throw std::runtime_error("no tool run or paste made " + as);
    }
    // The numbers each showing of the worksheet listed, in order.
    std::vector<std::vector<std::string>> Shown(const std::string& worksheet) const {
        std::vector<std::vector<std::string>> shown;
        for (const json& step : StepsNamed(report, "worksheet")) {
            if (step["worksheet"] != worksheet)
                continue;
            std::vector<std::string>& numbers = shown.emplace_back();
            for (const json& subrow : step["rows"][1]["subrows"])
                numbers.push_back(subrow[0]);
        }
        return shown;
    }
};

TEST_F(UniqueNumbersScenario, PrintsWhatItsPageShows) {
    ExpectPageBlocks("docs/scenarios/unique-numbers.md",
                     {"largest and counted on from there", "takes the radiator number 2 that the",
                      "not the 2 the second holds again", "as they were before the deletion",
                      "shows no unique number and the radiator number 4",
                      "lists the radiator numbers, in order", "read without walking the other radiators",
                      "the next radiator placed takes 5", "shows the numbers left",
                      "the number the deleted one left", "which the next symbol object placed takes"});
    EXPECT_THAT(report["missingStrings"], ::testing::IsEmpty());
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

TEST_F(UniqueNumbersScenario, EachRadiatorKeepsNumbersNoOtherHolds) {
    const struct {
        const char* as;
        const char* uid;
        const char* number;
    } cases[] = {
        {"Radiator-1", "2147483645", "1"},
        {"Radiator-2", "2147483646", "2"}, // deleted and brought back by the undo
        {"Radiator-3", "-1", "3"},
        {"Radiator-5", "-1", "4"}, // placed after the undo: not the 2 the second holds again
        {"Radiator-8", "-1", "5"}, // placed after the paste of two was undone: the 5 the first copy held
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.as);
        EXPECT_EQ(Values(c.as)["UID"], c.uid);
        EXPECT_EQ(Values(c.as)["Number"], c.number);
    }
    const std::string told = "its counter has handed out its last number";
    size_t refusals = 0;
    for (size_t at = console.find(told); at != std::string::npos; at = console.find(told, at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 6u) << "one alert for each object given no number (two of them pasted), none for "
                               "its regenerations";
}

// A copy's numbers are those free when it is pasted, not its original's, and the index forgets them when
// the paste is undone: shown in the worksheets after each step.
TEST_F(UniqueNumbersScenario, PastedObjectsTakeTheSmallestFreeNumbersAndTheUndoFreesThem) {
    using Numbers = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Shown("Radiators"),
              (Numbers{{"1", "2", "3", "4"}, {"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4", "5"}}))
        << "before the paste, after it, after its undo and a new radiator";
    EXPECT_EQ(Shown("Markers"), (Numbers{{"1", "3"}, {"1", "2", "3"}, {"1", "2", "3"}}))
        << "Marker-2 deleted; Marker-4 pasted from Marker-3 takes 2; undone, Marker-5 takes 2 again";
    EXPECT_EQ(Values("Radiator-1")["Number"], "1") << "the original keeps its number";
}

} // namespace
