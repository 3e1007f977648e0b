// The host's spreadsheet files: a workbook built in memory, saved whole and read back alike; sheet names
// as a spreadsheet allows them; what a cell answers as number and as text; fills by colour-table index;
// and the files it cannot open or save, which leave everything as it was.

#include "host/ExcelFile.h"
#include "HostFilingFixture.h"
#include "standin/files/ExcelFile.h"
#include "support/HandWorkbook.h"

#include <xlsxwriter.h>

#include <limits>

namespace {

using namespace VazavaZerev::Filing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

using SheetPtr = VCOMPtr<IExcelFileSheet>;

std::string Failure(IExcelFile& excel) {
    TXString reason;
    excel.GetLastFailure(reason);
    return reason.GetStdString();
}

class StandinExcelFile : public HostFilingFixture {
protected:
    fs::path SettingsPath(const std::string& name) { return Root() / "user/Settings" / name; }
    VCOMPtr<IFileIdentifier> SettingsFile(const std::string& name) {
        return File(kSettings, true, TXString(name));
    }

    VCOMPtr<IExcelFile> NewWorkbook() {
        auto excel = Query<IExcelFile>(IID_ExcelFile);
        EXPECT_EQ(excel->CreateWorkbook(SettingsFile("new.xlsx").Get()), kVCOMError_NoError);
        return excel;
    }
    VCOMPtr<IExcelFile> Open(const std::string& name, VCOMError expected = kVCOMError_NoError) {
        auto excel = Query<IExcelFile>(IID_ExcelFile);
        EXPECT_EQ(excel->OpenWorkbook(SettingsFile(name).Get()), expected) << Failure(*excel);
        return excel;
    }
    VCOMError Save(IExcelFile& excel, const std::string& name) {
        return excel.SaveWorkbook(SettingsFile(name).Get());
    }

