// The step read-workbooks and the file chooser's dialog actions: the user picks several workbooks with
// choose-files, one with choose-file, or cancels; a file to open that does not exist or lacks the
// extension is refused and reported, and a file that is no workbook is reported with its reason.

#include "VzhostRun.h"

#include <xlsxwriter.h>

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

// Checks the read-workbooks step on workbooks written with libxlsxwriter. Each test puts its files
// below out, builds a scenario as json, runs it and takes the results from the report through
// Reads. A step that opens the file chooser needs its answer-dialog step before it in the
// scenario, while a step with paths of its own has none.
class WorkbookSteps : public VzhostRun {
protected:
    // A workbook of one sheet: a title with a fill, a number and a boolean.
    void WriteWorkbook(const std::filesystem::path& path, const char* sheetName) {
        // The library gathers the content in memory; the file is complete only once workbook_close
        // has succeeded.
        lxw_workbook* workbook = workbook_new(path.c_str());
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName);
        lxw_format* fill = workbook_add_format(workbook);
        format_set_pattern(fill, LXW_PATTERN_SOLID);
        format_set_bg_color(fill, 0xFF9933);
        // Rows and columns count from 0 here, so the three cells written are A1, B2 and A3.
        worksheet_write_string(sheet, 0, 0, sheetName, fill);
        worksheet_write_number(sheet, 1, 1, 2.5, nullptr);
        worksheet_write_boolean(sheet, 2, 0, 1, nullptr);
        // Closing writes the file and frees the workbook with its sheet and format, so none of
        // these pointers may be used afterwards.
        ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    }

    // The results of the read-workbooks steps, in order.
    static std::vector<json> Reads(const json& report) {
        std::vector<json> reads;
        // Steps without a "workbooks" member, such as answer-dialog, are skipped, so an index
        // counts reads and not steps.
        for (const json& step : report["steps"])
            if (step.contains("workbooks"))
                reads.push_back(step["workbooks"]);
        return reads;
    }
};

