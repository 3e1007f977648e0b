// The folder reader that keeps its address and results.

#include "services/ReadFiles.h"
#include "FilingFixture.h"

namespace {

using namespace VazavaZerev::Filing;
using ::testing::ElementsAre;

class ReadFilesTest : public FilingFixture {
protected:
    // The tree under Radiators has one folder, Panel, holding an empty notes.txt and the folder
    // Type 22 with 600.csv. No file lies directly in Radiators, which the one-level test relies
    // on.
    void SetUp() override {
        FilingFixture::SetUp();
        WriteFile("Zeruzid/Radiators/Panel/Type 22/600.csv", "row;300;400\n600;1000;1200\n");
        WriteFile("Zeruzid/Radiators/Panel/notes.txt", "");
        reader.folderSpecifier = kContent;
        reader.subFolder = "Zeruzid/Radiators";
    }

    ReadFiles reader;
};

TEST_F(ReadFilesTest, FolderPathsGoIndexForIndexWithTheNames) {
    reader.recursive = true;
    // The old entry shows that GetContent() replaces the list instead of adding to it.
    reader.fileNames = Lines({"old"});
    reader.GetContent();
    const std::string base = (Content() / "Zeruzid/Radiators").string();
    EXPECT_THAT(Texts(reader.folderNames), ElementsAre("Panel", "Type 22"));
    // Equal indexes belong together: entry 1 is "Type 22" in the names and base + "/Panel/Type
    // 22/" in the paths. Paths are full and end in a slash.
    EXPECT_THAT(Texts(reader.folderPaths), ElementsAre(base + "/Panel/", base + "/Panel/Type 22/"));
    EXPECT_THAT(Texts(reader.fileNames), ElementsAre("600.csv", "notes.txt"));
}

TEST_F(ReadFilesTest, WithoutTheRecursiveFlagOneLevel) {
    reader.GetContent();
    EXPECT_THAT(Texts(reader.folderNames), ElementsAre("Panel"));
    // Both files lie deeper than the first level, so only Panel is found.
    EXPECT_TRUE(reader.fileNames.IsEmpty());
}

TEST_F(ReadFilesTest, AReaderWithoutAFolderSpecifierFindsNothing) {
    ReadFiles unset;
    unset.subFolder = "Zeruzid/Radiators";
    // With no specifier set, GetContent() leaves the existing results as they were, unlike a
    // successful read, which replaces them.
    unset.folderNames = Lines({"kept"});
    unset.GetContent();
    EXPECT_THAT(Texts(unset.folderNames), ElementsAre("kept"));
}

TEST_F(ReadFilesTest, ReadFileAppendsTheLinesOfAFileInTheFolder) {
    reader.subFolder = "Zeruzid/Radiators/Panel/Type 22";
    // ReadFile() adds to lines, so the earlier entry stays in front. The missing file adds
    // nothing, and the newline ending 600.csv gives no empty last line.
    reader.lines = Lines({"before"});
    reader.ReadFile("600.csv");
    reader.ReadFile("missing.csv");
    EXPECT_THAT(Texts(reader.lines), ElementsAre("before", "row;300;400", "600;1000;1200"));
}

TEST_F(ReadFilesTest, FullFilePathAsTheHostResolvesIt) {
    TXString path = "untouched";
    // The doubled slash and the "." step disappear from the resolved path.
    EXPECT_TRUE(
        ReadFiles::GetFullFilePath(kContent, false, "Zeruzid//Electrical/./Circuit breakers.csv", path));
    EXPECT_EQ(path.GetStdString(), (std::filesystem::path(app.Filing().FolderPath(kContent, false)) /
                                    "Zeruzid/Electrical/Circuit breakers.csv")
                                       .string());

    // The successful call overwrote path, so it is reset to show that a refused specifier and a
    // path climbing out with ".." both leave the output alone.
    path = "untouched";
    EXPECT_FALSE(ReadFiles::GetFullFilePath(EFolderSpecifier(7), true, "x.csv", path));
    EXPECT_FALSE(ReadFiles::GetFullFilePath(kContent, true, "../x.csv", path));
    EXPECT_EQ(path, "untouched");
}

} // namespace
