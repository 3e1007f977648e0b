// Working documents beside the user's: the document calls act on the one open, saving writes it as a
// whole, and closing brings the user's document back as it was; and worksheets listed from a library file
// and imported into the drawing, as the resource browser does.

#include "host/Filing.h"
#include "standin/DocumentFixture.h"
#include "standin/files/FileIdentifier.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

constexpr ResourceType kWorksheets = 18;
constexpr ResourceType kWorkingSymbols = 16;
constexpr int32_t kReports = VazavaZerev::Filing::eFolderSpecifier_Reports;

// Tests put their files in the user's reports folder, either directly through a path or through an
// identifier, and both ways name the same file. The SDK calls run against the fixture's
// application, while doc stays the user's document throughout, so a test can look behind a working
// document at the drawing it covers.
class WorkingDocumentTest : public DocumentFixture {
protected:
    // The specifier and the flag true match those FileAt passes to Set, so a file written under
    // this path is the one the identifier refers to.
    fs::path UserReports() { return app.Filing().FolderPath(kReports, true); }
    // An identifier of the file below the user's reports folder, released with the holder.
    VCOMPtr<VazavaZerev::Filing::IFileIdentifier> FileAt(const char* name) {
        VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file(new Standin::FileIdentifier(app.Filing()));
        EXPECT_EQ(file->Set(VazavaZerev::Filing::eFolderSpecifier_Reports, true, name), kVCOMError_NoError);
        return file;
    }
    // A file that cannot be opened reads as an empty string, so a comparison with known content
    // fails when the file is gone. Binary mode keeps the bytes unchanged.
    std::string Text(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A library of the reports folder holding worksheets of these names and a symbol definition.
    void SaveLibrary(const char* name, std::initializer_list<const char*> worksheets) {
        // The library is a document of its own, apart from doc, so its worksheets reach the user's
        // drawing only through an import.
        Standin::Document library;
        for (const char* worksheet : worksheets) {
            HostObject* made = library.CreateWorksheet(worksheet, 2, 3);
            // The formula quotes the worksheet's own name, ='Pumps' for "Pumps", so an imported
            // worksheet shows by its cell which one it was copied from.
            made->worksheet.cells[{1, 1}] = TXString("='") + worksheet + "'";
        }
        // The symbol is there to be filtered out: a listing that ignored the resource type would
        // show it among the worksheets.
        library.CreateSymbolDefinition("Pump symbol");
        library.SaveFile((UserReports() / name).string());
    }
    std::vector<std::string> List(ResourceType type, const char* library) {
        return ListLibrary(type, kReports, library);
    }
};

TEST_F(WorkingDocumentTest, DocumentCallsActOnTheWorkingDocumentUntilItCloses) {
    doc.CreateLayer("Mine");
    // The snapshot is taken before the working document opens, so that anything written to the
    // user's drawing by mistake shows as a difference after closing.
    const auto drawing = doc.Save();
    ASSERT_TRUE(sdk.OpenWorkingDocument(nullptr, false, false));
    EXPECT_EQ(sdk.GetNamedObject("Mine"), nullptr) << "an empty working document";
    EXPECT_NE(sdk.CreateWorksheet("Report", 2, 2), nullptr);
    EXPECT_FALSE(sdk.OpenWorkingDocument(nullptr, false, false)) << "one at a time";
    auto file = FileAt("Out.vwx");
    ASSERT_TRUE(sdk.SaveWorkingDocument(file.Get()));
    ASSERT_TRUE(sdk.CloseWorkingDocument());
    EXPECT_FALSE(sdk.CloseWorkingDocument());

    EXPECT_EQ(doc.Save(), drawing);
    EXPECT_EQ(sdk.GetNamedObject("Report"), nullptr);
    // The file is read into a fresh document, independent of the application, so the worksheet
    // found can only come from what was saved.
    Standin::Document saved;
    saved.LoadFile((UserReports() / "Out.vwx").string());
    EXPECT_NE(saved.Find("Report"), nullptr);

    // With the last argument true the file is read; with null and false, as above, the working
    // document starts empty.
    ASSERT_TRUE(sdk.OpenWorkingDocument(file.Get(), false, true));
    EXPECT_NE(sdk.GetNamedObject("Report"), nullptr) << "opened from the file";
    EXPECT_TRUE(sdk.CloseWorkingDocument());
    // The log may hold further calls, and their order is not checked. An open without a file is
    // logged without a name.
    EXPECT_THAT(app.CallLog(),
                ::testing::IsSupersetOf({"OpenWorkingDocument", "SaveWorkingDocument(Out.vwx)",
                                         "OpenWorkingDocument(Out.vwx)", "CloseWorkingDocument"}));
}

TEST_F(WorkingDocumentTest, OpeningAFileThatIsNoDrawingOpensNothing) {
    struct Case {
        const char* what;
        const char* content; // none: no file
    };
    const Case cases[] = {{"a damaged file", "{ not json"}, {"a missing file", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left its file, and the missing file case needs the folder
        // without it. Removing a file that is not there is no error.
        fs::remove(UserReports() / "Bad.vwx");
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the document is opened.
        if (c.content)
            std::ofstream(UserReports() / "Bad.vwx") << c.content;
        auto file = FileAt("Bad.vwx");
        EXPECT_FALSE(sdk.OpenWorkingDocument(file.Get(), false, true));
        EXPECT_FALSE(sdk.OpenWorkingDocument(nullptr, false, true)) << "no file to read";
        EXPECT_FALSE(app.WorkingDocumentOpen());
        // Addresses are compared: a failed open must leave the application on the user's document
        // itself, not on an equal or empty one.
        EXPECT_EQ(&app.Doc(), &doc);
    }
}

TEST_F(WorkingDocumentTest, AReadOnlyOrUnsetTargetIsNotSaved) {
    // The content is no drawing, so any save that got through would replace it and be seen.
    std::ofstream(UserReports() / "Kept.vwx") << "kept";
    auto file = FileAt("Kept.vwx");
    // The second argument opens the working document read-only.
    ASSERT_TRUE(sdk.OpenWorkingDocument(nullptr, true, false));
    EXPECT_FALSE(sdk.SaveWorkingDocument(file.Get())) << "read-only";
    ASSERT_TRUE(sdk.CloseWorkingDocument());
    EXPECT_EQ(Text(UserReports() / "Kept.vwx"), "kept");

    ASSERT_TRUE(sdk.OpenWorkingDocument(nullptr, false, false));
    // This identifier was never given a folder and name through Set, so it names no file to write.
    VCOMPtr<VazavaZerev::Filing::IFileIdentifier> unset(new Standin::FileIdentifier(app.Filing()));
    EXPECT_FALSE(sdk.SaveWorkingDocument(unset.Get()));
    EXPECT_FALSE(sdk.SaveWorkingDocument(nullptr));
    ASSERT_TRUE(sdk.CloseWorkingDocument());
    EXPECT_FALSE(sdk.SaveWorkingDocument(file.Get())) << "without a working document";
    EXPECT_EQ(Text(UserReports() / "Kept.vwx"), "kept");
}

TEST_F(WorkingDocumentTest, ALibraryListsItsWorksheetsApartFromItsSymbols) {
    SaveLibrary("Reports.vwx", {"Pumps", "Fans"});
    EXPECT_THAT(List(kWorksheets, "Reports.vwx"), ::testing::ElementsAre("Pumps", "Fans"));
    EXPECT_THAT(List(kWorkingSymbols, "Reports.vwx"), ::testing::ElementsAre("Pump symbol"));
    EXPECT_THAT(List(kWorksheets, "Missing.vwx"), ::testing::IsEmpty());
    // 17 lies between the two listed types, 16 and 18, so a check by range instead of by value
    // would fail here.
    EXPECT_THAT(List(17, "Reports.vwx"), ::testing::IsEmpty()) << "a type listed by no library";
}

TEST_F(WorkingDocumentTest, AnImportedWorksheetComesWithItsCellsOnce) {
    SaveLibrary("Reports.vwx", {"Pumps", "Fans"});
    // The line takes the name "Fans" before the import, so that the library's second worksheet
    // meets a name already in use by an object of another kind.
    HostObject* taken = Named(ObjectKinds::Line, "Fans");
    int32_t count = 0;
    const int32_t list = sdk.BuildResourceListFromFile(kWorksheets, kReports, "Reports.vwx", count);
    ASSERT_EQ(count, 2);
    // Positions in the list count from 1, so 1 is "Pumps" and 2 is "Fans".
    MCObjectHandle pumps = sdk.ImportResourceToCurrentFile(list, 1);
    ASSERT_NE(pumps, nullptr);
    EXPECT_EQ(pumps->kind, ObjectKinds::Worksheet);
    EXPECT_EQ(pumps->worksheet.Formula({1, 1}), "='Pumps'");
    EXPECT_EQ(pumps->container, doc.WorksheetList());
    // A second import answers the same object, not a copy under another name, so repeating an
    // import adds nothing.
    EXPECT_EQ(sdk.ImportResourceToCurrentFile(list, 1), pumps) << "one already here is answered";
    EXPECT_EQ(sdk.ImportResourceToCurrentFile(list, 2), nullptr) << "the name is a line's";
    EXPECT_EQ(doc.Find("Fans"), taken);
    // The list was built by this test and is given back here by its number.
    sdk.DeleteResourceList(list);
}

} // namespace
