// Dialog actions that name their list-browser row: the row of that name is acted on, and a name no row
// has is refused with a message naming the dialog, the control and the name.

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

} // namespace
