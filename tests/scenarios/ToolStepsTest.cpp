// vzhost uses the module's drawing tools as a user does: it chooses the tool by name, sets its mode bar,
// clicks the runs' points and completes or cancels each run, and reports what every run created.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

class ToolSteps : public VzhostRun {
protected:
    // Writes the scenario of vzhost's page whose description holds the text into the file, and answers the
    // text the page quotes after it, behind the introduction, with its line breaks as blanks; empty when the
    // page has no such example.
    static std::string DocsExample(const char* description, const std::string& introduction,
                                   const std::filesystem::path& file) {
        const std::string page = DocText("docs/vzhost.md");
        const size_t found = page.find(description);
        if (found == std::string::npos)
            return {};
        const size_t begin = page.rfind("```json\n", found) + 8;
        const size_t end = page.find("```", begin);
        std::ofstream(file) << page.substr(begin, end - begin);
        const size_t quoted = page.find(introduction, end) + introduction.size();
        std::string said = page.substr(quoted, page.find('`', quoted) - quoted);
        std::replace(said.begin(), said.end(), '\n', ' ');
        return said;
    }

    // The run of tests/data/scenarios/tool-steps.json, played once for the tests that read it.
    std::filesystem::path ToolStepsRun() { return Played(kTestScenarios + "tool-steps.json"); }
};

TEST_F(ToolSteps, RunsAreClickedCompletedOrCancelledAndWhatTheyCreatedIsReported) {
    const std::filesystem::path tool = ToolStepsRun();
    ASSERT_FALSE(tool.empty());
    const json report = Read(tool / "report.json");
    const json& step = report["steps"][0];
    EXPECT_EQ(step["tool"], "qf_DuctComponent Tool");

    const json& modeBar = step["modeBar"];
    ASSERT_EQ(modeBar.size(), 6u);
    EXPECT_EQ(modeBar[0]["item"], 0) << "left alignment";
    EXPECT_EQ(modeBar[1]["enabled"], true) << "the offset field opens for left alignment";
    EXPECT_EQ(modeBar[1]["text"], "50");
    EXPECT_EQ(modeBar[3]["enabled"], false) << "the vertical offset stays closed while centred";

    const json& runs = step["runs"];
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]["points"], 2);
    EXPECT_EQ(runs[0]["completed"], true);
    ASSERT_EQ(runs[0]["created"].size(), 1u) << "one segment group for a free straight run";
    EXPECT_EQ(runs[0]["created"][0]["type"], "QV_DuctComponent");
    EXPECT_EQ(runs[1]["completed"], false);
    EXPECT_TRUE(runs[1]["created"].empty());
    EXPECT_THAT(console,
                HasSubstr("tool qf_DuctComponent Tool run 1: 2 points, completed, 1 objects created"));
    EXPECT_THAT(console, HasSubstr("run 2: 2 points, cancelled, 0 objects created"));
    EXPECT_TRUE(report["leaks"].empty());
}

TEST_F(ToolSteps, ARunsNamesNameWhatItCreatedForTheLaterSteps) {
    const std::filesystem::path tool = ToolStepsRun();
    ASSERT_FALSE(tool.empty());
    const json report = Read(tool / "report.json");
    const json& created = report["steps"][0]["runs"][0]["created"][0];
    EXPECT_EQ(created["as"], "Main-1");
    const std::string identifier = created["name"];
    EXPECT_EQ(report["steps"][1]["regenerated"], json::array({identifier}))
        << "the drawing keeps the object's own name";
    EXPECT_EQ(report["steps"][2]["shown"], "Main-1");
    EXPECT_THAT(console, HasSubstr("  " + identifier + " QV_DuctComponent as Main-1\n"));
    EXPECT_THAT(console, HasSubstr("object info of Main-1\n"));
}