TEST_F(WorkbookSteps, TheUserPicksWorkbooksInTheFileChooserOrCancels) {
    const std::string pipes = (out / "Pipes.xlsx").string();
    const std::string ducts = (out / "Ducts.xlsx").string();
    const std::string notes = (out / "notes.xlsx").string();
    WriteWorkbook(pipes, "Pipes");
    WriteWorkbook(ducts, "Ducts");
    WriteText(notes, "not a workbook");
    const auto choose = [](const json& action) {
        return json{{"step", "answer-dialog"}, {"dialog", "Read workbooks"}, {"actions", action}};
    };
    // Three actions for one dialog: the two refused ones leave it open, and the third makes the
    // choice. The first path names a file that is never written, the second has the wrong
    // extension.
    const json refused = json::array({
        json{{"do", "choose-files"},
             {"paths", json::array({(out / "missing.xlsx").string()})},
             {"expect", "refused"}},
        json{{"do", "choose-file"}, {"path", (out / "Pipes.csv").string()}, {"expect", "refused"}},
        json{{"do", "choose-files"}, {"paths", json::array({ducts, pipes})}},
    });
    const json read = json{{"step", "read-workbooks"}};
    // Four reads: two workbooks picked, a file that is no workbook, a cancelled dialog, and paths
    // given by the step itself.
    const json steps = json::array({
        choose(refused),
        read,
        choose(json::array({json{{"do", "choose-file"}, {"path", notes}}})),
        read,
        choose(json::array({json{{"do", "cancel"}}})),
        read,
        json{{"step", "read-workbooks"}, {"paths", json::array({pipes})}},
    });
    const json scenario =
        json{{"description", "Reads workbooks chosen in the file chooser."}, {"steps", steps}};
    WriteText(out / "read-workbooks.json", scenario.dump(2));
    ASSERT_EQ(Vzhost("run " + (out / "read-workbooks.json").string() + " --out " + (out / "run").string()), 0)
        << console;
    const json report = Read(out / "run" / "report.json");
    const std::vector<json> reads = Reads(report);
    // The cancelled read counts too, with an empty list, so the indexes below match the order of
    // the reads in the scenario.
    ASSERT_EQ(reads.size(), 4u) << report.dump(1);

    ASSERT_EQ(reads[0].size(), 2u);
    EXPECT_EQ(reads[0][0]["file"], ducts) << "in the order picked";
    EXPECT_EQ(reads[0][1]["file"], pipes);
    const json& sheet = reads[0][1]["sheets"][0];
    EXPECT_EQ(sheet["name"], "Pipes");
    // Only cells with content are listed, row by row. The fill 0xFF9933 comes back as its red,
    // green and blue parts: 255, 153 and 51.
    EXPECT_EQ(sheet["cells"], json::parse(R"([{"cell": "A1", "value": "Pipes", "fill": [255, 153, 51]},
                                               {"cell": "B2", "value": 2.5},
                                               {"cell": "A3", "value": true}])"));

    // notes.xlsx exists and has the right extension, so the chooser accepts it and it fails only
    // when read. An .xlsx file is a zip archive, hence the reason given. The run still ends with
    // status 0.
    ASSERT_EQ(reads[1].size(), 1u);
    EXPECT_THAT(reads[1][0]["failure"].get<std::string>(),
                ::testing::HasSubstr("not a readable zip archive"));
    EXPECT_TRUE(reads[2].empty()) << "cancelled";
    EXPECT_EQ(reads[3][0]["sheets"][0]["name"], "Pipes");
    EXPECT_THAT(console, ::testing::HasSubstr("no workbook chosen"));
    EXPECT_THAT(console, ::testing::HasSubstr("    A1 \"Pipes\", fill [255,153,51]"));

    std::vector<std::string> rejected;
    // The messages stand in the order the actions were tried, and ElementsAre also fixes their
    // number at two.
    for (const json& message : report["dialogs"]["rejectedActions"])
        rejected.push_back(message.get<std::string>());
    EXPECT_THAT(rejected, ::testing::ElementsAre(::testing::HasSubstr("missing.xlsx\" is no file to open"),
                                                 ::testing::HasSubstr("does not end with .xlsx")));
}

TEST_F(WorkbookSteps, RelativePathsAreTakenInsideTheRunsOutputFolder) {
    // The output folder is made before the run because a workbook must already lie in it. The
    // other goes into a sibling folder, reached only through "..".
    std::filesystem::create_directories(out / "run");
    std::filesystem::create_directories(out / "shared");
    WriteWorkbook(out / "run" / "Pipes.xlsx", "Pipes");
    WriteWorkbook(out / "shared" / "Ducts.xlsx", "Ducts");
    const json steps = json::array({
        json{{"step", "answer-dialog"},
             {"dialog", "Read workbooks"},
             {"actions", json::array({json{{"do", "choose-file"}, {"path", "../shared/Ducts.xlsx"}}})}},
        json{{"step", "read-workbooks"}},
        json{{"step", "read-workbooks"}, {"paths", json::array({"Pipes.xlsx"})}},
    });
    WriteText(out / "relative.json",
              json{{"description", "Reads workbooks by relative paths."}, {"steps", steps}}.dump(2));
    ASSERT_EQ(Vzhost("run " + (out / "relative.json").string() + " --out " + (out / "run").string()), 0)
        << console;
    const std::vector<json> reads = Reads(Read(out / "run" / "report.json"));
    ASSERT_EQ(reads.size(), 2u);
    ASSERT_EQ(reads[0].size(), 1u);
    // The path is reported in full with the ".." resolved: ../shared/Ducts.xlsx from out/run
    // becomes out/shared/Ducts.xlsx.
    EXPECT_EQ(reads[0][0]["file"], (out / "shared" / "Ducts.xlsx").string());
    EXPECT_EQ(reads[1][0]["file"], (out / "run" / "Pipes.xlsx").string());
    EXPECT_EQ(reads[1][0]["sheets"][0]["name"], "Pipes");
}

} // namespace
