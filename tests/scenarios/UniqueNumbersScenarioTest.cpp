// The unique-numbers scenario prints what its page shows: radiators numbered with the smallest number no
// other radiator holds as the user places, deletes, undoes and places again, and a counter at its last
// number giving the next objects none, told once each, instead of one number shared by all.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using nlohmann::json;

class UniqueNumbersScenario : public VzhostRun {
protected:
    void SetUp() override {
        VzhostRun::SetUp();
        ASSERT_EQ(Run("../../../scenarios/unique-numbers.json", out / "run"), 0) << console;
        report = Read(out / "run" / "report.json");
        drawing = Read(out / "run" / "drawing.json");
    }

    // The parameters of the radiator a tool run named so.
    const json& Values(const std::string& as) const {
        for (const json& step : report["steps"])
            for (const json& run : step.value("runs", json::array()))
                for (const json& created : run["created"])
                    if (created.value("as", "") == as)
                        return Named(Named(drawing["layers"], "Heating")["objects"],
                                     created["name"])["records"][0]["values"];
        throw std::runtime_error("no tool run made " + as);
    }

    json report;
    json drawing;
};

TEST_F(UniqueNumbersScenario, PrintsWhatItsPageShows) {
    ExpectPageBlocks("docs/scenarios/unique-numbers.md",
                     {"largest and counted on from there", "takes the radiator number 2 that the",
                      "not the 2 the second holds again", "as they were before the deletion",
                      "shows no unique number and the radiator number 4"});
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
    EXPECT_EQ(refusals, 3u) << "one alert for each object given no number, none for its regenerations";
}

} // namespace