// The second step's cursor once found an object filed in squares on either side of the origin, and the
// host stopped before anything was saved.
TEST_F(ToolSteps, ARunAfterARunAcrossTheOriginIsDrawnAndTheDrawingSaved) {
    ASSERT_EQ(Run("two-tool-steps.json", out / "runs"), 0) << console;
    const json report = Read(out / "runs" / "report.json");
    ASSERT_EQ(report["steps"].size(), 2u);
    for (const json& step : report["steps"])
        EXPECT_EQ(step["runs"][0]["created"].size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(out / "runs" / "drawing.json"));
}

// vzhost's page's example of a left-aligned main, run as it stands there, prints the line the page quotes.
TEST_F(ToolSteps, TheReadmesLeftAlignedExamplePrintsWhatTheReadmeSays) {
    const std::string said =
        DocsExample("left-aligned 50 mm off the clicks", "prints one line per run (`", out / "left.json");
    ASSERT_FALSE(said.empty());

    ASSERT_EQ(Vzhost("run " + (out / "left.json").string()), 0) << console;
    EXPECT_THAT(console, HasSubstr(said));
    EXPECT_THAT(console, HasSubstr("QV_DuctComponent as Elbow-1\n"));
    const size_t asked = console.find("dialog \"Elbow radius\" closed by OK\n");
    ASSERT_NE(asked, std::string::npos) << "the question the run asked, as it closed";
    EXPECT_LT(asked, console.find("run 2:"));
}

// vzhost's page's connector example: each click places one connector and completes its run.
TEST_F(ToolSteps, TheReadmesConnectorExamplePlacesOneConnectorPerClick) {
    const std::string said = DocsExample("Place two duct connectors and a pipe connector",
                                         "prints for each click (`", out / "connectors.json");
    ASSERT_FALSE(said.empty());

    ASSERT_EQ(Vzhost("run " + (out / "connectors.json").string() + " --out " + (out / "c").string()), 0)
        << console;
    EXPECT_THAT(console, HasSubstr(said));
    EXPECT_THAT(console, HasSubstr("QV_DuctConnector as Inlet-1\n"));
    EXPECT_THAT(console,
                HasSubstr("tool qf_DuctConnector Tool run 2: 1 points, completed, 1 objects created"));
    EXPECT_THAT(console, HasSubstr("QV_PipeConnector as Supply-1\n"));
}

// vzhost's page's equipment example: the run started on the pump's outlet prints the outlet's tip; a run
// started away from any connector prints none.
TEST_F(ToolSteps, TheReadmesEquipmentExamplePrintsTheTipOfTheHotSpotTheRunStartedOn) {
    const std::string said =
        DocsExample("Start a pipe run on the outlet of a pump",
                    "prints after the run's line the tip of the hot spot its first click "
                    "lay on (`",
                    out / "pump.json");
    ASSERT_FALSE(said.empty());
    ASSERT_EQ(Vzhost("run " + (out / "pump.json").string() + " --out " + (out / "p").string()), 0) << console;
    EXPECT_THAT(console, HasSubstr(said));
    const json report = Read(out / "p" / "report.json");
    const json& run = report["steps"].back()["runs"][0]; // the tool step is the last
    ASSERT_TRUE(run.contains("hotSpot"));
    EXPECT_THAT(run["hotSpot"].get<std::string>(), HasSubstr("Outlet"));
    EXPECT_EQ(said, "started on the hot spot \"" + run["hotSpot"].get<std::string>() + "\"");

    const std::filesystem::path left = ToolStepsRun();
    ASSERT_FALSE(left.empty());
    EXPECT_THAT(console, ::testing::Not(HasSubstr("started on the hot spot")));
    EXPECT_FALSE(Read(left / "report.json")["steps"][0]["runs"][0].contains("hotSpot"));
}

