// The host's text files: line ends, encoding, and the replacement of a file's content in one step.

#include "HostFilingFixture.h"

#include <optional>
#include <vector>

namespace {

using namespace VazavaZerev::Filing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

// Works on files in one folder of the user's tree, writing and checking the bytes directly on the
// disk while the host's text file is used for the other side of each comparison.
class StandinTextFile : public HostFilingFixture {
protected:
    void SetUp() override {
        HostFilingFixture::SetUp();
        folder = Root() / "user/Plug-ins/Zeruzid";
        // Opening a file for writing does not create its folder, so it has to be there beforehand.
        fs::create_directories(folder);
    }

    // The lines of a file holding the bytes, as the host reads them.
    std::vector<std::string> Read(const std::string& bytes, bool keepLineEnds = false) {
        // Every call overwrites the same file, so a test that reads twice compares the same bytes
        // under both settings.
        WriteBytes(folder / "read.csv", bytes);
        auto text = Query<ITextFile>(IID_TextFile);
        EXPECT_EQ(text->OpenRead(File(kContent, true, "Zeruzid/read.csv").Get(), keepLineEnds),
                  kVCOMError_NoError);
        std::vector<std::string> lines;
        TXString line;
        // ReadLine returns false at the end of the file, which keeps an empty line, returned with
        // true, apart from no line at all.
        while (text->ReadLine(line))
            lines.push_back(line.GetStdString());
        EXPECT_EQ(text->Close(), kVCOMError_NoError);
        return lines;
    }

    // Names of everything in the folder, hidden files included.
    std::vector<std::string> FolderEntries() {
        std::vector<std::string> names;
        // The order of the names is not fixed, so comparing the result in order suits a folder
        // with a single entry. Hidden names are included to catch temporary files left behind.
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path folder;
};

TEST_F(StandinTextFile, LinesAndTheirEnds) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
        std::vector<std::string> withEnds;
    };
    // A line end closes a line and opens none, so "a\n\n" has two lines and an empty file has
    // none. CR, LF and CR LF each count as one end: "a\r\r\nb\n\rc" splits after "\r", "\r\n",
    // "\n" and "\r" into five lines. Only the first byte order mark is dropped; a second one is
    // text.
    const Case cases[] = {
        {"", {}, {}},
        {"a\nb\n", {"a", "b"}, {"a\n", "b\n"}},
        {"a\r\nb", {"a", "b"}, {"a\r\n", "b"}},
        {"\n", {""}, {"\n"}},
        {"a\n\n", {"a", ""}, {"a\n", "\n"}},
        {"\xEF\xBB\xBFIndex;Value\r\n", {"Index;Value"}, {"Index;Value\r\n"}},
        {"x\ty \n", {"x\ty "}, {"x\ty \n"}},
        {"a\rb\r", {"a", "b"}, {"a\r", "b\r"}},
        {"a\r\r\nb\n\rc", {"a", "", "b", "", "c"}, {"a\r", "\r\n", "b\n", "\r", "c"}},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "a\n",
         {"\xEF\xBB\xBF"
          "a"},
         {"\xEF\xBB\xBF"
          "a\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(Read(c.bytes), c.lines);
        EXPECT_EQ(Read(c.bytes, true), c.withEnds);
    }
    // None of these files may be reported as invalid, including the one with a doubled mark.
    EXPECT_THAT(app.Filing().InvalidTextFiles(), IsEmpty());
}

TEST_F(StandinTextFile, UTF16WithItsByteOrderMark) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
        bool valid;
    };
    // The literals need the s suffix, as the text would otherwise end at the first zero byte. D83D
    // and DE00 form a pair and become one character of four bytes in UTF-8. A surrogate on its
    // own, or a last byte without its partner, becomes one replacement character and the file is
    // reported.
    const Case cases[] = {
        {"little endian",
         "\xFF\xFEI\0;\0\xD8\0\r\0\n\0"
         "1\0\r\0"s,
         {"I;\xC3\x98", "1"},
         true},
        {"big endian", "\xFE\xFF\0a\0\n\xD8\x3D\xDE\x00"s, {"a", "\xF0\x9F\x98\x80"}, true},
        {"a doubled mark",
         "\xFF\xFE\xFF\xFE"
         "a\0"s,
         {"\xEF\xBB\xBF"
          "a"},
         true},
        {"a lone surrogate",
         "\xFF\xFE\x00\xD8"
         "a\0"s,
         {"\xEF\xBF\xBD"
          "a"},
         false},
        {"an odd byte",
         "\xFF\xFE"
         "a\0b"s,
         {"a\xEF\xBF\xBD"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reports add up over the application's life, so each row starts from an empty list.
        app.Filing().ClearInvalidTextFiles();
        EXPECT_EQ(Read(c.bytes), c.lines);
        EXPECT_EQ(app.Filing().InvalidTextFiles().empty(), c.valid);
    }
}

// Whatever a file held, its lines written and read again are the lines read.
TEST_F(StandinTextFile, LinesReadWrittenAndReadAgainAreTheSame) {
    using namespace std::string_literals;
    // The hard ones are files whose first line itself starts with a mark: written plainly, that
    // mark would be taken for the file's own and lost on the next reading. The last file has
    // invalid bytes, whose replacement characters must then stay as they are.
    const std::string files[] = {
        "a\rb\r\nc\n",
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "Index;Value\n",
        "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF\n",
        "\xFF\xFE\xFF\xFE"
        "x\0"s,
        "\n\n\r",
        "Gr\xF6\xDF"
        "e",
    };
    for (const std::string& bytes : files) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        const std::vector<std::string> lines = Read(bytes);
        auto text = Query<ITextFile>(IID_TextFile);
        ASSERT_EQ(text->OpenWrite(File(kContent, true, "Zeruzid/read.csv").Get()), kVCOMError_NoError);
        for (const std::string& line : lines)
            EXPECT_EQ(text->WriteLine(TXString(line)), kVCOMError_NoError);
        ASSERT_EQ(text->Close(), kVCOMError_NoError);
        // The bytes are fetched before Read writes them back to the same file, so the second
        // reading sees exactly what the host wrote.
        EXPECT_EQ(Read(ReadBytes(folder / "read.csv")), lines);
    }
}

