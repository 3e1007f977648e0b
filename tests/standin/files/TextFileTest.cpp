// The host's text files: line ends, encoding, and the replacement of a file's content in one step.

#include "HostFilingFixture.h"

#include <optional>
#include <vector>

namespace {

using namespace VazavaZerev::Filing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

class StandinTextFile : public HostFilingFixture {
protected:
    void SetUp() override {
        HostFilingFixture::SetUp();
        folder = Root() / "user/Plug-ins/Zeruzid";
        fs::create_directories(folder);
    }

    // The lines of a file holding the bytes, as the host reads them.
    std::vector<std::string> Read(const std::string& bytes, bool keepLineEnds = false) {
        WriteBytes(folder / "read.csv", bytes);
        auto text = Query<ITextFile>(IID_TextFile);
        EXPECT_EQ(text->OpenRead(File(kContent, true, "Zeruzid/read.csv").Get(), keepLineEnds),
                  kVCOMError_NoError);
        std::vector<std::string> lines;
        TXString line;
        while (text->ReadLine(line))
            lines.push_back(line.GetStdString());
        EXPECT_EQ(text->Close(), kVCOMError_NoError);
        return lines;
    }

    // Names of everything in the folder, hidden files included.
    std::vector<std::string> FolderEntries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path folder;
};

TEST_F(StandinTextFile, LinesAndTheirEnds) {
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
        std::vector<std::string> withEnds;
    };
    const Case cases[] = {
        {"", {}, {}},
        {"a\nb\n", {"a", "b"}, {"a\n", "b\n"}},
        {"a\r\nb", {"a", "b"}, {"a\r\n", "b"}},
        {"\n", {""}, {"\n"}},
        {"a\n\n", {"a", ""}, {"a\n", "\n"}},
        {"\xEF\xBB\xBFIndex;Value\r\n", {"Index;Value"}, {"Index;Value\r\n"}},
        {"x\ty \n", {"x\ty "}, {"x\ty \n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        EXPECT_EQ(Read(c.bytes), c.lines);
        EXPECT_EQ(Read(c.bytes, true), c.withEnds);
    }
    EXPECT_THAT(app.Filing().InvalidTextFiles(), IsEmpty());
}

TEST_F(StandinTextFile, BytesThatAreNotUTF8ReadAsReplacementCharactersAndAreReported) {
    EXPECT_THAT(Read("Gr\xF6\xDF"
                     "e;1\nok\n"),
                ElementsAre("Gr\xEF\xBF\xBD\xEF\xBF\xBD"
                            "e;1",
                            "ok"));
    EXPECT_THAT(app.Filing().InvalidTextFiles(), ElementsAre((folder / "read.csv").string()));
}

TEST_F(StandinTextFile, WritingEndsEveryLineAndWritesUTF8) {
    auto text = Query<ITextFile>(IID_TextFile);
    ASSERT_EQ(text->OpenWrite(File(kContent, true, "Zeruzid/new.csv").Get()), kVCOMError_NoError);
    for (const char* line : {"Ø 20", "", "end"})
        EXPECT_EQ(text->WriteLine(line), kVCOMError_NoError);
    EXPECT_EQ(text->Close(), kVCOMError_NoError);
    EXPECT_EQ(ReadBytes(folder / "new.csv"), "\xC3\x98 20\n\nend\n");
}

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
        std::vector<std::string> lines;
        std::optional<std::uintmax_t> freeSpace;
        VCOMError lastWrite;
        bool close; // closed rather than released while open
    };
    const Case cases[] = {
        {"disk full", {"0123456789", "0123456789"}, 15, kVCOMError_Failed, true},
        {"a line holding a line end", {"a", "b\rc"}, std::nullopt, kVCOMError_InvalidArg, true},
        {"released without closing", {"new"}, std::nullopt, kVCOMError_NoError, false},
    };
    WriteBytes(folder / "t.csv", "old\nlines\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.Filing().SetFreeSpace(c.freeSpace);
        auto text = Query<ITextFile>(IID_TextFile);
        ASSERT_EQ(text->OpenWrite(File(kContent, true, "Zeruzid/t.csv").Get()), kVCOMError_NoError);
        VCOMError last = kVCOMError_NoError;
        for (const std::string& line : c.lines)
            last = text->WriteLine(TXString(line));
        EXPECT_EQ(last, c.lastWrite);
        if (c.close) {
            EXPECT_EQ(text->Close(), kVCOMError_Failed);
        }
        text.Release();
        EXPECT_EQ(ReadBytes(folder / "t.csv"), "old\nlines\n");
        EXPECT_THAT(FolderEntries(), ElementsAre("t.csv")) << "nothing left of the new content";
    }
}

TEST_F(StandinTextFile, OpeningNeedsAFileOrItsFolder) {
    fs::create_directories(folder / "Sub");
    auto text = Query<ITextFile>(IID_TextFile);
    EXPECT_EQ(text->OpenRead(File(kContent, true, "Zeruzid/missing.csv").Get(), false), kVCOMError_Failed);
    EXPECT_EQ(text->OpenRead(File(kContent, true, "Zeruzid/Sub").Get(), false), kVCOMError_Failed);
    EXPECT_EQ(text->OpenWrite(File(kContent, true, "Zeruzid/Missing/new.csv").Get()), kVCOMError_Failed);
    EXPECT_EQ(text->OpenWrite(File(kContent, true, "Zeruzid/Sub").Get()), kVCOMError_Failed);
    EXPECT_EQ(text->OpenRead(nullptr, false), kVCOMError_InvalidArg);
    EXPECT_FALSE(fs::exists(folder / "Missing"));

    TXString line;
    EXPECT_FALSE(text->ReadLine(line));
    EXPECT_EQ(text->WriteLine("x"), kVCOMError_NotInitialized);
    EXPECT_EQ(text->Close(), kVCOMError_NotInitialized);
}

} // namespace
