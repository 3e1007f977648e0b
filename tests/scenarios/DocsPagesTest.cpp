// The README and the pages of docs/ stay one whole: the README keeps the two commands CI and a new user run,
// every link between the pages names a file that exists, every scenario shipped has its page, linked from
// the index of scenarios, and a page's commands can be followed as written, in order, on a fresh checkout.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <sstream>

namespace {

class DocsPages : public VzhostRun {
protected:
    // The README and every Markdown page below docs/, as paths relative to the source folder.
    static std::vector<std::filesystem::path> Pages() {
        std::vector<std::filesystem::path> pages{"README.md"};
        const std::filesystem::path source(ZERUZID_SOURCE_DIR);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / "docs"))
            if (entry.path().extension() == ".md")
                pages.push_back(std::filesystem::relative(entry.path(), source));
        return pages;
    }
};

TEST_F(DocsPages, TheReadmeShowsTheTwoCommandsCiAndAUserRun) {
    const std::string readme = DocText("README.md");
    const size_t block = readme.find("```sh\n", readme.find("## The two commands"));
    ASSERT_NE(block, std::string::npos);
    std::istringstream lines(readme.substr(block + 6, readme.find("```", block + 6) - block - 6));
    std::vector<std::string> commands;
    for (std::string line; std::getline(lines, line);)
        commands.push_back(line.substr(0, line.find_last_not_of(' ', line.find(" #")) + 1)); // no comment
    EXPECT_THAT(commands, ::testing::ElementsAre("./run demo", "./run tests"));
    EXPECT_THAT(DocText(".ci/run"), ::testing::HasSubstr("exec ./run tests\n"));
}

TEST_F(DocsPages, EveryLinkOfThePagesNamesAFileThatExists) {
    const std::regex link(R"(\]\(([^)#]+)(#[^)]*)?\))");
    size_t links = 0;
    for (const std::filesystem::path& page : Pages()) {
        const std::string text = DocText(page.string());
        for (auto found = std::sregex_iterator(text.begin(), text.end(), link);
             found != std::sregex_iterator(); ++found) {
            const std::string target = (*found)[1];
            if (target.starts_with("http"))
                continue;
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ZERUZID_SOURCE_DIR) /
                                                page.parent_path() / target))
                << page << " links to " << target << ", which does not exist";
            ++links;
        }
    }
    EXPECT_GT(links, 20u) << "the README's table of pages links them";
}

TEST_F(DocsPages, EveryShippedScenarioHasItsPageAndTheScenarioIndexLinksIt) {
    const std::string index = DocText("docs/scenarios.md");
    const std::filesystem::path scenarios = std::filesystem::path(ZERUZID_SOURCE_DIR) / "scenarios";
    for (auto entry = std::filesystem::recursive_directory_iterator(scenarios);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        // The library content the scenarios import is no scenario of its own.
        if (entry->is_directory() && entry->path().filename() == "content")
            entry.disable_recursion_pending();
        if (entry->path().extension() != ".json")
            continue;
        // A chapter of a story told in several scenarios has its page in the story's folder.
        const std::filesystem::path chapter = std::filesystem::relative(entry->path(), scenarios);
        const std::string page =
            "docs/scenarios/" + std::filesystem::path(chapter).replace_extension(".md").string();
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ZERUZID_SOURCE_DIR) / page))
            << chapter << " has no page " << page;
        EXPECT_THAT(index, ::testing::HasSubstr("](" + page.substr(std::string("docs/").size()) + ")"));
    }
}

// A reader follows a page's shell blocks in order: every folder under out/ that a command reads (a drawing it
// opens, a workbook it edits, a file it copies) was made by an earlier command of the same page (`--out`,
// `--root`), or is the demo's, which the README's first command makes. A page that opens a drawing another
// page makes would have its reader play a stale or missing one.
TEST_F(DocsPages, EveryPagesCommandsReadOnlyWhatTheyMadeBefore) {
    const std::regex block(R"(```sh\n([^`]*)```)");
    const std::regex folder(R"((--out |--root )?(out/[\w.-]+))");
    for (const std::filesystem::path& page : Pages()) {
        const std::string text = DocText(page.string());
        std::set<std::string> made{"out/demo"};
        for (auto found = std::sregex_iterator(text.begin(), text.end(), block);
             found != std::sregex_iterator(); ++found) {
            std::istringstream lines((*found)[1].str());
            for (std::string line; std::getline(lines, line);) {
                std::set<std::string> makes;
                for (auto named = std::sregex_iterator(line.begin(), line.end(), folder);
                     named != std::sregex_iterator(); ++named) {
                    if ((*named)[1].matched)
                        makes.insert((*named)[2]);
                    else
                        EXPECT_TRUE(made.contains((*named)[2]))
                            << page << ": \"" << line << "\" reads " << (*named)[2]
                            << ", which no earlier command of the page makes";
                }
                made.merge(makes);
            }
        }
    }
}

} // namespace