// Each invalid byte gives a replacement character of its own, so F6 DF becomes two, and the text
// around them and the next line are unharmed. The report names the file by its full path.
TEST_F(StandinTextFile, BytesThatAreNotUTF8ReadAsReplacementCharactersAndAreReported) {
    EXPECT_THAT(Read("Gr\xF6\xDF"
                     "e;1\nok\n"),
                ElementsAre("Gr\xEF\xBF\xBD\xEF\xBF\xBD"
                            "e;1",
                            "ok"));
    EXPECT_THAT(app.Filing().InvalidTextFiles(), ElementsAre((folder / "read.csv").string()));
}

// The last line gets its end like the others and an empty line is just an end. No byte order mark
// is put in front, and Ø comes out as the two bytes C3 98.
TEST_F(StandinTextFile, WritingEndsEveryLineAndWritesUTF8) {
    auto text = Query<ITextFile>(IID_TextFile);
    ASSERT_EQ(text->OpenWrite(File(kContent, true, "Zeruzid/new.csv").Get()), kVCOMError_NoError);
    for (const char* line : {"Ø 20", "", "end"})
        EXPECT_EQ(text->WriteLine(line), kVCOMError_NoError);
    EXPECT_EQ(text->Close(), kVCOMError_NoError);
    EXPECT_EQ(ReadBytes(folder / "new.csv"), "\xC3\x98 20\n\nend\n");
}

// New content is kept apart until Close puts it in the place of the old, so a reader in between
// sees the old file whole. Afterwards no helper file may remain in the folder.
TEST_F(StandinTextFile, TheOldContentStaysUntilTheNewOneIsWhole) {
    WriteBytes(folder / "t.csv", "old\n");
    auto text = Query<ITextFile>(IID_TextFile);
    ASSERT_EQ(text->OpenWrite(File(kContent, true, "Zeruzid/t.csv").Get()), kVCOMError_NoError);
    EXPECT_EQ(text->WriteLine("new"), kVCOMError_NoError);
    EXPECT_EQ(ReadBytes(folder / "t.csv"), "old\n") << "while writing";
    EXPECT_EQ(text->Close(), kVCOMError_NoError);
    EXPECT_EQ(ReadBytes(folder / "t.csv"), "new\n");
    EXPECT_THAT(FolderEntries(), ElementsAre("t.csv"));
}

