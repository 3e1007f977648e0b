// The reports file of the default report worksheets: built at the first start-up when it is missing, rebuilt
// by the defaults menu and the script routine, each time in a working document of its own so that the
// user's drawing stays as it was.

#include "annotation/DefaultReportDefinitions.h"
#include "host/HostIdentifiers.h"
#include "support/HostFixture.h"
#include "support/WorksheetNames.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Kind = Standin::AlertRecord::Kind;
namespace fs = std::filesystem;

constexpr const char* kReady = "The default report worksheets are ready.";

class DefaultReportsTest : public HostFixture {
protected:
    fs::path ReportsFile() { return fs::path(app.Filing().FolderPath(120, true)) / "Zeruzid Reports.vwx"; }
    void StartUp(int32_t data = 0) { app.ObjectUpdates().SendNotification(MakeOSType("AppA"), data); }
    size_t ReadyAlerts() const {
        return std::ranges::count_if(app.Alerts(), [](const Standin::AlertRecord& alert) {
            return alert.kind == Kind::Inform && alert.text == kReady;
        });
    }
    std::string FileText() {
        std::ifstream in(ReportsFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The reports file as a drawing.
    Standin::Document Reports() {
        Standin::Document reports;
        reports.LoadFile(ReportsFile().string());
        return reports;
    }
    static std::vector<std::string> DefaultNames() {
        std::vector<std::string> names;
        for (const auto& definition : DefaultReports::Definitions())
            names.push_back(definition.name.GetStdString());
        return names;
    }
    // Saves a drawing as the reports file, after `edit` changed it.
    void WriteReports(const std::function<void(Standin::Document&)>& edit) {
        Standin::Document reports;
        edit(reports);
        fs::create_directories(ReportsFile().parent_path());
        reports.SaveFile(ReportsFile().string());
    }
    bool Logged(const std::string& call) const {
        return std::ranges::find(app.CallLog(), call) != app.CallLog().end();
    }
};

TEST_F(DefaultReportsTest, TheFirstStartUpWithoutTheFileBuildsItOnceWithOneAlert) {
    const auto drawing = app.Doc().Save();
    StartUp();
    ASSERT_TRUE(fs::exists(ReportsFile()));
    const Standin::Document reports = Reports();
    EXPECT_THAT(WorksheetNames(reports), ElementsAreArray(DefaultNames()));
    EXPECT_EQ(ReadyAlerts(), 1u);
    EXPECT_TRUE(Logged("NameUndoEvent(WorksheetManager)"));
    EXPECT_EQ(app.Doc().Save(), drawing) << "the user's drawing stays as it was";
    EXPECT_THAT(app.Doc().Journal().Events(), IsEmpty());
    EXPECT_EQ(app.Filing().LiveObjects(), 0u) << "no file identifier is left";

    const std::string built = FileText();
    StartUp();
    EXPECT_EQ(ReadyAlerts(), 1u) << "a second start-up does nothing";
    EXPECT_EQ(FileText(), built);
}

TEST_F(DefaultReportsTest, EveryWorksheetHasTwoRowsItsCriterionTitlesAndCellFormulas) {
    StartUp();
    const Standin::Document reports = Reports();
    for (const auto& definition : DefaultReports::Definitions()) {
        SCOPED_TRACE(definition.name.GetStdString());
        const HostObject* worksheet = reports.Find(definition.name);
        ASSERT_NE(worksheet, nullptr);
        ASSERT_EQ(worksheet->kind, ObjectKinds::Worksheet);
        EXPECT_EQ(worksheet->worksheet.rows, 2);
        ASSERT_EQ(size_t(worksheet->worksheet.columns), definition.columns.size());
        EXPECT_EQ(worksheet->worksheet.Formula({2, 0}), definition.criterion);
        EXPECT_EQ(worksheet->worksheet.Formula({1, 1}), "='Internal Index'");
        EXPECT_EQ(worksheet->worksheet.Formula({2, 1}), DefaultReports::kKeyFormula);
        for (size_t k = 0; k < definition.columns.size(); ++k) {
            EXPECT_EQ(worksheet->worksheet.Formula({1, int16_t(k + 1)}), definition.columns[k].first);
            EXPECT_EQ(worksheet->worksheet.Formula({2, int16_t(k + 1)}), definition.columns[k].second);
        }
    }
}

TEST_F(DefaultReportsTest, AStartUpWithTheFileOrWithOtherDataDoesNothing) {
    StartUp(1);
    EXPECT_FALSE(fs::exists(ReportsFile())) << "data other than 0";
    WriteReports([](Standin::Document&) {});
    const std::string before = FileText();
    StartUp();
    EXPECT_EQ(FileText(), before);
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_FALSE(Logged("OpenWorkingDocument(Zeruzid Reports.vwx)"));
}

// The menu item and the script routine rebuild the 30 worksheets of the file, losing edits made to them,
// and keep the user's own worksheets.
TEST_F(DefaultReportsTest, ARebuildReplacesTheDefaultWorksheetsAndKeepsTheOthers) {
    const std::pair<const char*, std::function<void()>> triggers[] = {
        {"QV_Defaults item 1", [&] { ASSERT_TRUE(app.RunExtensionMenu("QV_Defaults", 1)); }},
        {"QV_DefaultReports", [&] { ASSERT_TRUE(app.CallScriptRoutine("QV_DefaultReports", {}).done); }},
    };
    for (const auto& [name, rebuild] : triggers) {
        SCOPED_TRACE(name);
        fs::remove(ReportsFile());
        app.ClearAlerts();
        rebuild();
        WriteReports([&](Standin::Document& reports) {
            reports = Reports();
            reports.CreateWorksheet("My Report", 3, 2);
            HostObject* pipes = reports.Find("Zeruzid_Pipe Component Report");
            pipes->worksheet.cells[{1, 1}] = "='Mine'";
        });

        rebuild();
        std::vector<std::string> expected = {"My Report"};
        for (const std::string& report : DefaultNames())
            expected.push_back(report);
        const Standin::Document reports = Reports();
        EXPECT_THAT(WorksheetNames(reports), ElementsAreArray(expected));
        EXPECT_EQ(reports.Find("Zeruzid_Pipe Component Report")->worksheet.Formula({1, 1}),
                  "='Internal Index'");
        EXPECT_EQ(ReadyAlerts(), 2u);
    }
    EXPECT_TRUE(Logged("NameUndoEvent(WorksheetManager)"));
    EXPECT_THAT(app.Doc().Journal().Events(), IsEmpty());
    EXPECT_THAT(Standin::Document::Members(app.Doc().WorksheetList()), IsEmpty());
}

TEST_F(DefaultReportsTest, ANameHeldByAnotherKindOfObjectSkipsThatWorksheetOnly) {
    WriteReports([](Standin::Document& reports) { reports.CreateLayer("Zeruzid_Duct Component Report"); });
    ASSERT_TRUE(app.RunExtensionMenu("QV_Defaults", 1));
    const Standin::Document reports = Reports();
    std::vector<std::string> expected = DefaultNames();
    std::erase(expected, "Zeruzid_Duct Component Report");
    EXPECT_THAT(WorksheetNames(reports), ElementsAreArray(expected));
    EXPECT_EQ(reports.Find("Zeruzid_Duct Component Report")->kind, ObjectKinds::Layer) << "left in place";
    EXPECT_EQ(ReadyAlerts(), 1u);
}

// A file that is no drawing cannot be opened: the rebuild stops before anything is made or saved, where
// the worksheets would have gone into the user's drawing and that drawing over the reports file.
TEST_F(DefaultReportsTest, ADamagedReportsFileIsLeftAsItIs) {
    fs::create_directories(ReportsFile().parent_path());
    std::ofstream(ReportsFile()) << "not a drawing";
    const auto drawing = app.Doc().Save();
    ASSERT_TRUE(app.RunExtensionMenu("QV_Defaults", 1));
    EXPECT_EQ(FileText(), "not a drawing");
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_EQ(app.Doc().Save(), drawing);
    EXPECT_EQ(app.Filing().LiveObjects(), 0u);
}

// The alert tells of a file saved: a save that fails (here a folder where the file should be) shows none,
// and the working document is closed all the same.
TEST_F(DefaultReportsTest, AFailedSaveShowsNoAlert) {
    fs::create_directories(ReportsFile());
    StartUp();
    EXPECT_TRUE(fs::is_directory(ReportsFile()));
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_TRUE(Logged("CloseWorkingDocument"));
    EXPECT_FALSE(app.WorkingDocumentOpen());
}

TEST_F(DefaultReportsTest, WithoutFileIdentifiersNothingIsBuilt) {
    app.WithholdInterface(IID_FileIdentifier);
    StartUp();
    EXPECT_FALSE(fs::exists(ReportsFile()));
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

} // namespace
