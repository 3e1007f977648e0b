// vzhost started in a folder with relative paths, as a user types them: --out, --open, --root and --module
// are taken against the folder it was started in, a file chooser's relative path inside --out, the drawing a
// scenario's document names inside the scenario's folder; nothing is written outside --out and --root. A path
// that names nothing, or a folder where a file belongs, ends the run with a message naming the option and
// the path.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <set>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;

class RelativePaths : public VzhostRun {
protected:
    void SetUp() override {
        VzhostRun::SetUp();
        start = out / "start";
        fs::create_directories(start);
    }

    // The files and folders below the folder vzhost starts in, relative to it; the links the test made are
    // left out.
    std::set<fs::path> Entries() const {
        std::set<fs::path> entries;
        for (const auto& entry : fs::recursive_directory_iterator(start))
            if (!entry.is_symlink())
                entries.insert(entry.path().lexically_relative(start));
        return entries;
    }

    fs::path start; // the folder vzhost starts in
    const std::string reports = std::string(ZERUZID_SOURCE_DIR) + "/scenarios/reports.json";
};

TEST_F(RelativePaths, AreTakenInTheFolderVzhostStartedInAndAFileChooserWritesInsideOut) {
    // A library named without a folder is looked for where vzhost started, not on the system's search path.
    fs::create_symlink(fs::path(ZERUZID_VZHOST_PATH).parent_path() / "libZeruzid.so",
                       start / "libZeruzid.so");
    ASSERT_EQ(Vzhost("run " + reports + " --out out/reports --root host --module libZeruzid.so", start), 0)
        << console;
    EXPECT_TRUE(fs::is_regular_file(start / "out" / "reports" / "reports.xlsx")) << console;
    const json report = Read(start / "out" / "reports" / "report.json");
    EXPECT_EQ(report["dialogs"].value("rejectedActions", json::array()), json::array());
    EXPECT_THAT(console, HasSubstr("vzhost: host folders under " + (start / "host").string() + "\n"));

    // The drawing saved there opens again by a relative --open, and by a scenario's document relative to the
    // scenario's own folder.
    ASSERT_EQ(Vzhost("run " + std::string(ZERUZID_TEST_DATA) +
                         "/scenarios/nothing.json --open out/reports/drawing.json --out out/opened",
                     start),
              0)
        << console;
    WriteText(out / "scenarios" / "document.json",
              R"({"document": {"open": "../start/out/reports/drawing.json"}, "steps": []})");
    ASSERT_EQ(Vzhost("run ../scenarios/document.json --out out/document", start), 0) << console;
    for (const char* run : {"opened", "document"}) {
        SCOPED_TRACE(run);
        EXPECT_THAT(ReadText(start / "out" / run / "drawing.json"),
                    HasSubstr("Zeruzid_Duct Component Report"));
    }

    for (const fs::path& entry : Entries()) {
        const fs::path top = *entry.begin();
        EXPECT_TRUE(top == "out" || top == "host") << entry << " lies outside --out and --root";
    }
}

TEST_F(RelativePaths, ThatNameNothingOrAFolderForAFileEndTheRunNamingTheOptionAndThePath) {
    WriteText(start / "afile", "a file");
    fs::create_directories(start / "folder");
    const std::string good = std::string(ZERUZID_TEST_DATA) + "/scenarios/nothing.json";
    const std::set<fs::path> before = Entries();
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"--module missing.so", 2, "vzhost: --module missing.so names nothing\n"},
        {"--module folder", 2, "vzhost: --module folder is a folder, not a library file\n"},
        {"--open folder", 2, "vzhost: --open folder is a folder, not a drawing file\n"},
        {"--open missing.json", 1,
         "the drawing to open " + (start / "missing.json").string() + " (--open) does not exist\n"},
        {"--root afile", 2, "vzhost: --root afile is a file, not a folder\n"},
        {"--out afile/below", 2, "vzhost: --out afile/below lies below the file afile\n"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.arguments);
        EXPECT_EQ(Vzhost("run " + good + " " + bad.arguments, start), bad.status) << console;
        EXPECT_THAT(console, HasSubstr(bad.message));
        EXPECT_EQ(Entries(), before) << "nothing written";
    }
}

} // namespace
