// A dialog action that the host refuses ends the run with status 1, naming the answer-dialog step that
// queued it, the action and the step during which it was played, and the drawing is not saved; the user
// plays no further action of that dialog. Marked "expect": "refused", the same refusal is printed and the
// run goes on to its end. An action so marked that the host takes fails the run, and so does an answer
// whose dialog never opens.
//
// The manage-voids dialog of a new drawing ("ProvisionForVoids" item 1) has its void buttons disabled
// (16, Edit: no void is selected) and the Dimensions button 13 opens the void settings (tag "VoidSettings")
// over it; the workbook step's file chooser takes files that exist.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kOpenVoids = R"({"step": "run-menu-command", "name": "ProvisionForVoids", "item": 1})";

// The steps of a scenario where the action `refused` (the text of a JSON object without its closing brace,
// so that a field can be added) is refused by the host, with `after` the actions after it. Step 1 queues
// it; step 2 opens the dialog.
struct RefusalCase {
    const char* name;
    const char* dialog;
    const char* refused;
    const char* after;
    const char* opener;
    const char* place;  // the action as the failure names it
    std::string reason; // the host's reason, worked out from the dialog, the control and the fault
};

std::vector<RefusalCase> RefusalCases(const std::filesystem::path& runFolder) {
    return {
        {"a disabled control", "Provision for Voids", R"({"do": "press", "control": 16)", R"({"do": "ok"})",
         kOpenVoids, R"(actions[0] "press")", "Provision for Voids: control 16 (push button): disabled"},
        {"a control that does not exist", "Provision for Voids",
         R"({"do": "set", "control": 99, "value": "x")", R"({"do": "ok"})", kOpenVoids, R"(actions[0] "set")",
         "Provision for Voids: control 99: no such control"},
        {"a path no file has", "Read workbooks", R"({"do": "choose-file", "path": "missing.xlsx")",
         R"({"do": "cancel"})", R"({"step": "read-workbooks"})", R"(actions[0] "choose-file")",
         "Read workbooks: choose files: \"" + (runFolder / "missing.xlsx").string() +
             "\" is no file to open"},
    };
}

std::string Steps(const RefusalCase& refusal, const std::string& expect) {
    return R"({"step": "answer-dialog", "dialog": ")" + std::string(refusal.dialog) + R"(", "actions": [)" +
           refusal.refused + expect + "}, " + refusal.after + "]}, " + refusal.opener;
}

class RefusedActions : public VzhostRun {};

TEST_F(RefusedActions, ARefusalFailsTheRunNamingTheStepThatQueuedTheAction) {
    for (const RefusalCase& refusal : RefusalCases(out / "run")) {
        SCOPED_TRACE(refusal.name);
        std::filesystem::remove_all(out / "run");
        EXPECT_EQ(PlaySteps(Steps(refusal, "")), 1) << console;
        EXPECT_THAT(console, HasSubstr("\n  refused: " + refusal.reason + "\n"));
        const std::string message = "refused: " + refusal.reason + " (" + refusal.place + ", in step 2 \"" +
                                    json::parse(refusal.opener)["step"].get<std::string>() + "\")";
        EXPECT_THAT(console, HasSubstr(": step 1 (answer-dialog): " + message + "\n"));
        // The action after the refused one is not played: the host cancels the dialog left open.
        EXPECT_THAT(console, HasSubstr("\" closed by left open, cancelled\n"));
        const json report = Read(out / "run" / "report.json");
        EXPECT_EQ(report["failed"], json({{"number", 1}, {"step", "answer-dialog"}, {"message", message}}));
        EXPECT_EQ(report["dialogs"]["rejectedActions"], json::array({refusal.reason}));
        EXPECT_FALSE(std::filesystem::exists(out / "run" / "drawing.json"));
    }
}

TEST_F(RefusedActions, AnExpectedRefusalIsPrintedAndTheRunGoesOn) {
    for (const RefusalCase& refusal : RefusalCases(out / "run")) {
        SCOPED_TRACE(refusal.name);
        std::filesystem::remove_all(out / "run");
        EXPECT_EQ(PlaySteps(Steps(refusal, R"(, "expect": "refused")")), 0) << console;
        EXPECT_THAT(console, HasSubstr("\n  refused as expected: " + refusal.reason + "\n"));
        EXPECT_THAT(console, Not(HasSubstr("left open, cancelled"))) << "the action after it was played";
        EXPECT_TRUE(std::filesystem::exists(out / "run" / "drawing.json"));
    }
}

// OK closes the dialog; a press after it reaches a dialog that is no longer open.
TEST_F(RefusedActions, AnActionOnAClosedDialogIsRefused) {
    const std::string steps = R"({"step": "answer-dialog", "dialog": "Provision for Voids",
                                  "actions": [{"do": "ok"}, {"do": "press", "control": 22)";
    const std::string reason = "Provision for Voids: control 22: the dialog is closed";
    EXPECT_EQ(PlaySteps(steps + "}]}, " + kOpenVoids), 1) << console;
    EXPECT_THAT(console, HasSubstr(": step 1 (answer-dialog): refused: " + reason +
                                   R"( (actions[1] "press", in step 2 "run-menu-command"))"));
    std::filesystem::remove_all(out / "run");
    EXPECT_EQ(PlaySteps(steps + R"(, "expect": "refused"}]}, )" + kOpenVoids), 0) << console;
    EXPECT_THAT(console, HasSubstr("\n  refused as expected: " + reason + "\n"));
}

TEST_F(RefusedActions, AnExpectationThatDoesNotHoldFailsTheRun) {
    struct Case {
        const char* name;
        std::string steps;
        std::string message;
    };
    const Case cases[] = {
        {"the host takes the action",
         std::string(R"({"step": "answer-dialog", "dialog": "Provision for Voids",
                         "actions": [{"do": "read", "control": 20, "expect": "refused"}, {"do": "cancel"}]},
                        {"step": "list-selection"}, )") +
             kOpenVoids,
         R"(step 1 (answer-dialog): not refused: the host took actions[0] "read", in step 3 "run-menu-command", )"
         "which expects a refusal"},
        {"an expectation of another kind",
         R"({"step": "answer-dialog", "actions": [{"do": "ok"}, {"do": "cancel", "expect": "taken"}]})",
         R"(step 1 (answer-dialog): actions[1]: field "expect": expected "refused", not "taken")"},
    };
    for (const Case& expectation : cases) {
        SCOPED_TRACE(expectation.name);
        std::filesystem::remove_all(out / "run");
        EXPECT_EQ(PlaySteps(expectation.steps), 1) << console;
        EXPECT_THAT(console, HasSubstr(": " + expectation.message + "\n"));
        EXPECT_FALSE(std::filesystem::exists(out / "run" / "drawing.json"));
    }
}

