// vzhost sketches routing placeholders with the module's placeholder types and lists them beside the
// components: kind, size, family type, direction and the objects stored at their start, end and body.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

using PlaceholderSteps = VzhostRun;

TEST_F(PlaceholderSteps, PlaceholdersAreDrawnAndTabledApartFromComponents) {
    ASSERT_EQ(Run("placeholder-steps.json", out / "placeholders"), 0) << console;
    const json report = Read(out / "placeholders" / "report.json");
    const json& last = report["steps"].back();
    ASSERT_EQ(last["components"].size(), 1u) << "placeholders are no components";
    const json& table = last["placeholders"];
    ASSERT_EQ(table.size(), 3u);

    const json& first = RowWhere(table, "placeholder", "R-01");
    EXPECT_EQ(first["kind"], "duct placeholder");
    EXPECT_EQ(first["size"], "400x200");
    EXPECT_EQ(first["length"], "4000 mm");
    EXPECT_EQ(first["family type"], "Supply Air");
    EXPECT_EQ(first["reversed"], "no");

    const json& second = RowWhere(table, "placeholder", "R-02");
    EXPECT_EQ(second["reversed"], "yes");

    const json& pipe = RowWhere(table, "placeholder", "P-01");
    EXPECT_EQ(pipe["kind"], "pipe placeholder");
    EXPECT_EQ(pipe["size"], "ØDN32");
    EXPECT_EQ(pipe["length"], "3000 mm");
    EXPECT_THAT(console, HasSubstr("drew duct Routing placeholder R-01"));
}

} // namespace
