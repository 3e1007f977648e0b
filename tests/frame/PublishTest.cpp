// Sheets exported to PDF through the host's export: the options it changes for the run and writes back,
// the files it writes, the sheets it skips and the export failures it reports; and the version text of the
// module's objects.

#include "frame/Publish.h"
#include "frame/IHvan_Versioning.h"
#include "support/HostFixture.h"

#include <cstring>

namespace {

using namespace VazavaZerev::Publishing;
using ::testing::ElementsAre;

bool SameOptions(const SPDFExportOptions& a, const SPDFExportOptions& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class Publish : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        app.Doc().CreateLayer("Plan A");
        app.Doc().CreateLayer("Plan B");
        original = app.PDFExport().Options();
        original.rasterResolution = 150; // the user's own options, which the run must leave as they were
        app.PDFExport().Options() = original;
    }

    SPDFExportOptions original;
};

TEST_F(Publish, AnEmptyListChangesTheOptionsForTheRunAndRestoresThem) {
    EXPECT_THAT(SystemTests::Publish().ExportToPDF({}), ::testing::IsEmpty());

    const auto& writes = app.PDFExport().OptionWrites();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].viewerAction, ePDFViewerAction_None);
    EXPECT_FALSE(writes[0].promptForOptions);
    SPDFExportOptions runOptions = writes[0];
    runOptions.viewerAction = original.viewerAction;
    runOptions.promptForOptions = original.promptForOptions;
    EXPECT_TRUE(SameOptions(runOptions, original)); // nothing else changed for the run
    EXPECT_TRUE(SameOptions(writes[1], original));
    EXPECT_TRUE(SameOptions(app.PDFExport().Options(), original));
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
    EXPECT_THAT(app.PDFExport().Files(), ::testing::IsEmpty());
}

TEST_F(Publish, WritesOneFilePerSheetInTheUsersSettingsFolder) {
    EXPECT_THAT(SystemTests::Publish().ExportToPDF({"Plan A", "Plan B"}), ::testing::IsEmpty());
    const auto& files = app.PDFExport().Files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].path, app.Filing().FolderPath(15, true) + "/Plan A.PDF");
    EXPECT_THAT(files[0].sheets, ElementsAre("Plan A"));
    EXPECT_THAT(files[1].sheets, ElementsAre("Plan B"));
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
    EXPECT_EQ(app.Filing().LiveObjects(), 0u);
}

struct SkipCase {
    const char* what;
    const char* sheet;
    std::vector<std::string> errors;
    bool alert;
};

const SkipCase kSkipCases[] = {
    // The file identifier refuses a path that leaves the settings folder.
    {"a file that cannot be addressed", "../../../Outside", {}, false},
    // The export cannot open a file in a folder that does not exist.
    {"a file that cannot be opened", "Missing/Plan", {}, false},
    {"a sheet the document lacks", "Plan C", {"Plan C: kVCOMError_InvalidArg"}, true},
};

TEST_F(Publish, SkipsSheetsItCannotWriteAndReportsOnlyFailedExports) {
    for (const SkipCase& c : kSkipCases) {
        SCOPED_TRACE(c.what);
        app.ClearAlerts();
        const size_t filesBefore = app.PDFExport().Files().size();
        std::vector<std::string> errors;
        for (const TXString& error : SystemTests::Publish().ExportToPDF({"Plan A", c.sheet, "Plan B"}))
            errors.push_back(error.GetStdString());
        EXPECT_EQ(errors, c.errors);

        const auto& files = app.PDFExport().Files();
        // The sheets around it are written either way; a failed export still closes its file.
        ASSERT_EQ(files.size(), filesBefore + (c.alert ? 3 : 2));
        EXPECT_THAT(files[filesBefore].sheets, ElementsAre("Plan A"));
        EXPECT_THAT(files.back().sheets, ElementsAre("Plan B"));
        if (c.alert) {
            ASSERT_EQ(app.Alerts().size(), 1u);
            EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Inform);
            EXPECT_EQ(app.Alerts()[0].text, "Some sheets where not exported properly");
            EXPECT_EQ(app.Alerts()[0].advice, "");
        } else {
            EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
        }
        EXPECT_TRUE(SameOptions(app.PDFExport().Options(), original));
    }
}

TEST(PublishWithoutHost, DoesNothingWhenTheHostOffersNoExport) {
    IVWUnknown* none = nullptr;
    plugin_module_main(kModuleAction_Register, nullptr, VWIID{}, none, nullptr);
    EXPECT_THAT(SystemTests::Publish().ExportToPDF({"Plan A"}), ::testing::IsEmpty());
}

// The version text other modules read; the interface leaves its reference counting to an implementation.
TEST(Versioning, AnswersTheVersionOfTheModulesObjects) {
    struct Versioning : VazavaZerev::Extension::IHvan_Versioning {
        uint32_t AddRef() override { return 1; }
        uint32_t Release() override { return 1; }
    } versioning;
    EXPECT_EQ(versioning.GetVersion(), "2023.04.01");
}

} // namespace