// An answer waits for its dialog until the scenario ends; one still waiting then fails the run, naming its
// step and the dialog. Answers for the same dialog answer its openings in turn, one each.
TEST_F(RefusedActions, AnAnswerWhoseDialogNeverOpensFailsTheRun) {
    const std::string cancelVoids =
        R"({"step": "answer-dialog", "dialog": "Provision for Voids", "actions": [{"do": "cancel"}]}, )";
    const std::string nobody = R"(no dialog "Nobody opens this" opened to play its actions)";
    struct Case {
        const char* name;
        std::string steps;
        size_t failedStep; // the answer-dialog step the failure names; 0 when the run passes
        std::string message;
    };
    const Case cases[] = {
        {"a dialog no step opens",
         R"({"step": "list-selection"},
            {"step": "answer-dialog", "dialog": "Nobody opens this", "actions": [{"do": "ok"}]},
            {"step": "list-selection"})",
         2, nobody},
        {"a dialog of any name", R"({"step": "answer-dialog", "actions": [{"do": "ok"}]})", 1,
         "no dialog opened to play its actions"},
        {"an action expecting a refusal",
         R"({"step": "answer-dialog", "dialog": "Nobody opens this", "actions": [{"do": "ok", "expect": "refused"}]})",
         1, nobody},
        {"the dialog opens after its answer", cancelVoids + kOpenVoids, 0, ""},
        {"a second answer for a dialog opened once", cancelVoids + cancelVoids + kOpenVoids, 2,
         R"(no dialog "Provision for Voids" opened to play its actions)"},
        {"a second answer for a dialog opened twice",
         cancelVoids + cancelVoids + kOpenVoids + ", " + kOpenVoids, 0, ""},
        {"a nested dialog its outer dialog's user never opens",
         R"({"step": "answer-dialog", "dialog": "VoidSettings", "actions": [{"do": "cancel"}]}, )" +
             cancelVoids + kOpenVoids,
         1, R"(no dialog "VoidSettings" opened to play its actions)"},
        {"a nested dialog opened by the outer dialog's user",
         R"({"step": "answer-dialog", "dialog": "VoidSettings", "actions": [{"do": "cancel"}]},
            {"step": "answer-dialog", "dialog": "Provision for Voids",
             "actions": [{"do": "press", "control": 13}, {"do": "cancel"}]}, )" +
             std::string(kOpenVoids),
         0, ""},
    };
    for (const Case& answer : cases) {
        SCOPED_TRACE(answer.name);
        std::filesystem::remove_all(out / "run");
        const bool passes = answer.failedStep == 0;
        EXPECT_EQ(PlaySteps(answer.steps), passes ? 0 : 1) << console;
        EXPECT_EQ(std::filesystem::exists(out / "run" / "drawing.json"), passes);
        if (passes)
            continue;
        EXPECT_THAT(console, HasSubstr(": step " + std::to_string(answer.failedStep) +
                                       " (answer-dialog): " + answer.message + "\n"));
        EXPECT_EQ(
            Read(out / "run" / "report.json")["failed"],
            json({{"number", answer.failedStep}, {"step", "answer-dialog"}, {"message", answer.message}}));
    }
}

// A dialog opened by an action of another is played by a user of its own: its refusals are its actions',
// not those of the action that opened it.
TEST_F(RefusedActions, ARefusalInANestedDialogBelongsToItsOwnStep) {
    const auto steps = [](const std::string& expect) {
        return std::string(R"({"step": "answer-dialog", "dialog": "Provision for Voids",
                               "actions": [{"do": "press", "control": 13}, {"do": "cancel"}]},
                              {"step": "answer-dialog", "dialog": "VoidSettings",
                               "actions": [{"do": "press", "control": 99)") +
               expect + R"(}, {"do": "cancel"}]}, )" + kOpenVoids;
    };
    EXPECT_EQ(PlaySteps(steps(R"(, "expect": "refused")")), 0) << console;
    EXPECT_THAT(console,
                HasSubstr("\n  refused as expected: Provision for Voids: control 99: no such control\n"));

    std::filesystem::remove_all(out / "run");
    EXPECT_EQ(PlaySteps(steps("")), 1) << console;
    EXPECT_THAT(console,
                HasSubstr(": step 2 (answer-dialog): refused: Provision for Voids: control 99: no such "
                          R"(control (actions[0] "press", in step 3 "run-menu-command"))"));
    const json report = Read(out / "run" / "report.json");
    EXPECT_EQ(report["dialogs"]["shown"][0]["closedBy"], "Cancel") << "the outer dialog's user went on";
    EXPECT_EQ(report["dialogs"]["shown"][1]["closedBy"], "left open, cancelled");
}

} // namespace
