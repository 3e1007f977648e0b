// The steps around the panel dialog: set-class gives a class its pen colour, saved with the drawing; the
// menu command "OEP" runs, and drag-rows drops onto a row.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

class PanelDialogSteps : public VzhostRun {};

TEST_F(PanelDialogSteps, AClassKeepsItsPenColourAndTheDialogHearsTheDrop) {
    ASSERT_EQ(Run("panel-dialog.json", out / "run"), 0) << console;
    const json drawing = Read(out / "run" / "drawing.json");
    const json report = Read(out / "run" / "report.json");
    std::map<std::string, json> pens;
    for (const json& entry : drawing["classes"])
        pens[entry["name"]] = entry.value("penFore", json());
    EXPECT_EQ(pens["E-Power"], json::array({0xc0 * 257, 0, 0x10 * 257}));
    EXPECT_TRUE(pens["E-Data"].is_null()) << "black, saved as nothing";
    EXPECT_THAT(console, ::testing::HasSubstr("class E-Power: pen #c00010"));
    const json& rejected = report["dialogs"]["rejectedActions"];
    ASSERT_EQ(rejected.size(), 1u) << rejected.dump();
    EXPECT_THAT(rejected[0].get<std::string>(), ::testing::HasSubstr("row 0: no such row to drag"));
}

} // namespace
