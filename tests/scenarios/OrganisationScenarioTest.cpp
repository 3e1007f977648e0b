// The organisation scenario, played on the drawing the demo saves, prints what its page shows: the ducts'
// records and fields in the organisation objects dialog, the columns made visible, the editor writing one
// tag to three ducts under the progress dialog while their differing "Serviced" stays, the report worksheet
// of the columns; a second run keeps the columns and the traversal, and a cancelled third run takes back its
// edit and its report.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;

constexpr const char* kOrganisationPage = "docs/scenarios/organisation.md";

class OrganisationScenario : public ScenarioRun {
protected:
    OrganisationScenario() : ScenarioRun("organisation.json", "", "demo.json") {}

    // Each object's name and records, as a record table step printed them: "Main-1 Asset: Tag L-1, ...".
    std::vector<std::string> RecordRows(size_t table) const {
        const json objects = StepsNamed(report, "record-table").at(table)["objects"];
        std::vector<std::string> rows;
        for (const json& row : objects)
            rows.push_back(row["name"].get<std::string>() + " " + row["records"].get<std::string>());
        return rows;
    }

    // The names the scenario gave the top-level objects of the layer that the drawing marks selected.
    std::vector<std::string> SelectedOn(const std::string& layer) const {
        const json names = Read(out / "run" / "names.json");
        std::vector<std::string> selected;
        for (const json& object : Named(drawing["layers"], layer)["objects"])
            if (object.value("selected", false))
                for (const auto& [name, number] : names.items())
                    if (number == object["referenceNumber"])
                        selected.push_back(name);
        return selected;
    }
};

TEST_F(OrganisationScenario, PrintsWhatItsPageShows) {
    ExpectPageBlocks(kOrganisationPage, {"which carry it:", "the fields whose names hold",
                                         "with their values:", "the editor shows",
                                         "after its OK:", "shows it:", "the same columns:", "as they were:"});
    EXPECT_THAT(report["missingStrings"], ::testing::IsEmpty());
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

// "Select in drawing" selects the ducts of the two rows, makes their layer active (the demo left "Heating"
// active) and centres the view once.
TEST_F(OrganisationScenario, SelectInDrawingSelectsTheRowsDuctsOnTheirActiveLayer) {
    EXPECT_THAT(SelectedOn("Ventilation"), ::testing::UnorderedElementsAre("Main-1", "Main-2"));
    EXPECT_EQ(drawing["activeLayer"], "Ventilation");
    EXPECT_EQ(report["hostRequests"]["viewCenters"].size(), 1u);
}

// OK writes the typed tag to the three ducts, each once under the progress dialog, and leaves "Serviced",
// whose values differ, as each duct had it; the cancelled third run changes no tag and keeps no worksheet.
TEST_F(OrganisationScenario, TheEditorWritesTheTagAndCancelTakesBackTheThirdRun) {
    const std::vector<std::string> before{
        "Main-1 Asset: Tag L-1, Serviced TRUE", "Main-2 Asset: Tag L-1, Serviced TRUE",
        "Main-3 Asset: Tag L-2, Serviced FALSE", "Branch-1 Asset: Tag B-1, Serviced FALSE"};
    const std::vector<std::string> edited{
        "Main-1 Asset: Tag L-3, Serviced TRUE", "Main-2 Asset: Tag L-3, Serviced TRUE",
        "Main-3 Asset: Tag L-3, Serviced FALSE", "Branch-1 Asset: Tag B-1, Serviced FALSE"};
    EXPECT_THAT(report["dialogs"]["rejectedActions"],
                ElementsAre("Edit Record Fields: control 10 (edit text): disabled"))
        << "the differing tags lock the field until Unlock";
    EXPECT_EQ(RecordRows(0), before);
    EXPECT_EQ(RecordRows(1), edited);
    EXPECT_EQ(RecordRows(2), edited) << "the cancelled run's edit is taken back";

    const json& progress = report["progressDialogs"];
    ASSERT_EQ(progress.size(), 2u) << "one per editor's OK";
    std::vector<std::string> details;
    for (const json& update : progress[0]["updates"])
        details.push_back(update["detail"]);
    EXPECT_THAT(details, ElementsAre("Object 1/3", "Object 2/3", "Object 3/3"));
    EXPECT_TRUE(progress[0]["closed"]);

    std::vector<std::string> worksheets;
    for (const json& sheet : drawing["worksheets"])
        worksheets.push_back(sheet["name"]);
    EXPECT_THAT(worksheets, ElementsAre("Duct report"));
}

} // namespace