// A tool kept chosen is used as it stands by the next tool step, which moves the cursor over an object and
// prints what the tool shows: highlight, cursor, mode bar and help line, each line as the page quotes it.
TEST_F(ToolSteps, HoveringPrintsTheHighlightAndCursorAndShowPrintsTheToolsState) {
    ASSERT_EQ(Run("system-tool-steps.json", out / "system"), 0) << console;
    const std::vector<std::string> quoted =
        DocBlock("docs/vzhost.md", "prints what the user sees of a system tool without an active system");
    for (const std::string& line : quoted)
        EXPECT_THAT(console, HasSubstr(line + "\n"));
    EXPECT_EQ(quoted.size(), 4u);
    const json report = Read(out / "system" / "report.json");
    const json& step = report["steps"][2];
    EXPECT_EQ(step["hover"][0]["over"], "Line-1");
    EXPECT_TRUE(step["hover"][0]["highlighted"].empty());
    EXPECT_EQ(step["state"]["modeBar"][3]["kind"], "pull-down");
    EXPECT_TRUE(step["state"]["drawn"].empty()) << "no members, nothing drawn";
    EXPECT_TRUE(report["leaks"].empty());
}

TEST_F(ToolSteps, AModeChangeTheToolDoesNotTakeStopsTheRunAndNamesTheGroup) {
    EXPECT_EQ(Run("tool-disabled-group.json", out / "bad"), 1);
    EXPECT_THAT(console,
                HasSubstr("mode: group 2 took no text (it is missing, disabled or of another kind)"));
}

// A mode change's answer is for the dialog that change opens, a run's answers for the questions the run asks:
// an answer nothing asks for stops the run, as it would otherwise wait and be played to the next dialog of
// any kind.
TEST_F(ToolSteps, AnAnswerOfAModeChangeOrRunThatNothingAsksForStopsTheRun) {
    EXPECT_EQ(PlaySteps(R"({"step": "tool", "tool": "qf_DuctComponent Tool",
                            "mode": [{"group": 1, "item": 0, "answer": 2800}]})"),
              1);
    EXPECT_THAT(console, HasSubstr("mode: group 1 opened no dialog for its answer 2800"));

    EXPECT_EQ(PlaySteps(R"({"step": "tool", "tool": "qf_DuctComponent Tool",
                            "runs": [{"points": [[0, 0, 0], [5000, 0, 0]], "answers": ["250", "cancel"]}]})"),
              1);
    EXPECT_THAT(console, HasSubstr("run 1: 2 of its 2 answers found no question to answer"));
}

// A question the run leaves without an answer is cancelled, which stops the run: its line names the question
// rather than saying the run completed.
TEST_F(ToolSteps, ARunStoppedByAnUnansweredQuestionNamesItInItsLine) {
    ASSERT_EQ(PlaySteps(R"({"step": "tool", "tool": "qf_DuctComponent Tool",
                            "runs": [{"points": [[0, 0, 2800], [6000, 0, 2800]]},
                                     {"points": [[6000, 0, 2800], [6000, 4000, 2800]]}]})"),
              0)
        << console;
    EXPECT_THAT(console, HasSubstr("dialog \"Elbow radius\" closed by unanswered, cancelled\n"
                                   "tool qf_DuctComponent Tool run 2: 2 points, stopped by the unanswered "
                                   "question \"Elbow radius\", 0 objects created, 1 questions asked\n"));
    EXPECT_EQ(Read(out / "run" / "report.json")["steps"][0]["runs"][1]["stoppedBy"], "Elbow radius");
}

// A stopped run made fewer objects than its names ask for: the scenario stops on the question, not only on
// the count of names.
TEST_F(ToolSteps, ARunStoppedByAnUnansweredQuestionNamesItEvenWhenItsNamesFindNothingToName) {
    ASSERT_EQ(PlaySteps(R"({"step": "tool", "tool": "qf_DuctComponent Tool",
                            "runs": [{"points": [[0, 0, 2800], [6000, 0, 2800]]},
                                     {"points": [[6000, 0, 2800], [6000, 4000, 2800]], "names": ["Main-2"]}]})"),
              1);
    EXPECT_THAT(
        console,
        HasSubstr("step 1 (tool): runs[1]: run 2 stopped by the unanswered question \"Elbow radius\" (an "
                  "answer in its \"answers\" answers it): names: 1 names for the 0 objects the "
                  "run created"));
}

