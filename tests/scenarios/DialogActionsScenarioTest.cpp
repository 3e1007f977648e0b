// Dialog actions that name their list-browser row: the row of that name is acted on, and a name no row
// has is refused with a message naming the dialog, the control and the name. The mouse and the wheel over a
// control that draws nothing itself are refused the same way. An action after which the dialog highlights
// objects or clears the highlighting is followed by what is highlighted then.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

using nlohmann::json;

class DialogActionsScenario : public VzhostRun {};

TEST_F(DialogActionsScenario, ARowIsNamedByItsText) {
    ASSERT_EQ(Run("named-rows.json", out / "run"), 0) << console;
    const json drawing = Read(out / "run" / "drawing.json");
    const json report = Read(out / "run" / "report.json");
    const json& rejected = report["dialogs"]["rejectedActions"];
    ASSERT_EQ(rejected.size(), 1u) << rejected.dump();
    EXPECT_THAT(rejected[0].get<std::string>(), ::testing::HasSubstr("no row \"Attic\""));
    std::vector<std::string> onRoof;
    for (const json& object : Named(drawing["layers"], "Roof").value("objects", json::array()))
        onRoof.push_back(object.value("name", ""));
    EXPECT_THAT(onRoof, ::testing::ElementsAre("Roof-1", "Line-1"));
}

TEST_F(DialogActionsScenario, MouseMovesAndTheWheelOverAStandardControlAreRefused) {
    ASSERT_EQ(Run("mouse-over-controls.json", out / "run"), 0) << console;
    const json report = Read(out / "run" / "report.json");
    std::vector<std::string> rejected;
    for (const json& message : report["dialogs"]["rejectedActions"])
        rejected.push_back(message.get<std::string>());
    EXPECT_THAT(rejected,
                ::testing::Each(::testing::HasSubstr("control 3 (list browser): not a custom control")));
    EXPECT_EQ(rejected.size(), 2u);
    EXPECT_EQ(report["dialogs"]["shown"][0]["closedBy"], "OK");
}

// The manage-voids dialog highlights the void of the row selected and clears the highlighting when the
// selection goes; the dialog's notes keep both lines.
TEST_F(DialogActionsScenario, WhatADialogHighlightsIsPrintedAfterTheActionThatChangedIt) {
    ASSERT_EQ(PlaySteps(R"({"step": "create-object", "universalName": "QV_Void", "name": "Void-1",
                            "points": [[1000, 500, 2700], [1000, 500, 3300]]},
                           {"step": "answer-dialog", "dialog": "Voids",
                            "actions": [{"do": "select-rows", "control": 6, "rows": [0]},
                                        {"do": "read", "control": 20},
                                        {"do": "select-rows", "control": 6, "rows": []}, {"do": "ok"}]},
                           {"step": "run-menu-command", "name": "ProvisionForVoids", "item": 1})"),
              0)
        << console;
    const std::regex printed(
        "\n  highlighted Void-1 in #[0-9a-f]{6}\n  control 20 [^\n]*\n  highlighting cleared\n");
    EXPECT_TRUE(std::regex_search(console, printed)) << console;
    const json report = Read(out / "run" / "report.json");
    const json& notes = report["dialogs"]["shown"][0]["notes"];
    ASSERT_EQ(notes.size(), 3u) << notes.dump();
    EXPECT_THAT(notes[0].get<std::string>(), ::testing::MatchesRegex("highlighted Void-1 in #[0-9a-f]{6}"));
    EXPECT_EQ(notes[2], "highlighting cleared");
}

} // namespace
