// Workbooks shared with another spreadsheet program, openpyxl: it opens what the stand-in saved, with its
// sheets, values and solid fills, and the stand-in reads what openpyxl wrote (shared strings, booleans,
// fills, a formula it wrote without a value). Skipped where python3 cannot import openpyxl.

#include "HostFilingFixture.h"
#include "host/ExcelFile.h"
#include "standin/files/ExcelFile.h"
#include "support/OpenpyxlPython.h"

namespace {

using namespace VazavaZerev::Filing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Each test hands one workbook between the host's interface and a python script run as its own
// process. Both sides work in the user/Settings folder, so a name given to SettingsPath and to
// SettingsFile means the same file on disk.
class WorkbookInterop : public HostFilingFixture {
protected:
    void SetUp() override {
        HostFilingFixture::SetUp();
        // An empty command means there is no python that can import openpyxl. Skipping here in
        // SetUp keeps the test body from running at all.
        python = OpenpyxlPython();
        if (python.empty())
            GTEST_SKIP() << "python3 cannot import openpyxl";
    }

    // The plain path is for python and for reading bytes, while the identifier below is what the
    // host's calls take.
    fs::path SettingsPath(const std::string& name) { return Root() / "user/Settings" / name; }
    VCOMPtr<IFileIdentifier> SettingsFile(const std::string& name) {
        return File(kSettings, true, TXString(name));
    }