    // Names of everything in the user's settings folder, hidden files included.
    std::vector<std::string> SettingsEntries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Root() / "user/Settings"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

SheetPtr Add(IExcelFile& excel, const TXString& name) {
    IExcelFileSheet* sheet = nullptr;
    EXPECT_EQ(excel.AddSheet(name, &sheet), kVCOMError_NoError) << name.GetStdString();
    return SheetPtr(sheet);
}

SheetPtr Named(IExcelFile& excel, const TXString& name) {
    IExcelFileSheet* sheet = nullptr;
    const VCOMError result = excel.GetSheetByName(name, &sheet);
    EXPECT_EQ(result == kVCOMError_NoError, sheet != nullptr);
    return SheetPtr(sheet);
}

SheetPtr At(IExcelFile& excel, int16_t index) {
    IExcelFileSheet* sheet = nullptr;
    const VCOMError result = excel.GetSheet(index, &sheet);
    EXPECT_EQ(result == kVCOMError_NoError, sheet != nullptr);
    return SheetPtr(sheet);
}

std::string Text(IExcelFileSheet& sheet, int16_t row, int16_t column) {
    TXString text;
    EXPECT_EQ(sheet.GetCellString(row, column, text), kVCOMError_NoError);
    return text.GetStdString();
}

double Number(IExcelFileSheet& sheet, int16_t row, int16_t column) {
    double value = -1;
    EXPECT_EQ(sheet.GetCellNumber(row, column, value), kVCOMError_NoError);
    return value;
}

std::vector<std::string> SheetNames(IExcelFile& excel) {
    int16_t count = 0;
    EXPECT_EQ(excel.GetSheetCount(count), kVCOMError_NoError);
    std::vector<std::string> names;
    for (int16_t index = 0; index < count; ++index) {
        TXString name;
        At(excel, index)->GetSheetName(name);
        names.push_back(name.GetStdString());
    }
    return names;
}

std::pair<int16_t, int16_t> Size(IExcelFileSheet& sheet) {
    int16_t rows = -1;
    int16_t columns = -1;
    EXPECT_EQ(sheet.GetRowCount(rows), kVCOMError_NoError);
    EXPECT_EQ(sheet.GetColumnCount(columns), kVCOMError_NoError);
    return {rows, columns};
}

// The cell as the stand-in keeps it; null when the sheet or the cell is missing.
const Standin::WorkbookCell* Kept(IExcelFile& excel, const std::string& sheet, int32_t row, int32_t column) {
    const Standin::Workbook* workbook = dynamic_cast<Standin::ExcelFile&>(excel).Contents();
    if (!workbook)
        return nullptr;
    for (const auto& kept : workbook->sheets) {
        const auto cell = kept->cells.find({row, column});
        if (kept->name == sheet && cell != kept->cells.end())
            return &cell->second;
    }
    return nullptr;
}

// The solid fill's (foreground, background) indexes; (0, 0) for a cell without one.
std::pair<uint16_t, uint16_t> FillOf(IExcelFile& excel, const std::string& sheet, int32_t row,
                                     int32_t column) {
    const Standin::WorkbookCell* cell = Kept(excel, sheet, row, column);
    if (!cell || cell->fillPattern != kExcelFillPattern_Solid)
        return {0, 0};
    return {cell->fillForeColor, cell->fillBackColor};
}

VCOMError Fill(IExcelFileSheet& sheet, int16_t row, int16_t column, uint16_t fore, uint16_t back,
               bool keepExisting = false) {
    return sheet.SetCellFill(row, column, kExcelFillKind_Pattern, fore, back, kExcelFillPattern_Solid,
                             keepExisting);
}

// Numbers, texts and fills in two sheets.
void FillExample(IExcelFile& excel) {
    SheetPtr pipes = Add(excel, "Pipes");
    pipes->SetCellString(0, 0, "Pipe report, all floors");
    pipes->SetCellString(1, 0, "='QV_PipeComponent'.'Width'");
    pipes->SetCellString(1, 1, "Grün ß € 配管");
    pipes->SetCellNumber(2, 0, 2.5);
    pipes->SetCellNumber(2, 1, -1e-7);
    pipes->SetCellNumber(3, 2, 123456789012.0);
    Fill(*pipes, 2, 0, 100, 100);
    Fill(*pipes, 4, 3, 216, 1);
    SheetPtr ducts = Add(excel, "Ducts");
    ducts->SetCellNumber(0, 0, 7);
}

TEST_F(StandinExcelFile, AWorkbookSavedAndOpenedAgainHoldsTheSameSheetsCellsAndFills) {
    auto excel = NewWorkbook();
    FillExample(*excel);
    ASSERT_EQ(Save(*excel, "round.xlsx"), kVCOMError_NoError) << Failure(*excel);
    EXPECT_THAT(SettingsEntries(), ElementsAre("round.xlsx")) << "no temporary file is left";

    auto reopened = Open("round.xlsx");
    EXPECT_THAT(SheetNames(*reopened), ElementsAre("Pipes", "Ducts"));
    SheetPtr pipes = Named(*reopened, "pipes");
    ASSERT_TRUE(pipes);
    EXPECT_EQ(Size(*pipes), std::make_pair(int16_t(5), int16_t(4))) << "a fill alone counts as used";
    EXPECT_EQ(Text(*pipes, 0, 0), "Pipe report, all floors");
    EXPECT_EQ(Text(*pipes, 1, 0), "='QV_PipeComponent'.'Width'") << "a text, not a formula";
    EXPECT_EQ(Text(*pipes, 1, 1), "Grün ß € 配管");
    EXPECT_EQ(Number(*pipes, 2, 0), 2.5);
    EXPECT_EQ(Number(*pipes, 2, 1), -1e-7);
    EXPECT_EQ(Number(*pipes, 3, 2), 123456789012.0);
    EXPECT_EQ(Text(*pipes, 4, 3), "");
    EXPECT_EQ(FillOf(*reopened, "Pipes", 2, 0), std::make_pair(uint16_t(100), uint16_t(100)));
    EXPECT_EQ(FillOf(*reopened, "Pipes", 4, 3), std::make_pair(uint16_t(216), uint16_t(1)));
    EXPECT_EQ(FillOf(*reopened, "Pipes", 0, 0), std::make_pair(uint16_t(0), uint16_t(0)));
    EXPECT_EQ(Text(*Named(*reopened, "Ducts"), 0, 0), "7");

    ASSERT_EQ(Save(*reopened, "again.xlsx"), kVCOMError_NoError) << "a workbook read back is written again";
    auto third = Open("again.xlsx");
    EXPECT_EQ(Text(*Named(*third, "Pipes"), 1, 1), "Grün ß € 配管");
    EXPECT_EQ(FillOf(*third, "Pipes", 4, 3), std::make_pair(uint16_t(216), uint16_t(1)));
}

struct SheetNameCase {
    const char* name;
    VCOMError expected;
};

TEST_F(StandinExcelFile, AnAddedSheetNeedsANameASpreadsheetAllows) {
    const std::string longest(31, 'L');
    const std::vector<SheetNameCase> cases = {
        {"Pipes", kVCOMError_NoError},
        {longest.c_str(), kVCOMError_NoError},
        {"Rohrleitungen – Übersicht, 3. OG", kVCOMError_InvalidArg}, // 32 characters
        {"Rohrleitungen – Übersicht, 3.OG", kVCOMError_NoError},     // 31 characters, 34 bytes
        {"", kVCOMError_InvalidArg},
        {"PIPES", kVCOMError_Failed},
        {"pipes", kVCOMError_Failed},
        {"A[1]", kVCOMError_InvalidArg},
        {"A]", kVCOMError_InvalidArg},
        {"Level:1", kVCOMError_InvalidArg},
        {"All*", kVCOMError_InvalidArg},
        {"Why?", kVCOMError_InvalidArg},
        {"In/Out", kVCOMError_InvalidArg},
        {"In\\Out", kVCOMError_InvalidArg},
        {"'quoted'", kVCOMError_InvalidArg},
        {"it's", kVCOMError_NoError},
        {"PopupData", kVCOMError_NoError},
    };
    auto excel = NewWorkbook();
    std::vector<std::string> added;
    for (const SheetNameCase& c : cases) {
        IExcelFileSheet* sheet = nullptr;
        EXPECT_EQ(excel->AddSheet(c.name, &sheet), c.expected) << c.name;
        EXPECT_EQ(sheet != nullptr, c.expected == kVCOMError_NoError) << c.name;
        if (sheet)
            sheet->Release();
        if (c.expected == kVCOMError_NoError)
            added.push_back(c.name);
    }
    EXPECT_EQ(SheetNames(*excel), added) << "a refused add adds nothing";

    ASSERT_EQ(Save(*excel, "names.xlsx"), kVCOMError_NoError) << Failure(*excel);
    EXPECT_EQ(SheetNames(*Open("names.xlsx")), added);
}

struct CellAnswerCase {
    const char* written; // a text; null writes the number
    double number;
    const char* text;      // what the cell answers as text
    double answeredNumber; // what it answers as number
};

TEST_F(StandinExcelFile, ATextCellAnswersTheNumberItReadsAsAndANumberItsShortestText) {
    const std::vector<CellAnswerCase> cases = {
        {"2.5", 0, "2.5", 2.5},     {" 42 ", 0, " 42 ", 42},
        {"-1e3", 0, "-1e3", -1000}, {"Width", 0, "Width", 0},
        {"2.5 mm", 0, "2.5 mm", 0}, {"inf", 0, "inf", 0},
        {"nan", 0, "nan", 0},       {"1e999", 0, "1e999", 0},
        {nullptr, 0.1, "0.1", 0.1}, {nullptr, 1.0 / 3, "0.3333333333333333", 1.0 / 3},
        {nullptr, 100, "100", 100}, {nullptr, 1e21, "1e+21", 1e21},
        {nullptr, -0.0, "-0", 0},   {nullptr, 5e-324, "5e-324", 5e-324},
    };
    auto excel = NewWorkbook();
    SheetPtr sheet = Add(*excel, "Cells");
    for (size_t i = 0; i < cases.size(); ++i) {
        const CellAnswerCase& c = cases[i];
        const auto row = int16_t(i);
        if (c.written)
            sheet->SetCellString(row, 0, c.written);
        else
            sheet->SetCellNumber(row, 0, c.number);
    }
    ASSERT_EQ(Save(*excel, "cells.xlsx"), kVCOMError_NoError) << Failure(*excel);
    auto reopened = Open("cells.xlsx");
    for (SheetPtr answering : {sheet, Named(*reopened, "Cells")})
        for (size_t i = 0; i < cases.size(); ++i) {
            const CellAnswerCase& c = cases[i];
            const std::string name = c.written ? c.written : c.text;
            EXPECT_EQ(Text(*answering, int16_t(i), 0), c.text) << name;
            EXPECT_EQ(Number(*answering, int16_t(i), 0), c.answeredNumber) << name;
        }
    EXPECT_EQ(Text(*sheet, 200, 200), "") << "an empty cell";
    EXPECT_EQ(Number(*sheet, 200, 200), 0);
}

TEST_F(StandinExcelFile, CellsAndFillsRefuseWhatAWorkbookCannotHold) {
    auto excel = NewWorkbook();
    SheetPtr sheet = Add(*excel, "Cells");
    double number = 0;
    TXString text;
    EXPECT_EQ(sheet->SetCellNumber(0, 0, std::numeric_limits<double>::quiet_NaN()), kVCOMError_InvalidArg);
    EXPECT_EQ(sheet->SetCellNumber(0, 0, std::numeric_limits<double>::infinity()), kVCOMError_InvalidArg);
    EXPECT_EQ(sheet->SetCellNumber(-1, 0, 1), kVCOMError_InvalidArg);
    EXPECT_EQ(sheet->SetCellString(0, -1, "x"), kVCOMError_InvalidArg);
    EXPECT_EQ(sheet->SetCellString(0, 0, TXString(32768, u'x')), kVCOMError_InvalidArg);
    EXPECT_EQ(sheet->GetCellNumber(-1, 0, number), kVCOMError_InvalidArg);
    EXPECT_EQ(sheet->GetCellString(0, -1, text), kVCOMError_InvalidArg);
    EXPECT_EQ(sheet->SetCellFill(0, 0, 0, 5, 5, kExcelFillPattern_Solid, false), kVCOMError_InvalidArg)
        << "kind 0";
    EXPECT_EQ(sheet->SetCellFill(0, 0, kExcelFillKind_Pattern, 5, 5, 2, false), kVCOMError_InvalidArg)
        << "pattern 2";
    EXPECT_EQ(Fill(*sheet, 0, 0, 0, 5), kVCOMError_InvalidArg) << "no colour";
    EXPECT_EQ(Fill(*sheet, 0, 0, 217, 5), kVCOMError_InvalidArg) << "past the colour table";
    EXPECT_EQ(Size(*sheet), std::make_pair(int16_t(0), int16_t(0))) << "nothing refused was kept";

    EXPECT_EQ(sheet->SetCellNumber(32767, 32767, 1), kVCOMError_NoError);
    EXPECT_EQ(Size(*sheet), std::make_pair(int16_t(32767), int16_t(32767))) << "as far as rows reach";
    EXPECT_EQ(sheet->SetCellString(32767, 32767, ""), kVCOMError_NoError) << "an empty text empties";
    EXPECT_EQ(Size(*sheet), std::make_pair(int16_t(0), int16_t(0)));

    ASSERT_EQ(sheet->SetCellString(0, 0, TXString(32767, u'ü')), kVCOMError_NoError) << "the longest text";
    ASSERT_EQ(Save(*excel, "longest.xlsx"), kVCOMError_NoError) << Failure(*excel);
    EXPECT_EQ(Text(*Named(*Open("longest.xlsx"), "Cells"), 0, 0), TXString(32767, u'ü').GetStdString());
}

TEST_F(StandinExcelFile, AFillIsReplacedTakenAwayOrKeptWhenAsked) {
    auto excel = NewWorkbook();
    SheetPtr sheet = Add(*excel, "Fills");
    sheet->SetCellNumber(0, 0, 3);
    ASSERT_EQ(Fill(*sheet, 0, 0, 10, 10), kVCOMError_NoError);
    EXPECT_EQ(Fill(*sheet, 0, 0, 20, 20, true), kVCOMError_NoError);
    EXPECT_EQ(FillOf(*excel, "Fills", 0, 0), std::make_pair(uint16_t(10), uint16_t(10))) << "kept";
    EXPECT_EQ(Fill(*sheet, 0, 0, 20, 30), kVCOMError_NoError);
    EXPECT_EQ(FillOf(*excel, "Fills", 0, 0), std::make_pair(uint16_t(20), uint16_t(30))) << "replaced";
    sheet->SetCellNumber(0, 0, 4);
    EXPECT_EQ(FillOf(*excel, "Fills", 0, 0), std::make_pair(uint16_t(20), uint16_t(30)))
        << "a value keeps it";
    EXPECT_EQ(sheet->SetCellFill(0, 0, kExcelFillKind_Pattern, 0, 0, kExcelFillPattern_None, false),
              kVCOMError_NoError);
    EXPECT_EQ(FillOf(*excel, "Fills", 0, 0), std::make_pair(uint16_t(0), uint16_t(0)));
    EXPECT_EQ(Number(*sheet, 0, 0), 4) << "the value stays";
}

TEST_F(StandinExcelFile, ADeletedSheetIsGoneForEveryoneHoldingIt) {
    auto excel = NewWorkbook();
    SheetPtr first = Add(*excel, "Pipes");
    first->SetCellNumber(0, 0, 1);
    Add(*excel, "Ducts");
    EXPECT_EQ(excel->DeleteSheet("PIPES"), kVCOMError_NoError);
    EXPECT_EQ(excel->DeleteSheet("Pipes"), kVCOMError_Failed);
    EXPECT_THAT(SheetNames(*excel), ElementsAre("Ducts"));
    int16_t rows = 0;
    TXString name;
    EXPECT_EQ(first->GetRowCount(rows), kVCOMError_NotInitialized);
    EXPECT_EQ(first->GetSheetName(name), kVCOMError_NotInitialized);
    EXPECT_EQ(first->SetCellNumber(0, 0, 2), kVCOMError_NotInitialized);

    SheetPtr again = Add(*excel, "Pipes");
    EXPECT_EQ(Size(*again), std::make_pair(int16_t(0), int16_t(0))) << "made anew, empty";
    EXPECT_EQ(first->SetCellNumber(0, 0, 2), kVCOMError_NotInitialized);
    EXPECT_THAT(SheetNames(*excel), ElementsAre("Ducts", "Pipes"));

    IExcelFileSheet* none = nullptr;
    EXPECT_EQ(excel->GetSheet(2, &none), kVCOMError_Failed);
    EXPECT_EQ(excel->GetSheet(-1, &none), kVCOMError_Failed);
    EXPECT_EQ(excel->GetSheetByName("Valves", &none), kVCOMError_Failed);
    EXPECT_EQ(none, nullptr);
}

TEST_F(StandinExcelFile, WithoutAWorkbookEveryOperationAnswersNotInitialized) {
    auto excel = Query<IExcelFile>(IID_ExcelFile);
    int16_t count = 0;
    IExcelFileSheet* sheet = nullptr;
    EXPECT_EQ(excel->GetSheetCount(count), kVCOMError_NotInitialized);
    EXPECT_EQ(excel->GetSheet(0, &sheet), kVCOMError_NotInitialized);
    EXPECT_EQ(excel->GetSheetByName("A", &sheet), kVCOMError_NotInitialized);
    EXPECT_EQ(excel->AddSheet("A", &sheet), kVCOMError_NotInitialized);
    EXPECT_EQ(excel->DeleteSheet("A"), kVCOMError_NotInitialized);
    EXPECT_EQ(excel->SaveWorkbook(SettingsFile("none.xlsx").Get()), kVCOMError_NotInitialized);
    EXPECT_EQ(excel->OpenWorkbook(nullptr), kVCOMError_InvalidArg);
    EXPECT_EQ(excel->CreateWorkbook(nullptr), kVCOMError_InvalidArg);
    auto unset = Query<IFileIdentifier>(IID_FileIdentifier);
    EXPECT_EQ(excel->CreateWorkbook(unset.Get()), kVCOMError_InvalidArg);
    EXPECT_EQ(sheet, nullptr);

    ASSERT_EQ(excel->CreateWorkbook(SettingsFile("empty.xlsx").Get()), kVCOMError_NoError);
    EXPECT_EQ(excel->SaveWorkbook(SettingsFile("empty.xlsx").Get()), kVCOMError_Failed)
        << "a workbook needs a sheet";
    EXPECT_FALSE(fs::exists(SettingsPath("empty.xlsx"))) << "creating writes nothing";
}

TEST_F(StandinExcelFile, ASaveThatFailsLeavesTheOldWorkbookWhole) {
    auto excel = NewWorkbook();
    FillExample(*excel);
    ASSERT_EQ(Save(*excel, "report.xlsx"), kVCOMError_NoError);
    const std::string saved = ReadBytes(SettingsPath("report.xlsx"));

    SheetPtr large = Add(*excel, "Large");
    for (int16_t row = 0; row < 3000; ++row)
        large->SetCellString(row, 0, TXString("row " + std::to_string(row * 7919)));
    const auto target = SettingsFile("report.xlsx");
    EXPECT_EQ(WithSmallDisk([&] { return excel->SaveWorkbook(target.Get()); }), kVCOMError_Failed);
    EXPECT_THAT(Failure(*excel), HasSubstr("cannot"));
    EXPECT_EQ(ReadBytes(SettingsPath("report.xlsx")), saved);

    fs::create_directories(SettingsPath("folder.xlsx") / "inside");
    EXPECT_EQ(Save(*excel, "folder.xlsx"), kVCOMError_Failed);
    EXPECT_THAT(Failure(*excel), HasSubstr("it is a folder"));
    auto missingFolder = Query<IFileIdentifier>(IID_FileIdentifier);
    missingFolder->Set(TXString((Root() / "missing/report.xlsx").string()));
    EXPECT_EQ(excel->SaveWorkbook(missingFolder.Get()), kVCOMError_Failed);
    EXPECT_THAT(SettingsEntries(), ElementsAre("folder.xlsx", "report.xlsx")) << "no temporary file is left";

    EXPECT_THAT(SheetNames(*Open("report.xlsx")), ElementsAre("Pipes", "Ducts"));
    EXPECT_EQ(Save(*excel, "report.xlsx"), kVCOMError_NoError) << "the workbook in memory is whole";
    EXPECT_THAT(SheetNames(*Open("report.xlsx")), ElementsAre("Pipes", "Ducts", "Large"));
}

// A workbook that another program wrote through libxlsxwriter: a formula with its cached result, inline
// strings (the constant-memory form writes them), a boolean, and optionally an image.
void WriteForeignWorkbook(const fs::path& path, bool withImage, const fs::path& image = {}) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Sums");
    worksheet_write_string(sheet, 0, 0, "inline text", nullptr);
    worksheet_write_number(sheet, 1, 0, 2, nullptr);
    worksheet_write_formula_num(sheet, 2, 0, "=A2*21", nullptr, 42);
    worksheet_write_formula_str(sheet, 3, 0, "=A1&\"!\"", nullptr, "inline text!");
    worksheet_write_boolean(sheet, 4, 0, 1, nullptr);
    if (withImage)
        worksheet_insert_image(sheet, 6, 0, image.c_str());
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
}

TEST_F(StandinExcelFile, FormulaCellsReadAsTheirValueButTheWorkbookRefusesToBeSavedWithoutThem) {
    WriteForeignWorkbook(SettingsPath("sums.xlsx"), false);
    const std::string original = ReadBytes(SettingsPath("sums.xlsx"));
    auto excel = Open("sums.xlsx");
    SheetPtr sums = Named(*excel, "Sums");
    ASSERT_TRUE(sums);
    EXPECT_EQ(Text(*sums, 0, 0), "inline text");
    EXPECT_EQ(Number(*sums, 2, 0), 42);
    EXPECT_EQ(Text(*sums, 3, 0), "inline text!");
    EXPECT_EQ(Text(*sums, 4, 0), "TRUE");
    EXPECT_EQ(Number(*sums, 4, 0), 1);

    sums->SetCellNumber(1, 0, 3);
    EXPECT_EQ(Save(*excel, "sums.xlsx"), kVCOMError_Failed);
    EXPECT_THAT(Failure(*excel), HasSubstr("formula in Sums!A3"));
    EXPECT_EQ(ReadBytes(SettingsPath("sums.xlsx")), original);
    EXPECT_EQ(Save(*excel, "copy.xlsx"), kVCOMError_Failed);
    EXPECT_FALSE(fs::exists(SettingsPath("copy.xlsx")));
}

TEST_F(StandinExcelFile, AWorkbookWithADrawingRefusesToBeSaved) {
    // The smallest image a workbook takes: a 1 x 1 PNG.
    const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
        0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
        0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    WriteBytes(SettingsPath("dot.png"), std::string(reinterpret_cast<const char*>(png), sizeof png));
    WriteForeignWorkbook(SettingsPath("drawn.xlsx"), true, SettingsPath("dot.png"));
    auto excel = Open("drawn.xlsx");
    EXPECT_EQ(Save(*excel, "drawn-copy.xlsx"), kVCOMError_Failed);
    EXPECT_THAT(Failure(*excel), HasSubstr("drawing"));
    EXPECT_FALSE(fs::exists(SettingsPath("drawn-copy.xlsx")));
}

struct BadFileCase {
    const char* what;
    std::function<void(const fs::path&)> make; // null: no file at all
    const char* reason;
};

TEST_F(StandinExcelFile, NumbersBeyondTheDoublesReadAsInfiniteAndTinyOnesAsZero) {
    WriteOneSheetWorkbook(SettingsPath("far.xlsx"),
                          "<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1e999</v></c>"
                          "<c r=\"B1\"><v>-1e999</v></c><c r=\"C1\"><v>1e-999</v></c></row></sheetData>"
                          "</worksheet>");
    auto excel = NewWorkbook();
    ASSERT_EQ(excel->OpenWorkbook(SettingsFile("far.xlsx").Get()), kVCOMError_NoError);
    VCOMPtr<IExcelFileSheet> sheet;
    ASSERT_EQ(excel->GetSheet(0, sheet.Put()), kVCOMError_NoError);
    double numbers[3] = {};
    for (int16_t column = 0; column < 3; ++column)
        sheet->GetCellNumber(0, column, numbers[column]);
    EXPECT_EQ(numbers[0], std::numeric_limits<double>::infinity());
    EXPECT_EQ(numbers[1], -std::numeric_limits<double>::infinity());
    EXPECT_EQ(numbers[2], 0.0);
}

// A value that no cell takes as a number, text or boolean costs its cell, never the workbook: the sheet
// tells the cell's kind and its text as the file gives it, and the workbook is not saved with it.
TEST_F(StandinExcelFile, ValuesNoCellTakesAreKeptAsCellsOfTheirKind) {
    const std::string longText(32768, 'x');
    struct Case {
        const char* what;
        std::string cellXML;
        ExcelCellKind kind;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"an error value", "<c r=\"A1\" t=\"e\"><v>#NAME?</v></c>", kExcelCell_Error, "#NAME?"},
        {"an ISO date", "<c r=\"A1\" t=\"d\"><v>2021-03-04T00:00:00</v></c>", kExcelCell_Date,
         "2021-03-04T00:00:00"},
        {"a formula saved without its value", "<c r=\"A1\"><f>2020+1</f><v></v></c>", kExcelCell_Uncalculated,
         "=2020+1"},
        {"a boolean formula without a value element", "<c r=\"A1\" t=\"b\"><f>TRUE()</f></c>",
         kExcelCell_Uncalculated, "=TRUE()"},
        {"a formula whose value is the empty text", "<c r=\"A1\" t=\"str\"><f>\"\"</f><v></v></c>",
         kExcelCell_Empty, ""},
        {"a formula with its value", "<c r=\"A1\"><f>2020+1</f><v>2021</v></c>", kExcelCell_Number, "2021"},
        {"a text longer than a cell holds",
         "<c r=\"A1\" t=\"inlineStr\"><is><t>" + longText + "</t></is></c>", kExcelCell_TooLong, longText},
        {"a shared string that is not there", "<c r=\"A1\" t=\"s\"><v>3</v></c>", kExcelCell_Unreadable, "3"},
        {"a number that is none", "<c r=\"A1\"><v>12abc</v></c>", kExcelCell_Unreadable, "12abc"},
    };
    for (const Case& c : cases) {
        WriteOneSheetWorkbook(SettingsPath("kinds.xlsx"),
                              "<worksheet><sheetData><row r=\"1\">" + c.cellXML +
                                  "<c r=\"B1\"><v>7</v></c></row></sheetData></worksheet>");
        auto excel = NewWorkbook();
        ASSERT_EQ(excel->OpenWorkbook(SettingsFile("kinds.xlsx").Get()), kVCOMError_NoError) << c.what;
        VCOMPtr<IExcelFileSheet> sheet;
        ASSERT_EQ(excel->GetSheet(0, sheet.Put()), kVCOMError_NoError);
        ExcelCellKind kind = kExcelCell_Boolean;
        EXPECT_EQ(sheet->GetCellKind(0, 0, kind), kVCOMError_NoError);
        EXPECT_EQ(kind, c.kind) << c.what;
        EXPECT_EQ(Text(*sheet, 0, 0), c.text) << c.what;
        EXPECT_EQ(Number(*sheet, 0, 1), 7) << c.what << ": the next cell is read";
        if (c.kind >= kExcelCell_Error) {
            EXPECT_EQ(Number(*sheet, 0, 0), 0) << c.what;
            EXPECT_EQ(Save(*excel, "kinds-copy.xlsx"), kVCOMError_Failed)
                << c.what << ": never written as text";
        }
    }
}

