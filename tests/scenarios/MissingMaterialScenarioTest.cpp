// The missing-material scenario prints what its page shows: a steel pipe with its pressure drop, then, its
// material removed in the piping settings, no result rather than one computed with its nominal size as the
// bore, and the drawing opened again naming the missing material's file.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

class MissingMaterialScenario : public VzhostRun {};

TEST_F(MissingMaterialScenario, APipeWhoseMaterialIsGoneShowsNoResultAndTheDrawingNamesTheMaterial) {
    ASSERT_EQ(Run("../../../scenarios/missing-material.json", out / "run"), 0) << console;
    ExpectPageBlocks("docs/scenarios/missing-material.md",
                     {"shows its pressure drop:", "It prints:", "names the material's file:"});

    const json report = Read(out / "run" / "report.json");
    const std::vector<json> tables = StepsNamed(report, "component-table");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0]["components"][0]["state"], "Turbulent");
    EXPECT_EQ(tables[1]["components"][0]["state"], "Unknown");
}

} // namespace
