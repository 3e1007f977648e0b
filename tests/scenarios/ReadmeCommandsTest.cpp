// The README's commands run as a user types them, from the checkout's root with relative paths, one block
// after another: "./run demo" as the run script plays it, "./run vzhost ..." as vzhost, and the openpyxl edit
// of the workbook round trip with the Python that imports openpyxl. Every command ends with status 0, which
// a refused path or dialog action would not.

#include "VzhostRun.h"
#include "support/OpenpyxlPython.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

namespace fs = std::filesystem;

class ReadmeCommands : public VzhostRun {
protected:
    // The command lines of the README's shell blocks after the two commands, in order.
    static std::vector<std::string> CommandLines() {
        const std::string readme = DocText("README.md");
        std::vector<std::string> lines;
        for (size_t block = readme.find("```sh\n", readme.find("## What the demo draws"));
             block != std::string::npos; block = readme.find("```sh\n", block)) {
            block += 6;
            const size_t end = readme.find("```", block);
            std::istringstream text(readme.substr(block, end - block));
            for (std::string line; std::getline(text, line);)
                lines.push_back(line);
            block = end + 3;
        }
        return lines;
    }

    // The shell command that the README's line stands for here: the run script's own vzhost command for
    // "./run demo", vzhost for "./run vzhost", the Python that imports openpyxl for the system's Python.
    static std::string Translated(const std::string& line, const std::string& python) {
        const std::string vzhost = ZERUZID_VZHOST_PATH;
        if (line == "./run demo") {
            const std::string script = DocText("run");
            std::smatch played;
            const std::regex demo(R"(\./build/release/bin/vzhost (run scenarios/demo\.json [^"\n]*) "\$@")");
            EXPECT_TRUE(std::regex_search(script, played, demo)) << "the run script plays the demo";
            return vzhost + " " + played[1].str();
        }
        if (line.starts_with("./run vzhost "))
            return vzhost + line.substr(std::string("./run vzhost").size());
        if (line.starts_with("/usr/bin/python3 "))
            return python + line.substr(std::string("/usr/bin/python3").size());
        ADD_FAILURE() << "the README runs a command the test does not know: " << line;
        return {};
    }
};

TEST_F(ReadmeCommands, RunAsWrittenFromTheCheckoutsRootWithRelativePaths) {
    const std::vector<std::string> lines = CommandLines();
    ASSERT_THAT(lines, ::testing::Contains(::testing::StartsWith("/usr/bin/python3 -c \"import openpyxl")));
    const std::string python = OpenpyxlPython();
    if (python.empty())
        GTEST_SKIP() << "python3 cannot import openpyxl";

    // A checkout's root as the commands see it: the scenarios where the README names them, nothing else.
    const fs::path root = out / "checkout";
    fs::create_directories(root);
    fs::create_directory_symlink(fs::path(ZERUZID_SOURCE_DIR) / "scenarios", root / "scenarios");

    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::string command = Translated(line, python);
        ASSERT_FALSE(command.empty());
        const fs::path log = out / "command.txt";
        const int status = std::system(
            ("cd '" + root.string() + "' && " + command + " > '" + log.string() + "' 2>&1").c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadText(log);
    }
    // The export's file chooser wrote the workbook inside the relative --out, where the edit found it.
    EXPECT_TRUE(fs::is_regular_file(root / "out" / "reports" / "reports.xlsx"));
}

} // namespace
