// The electrical scenario's load-calculation tables, played with a root of its own so that the user's table
// files can be read: the tables changed in "ElectricalSettings" are written at OK with their new rows, the
// others keep the shipped lines; the circuits left after C2's removal are numbered 1, 2; a cancelled run
// writes nothing and changes nothing.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

// The root the run's host folders lie in, made anew for each test program.
std::filesystem::path TablesRoot() {
    static const std::filesystem::path root = [] {
        std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("electrical-tables-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        return folder;
    }();
    return root;
}

class ElectricalTablesScenario : public ScenarioRun {
protected:
    ElectricalTablesScenario() : ScenarioRun("electrical.json", "--root " + TablesRoot().string()) {}

    static std::string UserTable(const char* file) {
        return ReadText(TablesRoot() / "user/Plug-ins/Zeruzid/Electrical" / file);
    }
    static std::string ShippedTable(const char* file) {
        return ReadText(std::filesystem::path(ZERUZID_SOURCE_DIR) / "content/Zeruzid/Electrical" / file);
    }

    // Each circuit's name and number as one list-definitions step printed them.
    static std::vector<std::pair<std::string, int>> Circuits(const json& listing) {
        std::vector<std::pair<std::string, int>> circuits;
        for (const json& circuit : listing["definitions"]["systems"]["electrical"])
            circuits.emplace_back(circuit["name"], circuit["number"]);
        return circuits;
    }
};

TEST_F(ElectricalTablesScenario, OKWritesTheChangedTablesAndNumbersTheCircuitsAnew) {
    const std::vector<json> listings = StepsNamed(report, "list-definitions");
    ASSERT_EQ(listings.size(), 3u);
    using Circuit = std::pair<std::string, int>;
    EXPECT_THAT(Circuits(listings[0]), ::testing::ElementsAre(Circuit("C1", 1), Circuit("C3", 3)))
        << "C2 removed with the system tool leaves a gap";
    EXPECT_THAT(Circuits(listings[1]), ::testing::ElementsAre(Circuit("C1", 1), Circuit("C3", 2)));
    EXPECT_EQ(listings[2], listings[1]) << "the cancelled run changed nothing in the drawing";

    EXPECT_THAT(UserTable("Voltage definitions.csv"),
                ::testing::EndsWith("\n5;240 V;240;216;264\n6;240 V;240;216;264\n"));
    EXPECT_THAT(UserTable("Distribution systems.csv"),
                ::testing::EndsWith("\n6;240 V single phase;0;-1;3;6;-1\n"))
        << "the new system names the new voltage";
    EXPECT_THAT(UserTable("Demand factors.csv"), ::testing::HasSubstr("\n2;Socket outlets;50;0\n"));
    EXPECT_EQ(UserTable("Load classifications.csv"), ShippedTable("Load classifications.csv"));
    EXPECT_EQ(UserTable("Circuit breakers.csv"), ShippedTable("Circuit breakers.csv"))
        << "the breaker added in the cancelled run is not written";

    std::vector<std::string> alerts;
    for (const json& alert : report["alerts"])
        alerts.push_back(alert["text"]);
    EXPECT_THAT(alerts, ::testing::Contains("The voltage definition is in use."));
}

} // namespace