// Texts read with the "_xHHHH_" escapes decoded, and every text written reads back as it was: a control
// character, which the library escapes, and a text that reads as an escape, which it leaves.
TEST_F(StandinExcelFile, EscapesAreDecodedAndEveryTextReadsBackAsWritten) {
    const std::vector<std::pair<std::string, std::string>> decoded = {
        {"_x0041_", "A"},
        {"_x005F_", "_"},
        {"_x005F_x0041_", "_x0041_"},
        {"a_x0007_b", "a\ab"},
        {"_xD83D__xDE00_", "\xF0\x9F\x98\x80"},
        {"_xD83D_", "_xD83D_"},
        {"_x0000_", "_x0000_"},
        {"_x00e9_", "\xC3\xA9"},
        {"_x12G4_ and _x41_", "_x12G4_ and _x41_"},
    };
    for (const auto& [written, read] : decoded)
        EXPECT_EQ(Standin::DecodeEscapes(written), read) << written;

    const std::vector<std::string> texts = {"bell \x07 tab\t", "_x0041_", "_x005F_x0041_", "__x0041__",
                                            "_xD83D_",         "x_x00",   "_x005F_"};
    auto excel = NewWorkbook();
    SheetPtr sheet = Add(*excel, "Texts");
    for (size_t row = 0; row < texts.size(); ++row)
        ASSERT_EQ(sheet->SetCellString(int16_t(row), 0, TXString(texts[row])), kVCOMError_NoError);
    ASSERT_EQ(Save(*excel, "texts.xlsx"), kVCOMError_NoError);
    auto again = Open("texts.xlsx");
    SheetPtr read = Named(*again, "Texts");
    ASSERT_TRUE(read);
    for (size_t row = 0; row < texts.size(); ++row)
        EXPECT_EQ(Text(*read, int16_t(row), 0), texts[row]) << row;
}

