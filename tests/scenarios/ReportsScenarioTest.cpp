// The reports scenario, played on the labelled drawing the annotation scenario saves after the demo, prints
// what its page shows: the start-up builds the reports file once, the defaults command and the script
// routine build it anew, the duct and pipe component reports imported into the drawing list its components
// without their segment groups, and the worksheet manager exports both into reports.xlsx. Another
// spreadsheet program (openpyxl) opens that workbook as exported, the README's edit changes it, and the
// import scenario brings the change back into the drawing as its page shows; undo takes it back. The part
// after the export is skipped where python3 cannot import openpyxl.

#include "ReadmeWorkbookEdit.h"
#include "VzhostRun.h"
#include "standin/document/ColorTable.h"
#include "standin/files/Workbook.h"
#include "support/OpenpyxlPython.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace {

namespace fs = std::filesystem;

using nlohmann::json;

constexpr const char* kDuctReport = "Zeruzid_Duct Component Report";
constexpr const char* kPipeReport = "Zeruzid_Pipe Component Report";

// Every cell holding a value or a fill, sheet by sheet: "Sheet!A1 value fill", the fill as openpyxl gives
// its colour ("FFrrggbb") or "-".
constexpr const char* kWorkbookCells = R"(import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
for sheet in book.worksheets:
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None and cell.fill.fill_type is None:
                continue
            value = "" if cell.value is None else str(cell.value)
            if isinstance(cell.value, float) and cell.value.is_integer():
                value = str(int(cell.value))
            fill = cell.fill.fgColor.rgb if cell.fill.fill_type == "solid" else "-"
            print(sheet.title + "!" + cell.coordinate, value, fill, sep="\t")
)";

class ReportsScenario : public VzhostRun {
protected:
    // What openpyxl reads of the workbook, a line per cell.
    std::vector<std::string> OpenpyxlCells(const fs::path& workbook) {
        WriteText(out / "cells.py", kWorkbookCells);
        const fs::path listing = out / "cells.txt";
        const std::string command = interpreter + " " + (out / "cells.py").string() + " '" +
                                    workbook.string() + "' > " + listing.string() + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(listing);
        return Lines(ReadText(listing));
    }

    // The same listing from the stand-in's own reading of the workbook.
    static std::vector<std::string> StandinCells(const fs::path& workbook) {
        Standin::Workbook book;
        EXPECT_EQ(Standin::ReadWorkbook(workbook, book), "");
        std::vector<std::string> lines;
        for (const auto& sheet : book.sheets)
            for (const auto& [place, cell] : sheet->cells) {
                std::string value;
                if (const double* number = std::get_if<double>(&cell.value))
                    value = TXString::ToStringShortest(*number).GetStdString();
                else if (const std::string* text = std::get_if<std::string>(&cell.value))
                    value = *text;
                lines.push_back(sheet->name + "!" + Standin::CellName(place) + "\t" + value + "\t" +
                                (cell.fillPattern ? Hex(cell.fillForeColor) : "-"));
            }
        return lines;
    }

    static std::string Hex(uint16_t colorIndex) {
        const TRGBColor color = *Standin::ColorOfIndex(colorIndex);
        char text[16];
        std::snprintf(text, sizeof text, "FF%02X%02X%02X", color.red >> 8, color.green >> 8, color.blue >> 8);
        return text;
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
        return lines;
    }

