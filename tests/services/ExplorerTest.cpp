// Text files and folder listings in the host's folders, through the stand-in's filing.

#include "services/Explorer.h"
#include "FilingFixture.h"
#include "services/FolderListener.h"

#include <optional>

namespace {

using namespace VazavaZerev::Filing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A bare number cast to the enum, for the cases where the host cannot turn the specifier into a
// folder.
constexpr auto kUnknownSpecifier = EFolderSpecifier(7);

class ExplorerTest : public FilingFixture {};

// The array is given to the call already holding some lines, and the last field is its whole
// content afterwards. That shows both that a read appends and that a failed read leaves the array
// alone.
struct ReadCase {
    const char* what;
    const char* subFolder;
    std::optional<std::string> file; // none: the file does not exist
    std::vector<std::string> before;
    bool result;
    std::vector<std::string> after;
};

TEST_F(ExplorerTest, ReadingAFile) {
    // An empty file is a success that adds no lines. In "a\r\nb\n\nc" the carriage return is
    // dropped, the blank line is kept as an empty entry and the unfinished last line still counts,
    // which gives four entries.
    const ReadCase cases[] = {
        {"missing file", "Zeruzid/Tables", std::nullopt, {"kept"}, false, {"kept"}},
        {"missing folder", "Zeruzid/Nowhere", std::nullopt, {"kept"}, false, {"kept"}},
        {"lines append after those held",
         "Zeruzid/Tables",
         "a;1\nb;2\n",
         {"header"},
         true,
         {"header", "a;1", "b;2"}},
        {"empty file", "Zeruzid/Tables", "", {}, true, {}},
        {"line ends of both kinds, last line without one",
         "Zeruzid/Tables",
         "a\r\nb\n\nc",
         {},
         true,
         {"a", "b", "", "c"}},
        {"UTF-8 text and blanks kept", "Zeruzid/Tables", " Kupfer Ø 15 ;x\n", {}, true, {" Kupfer Ø 15 ;x"}},
    };
    int number = 0;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own file name, so no case finds a file left by an earlier one.
        const std::string name = "table" + std::to_string(++number) + ".csv";
        // WriteFile also creates the folder, so the missing-folder case must not get here; its row
        // has no file.
        if (c.file)
            WriteFile(std::filesystem::path(c.subFolder) / name, *c.file);
        TXStringArray lines = Lines(c.before);
        EXPECT_EQ(Explorer::GetFileContent(kContent, true, c.subFolder, name, lines), c.result);
        EXPECT_EQ(Texts(lines), c.after);
    }
}

TEST_F(ExplorerTest, TheUserFlagChoosesTheCopy) {
    WriteFile("Zeruzid/Tables/t.csv", "user\n");
    TXStringArray lines;
    // The file lies only in the user's copy, so the same address fails with the flag off. The
    // array is shared by both calls, so the single line expected at the end also shows that the
    // failed one added nothing.
    EXPECT_FALSE(Explorer::GetFileContent(kContent, false, "Zeruzid/Tables", "t.csv", lines));
    EXPECT_TRUE(Explorer::GetFileContent(kContent, true, "Zeruzid/Tables", "t.csv", lines));
    EXPECT_THAT(Texts(lines), ElementsAre("user"));
}

// Here an absent optional means that no file exists, which differs from an empty string: writing
// an empty array leaves a file of zero bytes.
struct WriteCase {
    const char* what;
    const char* subFolder;
    std::optional<std::string> before; // none: no file yet
    std::vector<std::string> lines;
    bool result;
    std::optional<std::string> after; // none: no file
};

TEST_F(ExplorerTest, WritingAFile) {
    // Writing does not create folders, as the missing-folder case shows, so the folder is made
    // first.
    std::filesystem::create_directories(Content() / "Zeruzid/Tables");
    // Every line written gets a "\n", the last one too. A line that itself contains a line end
    // would read back as two, so the whole write is refused and the old file stays, even though
    // the "a" before it was fine.
    const WriteCase cases[] = {
        {"new file", "Zeruzid/Tables", std::nullopt, {"Index;Value", "1;6"}, true, "Index;Value\n1;6\n"},
        {"old content replaced", "Zeruzid/Tables", "old\nlonger old line\n", {"new"}, true, "new\n"},
        {"empty array empties the file", "Zeruzid/Tables", "old\n", {}, true, ""},
        {"sub-folder given with a trailing separator", "Zeruzid/Tables/", std::nullopt, {"x"}, true, "x\n"},
        {"missing folder", "Zeruzid/Nowhere", std::nullopt, {"x"}, false, std::nullopt},
        {"a line holding a line end", "Zeruzid/Tables", "old\n", {"a", "b\nc"}, false, "old\n"},
    };
    int number = 0;
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "table" + std::to_string(++number) + ".csv";
        const std::filesystem::path relative = std::filesystem::path(c.subFolder) / name;
        if (c.before)
            WriteFile(relative, *c.before);
        EXPECT_EQ(Explorer::SetFileContent(kContent, true, c.subFolder, name, Lines(c.lines)), c.result);
        // Checked apart from the result, so a refused write that still leaves a file behind is
        // caught.
        EXPECT_EQ(std::filesystem::exists(Content() / relative), c.after.has_value());
        if (c.after) {
            EXPECT_EQ(ReadFile(relative), *c.after);
        }
    }
    // The refused write must not have created the folder on its way.
    EXPECT_FALSE(std::filesystem::exists(Content() / "Zeruzid/Nowhere"));
}

