// The worksheet step: a report over duct components typed, sorted, summarized and recalculated as the host
// shows it, and the step's refusals.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

using WorksheetStep = VzhostRun;

// Runs worksheet steps through vzhost and checks the rows they report: a stored scenario whose
// components are listed and sorted, then merged, and small scenarios that the step must stop on.
// This function gathers one column of the subrows, counted from 0, so that a test can compare it
// whole and in order. Cells have to be strings, as get throws on another type; the flows are
// therefore turned into numbers with std::stod.
std::vector<std::string> WorksheetStepColumn(const json& subrows, size_t column) {
    std::vector<std::string> values;
    for (const json& subrow : subrows)
        values.push_back(subrow[column].get<std::string>());
    return values;
}

TEST_F(WorksheetStep, AReportListsSortsAndMergesTheComponents) {
    ASSERT_EQ(Run("worksheet-step.json", out / "report"), 0) << console;
    const std::vector<json> steps = StepsNamed(Read(out / "report" / "report.json"), "worksheet");
    ASSERT_EQ(steps.size(), 2u);

    EXPECT_EQ(steps[0]["shown"], false) << "nothing asked the host to show it";
    const json& sorted = steps[0]["rows"];
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]["cells"], json::parse(R"(["Material", "Component", "Flow"])"));
    // Row 0 holds the headings, row 1 the listed components as subrows, and row 2 the criterion
    // that cannot be read.
    const json& listed = sorted[1]["subrows"];
    EXPECT_THAT(WorksheetStepColumn(listed, 0), ::testing::ElementsAre("Copper", "Steel", "Steel"))
        << "sorted by material, the segment group left out";
    EXPECT_THAT(WorksheetStepColumn(listed, 1), ::testing::ElementsAre("Elbow", "Segment", "Segment"));
    EXPECT_NE(listed[1][2], "1000000") << "the flow is shown converted by the module's units support";
    // Sort and summarize count columns from 1, so 1 is Material, which is index 0 in the cells.
    EXPECT_EQ(sorted[1]["sort"], json::array({1}));
    EXPECT_EQ(sorted[2]["subrows"], json::array()) << "a criterion that cannot be read lists nothing";

    const json& merged = steps[1]["rows"][1];
    EXPECT_EQ(merged["summarize"], json::array({1}));
    ASSERT_EQ(merged["subrows"].size(), 2u);
    // Only one copper component is listed, so merging leaves its row as it was, while the two
    // steel rows become one.
    EXPECT_EQ(merged["subrows"][0], listed[0]);
    const double steel = std::stod(merged["subrows"][1][2].get<std::string>());
    // The flows are parsed from the text shown, so the sum is compared with a small tolerance.
    EXPECT_NEAR(steel,
                std::stod(listed[1][2].get<std::string>()) + std::stod(listed[2][2].get<std::string>()), 1e-6)
        << "the two steel flows summed";
    // Subrows are printed as row.subrow, counted from 1: 2.2 is the second subrow of the second
    // row.
    EXPECT_THAT(console, HasSubstr("    2.2: Steel | Segment | "));
}

struct WorksheetStepRefusal {
    const char* what;
    const char* step;
    const char* message;
};

TEST_F(WorksheetStep, TheStepStopsTheRunOnWhatTheHostRefuses) {
    // Each message names its own cause, such as column 2 in a worksheet of 1 column, or four sort
    // columns where three are allowed.
    const WorksheetStepRefusal cases[] = {
        {"no such worksheet", R"({"step": "worksheet", "name": "Missing"})",
         "the drawing has no worksheet \"Missing\""},
        {"a size the host refuses", R"({"step": "worksheet", "name": "Big", "rows": 0, "columns": 2})",
         "the host made no worksheet \"Big\" of that size"},
        {"a cell outside",
         R"({"step": "worksheet", "name": "Small", "rows": 1, "columns": 1,
             "cells": [{"row": 1, "column": 2, "formula": "x"}]})",
         "cell (1, 2) lies outside the worksheet of 1 rows and 1 columns"},
        {"operators on a plain row",
         R"({"step": "worksheet", "name": "Small", "rows": 1, "columns": 1, "operators": [{"row": 1, "sort": [1]}]})",
         "row 1 is no database row, or the operators name a column it lacks"},
        {"four sort columns",
         R"({"step": "worksheet", "name": "Small", "rows": 1, "columns": 1,
             "operators": [{"row": 1, "sort": [1, 1, 1, 1]}]})",
         "expected at most three columns"},
    };
    for (const WorksheetStepRefusal& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path scenario = out / "refused.json";
        WriteText(scenario, std::string(R"({"steps": [)") + c.step + "]}");
        // A non-zero status shows only that the run failed; the message below ties the failure to
        // the case.
        EXPECT_NE(Vzhost("run " + scenario.string() + " --out " + (out / "refused").string()), 0);
        EXPECT_THAT(console, HasSubstr(c.message));
    }
}

} // namespace