TEST_F(StandinExcelFile, AFileThatHoldsNoWorkbookFailsClearlyAndIsLeftAsItWas) {
    const std::string rels = kPackageRels;
    // A workbook whose one sheet, "Broken", is the part given.
    const auto withSheet = [](const std::string& sheetXML) {
        return [sheetXML](const fs::path& path) { WriteOneSheetWorkbook(path, sheetXML); };
    };
    const std::vector<BadFileCase> cases = {
        {"a missing file", nullptr, "not a readable zip archive"},
        {"a text file", [](const fs::path& path) { WriteBytes(path, "Name;Width\nPipe;20\n"); },
         "not a readable zip archive"},
        {"an empty file", [](const fs::path& path) { WriteBytes(path, ""); }, "not a readable zip archive"},
        {"a zip of something else",
         [](const fs::path& path) {
             WriteZip(path, {{"notes.txt", "hello"}});
         },
         "no workbook"},
        {"a workbook part that is no XML",
         [&](const fs::path& path) {
             WriteZip(path, {{"_rels/.rels", rels}, {"xl/workbook.xml", "<workbook"}});
         },
         "no workbook"},
        {"a sheet that cannot be read", withSheet("<worksheet><sheetData><row>"), "the sheet Broken"},
        {"a cell of no valid place",
         withSheet(
             "<worksheet><sheetData><row r=\"1\"><c r=\"A0\"><v>1</v></c></row></sheetData></worksheet>"),
         "no valid place"},
    };
    for (const BadFileCase& c : cases) {
        const fs::path path = SettingsPath("bad.xlsx");
        fs::remove(path);
        if (c.make)
            c.make(path);
        const std::string before = c.make ? ReadBytes(path) : "";

        auto excel = NewWorkbook();
        Add(*excel, "Earlier");
        EXPECT_EQ(excel->OpenWorkbook(SettingsFile("bad.xlsx").Get()), kVCOMError_Failed) << c.what;
        EXPECT_THAT(Failure(*excel), HasSubstr(c.reason)) << c.what;
        int16_t count = 0;
        EXPECT_EQ(excel->GetSheetCount(count), kVCOMError_NotInitialized)
            << c.what << ": no workbook is left";
        EXPECT_EQ(fs::exists(path), c.make != nullptr) << c.what;
        if (c.make)
            EXPECT_EQ(ReadBytes(path), before) << c.what;
    }
}

