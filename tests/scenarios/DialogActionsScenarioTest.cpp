// Dialog actions that name their list-browser row: the row of that name is acted on, and a name no row
// has is refused with a message naming the dialog, the control and the name. The mouse and the wheel over a
// control that draws nothing itself are refused the same way.

#include "VzhostRun.h"

#include <gmock/gmock.h>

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

} // namespace