TEST_F(StandinTextFile, AFailedWriteKeepsTheOldContentWhole) {
    struct Case {
        const char* what;
        std::vector<TXString> lines;
        std::optional<std::uintmax_t> freeSpace;
        VCOMError lastWrite;
        bool close; // closed rather than released while open
    };
    // With 15 bytes free the first line fits, taking 10 characters and a line end, while the
    // second would bring the total to 22. In the next two rows the first line is good and the
    // second is refused for its content, so a part already written has to be thrown away as well.
    const Case cases[] = {
        {"disk full", {"0123456789", "0123456789"}, 15, kVCOMError_Failed, true},
        {"a line holding a line end", {"a", "b\rc"}, std::nullopt, kVCOMError_InvalidArg, true},
        {"a line holding a lone surrogate",
         {"a", TXString(std::u16string(1, u'\xD800'))},
         std::nullopt,
         kVCOMError_InvalidArg,
         true},
        {"released without closing", {"new"}, std::nullopt, kVCOMError_NoError, false},
    };
    WriteBytes(folder / "t.csv", "old\nlines\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set in every row, so that the limit of the first one does not carry over to those that
        // name none.
        app.Filing().SetFreeSpace(c.freeSpace);
        auto text = Query<ITextFile>(IID_TextFile);
        ASSERT_EQ(text->OpenWrite(File(kContent, true, "Zeruzid/t.csv").Get()), kVCOMError_NoError);
        VCOMError last = kVCOMError_NoError;
        for (const TXString& line : c.lines)
            last = text->WriteLine(line);
        EXPECT_EQ(last, c.lastWrite);
        if (c.close) {
            // One refused line spoils the whole file: Close reports the failure too and does not
            // replace the old content with the lines that went through.
            EXPECT_EQ(text->Close(), kVCOMError_Failed);
        }
        // Has to happen before the folder is checked, since in the last row it is the release of
        // the still open file that discards the new content.
        text.Release();
        EXPECT_EQ(ReadBytes(folder / "t.csv"), "old\nlines\n");
        EXPECT_THAT(FolderEntries(), ElementsAre("t.csv")) << "nothing left of the new content";
    }
}

TEST_F(StandinTextFile, OpeningNeedsAFileOrItsFolder) {
    fs::create_directories(folder / "Sub");
    // One instance takes all the failing calls in turn, so the checks at the end also show that
    // none of them left it half open.
    auto text = Query<ITextFile>(IID_TextFile);
    EXPECT_EQ(text->OpenRead(File(kContent, true, "Zeruzid/missing.csv").Get(), false), kVCOMError_Failed);
    EXPECT_EQ(text->OpenRead(File(kContent, true, "Zeruzid/Sub").Get(), false), kVCOMError_Failed);
    // The folder is missing here, not just the file. OpenWrite must fail without making it, which
    // is checked below.
    EXPECT_EQ(text->OpenWrite(File(kContent, true, "Zeruzid/Missing/new.csv").Get()), kVCOMError_Failed);
    EXPECT_EQ(text->OpenWrite(File(kContent, true, "Zeruzid/Sub").Get()), kVCOMError_Failed);
    EXPECT_EQ(text->OpenRead(nullptr, false), kVCOMError_InvalidArg);
    EXPECT_FALSE(fs::exists(folder / "Missing"));

    TXString line;
    // Reading has no error code to return, so on a file that is not open it answers as at the end
    // of one, while writing and closing report NotInitialized.
    EXPECT_FALSE(text->ReadLine(line));
    EXPECT_EQ(text->WriteLine("x"), kVCOMError_NotInitialized);
    EXPECT_EQ(text->Close(), kVCOMError_NotInitialized);
}

} // namespace