    // The workbook's cells as openpyxl reads them, checked against the export's layout and against the
    // stand-in's own reading.
    void ExpectExportedLayout(const fs::path& workbook) {
        const std::vector<std::string> cells = OpenpyxlCells(workbook);
        EXPECT_THAT(StandinCells(workbook), ::testing::ElementsAreArray(cells))
            << "both read the same workbook";
        const auto cell = [&](const std::string& place) {
            for (const std::string& line : cells)
                if (line.starts_with(place + "\t"))
                    return line.substr(place.size() + 1);
            return std::string("(none)");
        };
        // The export's four fills: the table colours nearest to its style colours.
        const auto fill = [](uint8_t red, uint8_t green, uint8_t blue) {
            return Hex(Standin::ColorIndexOf(
                TRGBColor{uint16_t(red << 8), uint16_t(green << 8), uint16_t(blue << 8)}));
        };
        const std::string key = fill(255, 101, 101);
        const std::string header = fill(255, 250, 205);
        const std::string editable = fill(146, 208, 80);
        const std::string readOnly = fill(211, 211, 211);
        const std::string ducts =
            "Zeruzid_Duct Component Report"; // 29 characters: the sheet keeps the name whole
        EXPECT_EQ(cell(ducts + "!A1"), std::string(kDuctReport) + "\t" + key);
        EXPECT_EQ(cell(ducts + "!A2"), "Internal Index\t" + header) << "the title row";
        EXPECT_EQ(cell(ducts + "!A3"), "=RUNSCRIPT(120; 'Zeruzid/QV_GetInternalIndex.vs')\t" + header);
        EXPECT_EQ(cell(ducts + "!A4"), "kFieldLongInt\t" + header);
        EXPECT_THAT(cell(ducts + "!A5"), ::testing::EndsWith("\t" + key))
            << "the first duct's internal index";
        EXPECT_THAT(cell(ducts + "!A13"), ::testing::EndsWith("\t" + key)) << "nine duct components";
        EXPECT_EQ(cell(ducts + "!A14"), "(none)");

        const auto column = [&](const std::string& field) {
            for (char letter = 'A'; letter <= 'Z'; ++letter)
                if (cell(ducts + "!" + letter + "3").starts_with("='QV_DuctComponent'.'" + field + "'"))
                    return ducts + "!" + letter;
            return std::string("(no column)");
        };
        EXPECT_THAT(cell(column("Material") + "5"), ::testing::EndsWith("\t" + readOnly))
            << "the plug-in keeps its material";
        EXPECT_THAT(cell(column("strFamilyType") + "5"), ::testing::EndsWith("\t" + readOnly));
        EXPECT_THAT(cell(column("Shape") + "5"), ::testing::EndsWith("\t" + editable));
        EXPECT_THAT(cell(std::string(kPipeReport) + "!A9"), ::testing::EndsWith("\t" + key))
            << "five pipe components";
    }

    std::string interpreter;
};

TEST_F(ReportsScenario, ExportsTheLabelledDrawingsReportsAndImportsAWorkbookEditedOutside) {
    const fs::path annotation = Played("annotation.json", "demo.json");
    ASSERT_FALSE(annotation.empty());
    ASSERT_EQ(Run("../../../scenarios/reports.json", out / "reports",
                  "--open " + (annotation / "drawing.json").string()),
              0)
        << console;
    ExpectPageBlocks("docs/scenarios/reports.md",
                     {"three builds, three alerts:", "with the fittings and the flexible duct:",
                      "discharge run:", "The summary names the worksheets"});
    const json report = Read(out / "reports" / "report.json");
    EXPECT_EQ(report["alerts"].size(), 4u) << "the second start-up found the file and built nothing";
    const std::vector<json> worksheets = StepsNamed(report, "worksheet");
    ASSERT_EQ(worksheets.size(), 2u);
    const json& ducts = worksheets[0]["rows"][1]["subrows"];
    EXPECT_EQ(ducts.size(), 9u) << "the demo's duct components, no segment group among them";
    for (const json& row : ducts)
        EXPECT_NE(row[2], "Segment group");
    EXPECT_EQ(worksheets[1]["rows"][1]["subrows"].size(), 5u);

    interpreter = OpenpyxlPython();
    ASSERT_FALSE(interpreter.empty()) << "no python imports openpyxl: the import cannot be checked";
    const fs::path workbook = out / "reports" / "reports.xlsx";
    ExpectExportedLayout(workbook);

    // The README's edit, on this run's workbook.
    const std::string edit = ReadmeWorkbookEdit(interpreter, out / "reports");
    ASSERT_FALSE(edit.empty()) << "the README's edit";
    ASSERT_EQ(std::system(edit.c_str()), 0) << edit;

    ASSERT_EQ(Run("../../../scenarios/reports-import.json", out / "reports-import",
                  "--open " + (out / "reports" / "drawing.json").string()),
              0)
        << console;
    ExpectPageBlocks("docs/scenarios/reports-import.md",
                     {"each refused cell named by its workbook, sheet and cell:", "The component table:",
                      "Main-1's label showing", "new segment round:", "its review rejected:",
                      "back together:", "rectangular segment again:"});
    const json imported = Read(out / "reports-import" / "report.json");
    EXPECT_EQ(imported["dialogs"]["rejectedActions"].size(), 0u);
    // The scenario ends with undo: the drawing is the one the import started from, labels included; only
    // the counters of what the host handed out go on.
    json undone = Read(out / "reports-import" / "drawing.json");
    json started = Read(out / "reports" / "drawing.json");
    for (json* drawing : {&undone, &started}) {
        drawing->erase("identifierDraws");
        drawing->erase("nextReferenceNumber");
    }
    EXPECT_EQ(undone, started);
}

} // namespace
