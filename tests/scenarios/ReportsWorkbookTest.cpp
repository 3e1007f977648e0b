// The demo's duct and pipe reports, which the reports scenario brings into the drawing, exported as two
// sheets of one workbook: another spreadsheet program (openpyxl) opens it and finds the layout (the full
// name in A1, the header rows, one row per component, the four fills, the plug-in's fixed fields read-only)
// and the stand-in reads it back alike. Skipped where python3 cannot import openpyxl.

#include "VzhostRun.h"
#include "annotation/WorkbookLayout.h"
#include "host/ModuleExports.h"
#include "standin/application/Application.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/document/ColorTable.h"
#include "standin/files/Workbook.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace {

using ::testing::ElementsAre;
namespace fs = std::filesystem;

// The report names are used as the rows to pick in the dialog, as the lines of the closing alert,
// and as the sheet titles in front of the cell addresses.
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

class ReportsWorkbook : public VzhostRun {
protected:
    void SetUp() override {
        VzhostRun::SetUp();
        // The python3 on the search path is tried first, then the system's own; the first whose
        // import ends with status 0 is kept for OpenpyxlCells.
        for (const char* python : {"python3", "/usr/bin/python3"})
            if (std::system((std::string(python) + " -c 'import openpyxl' > /dev/null 2>&1").c_str()) == 0) {
                interpreter = python;
                break;
            }
        // A skip raised in SetUp keeps the test body from running, so OpenpyxlCells never builds a
        // command from an empty interpreter.
        if (interpreter.empty())
            GTEST_SKIP() << "python3 cannot import openpyxl";
    }

    // What openpyxl reads of the workbook, a line per cell.
    std::vector<std::string> OpenpyxlCells(const fs::path& workbook) {
        WriteText(out / "cells.py", kWorkbookCells);
        const fs::path listing = out / "cells.txt";
        // The error output goes into the listing as well, so when the script fails its traceback
        // appears in the message of the check below.
        const std::string command = interpreter + " " + (out / "cells.py").string() + " '" +
                                    workbook.string() + "' > " + listing.string() + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(listing);
        return Lines(ReadText(listing));
    }

    // The same listing from the stand-in's own reading of the workbook.
    static std::vector<std::string> StandinCells(const fs::path& workbook) {
        Standin::Workbook book;
        // ReadWorkbook reports through its returned text: empty means the workbook was read.
        EXPECT_EQ(Standin::ReadWorkbook(workbook, book), "");
        std::vector<std::string> lines;
        // The lists are compared in order, so the cells have to come as the script's iter_rows
        // gives them: sheet by sheet, row by row, left to right.
        for (const auto& sheet : book.sheets)
            for (const auto& [place, cell] : sheet->cells) {
                // A cell with neither number nor text stays an empty string, as the script prints
                // None. The script turns a whole float such as 5.0 into 5, which the shortest form
                // has to match.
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
        // The channels are 16 bits wide and their high byte is the 8-bit colour: 0xD3D3 gives D3.
        // The leading FF is the opaque alpha openpyxl puts in front; eight characters and the
        // terminator fit the buffer.
        std::snprintf(text, sizeof text, "FF%02X%02X%02X", color.red >> 8, color.green >> 8, color.blue >> 8);
        return text;
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        // getline drops the line end and yields no empty line after the last one: "a\nb\n" gives
        // two lines.
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
        return lines;
    }

    std::string interpreter;
};

TEST_F(ReportsWorkbook, TheDemosReportsOpenInAnotherSpreadsheetProgramAsExported) {
    // The demo has to run first, because the reports run opens the drawing it saves.
    ASSERT_EQ(Run("../../../scenarios/demo.json", out / "demo"), 0) << console;
    ASSERT_EQ(Run("../../../scenarios/reports.json", out / "run",
                  "--open " + (out / "demo" / "drawing.json").string()),
              0)
        << console;

    // From here the plug-in runs inside the test process, linked in rather than started through
    // vzhost, on the drawing the reports run saved.
    Standin::Application app;
    app.Register(app.LoadLinked("Zeruzid", &plugin_module_main, &plugin_module_ver, &plugin_module_deinit));
    app.Doc().LoadFile((out / "run" / "drawing.json").string());
    const fs::path workbook = out / "reports.xlsx";
    // The answer is registered before the export starts, since ExportToExcell returns only after
    // the dialog was dealt with.
    app.Dialogs().RespondTo("Zeruzid/WorksheetManagerDialog", [&](Standin::DialogUser& user) {
        user.SelectRows(3, {user.RowNamed(3, kDuctReport), user.RowNamed(3, kPipeReport)});
        // The chooser's answer is set before button 7 is pressed, so that it is ready when the
        // chooser asks for the file.
        app.Dialogs().Respond([&](Standin::DialogUser& chooser) { chooser.ChooseFile(workbook.string()); });
        user.Press(7);
        user.OK();
    });
    Zeruzid::cWorksheetManager().ExportToExcell();
    // Stops the test here if there is no alert, as the next check reads the first one.
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].advice,
              TXString("Worksheets exported:\n - ") + kDuctReport + "\n - " + kPipeReport);

    const std::vector<std::string> cells = OpenpyxlCells(workbook);
    EXPECT_THAT(StandinCells(workbook), ::testing::ElementsAreArray(cells)) << "both read the same workbook";
    // Gives "value\tfill" for a place. The tab in the comparison keeps A1 from matching A13; a
    // cell without value and fill is not in the listing and gives "(none)".
    const auto cell = [&](const std::string& place) {
        for (const std::string& line : cells)
            if (line.starts_with(place + "\t"))
                return line.substr(place.size() + 1);
        return std::string("(none)");
    };
    // The expected fills come from the exporter's own styles, so the check is that those colours
    // reach the file, not which colours they are.
    const Zeruzid::cWorksheetManager styles;
    const std::string key = Hex(styles.KeyAndTitleStyle().fillForeColor);
    const std::string header = Hex(styles.DatabaseHeaderStyle().fillForeColor);
    const std::string editable = Hex(styles.EditableStyle().fillForeColor);
    const std::string readOnly = Hex(styles.ReadOnlyStyle().fillForeColor);
    const std::string ducts =
        "Zeruzid_Duct Component Report"; // 29 characters: the sheet keeps the name whole
    EXPECT_EQ(cell(ducts + "!A1"), std::string(kDuctReport) + "\t" + key);
    EXPECT_EQ(cell(ducts + "!A2"), "Internal Index\t" + header) << "the title row";
    EXPECT_EQ(cell(ducts + "!A3"), "=RUNSCRIPT(120; 'Zeruzid/QV_GetInternalIndex.vs')\t" + header);
    EXPECT_EQ(cell(ducts + "!A4"), "kFieldLongInt\t" + header);
    EXPECT_THAT(cell(ducts + "!A5"), ::testing::EndsWith("\t" + key)) << "the first duct's internal index";
    // Four header rows come first, so nine components fill rows 5 to 13 and row 14 has to be
    // empty.
    EXPECT_THAT(cell(ducts + "!A13"), ::testing::EndsWith("\t" + key)) << "nine duct components";
    EXPECT_EQ(cell(ducts + "!A14"), "(none)");

    // Finds a field's column by the formula in header row 3, so the checks do not depend on the
    // column order. If no column from A to Z matches, the place looked up does not exist, cell
    // gives "(none)" and the check fails.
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
    // Five components after the four header rows end in row 9.
    EXPECT_THAT(cell(std::string(kPipeReport) + "!A9"), ::testing::EndsWith("\t" + key))
        << "five pipe components";
}

} // namespace