TEST_F(ExplorerTest, AFailedWriteAnswersFalseAndKeepsTheOldFile) {
    WriteFile("Zeruzid/Tables/t.csv", "old content\n");
    // "first line" with its line end takes 11 bytes and fits in 12; "second" needs 7 more, 18 in
    // all. The write thus fails after it has begun, which is the case where an old file could be
    // lost.
    app.Filing().SetFreeSpace(12); // the first line fits, the second does not
    EXPECT_FALSE(
        Explorer::SetFileContent(kContent, true, "Zeruzid/Tables", "t.csv", Lines({"first line", "second"})));
    EXPECT_EQ(ReadFile("Zeruzid/Tables/t.csv"), "old content\n");
    // Nothing of the failed write is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Content() / "Zeruzid/Tables"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ExplorerTest, AnAddressTheHostCannotResolveChangesNothing) {
    // The snapshot covers the whole root and not just the content folder, because "../.." points
    // above that folder.
    const auto before = Tree();
    EXPECT_FALSE(Explorer::SetFileContent(kUnknownSpecifier, true, "Zeruzid", "t.csv", Lines({"x"})));
    EXPECT_FALSE(Explorer::SetFileContent(kContent, true, "../..", "t.csv", Lines({"x"})));
    EXPECT_EQ(Tree(), before);
}

TEST_F(ExplorerTest, WrittenLinesReadBackUnchanged) {
    std::filesystem::create_directories(Content() / "Zeruzid/Tables");
    // Lines that trimming or splitting would damage: an empty one, blanks at both ends, text
    // beyond ASCII and trailing separators.
    const TXStringArray written = Lines({"Roughness;0.0015", "", "  Ø 20 – Kupfer  ", "a;b;;"});
    ASSERT_TRUE(Explorer::SetFileContent(kContent, true, "Zeruzid/Tables", "m.csv", written));
    // Starts empty, because reading appends to what the array holds.
    TXStringArray read;
    ASSERT_TRUE(Explorer::GetFileContent(kContent, true, "Zeruzid/Tables", "m.csv", read));
    EXPECT_EQ(Texts(read), Texts(written));
}

class ExplorerListingTest : public FilingFixture {
protected:
    void SetUp() override {
        FilingFixture::SetUp();
        // Written in the order b, a, while the listings are expected in the order a, b.
        WriteFile("Zeruzid/Lib/b.csv", "");
        WriteFile("Zeruzid/Lib/a.csv", "");
        WriteFile("Zeruzid/Lib/sub/c.csv", "");
        WriteFile("Zeruzid/Lib/sub/deeper/d.csv", "");
        std::filesystem::create_directories(Content() / "Zeruzid/Lib/empty");
    }

    // Both outputs start with an old entry. A successful listing replaces it, unlike
    // GetFileContent, which appends; a failed listing keeps it.
    TXStringArray folders = Lines({"old folder"});
    TXStringArray files = Lines({"old file"});
};

TEST_F(ExplorerListingTest, OneLevel) {
    ASSERT_TRUE(Explorer::GetFolderContent(kContent, true, "Zeruzid/Lib", false, folders, files));
    EXPECT_THAT(Texts(folders), ElementsAre("empty", "sub"));
    EXPECT_THAT(Texts(files), ElementsAre("a.csv", "b.csv"));
}

// The lists hold bare names without their folders, so c.csv does not tell that it came from "sub".
// The names of one level come before those of the next: "deeper" follows "empty" and "sub".
TEST_F(ExplorerListingTest, RecursiveListingIsFlat) {
    ASSERT_TRUE(Explorer::GetFolderContent(kContent, true, "Zeruzid/Lib", true, folders, files));
    EXPECT_THAT(Texts(folders), ElementsAre("empty", "sub", "deeper"));
    EXPECT_THAT(Texts(files), ElementsAre("a.csv", "b.csv", "c.csv", "d.csv"));
}

// The overload with a third array fills files as before but gives back no paths, only an emptied
// array.
TEST_F(ExplorerListingTest, TheThirdArrayIsEmptied) {
    TXStringArray paths = Lines({"old path"});
    ASSERT_TRUE(Explorer::GetFolderContent(kContent, true, "Zeruzid/Lib", true, folders, files, paths));
    EXPECT_THAT(Texts(files), ElementsAre("a.csv", "b.csv", "c.csv", "d.csv"));
    EXPECT_THAT(Texts(paths), IsEmpty());
}

TEST_F(ExplorerListingTest, AFolderThatCannotBeListedLeavesTheOutputs) {
    // The three calls fail for different reasons: no such folder, nothing in the other copy, and
    // an unknown specifier. They share the outputs, so one check afterwards covers them all.
    EXPECT_FALSE(Explorer::GetFolderContent(kContent, true, "Zeruzid/Nowhere", true, folders, files));
    EXPECT_FALSE(Explorer::GetFolderContent(kContent, false, "Zeruzid/Lib", true, folders, files));
    EXPECT_FALSE(Explorer::GetFolderContent(kUnknownSpecifier, true, "Zeruzid/Lib", true, folders, files));
    EXPECT_THAT(Texts(folders), ElementsAre("old folder"));
    EXPECT_THAT(Texts(files), ElementsAre("old file"));
}

// Needs no host, as the listener is called directly. A null entry ends the listing and adds no
// name.
TEST(FolderListener, StopsWhenTheHostHandsNoEntry) {
    CMyFolderListener listener;
    EXPECT_EQ(listener.OnFolderContent(nullptr), eFolderContentListenerResult_Stop);
    EXPECT_EQ(listener.OnFileContent(nullptr), eFolderContentListenerResult_Stop);
    EXPECT_THAT(Texts(listener.folderNames), IsEmpty());
    EXPECT_THAT(Texts(listener.fileNames), IsEmpty());
}

} // namespace