// A new drawing's tools start in the placeholder material "---", which lists no sizes: a run drawn in it says
// so, and a size given to the defaults without a material is refused for that reason. Given with its
// material, the size is taken and the next run is drawn in that material.
TEST_F(ToolSteps, AFirstDuctInANewDrawingNamesThePlaceholderMaterialItIsDrawnIn) {
    const std::string duct = R"({"step": "tool", "tool": "qf_DuctComponent Tool",
                                 "runs": [{"points": [[0, 0, 2800], [6000, 0, 2800]]}]})";
    ASSERT_EQ(PlaySteps(duct), 0) << console;
    EXPECT_THAT(console,
                HasSubstr("tool qf_DuctComponent Tool run 1: 2 points, completed, 1 objects created, 0 "
                          "questions asked, drawn in the placeholder material \"---\" (set-defaults "
                          "gives the tool its material)\n"));
    EXPECT_EQ(Read(out / "run" / "report.json")["steps"][0]["runs"][0]["placeholderMaterial"], true);

    ASSERT_EQ(PlaySteps(R"({"step": "set-defaults", "discipline": "duct", "values": {"Width": "300"}})"), 1);
    EXPECT_THAT(console,
                HasSubstr("values: \"Width\" of the defaults of \"QV_DuctComponent\" refused \"300\": "
                          "the defaults' material is the placeholder \"---\", which lists no sizes: set "
                          "\"Material\" in the same step"));

    ASSERT_EQ(PlaySteps(R"({"step": "set-defaults", "discipline": "duct", "values":
                             {"Material": "Galvanised rectangular duct", "Shape": "1", "Width": "300"}}, )" +
                        duct),
              0)
        << console;
    EXPECT_THAT(console, HasSubstr("run 1: 2 points, completed, 1 objects created, 0 questions asked, of the "
                                   "family type \"Supply Air\" without a calculation method"));
    EXPECT_FALSE(Read(out / "run" / "report.json")["steps"][1]["runs"][0].contains("placeholderMaterial"));
}

// A newcomer's own duct: the first step of a new drawing gives the defaults a family type, which the drawing
// makes as the pane shows them. The new type has no calculation method, so the duct shows 0 m/s and the state
// "Unknown", and its run line says why; once the type has a method, the next run's line no longer does.
TEST_F(ToolSteps, ANewDrawingsFirstDefaultsTakeAFamilyTypeWhoseMissingMethodTheRunLineNames) {
    const std::string duct = R"({"step": "tool", "tool": "qf_DuctComponent Tool",
                                 "runs": [{"points": [[0, 0, 2800], [6000, 0, 2800]]}]})";
    ASSERT_EQ(PlaySteps(R"({"step": "set-defaults", "discipline": "duct", "familyType": "Supply Air",
                            "values": {"Material": "Galvanised rectangular duct", "Shape": "1", "Width": "300",
                                       "Height": "200"}, "flow": [900, "m3/h"]}, )" +
                        duct + R"(, {"step": "component-table"},
                          {"step": "set-family-type", "discipline": "duct", "familyType": "Supply Air",
                           "calculationMethod": "Altshul-Tsal equation"}, )" +
                        duct),
              0)
        << console;
    EXPECT_THAT(console,
                HasSubstr("tool qf_DuctComponent Tool run 1: 2 points, completed, 1 objects created, 0 "
                          "questions asked, of the family type \"Supply Air\" without a calculation "
                          "method (set-family-type gives it one)\n"));
    EXPECT_THAT(console, HasSubstr("0.0000   0 Pa          0  Unknown\n"))
        << "no friction, pressure drop or state";
    EXPECT_THAT(console,
                HasSubstr("tool qf_DuctComponent Tool run 1: 2 points, completed, 1 objects created, 0 "
                          "questions asked\n"));
    const nlohmann::json steps = Read(out / "run" / "report.json")["steps"];
    EXPECT_EQ(steps[0]["values"]["FamilyType"], "0");
    EXPECT_EQ(steps[1]["runs"][0]["noCalculationMethod"], "Supply Air");
    EXPECT_FALSE(steps[4]["runs"][0].contains("noCalculationMethod"));
}

} // namespace
