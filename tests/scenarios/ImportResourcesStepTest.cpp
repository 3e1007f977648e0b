// vzhost imports resources of a type from a library file of a host folder: the default report worksheets
// from the reports file the first start-up built, or symbols from the content folder; a type no library
// lists, a name the library lacks or a library without resources of the type stops the run.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

class ImportResourcesStep : public VzhostRun {
protected:
    // The steps after the first start-up, which built the reports file.
    int Play(const std::string& steps) {
        return PlaySteps(R"({ "step": "send-notification", "code": "AppA" }, )" + steps);
    }
    static constexpr const char* kReports =
        R"("step": "import-resources", "type": 18, "folder": 120, "library": "Zeruzid Reports.vwx")";
};

TEST_F(ImportResourcesStep, TheNamedReportWorksheetsComeIntoTheDrawing) {
    ASSERT_EQ(Play(std::string("{ ") + kReports +
                   R"(, "names": ["Zeruzid_Duct Component Report", "Zeruzid_Pipe Component Report"] })"),
              0)
        << console;
    EXPECT_THAT(console, HasSubstr("imported from Zeruzid Reports.vwx: Zeruzid_Duct Component Report, "
                                   "Zeruzid_Pipe Component Report\n"));
    const json drawing = Read(out / "run" / "drawing.json");
    std::vector<std::string> names;
    for (const json& worksheet : drawing["worksheets"])
        names.push_back(worksheet["name"]);
    EXPECT_THAT(names,
                ::testing::ElementsAre("Zeruzid_Duct Component Report", "Zeruzid_Pipe Component Report"));
}

TEST_F(ImportResourcesStep, AnUnlistedTypeAMissingNameOrAnEmptyLibraryStopsTheRun) {
    EXPECT_EQ(Play(R"({ "step": "import-resources", "type": 17, "library": "Zeruzid Reports.vwx" })"), 1);
    EXPECT_THAT(console, HasSubstr("step 2 (import-resources): field \"type\": expected 16 (symbol "
                                   "definitions) or 18 (worksheets), not 17"));
    EXPECT_EQ(Play(std::string("{ ") + kReports + R"(, "names": ["Zeruzid_Boiler Report"] })"), 1);
    EXPECT_THAT(console, HasSubstr("step 2 (import-resources): names: \"Zeruzid_Boiler Report\" is not in"));
    EXPECT_EQ(Play(R"({ "step": "import-resources", "type": 18,
                        "library": "Zeruzid/Duct - Air Terminals/Zeruzid Equipment.vwx" })"),
              1);
    EXPECT_THAT(console, HasSubstr("step 2 (import-resources): library: \"Zeruzid/Duct - Air Terminals/"));
    EXPECT_THAT(console, HasSubstr(" holds no worksheets\n"));
}

} // namespace