// A number format shows a date or a time when a day, month, year, hour, minute or second is in its code
// outside literal texts, escapes, colours and conditions; the serial number then reads in the ISO form.
TEST(WorkbookNumberFormats, DatesAndTimesAreToldFromNumbersByTheirFormat) {
    const std::pair<const char*, bool> codes[] = {
        {"DD.MM.YYYY", true}, {"HH:MM", true},           {"yyyy-mm-dd h:mm:ss", true}, {"[h]:mm", true},
        {"General", false},   {"0.00", false},           {"#,##0;[Red]-#,##0", false}, {"\"d\"0", false},
        {"0\\d", false},      {"[$€-407] #,##0", false}, {"0.00E+00", false},
    };
    for (const auto& [code, date] : codes)
        EXPECT_EQ(Standin::IsDateFormatCode(code), date) << code;
    EXPECT_TRUE(Standin::IsBuiltinDateFormat(14));
    EXPECT_TRUE(Standin::IsBuiltinDateFormat(21));
    EXPECT_FALSE(Standin::IsBuiltinDateFormat(0));
    EXPECT_FALSE(Standin::IsBuiltinDateFormat(49)) << "text";
    EXPECT_EQ(Standin::SerialDateText(46054), "2026-02-01T00:00:00");
    EXPECT_EQ(Standin::SerialDateText(0.520833333333333), "12:30:00");
    EXPECT_EQ(Standin::SerialDateText(61), "1900-03-01T00:00:00");
}

} // namespace
