// The plug-in-wide update support, driven by notifications as the stand-in host sends them: the document
// version and the settings records when a document opens, the content check once per run, and the
// regeneration of symbol objects and class legends (segment labels: tests/annotation).

#include "support/HostFixture.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = Standin::AlertRecord::Kind;

class PlugInUpdates : public HostFixture {
protected:
    // A four-character code as the host numbers it.
    static OSType Code(std::string_view text) {
        OSType code = 0;
        for (const char character : text)
            code = code << 8 | uint8_t(character);
        return code;
    }
    void Notify(std::string_view code, int32_t data = 0) {
        app.ObjectUpdates().SendNotification(Code(code), data);
    }
    void GiveFile() { app.Doc().SetDocumentFile("/projects/Office.vwx"); }
    void SaveProfile(const char* profile) { app.SavedSettings()[{"Zeruzid", "DefaultProfile"}] = profile; }
    bool HasSettingsRecords() {
        return app.Doc().Find("DuctSettings") && app.Doc().Find("PipingSettings") &&
               app.Doc().Find("ElectricalSettings");
    }
    size_t Questions() const {
        return std::ranges::count_if(app.Alerts(),
                                     [](const auto& alert) { return alert.kind == Kind::Question; });
    }
    // The records of the named format in the last ended undo event.
    std::vector<std::string> RecordsOf(const char* name) {
        std::vector<std::string> found;
        for (const auto& record : app.Doc().Journal().Events().back().records)
            if (record.objectName == name)
                found.push_back(Standin::UndoRecordKindName(record.kind));
        return found;
    }
    TXString Version() {
        const HostObject* format = app.Doc().Find("Zeruzid");
        return format ? Standin::Document::FieldValue(format, 0).value_or("") : "";
    }
};

TEST_F(PlugInUpdates, OpeningStampsTheVersionInItsUndoEventOnlyWhenItDiffers) {
    Notify("DOCC");
    EXPECT_EQ(Version(), "20240401");
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "Manage Zeruzid defaults");
    EXPECT_THAT(RecordsOf("Zeruzid"), ElementsAre("BeforeSwap", "AfterSwap"));

    Notify("DOCC");
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "Manage Zeruzid defaults");
    EXPECT_THAT(RecordsOf("Zeruzid"), IsEmpty());
}

TEST_F(PlugInUpdates, OpeningWithoutADrawingHeaderDoesNothing) {
    app.Doc().SetDrawingHeaderPresent(false);
    GiveFile();
    Notify("DOCC");
    EXPECT_EQ(app.Doc().Find("Zeruzid"), nullptr);
    EXPECT_THAT(app.Doc().Journal().Events(), IsEmpty());
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(PlugInUpdates, ADocumentWithoutAFileIsNotVerified) {
    Notify("DOCC");
    EXPECT_FALSE(app.Doc().Find("DuctSettings"));
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(PlugInUpdates, ADocumentWithAFileAsksForTheProfileOnceAndVerifiesTheSettings) {
    GiveFile();
    app.PushQuestionAnswer(0);
    Notify("DOCC");
    ASSERT_EQ(Questions(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, "Zeruzid Which unit system should new settings use?");
    EXPECT_EQ((app.SavedSettings()[{"Zeruzid", "DefaultProfile"}]), "0");
    EXPECT_TRUE(HasSettingsRecords());

    app.Doc().Delete(app.Doc().Find("PipingSettings"));
    Notify("DOCC");
    EXPECT_EQ(Questions(), 1u);
    EXPECT_TRUE(HasSettingsRecords());
}

TEST_F(PlugInUpdates, ASavedProfileIsUsedWithoutAsking) {
    GiveFile();
    SaveProfile("1");
    Notify("DOCC");
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_TRUE(HasSettingsRecords());
}

TEST_F(PlugInUpdates, NoQuestionWhenAllThreeRecordsExist) {
    GiveFile();
    SaveProfile("0");
    Notify("DOCC");
    app.SavedSettings().clear();
    Notify("DOCC");
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(PlugInUpdates, UpgradingVerifiesTheSettingsOfADocumentWithAFile) {
    Notify("PObj");
    EXPECT_FALSE(app.Doc().Find("DuctSettings"));
    GiveFile();
    app.PushQuestionAnswer(1);
    Notify("PObj", 3);
    EXPECT_EQ(Questions(), 1u);
    EXPECT_EQ((app.SavedSettings()[{"Zeruzid", "DefaultProfile"}]), "1");
    EXPECT_TRUE(HasSettingsRecords());
}

// The reports file is there, so that the start-up only checks the content (the reports it builds
// otherwise: tests/annotation/DefaultReportsTest.cpp).
class ContentCheck : public PlugInUpdates {
protected:
    void SetUp() override {
        PlugInUpdates::SetUp();
        std::ofstream(std::filesystem::path(app.Filing().FolderPath(120, true)) / "Zeruzid Reports.vwx");
    }
    std::filesystem::path UserContent() { return app.Filing().FolderPath(13, true); }
};

TEST_F(ContentCheck, AMissingContentFolderIsReportedOnceAndOnlyForData0) {
    std::filesystem::remove_all(UserContent() / "Zeruzid");
    Notify("AppA", 1);
    EXPECT_THAT(app.Alerts(), IsEmpty());

    Notify("AppA", 0);
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Kind::Inform);
    EXPECT_EQ(app.Alerts()[0].text, "The Zeruzid content folder is missing.");
    EXPECT_THAT(app.Filing().RevealedFolders(), ElementsAre((UserContent() / "").string()));

    Notify("AppA", 0);
    EXPECT_EQ(app.Alerts().size(), 1u);
}

TEST_F(ContentCheck, AnInstalledContentFolderIsNotReported) {
    Notify("AppA", 0);
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_THAT(app.Filing().RevealedFolders(), IsEmpty());
}

struct ResetCase {
    const char* code;
    const char* universalName;
    const char* eventName;
};

class RegenerationNotices : public PlugInUpdates, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(RegenerationNotices, RegenerateEveryObjectOfTheirTypeInANamedEvent) {
    const ResetCase& wanted = GetParam();
    for (const char* type : {"QV_SymbolObject", "QV_ClassLegend"})
        app.Doc().DefineParametricType({type, type, {}});
    HostObject* first = app.Doc().CreateParametric(wanted.universalName);
    HostObject* second = app.Doc().CreateParametric(wanted.universalName);
    HostObject* other = app.Doc().CreateParametric(
        TXString(wanted.universalName) == "QV_ClassLegend" ? "QV_SymbolObject" : "QV_ClassLegend");

    Notify(wanted.code);
    EXPECT_EQ(first->regenerations, 1);
    EXPECT_EQ(second->regenerations, 1);
    EXPECT_EQ(other->regenerations, 0);
    EXPECT_EQ(app.Doc().Journal().Events().back().name, wanted.eventName);
}

INSTANTIATE_TEST_SUITE_P(Codes, RegenerationNotices,
                         ::testing::Values(ResetCase{"Orgn", "QV_SymbolObject", "Updating SymbolObjects"},
                                           ResetCase{"CLAS", "QV_ClassLegend", "Updating class legends"}),
                         [](const auto& info) { return std::string(info.param.code); });

TEST_F(PlugInUpdates, IgnoredCodesChangeNothing) {
    GiveFile();
    for (const char* code : {"NWKS", "dcop"})
        Notify(code);
    EXPECT_EQ(app.Doc().Find("Zeruzid"), nullptr);
    EXPECT_THAT(app.Doc().Journal().Events(), IsEmpty());
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

} // namespace