    // Runs the python script with the workbook's path as its argument; its output, line by line.
    std::vector<std::string> RunScript(const std::string& script, const fs::path& workbook) {
        // Script and output have fixed names, so a second call in the same test writes over the
        // first one's files.
        const fs::path file = SettingsPath("script.py");
        const fs::path output = SettingsPath("script.txt");
        WriteBytes(file, script);
        // Error output goes into the same file, so a Python traceback turns up in the failure
        // message below.
        const std::string command =
            python + " " + file.string() + " " + workbook.string() + " > " + output.string() + " 2>&1";
        // This is EXPECT and not ASSERT because ASSERT cannot be used in a function that returns a
        // value. After a failed script the lines it printed are still returned.
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadBytes(output);
        std::vector<std::string> lines;
        std::istringstream text(ReadBytes(output));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    std::string python;
};

// Every sheet's name, then each cell holding a value or a fill: its place, its value's type and value, and
// its fill's pattern and colour.
constexpr const char* kListCells = R"(import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
for sheet in book.worksheets:
    print("sheet", sheet.title)
    for row in sheet.iter_rows():
        for cell in row:
            fill = cell.fill
            if cell.value is None and fill.fill_type is None:
                continue
            print(cell.coordinate, type(cell.value).__name__, repr(cell.value), fill.fill_type,
                  fill.fgColor.rgb if fill.fill_type else "-")
)";

// The host counts rows and columns from 0 with the row first, so (3, 0) is A4 and (1, 1) is B2.
// The script lists cells row by row, which fixes the order of the expected lines.
TEST_F(WorkbookInterop, OpenpyxlOpensWhatTheStandinSaved) {
    auto excel = Query<IExcelFile>(IID_ExcelFile);
    ASSERT_EQ(excel->CreateWorkbook(SettingsFile("export.xlsx").Get()), kVCOMError_NoError);
    // AddSheet hands out a raw pointer, so each sheet needs its own Release once its cells are
    // set.
    IExcelFileSheet* pipes = nullptr;
    ASSERT_EQ(excel->AddSheet("Pipes", &pipes), kVCOMError_NoError);
    pipes->SetCellString(0, 0, "Pipe report");
    pipes->SetCellFill(0, 0, kExcelFillKind_Pattern, 200, 200, kExcelFillPattern_Solid, false);
    pipes->SetCellNumber(1, 1, 2.5);
    pipes->SetCellFill(1, 1, kExcelFillKind_Pattern, 100, 100, kExcelFillPattern_Solid, false);
    // Two different colour indexes show which one a solid fill uses: the expected colour of C3 is
    // that of index 1, and 216 does not show. The cell has no value, so it also checks that a fill
    // alone is saved.
    pipes->SetCellFill(2, 2, kExcelFillKind_Pattern, 1, 216, kExcelFillPattern_Solid, false);
    pipes->SetCellString(3, 0, "Grün");
    pipes->Release();
    IExcelFileSheet* popup = nullptr;
    ASSERT_EQ(excel->AddSheet("PopupData", &popup), kVCOMError_NoError);
    // The whole number must come back as int and not as float, unlike 2.5 on the first sheet.
    popup->SetCellNumber(0, 0, -7);
    popup->Release();
    ASSERT_EQ(excel->SaveWorkbook(SettingsFile("export.xlsx").Get()), kVCOMError_NoError);

    // Index 200 is (255, 153, 51), 100 is (102, 204, 153), 1 black.
    EXPECT_THAT(RunScript(kListCells, SettingsPath("export.xlsx")),
                ElementsAre("sheet Pipes", "A1 str 'Pipe report' solid FFFF9933",
                            "B2 float 2.5 solid FF66CC99", "C3 NoneType None solid FF000000",
                            "A4 str 'Grün' None -", "sheet PopupData", "A1 int -7 None -"));
}

// The script puts one case in each cell, and the checks below read them by row and column from 0:
// D2 is (1, 3) and F2 is (1, 5).
TEST_F(WorkbookInterop, TheStandinReadsWhatOpenpyxlWrote) {
    const std::string script = R"(import sys, openpyxl
from openpyxl.styles import PatternFill
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "Ducts"
sheet["A1"] = "Duct report"
sheet["A2"] = "Duct report"
sheet["B2"] = True
sheet["C2"] = False
sheet["D2"] = 1.25
sheet["E2"] = 12
sheet["F2"] = "=D2*2"
sheet["A3"].fill = PatternFill("solid", fgColor="92D050")
sheet["B3"].fill = PatternFill("darkGrid", fgColor="92D050")
book.create_sheet("Empty")
book.save(sys.argv[1])
)";
    // The script prints nothing of interest, so its lines are dropped. RunScript itself reports a
    // script that fails.
    RunScript(script, SettingsPath("openpyxl.xlsx"));
    auto excel = Query<IExcelFile>(IID_ExcelFile);
    ASSERT_EQ(excel->OpenWorkbook(SettingsFile("openpyxl.xlsx").Get()), kVCOMError_NoError)
        << dynamic_cast<Standin::ExcelFile&>(*excel).LastFailure();
    // The count includes the second sheet, which has no cells.
    int16_t count = 0;
    excel->GetSheetCount(count);
    EXPECT_EQ(count, 2);
    IExcelFileSheet* raw = nullptr;
    // The sheet is titled "Ducts" and asked for as "ducts", so the lookup by name must ignore
    // case. The pointer then goes into a VCOMPtr, which is why no Release follows.
    ASSERT_EQ(excel->GetSheetByName("ducts", &raw), kVCOMError_NoError);
    VCOMPtr<IExcelFileSheet> ducts(raw);
    const auto text = [&](int16_t row, int16_t column) {
        TXString value;
        ducts->GetCellString(row, column, value);
        return value.GetStdString();
    };
    const auto number = [&](int16_t row, int16_t column) {
        // Starting from -1 keeps a call that sets nothing from passing as the 0 expected for
        // FALSE.
        double value = -1;
        ducts->GetCellNumber(row, column, value);
        return value;
    };
    EXPECT_EQ(text(0, 0), "Duct report");
    EXPECT_EQ(text(1, 0), "Duct report") << "one shared string, twice";
    // A boolean cell answers both ways, as the text TRUE or FALSE and as the number 1 or 0.
    EXPECT_EQ(text(1, 1), "TRUE");
    EXPECT_EQ(number(1, 1), 1);
    EXPECT_EQ(text(1, 2), "FALSE");
    EXPECT_EQ(number(1, 2), 0);
    EXPECT_EQ(number(1, 3), 1.25);
    EXPECT_EQ(text(1, 4), "12");
    ExcelCellKind kind = kExcelCell_Empty;
    ducts->GetCellKind(1, 5, kind);
    EXPECT_EQ(kind, kExcelCell_Uncalculated) << "openpyxl writes a formula without its value";
    EXPECT_EQ(text(1, 5), "=D2*2");

    const Standin::Workbook* workbook = dynamic_cast<Standin::ExcelFile&>(*excel).Contents();
    ASSERT_NE(workbook, nullptr);
    const auto& cells = workbook->sheets[0]->cells;
    ASSERT_TRUE(cells.contains({2, 0}));
    EXPECT_EQ(cells.at({2, 0}).fillPattern, kExcelFillPattern_Solid);
    // The script's 92D050 is (146, 208, 80), which is off by 7, 4 and 22 from the colour of index
    // 135. A colour outside the palette is therefore read as an approximation.
    EXPECT_EQ(cells.at({2, 0}).fillForeColor, 135) << "(146, 208, 80) is nearest to (153, 204, 102)";
    EXPECT_FALSE(cells.contains({2, 1})) << "a patterned fill is not read";

    // The formula in F2 has no value, and a workbook holding such a cell is refused as a whole.
    // The failure names the sheet and the cell.
    EXPECT_EQ(excel->SaveWorkbook(SettingsFile("copy.xlsx").Get()), kVCOMError_Failed);
    EXPECT_THAT(dynamic_cast<Standin::ExcelFile&>(*excel).LastFailure(), HasSubstr("formula in Ducts!F2"));
}

} // namespace
