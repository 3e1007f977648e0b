#pragma once
// Runs vzhost on a scenario of tests/data/scenarios in a folder of the test's own and reads what it wrote.

#include "SavedWithinLimits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// The folder of the tests' own scenarios as Played and ScenarioRun name a scenario: from scenarios/.
inline const std::string kTestScenarios = "../tests/data/scenarios/";

class VzhostRun : public ::testing::Test {
protected:
    void SetUp() override {
        out = std::filesystem::path(testing::TempDir()) / ("vzhost-run-" + std::to_string(::getpid()));
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
    }
    void TearDown() override { std::filesystem::remove_all(out); }

    // Runs vzhost on a scenario of tests/data/scenarios; returns its exit status, its output in 'console'.
    int Run(const std::string& scenario, const std::filesystem::path& outDir, const std::string& extra = "") {
        return Vzhost("run " + std::string(ZERUZID_TEST_DATA) + "/scenarios/" + scenario + " --out " +
                      outDir.string() + " " + extra);
    }

    // Runs vzhost with the arguments as a shell reads them, started in the folder (the test's own by
    // default); returns its exit status, its output in 'console'.
    int Vzhost(const std::string& arguments, const std::filesystem::path& startFolder = {}) {
        const std::filesystem::path log = out / "console.txt";
        const std::string command = (startFolder.empty() ? "" : "cd '" + startFolder.string() + "' && ") +
                                    std::string(ZERUZID_VZHOST_PATH) + " " + arguments + " > " +
                                    log.string() + " 2>&1";
        const int status = std::system(command.c_str());
        console = ReadText(log);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Plays the steps (the text of a JSON array's members) as a scenario of their own, run into out/run.
    int PlaySteps(const std::string& steps) {
        WriteText(out / "scenario.json", R"({ "steps": [ )" + steps + " ] }");
        return Vzhost("run " + (out / "scenario.json").string() + " --out " + (out / "run").string());
    }

    static std::string ReadText(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Writes the text as the file's whole content, making its folders.
    static void WriteText(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    static nlohmann::json Read(const std::filesystem::path& path) {
        std::ifstream file(path);
        return nlohmann::json::parse(file);
    }

    // The text of a page of the documentation: "README.md" or a page below docs/, such as
    // "docs/scenarios/demo.md".
    static std::string DocText(const std::string& page) {
        return ReadText(std::filesystem::path(ZERUZID_SOURCE_DIR) / page);
    }

    // The lines of the page's first code block after the text that introduces it. A page that has lost
    // the text fails the test, which would otherwise compare nothing. A scenario's page (below
    // docs/scenarios/) is read beside the run it shows, so it must show every alert that run showed too.
    std::vector<std::string> DocBlock(const std::string& page, const std::string& introduction) const {
        if (page.starts_with("docs/scenarios/"))
            ExpectPageShowsEveryAlert(page);
        const std::string text = DocText(page);
        const size_t intro = text.find(introduction);
        if (intro == std::string::npos) {
            ADD_FAILURE() << page << " has no \"" << introduction << "\"";
            return {};
        }
        const size_t begin = text.find("```\n", intro) + 4;
        std::istringstream block(text.substr(begin, text.find("```", begin) - begin));
        std::vector<std::string> lines;
        for (std::string line; std::getline(block, line);)
            lines.push_back(line);
        if (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos)
            lines.pop_back(); // the indentation of a closing fence in a list item
        return lines;
    }

    // The console blocks of the page, each after its introduction, as the run printed them; and no alert the
    // run showed that the page does not show (DocBlock).
    void ExpectPageBlocks(const std::string& page, std::initializer_list<const char*> introductions) {
        for (const char* introduction : introductions) {
            SCOPED_TRACE(introduction);
            std::string text;
            for (const std::string& line : DocBlock(page, introduction))
                text += line + "\n";
            ASSERT_FALSE(text.empty());
            EXPECT_THAT(console, ::testing::HasSubstr(text));
        }
    }

    // Every alert the run showed is shown on its page, which a reader would otherwise meet unwarned (a
    // question the scenario answers, such as the drawing's unit system, is the scenario's to ask).
    void ExpectPageShowsEveryAlert(const std::string& page) const {
        const std::string shown = DocText(page);
        std::istringstream lines(console);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("alert ") && !line.starts_with("alert question: "))
                EXPECT_THAT(shown, ::testing::HasSubstr(line))
                    << page << " does not show an alert the run shows";
    }

    // The reports of a run's steps of one kind, in order.
    static std::vector<nlohmann::json> StepsNamed(const nlohmann::json& report, const std::string& name) {
        std::vector<nlohmann::json> steps;
        for (const nlohmann::json& step : report["steps"])
            if (step["step"] == name)
                steps.push_back(step);
        return steps;
    }

    // The objects an editing step (drag, context menu) reports as moved, in order.
    static std::vector<std::string> ChangedObjects(const nlohmann::json& step) {
        std::vector<std::string> names;
        for (const nlohmann::json& change : step["changed"])
            names.push_back(change["object"]);
        return names;
    }

    static const nlohmann::json& Named(const nlohmann::json& nodes, const std::string& name) {
        for (const nlohmann::json& node : nodes)
            if (node.value("name", "") == name)
                return node;
        throw std::runtime_error("no node " + name);
    }

    // The members of a drawing node (a symbol definition, a group) of a host object kind, in order.
    static std::vector<nlohmann::json> MembersOfKind(const nlohmann::json& node, int kind) {
        std::vector<nlohmann::json> members;
        for (const nlohmann::json& member : node.value("objects", nlohmann::json::array()))
            if (member["kind"] == kind)
                members.push_back(member);
        return members;
    }

    // The first row whose column holds the value (a table of a report step, or a pane's rows).
    static const nlohmann::json& RowWhere(const nlohmann::json& rows, const std::string& column,
                                          const nlohmann::json& value) {
        for (const nlohmann::json& row : rows)
            if (row.contains(column) && row[column] == value)
                return row;
        throw std::runtime_error("no row with " + column + " " + value.dump());
    }

    // The folder of a run of one of the repository's scenarios (a path below scenarios/) with more of
    // vzhost's command line, on the drawing that a run of the scenario `opens` saved when one is named.
    // Each is played once per test program: a later call, from any test, gets the folder of that run, which
    // the tests only read or copy, and its console in 'console'. Empty when the run failed. What the run
    // saved is walked against the limit table once, when it is played.
    std::filesystem::path Played(const std::string& scenario, const std::string& opens = "",
                                 const std::string& arguments = "") {
        std::string command = arguments;
        if (!opens.empty()) {
            const std::filesystem::path opened = Played(opens);
            if (opened.empty())
                return {};
            command += " --open " + (opened / "drawing.json").string();
        }
        PlayedRuns& played = PlayedRuns::Instance();
        const std::string key = scenario + " " + command;
        auto found = played.runs.find(key);
        if (found == played.runs.end()) {
            const std::filesystem::path folder = out / "played";
            std::filesystem::remove_all(folder);
            if (Run("../../../scenarios/" + scenario, folder, command) != 0) {
                ADD_FAILURE() << scenario << " " << command << ":\n" << console;
                return {};
            }
            SavedWithinLimits::ExpectRunWithinLimits(folder, console, key);
            const std::filesystem::path kept = played.Folder() / std::to_string(played.runs.size());
            std::filesystem::create_directories(kept);
            std::filesystem::copy(folder, kept, std::filesystem::copy_options::recursive);
            std::filesystem::remove_all(folder);
            found = played.runs.emplace(key, PlayedRun{kept, console}).first;
        } else {
            console = found->second.console;
        }
        return found->second.folder;
    }

    std::filesystem::path out;
    std::string console;

private:
    struct PlayedRun {
        std::filesystem::path folder;
        std::string console;
    };
    // The runs played so far in this process, kept in a folder of their own until it ends.
    struct PlayedRuns {
        std::map<std::string, PlayedRun> runs;
        std::filesystem::path Folder() const {
            return std::filesystem::path(testing::TempDir()) /
                   ("vzhost-played-" + std::to_string(::getpid()));
        }
        ~PlayedRuns() {
            std::error_code ignored;
            std::filesystem::remove_all(Folder(), ignored);
        }
        static PlayedRuns& Instance() {
            static PlayedRuns played;
            return played;
        }
    };
};

// Plays one of the repository's scenarios (a path below scenarios/) for the tests of a fixture and hands each
// test what it wrote: its console, report and drawing, and the files in out/run. The scenario is played
// once per test program and command line; the later tests get a copy of that run.
class ScenarioRun : public VzhostRun {
protected:
    // `arguments`: more of vzhost's command line; `opens`: the scenario whose saved drawing the run opens.
    explicit ScenarioRun(std::string scenario, std::string arguments = "", std::string opens = "")
        : fScenario(std::move(scenario)), fArguments(std::move(arguments)), fOpens(std::move(opens)) {}

    void SetUp() override {
        VzhostRun::SetUp();
        const std::filesystem::path played = Played(fScenario, fOpens, fArguments);
        ASSERT_FALSE(played.empty());
        std::filesystem::copy(played, out / "run", std::filesystem::copy_options::recursive);
        const ReadRun& read = ReadOnce(played);
        report = read.report;
        drawing = read.drawing;
    }

    // The scenario's page shows the run's plan from a copy, docs/images/<scenario>-plan.svg.
    void ExpectPagePicture() const {
        const std::string name = std::filesystem::path(fScenario).stem().string();
        const std::string picture = "docs/images/" + name + "-plan.svg";
        EXPECT_TRUE(DocText(picture) == ReadText(out / "run" / "plan.svg"))
            << picture << " differs from the scenario's plan: ./run vzhost run scenarios/" << fScenario
            << " --out out/" << name << " && cp out/" << name << "/plan.svg " << picture;
    }

    // A shipped file the scenario builds is the drawing it saved, byte for byte, so that following the page's
    // rebuild block (drawing.json copied over the file) leaves the checkout as it is.
    void ExpectShippedDrawing(const std::filesystem::path& shipped, const std::string& page) const {
        EXPECT_TRUE(ReadText(shipped) == ReadText(out / "run" / "drawing.json"))
            << shipped.string() << " differs from the drawing the scenario saves: rebuild it as " << page
            << " says";
    }

    // The drawing's name of the object a tool run named so in the scenario.
    std::string DrawingName(const std::string& as) const {
        for (const nlohmann::json& step : report["steps"])
            for (const nlohmann::json& run : step.value("runs", nlohmann::json::array()))
                for (const nlohmann::json& created : run["created"])
                    if (created.value("as", "") == as)
                        return created["name"];
        throw std::runtime_error("no tool run made " + as);
    }

    nlohmann::json report;
    nlohmann::json drawing;

private:
    // The report and drawing of a played run, read once per test program: each test gets a copy of its own.
    struct ReadRun {
        nlohmann::json report;
        nlohmann::json drawing;
    };
    static const ReadRun& ReadOnce(const std::filesystem::path& played) {
        static std::map<std::filesystem::path, ReadRun> read;
        auto found = read.find(played);
        if (found == read.end())
            found = read.emplace(played, ReadRun{Read(played / "report.json"), Read(played / "drawing.json")})
                        .first;
        return found->second;
    }

    std::string fScenario;
    std::string fArguments;
    std::string fOpens;
};
