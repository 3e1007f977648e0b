// The worksheet export: each chosen worksheet becomes a sheet (or a workbook) with its name, its static rows
// and, per database row, two header rows and one styled row per listed object; pop-up choices go to the
// sheet "PopupData"; failures are told and the summary names only the worksheets written and saved.

#include "WorksheetExportFixture.h"
#include "host/TXResStr.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
namespace fs = std::filesystem;
// A sheet's tab name and the text of its first cell.
using Tab = std::pair<std::string, std::string>;

// Adds to the fixture three valves and the row texts their export should give. A test places the
// valves, makes a report over them, exports it and compares the lines read back from the file:
// "sheet Valves" for a tab, then one line per row with its cells joined by " | ". The letter in
// brackets after a cell's text is its style, [R] for a read-only cell for instance, so a wrong
// style fails a comparison just as a wrong text does.
class WorksheetExportTest : public WorksheetExportFixture {
protected:
    // Sets the three pointers, so it has to run before ObjectRows or a test asks for their
    // indexes. The arguments after the name are kind, open and flow. Both kinds and both boolean
    // values occur, and a flow of zero has to come out as "0", not as an empty cell.
    void ThreeValves() {
        gate = Valve("V1", "gate", "TRUE", "2.5");
        ball = Valve("V2", "ball", "FALSE", "4");
        third = Valve("V3", "gate", "FALSE", "0");
    }
    // Gives the object rows in the order the valves were placed, each led by the object's internal
    // index. The kind appears as the pop-up's shown text, "Gate valve" for the stored "gate". The
    // open texts are parameters because they follow the export's boolean setting: "1" and "0", or
    // "Yes" and "No".
    std::vector<std::string> ObjectRows(const char* open1, const char* open2, const char* open3) {
        return {Index(gate) + "[K] | V1[E] | Gate valve[E] | " + open1 + "[E] | 2.5[E]",
                Index(ball) + "[K] | V2[E] | Ball valve[E] | " + open2 + "[E] | 4[E]",
                Index(third) + "[K] | V3[E] | Gate valve[E] | " + open3 + "[E] | 0[E]"};
    }
    // First of the two header rows of a database: the formula of each column, beginning with the
    // key formula that yields the internal index.
    static constexpr const char* kHeaderA = "=RUNSCRIPT(120; 'Zeruzid/QV_GetInternalIndex.vs')[H] | "
                                            "='Valve'.'Name'[H] | ='Valve'.'Kind'[H] | ='Valve'.'Open'[H] | "
                                            "='Valve'.'Flow'[H]";
    // Second header row: the field type of each column above, in the same order.
    static constexpr const char* kHeaderB =
        "kFieldLongInt[H] | kFieldText[H] | kFieldPopUp[H] | kFieldBoolean[H] | kFieldReal[H]";
    // The worksheet's name stands in the first cell, and the name style runs on over the remaining
    // four of the report's five columns.
    static constexpr const char* kNameRow = "Valves[K] | [K] | [K] | [K] | [K]";

    // Each sheet of the workbook as its tab's name and the text of its first cell.
    std::vector<Tab> TabsAndFirstCells(const fs::path& file) {
        std::vector<Tab> found;
        const std::vector<std::string> sheets = Sheets(file);
        // A tab line is paired with the line after it, so the loop stops one short of the end.
        // Dropping the six characters of "sheet " leaves the tab's name; cutting at "[K]" leaves
        // the plain text, and a first cell without that mark is kept whole. "sheet Valves"
        // followed by "Valves[K] | [K]" gives the pair Valves, Valves.
        for (size_t i = 0; i + 1 < sheets.size(); ++i)
            if (sheets[i].starts_with("sheet "))
                found.emplace_back(sheets[i].substr(6), sheets[i + 1].substr(0, sheets[i + 1].find("[K]")));
        return found;
    }

    // Null until ThreeValves has run.
    HostObject* gate = nullptr;
    HostObject* ball = nullptr;
    HostObject* third = nullptr;
};

// Pins the whole layout with the dialog left at its defaults: name row, static row, two header
// rows, one row per valve, then the pop-up sheet.
TEST_F(WorksheetExportTest, AStaticRowAndADatabaseOfThreeObjectsLayOutRowByRow) {
    ThreeValves();
    ValveReport();
    Export({"Valves"}, (exports / "valves.xlsx").string());

    std::vector<std::string> expected = {"sheet Valves", kNameRow, "T1[H] | T2[H] | T3[H] | T4[H] | T5[H]",
                                         kHeaderA, kHeaderB};
    // TRUE, FALSE, FALSE go out as the numbers 1, 0, 0 by default.
    for (const std::string& row : ObjectRows("1", "0", "0"))
        expected.push_back(row);
    // The pop-up sheet comes last and holds one column per field: its title, then its choices in
    // their shown texts.
    for (const char* row : {"sheet PopupData", "Valve kind", "Gate valve", "Ball valve"})
        expected.push_back(row);
    EXPECT_THAT(Sheets(exports / "valves.xlsx"), ElementsAreArray(expected));
    EXPECT_THAT(Alerts(), ElementsAre("Worksheet Manager / Worksheets exported:\n - Valves"));
}

TEST_F(WorksheetExportTest, StaticRowsLeftOutStayEmptyAndBooleansMayBeTexts) {
    ThreeValves();
    ValveReport();
    Export({"Valves"}, (exports / "valves.xlsx").string(), [](Standin::DialogUser& user) {
        // Control 11 governs the static rows. Switched off, the row is still counted and leaves an
        // empty line, so the database below keeps its place.
        user.SetValue(11, "off");
        // Control 10 governs the sheet of pop-up choices.
        user.SetValue(10, "off");
        // Control 16 makes booleans go out as the texts "Yes" and "No".
        user.Press(16);
    });
    std::vector<std::string> expected = {"sheet Valves", kNameRow, "", kHeaderA, kHeaderB};
    for (const std::string& row : ObjectRows("Yes", "No", "No"))
        expected.push_back(row);
    EXPECT_THAT(Sheets(exports / "valves.xlsx"), ElementsAreArray(expected)) << "no PopupData sheet either";
}

// With no valve placed the criterion matches nothing. The expected lines are the name, two header
// rows, two empty rows for the database, an empty one for worksheet row 2 and then the static text
// of row 3.
TEST_F(WorksheetExportTest, ADatabaseListingNothingKeepsItsHeaderRowsAndTwoEmptyRows) {
    MCObjectHandle sheet = gSDK->CreateWorksheet("Valves", 3, 1);
    // Column 0 of a worksheet row holds the criterion that makes the row a database; the column
    // formulas start at column 1.
    gSDK->SetWorksheetCellFormula(sheet, {1, 0}, {1, 0}, kValveCriterion);
    gSDK->SetWorksheetCellFormula(sheet, {1, 1}, {1, 1}, kKeyFormula);
    gSDK->SetWorksheetCellFormula(sheet, {3, 1}, {3, 1}, "After");
    Export({"Valves"}, (exports / "empty.xlsx").string());
    EXPECT_THAT(Sheets(exports / "empty.xlsx"),
                ElementsAre("sheet Valves", "Valves[K]",
                            "=RUNSCRIPT(120; 'Zeruzid/QV_GetInternalIndex.vs')[H]", "kFieldLongInt[H]", "",
                            "", "", "After"))
        << "two empty rows, then the empty worksheet row 2";
}

TEST_F(WorksheetExportTest, WithoutAKeyColumnTheRowsGoOutUnkeyedAfterAnAlert) {
    ThreeValves();
    // Neither column is the key formula, which is what calls for the alert. The export still goes
    // on and writes the rows.
    ValveReport("Valves", {"='Valve'.'Name'", "=COUNT()"});
    Export({"Valves"}, (exports / "nokey.xlsx").string());
    const std::vector<std::string> sheets = Sheets(exports / "nokey.xlsx");
    ASSERT_GE(sheets.size(), 7u);
    EXPECT_EQ(sheets[4], "kFieldText[H] | kFunction[H]");
    EXPECT_EQ(sheets[5], "V1[E] | #ERROR[R]") << "a function column is read-only";
    // One alert for the missing key and one for the summary.
    ASSERT_EQ(Alerts().size(), 2u);
    EXPECT_EQ(Alerts()[0], "Missing Reference Index / The following formula is required for export in a "
                           "database column:\n=RUNSCRIPT(120; 'Zeruzid/QV_GetInternalIndex.vs')");
}

TEST_F(WorksheetExportTest, TwoWorksheetsGoIntoOneWorkbookInNameOrderSharingThePopupColumn) {
    ThreeValves();
    ValveReport("B");
    ValveReport("A", {kKeyFormula, "='Valve'.'Kind'"});
    // Chosen as B, A on purpose: the tabs and the summary are both expected in name order, A
    // first.
    Export({"B", "A"}, (exports / "both.xlsx").string());
    const std::vector<std::string> sheets = Sheets(exports / "both.xlsx");
    std::vector<std::string> names;
    for (const std::string& line : sheets)
        if (line.starts_with("sheet "))
            names.push_back(line);
    EXPECT_THAT(names, ElementsAre("sheet A", "sheet B", "sheet PopupData"));
    // The pop-up sheet is the last of the workbook, so its column is the last three lines. Both
    // worksheets list the kind, and a second column or repeated choices would change these lines.
    EXPECT_THAT(std::vector<std::string>(sheets.end() - 3, sheets.end()),
                ElementsAre("Valve kind", "Gate valve", "Ball valve"))
        << "one column for the field both bring";
    EXPECT_THAT(Alerts(), ElementsAre("Worksheet Manager / Worksheets exported:\n - A\n - B"));
}

TEST_F(WorksheetExportTest, TheFileFormWritesAWorkbookPerWorksheetInsideTheFolder) {
    ThreeValves();
    ValveReport("Pipes");
    ValveReport("Ducts \"Round\"", {kKeyFormula});
    // Control 5 switches to one file per worksheet; the path given is then the folder, and each
    // file is named after its worksheet.
    Export({"Pipes", "Ducts \"Round\""}, exports.string(), [](Standin::DialogUser& user) { user.Press(5); });
    EXPECT_THAT(Sheets(exports / "Pipes.xlsx"), ::testing::Contains("sheet PopupData"))
        << "the file form writes its choices per workbook";
    // The quotes become "_" in the file name but stay in the tab and the first cell. With the key
    // as its only column this worksheet has no pop-up field, so its workbook ends with the object
    // rows and has no sheet of choices.
    EXPECT_THAT(Sheets(exports / "Ducts _Round_.xlsx"),
                ElementsAre("sheet Ducts \"Round\"", "Ducts \"Round\"[K]", "T1[H]",
                            kKeyFormula + std::string("[H]"), "kFieldLongInt[H]", Index(gate) + "[K]",
                            Index(ball) + "[K]", Index(third) + "[K]"))
        << "a file name holds no quotes";
    EXPECT_THAT(Alerts(),
                ElementsAre("Worksheet Manager / Worksheets exported:\n - Ducts \"Round\"\n - Pipes"));
}

TEST_F(WorksheetExportTest, AWorksheetNameNeverLeadsOutOfTheTargetFolder) {
    ThreeValves();
    ValveReport("../Valves", {kKeyFormula});
    // The target lies one level below the export folder, so that a name followed literally,
    // "../Valves", would land in the export folder, where the check below looks for it.
    const fs::path target = exports / "target";
    fs::create_directories(target);
    Export({"../Valves"}, target.string(), [](Standin::DialogUser& user) { user.Press(5); });
    EXPECT_FALSE(fs::exists(exports / "Valves.xlsx"));
    EXPECT_THAT(TabsAndFirstCells(target / ".._Valves.xlsx"),
                ::testing::Contains(Tab{".._Valves", "../Valves"}))
        << "the sheet's tab holds no slash either; its first cell keeps the name";
    EXPECT_THAT(Alerts(), ElementsAre("Worksheet Manager / Worksheets exported:\n - ../Valves"));
}

// Control 9 decides what happens to a sheet of the same name already in the workbook: on, it is
// made anew; off, the cells are written over it and those the export does not reach stay.
TEST_F(WorksheetExportTest, ReplacingMakesTheSheetAnewWhileWritingOverKeepsOldCells) {
    ThreeValves();
    ValveReport();
    const fs::path file = exports / "valves.xlsx";
    {
        Standin::Workbook book;
        for (const char* name : {"Notes", "Valves"}) {
            auto sheet = std::make_shared<Standin::WorkbookSheet>();
            sheet->name = name;
            // Row 20 lies well below what the report fills: name, static row, two headers and
            // three valves take rows 0 to 6.
            sheet->cells[{20, 0}].value = std::string("old");
            book.sheets.push_back(sheet);
        }
        // An empty text means the workbook was written; anything else is the reason it was not,
        // and without the file the test would prove nothing.
        ASSERT_EQ(Standin::WriteWorkbook(book, file), "");
    }
    Export({"Valves"}, file.string(), [](Standin::DialogUser& user) { user.SetValue(9, "off"); });
    std::vector<std::string> sheets = Sheets(file);
    EXPECT_EQ(sheets[0], "sheet Notes") << "the workbook's other sheets stay";
    // Four lines follow the old cell: the tab line of the pop-up sheet, its title and its two
    // choices. The fifth line from the end is therefore the last one of the sheet "Valves".
    EXPECT_EQ(sheets[sheets.size() - 5], "old") << "written over, the old cell stays";

    // Leaves only the second export's summary for the check at the end.
    app.ClearAlerts();
    Export({"Valves"}, file.string(), [](Standin::DialogUser& user) { user.SetValue(9, "on"); });
    sheets = Sheets(file);
    EXPECT_EQ(std::count(sheets.begin(), sheets.end(), "old"), 1) << "only the Notes sheet keeps it";
    EXPECT_THAT(Alerts(), ElementsAre("Worksheet Manager / Worksheets exported:\n - Valves"));
}

TEST_F(WorksheetExportTest, RecalculationBeforeExportListsObjectsAddedSince) {
    ThreeValves();
    MCObjectHandle sheet = ValveReport();
    // Lists the three valves now, so that V4, placed afterwards, is missing from the worksheet
    // until it is recalculated again.
    gSDK->RecalculateWorksheet(sheet);
    Valve("V4", "ball", "TRUE", "1");
    Export({"Valves"}, (exports / "stale.xlsx").string(), [](Standin::DialogUser& user) {
        // Control 12 asks for recalculation before the export.
        user.SetValue(12, "off");
        user.SetValue(10, "off");
    });
    // One tab line, four rows of name, static row and headers, and the three valves listed before
    // V4 came.
    EXPECT_EQ(Sheets(exports / "stale.xlsx").size(), 1u + 4u + 3u);
    Export({"Valves"}, (exports / "fresh.xlsx").string(),
           [](Standin::DialogUser& user) { user.SetValue(12, "on"); });
    // The same with four valves. Nothing is counted for a pop-up sheet, although this run does not
    // touch control 10: the choice made in the first dialog carries over to the second.
    EXPECT_EQ(Sheets(exports / "fresh.xlsx").size(), 1u + 4u + 4u);
}

TEST_F(WorksheetExportTest, ASummarizedDatabaseGoesOutObjectByObjectAndKeepsItsSummary) {
    ThreeValves();
    MCObjectHandle sheet = ValveReport("Valves", {kKeyFormula, "='Valve'.'Kind'"});
    WorksheetColumnOperators operators;
    // Column 2, the kind, is the one summarized by; -1 leaves the other two places unused.
    operators.summarize = {2, -1, -1};
    gSDK->SetWorksheetColumnOperators(sheet, 2, operators);
    gSDK->RecalculateWorksheet(sheet);
    // Makes sure the summary is in force first: three valves of two kinds show as two rows.
    // Otherwise three exported rows would not show that the summary had been lifted for the
    // export.
    ASSERT_EQ(gSDK->GetWorksheetSubrowCount(sheet, 2), 2);
    Export({"Valves"}, (exports / "summary.xlsx").string(), [](Standin::DialogUser& user) {
        user.SetValue(12, "off");
        user.SetValue(10, "off");
    });
    const std::vector<std::string> sheets = Sheets(exports / "summary.xlsx");
    EXPECT_EQ(sheets.size(), 1u + 4u + 3u) << "one row per valve";
    WorksheetColumnOperators after;
    gSDK->GetWorksheetColumnOperators(sheet, 2, after);
    EXPECT_EQ(after, operators);
    EXPECT_EQ(gSDK->GetWorksheetSubrowCount(sheet, 2), 2) << "the worksheet shows its summary again";
}

// A tab's name has at most 31 characters and must be unique in its workbook without regard to
// case. The two long names agree in their first 40 characters, so the second is cut to 29 and gets
// "~2", 31 in all. "popupdata" gives way to the name kept for the pop-up sheet, even though this
// export writes no such sheet.
TEST_F(WorksheetExportTest, SheetNamesTakenInTheSameWorkbookEndWithANumber) {
    ThreeValves();
    const std::string longName(40, 'x');
    ValveReport((longName + "A").c_str(), {kKeyFormula});
    ValveReport((longName + "B").c_str(), {kKeyFormula});
    ValveReport("popupdata", {kKeyFormula});
    Export({TXString(longName + "A"), TXString(longName + "B"), "popupdata"},
           (exports / "names.xlsx").string());
    EXPECT_THAT(TabsAndFirstCells(exports / "names.xlsx"),
                ElementsAre(Tab{"popupdata~2", "popupdata"}, Tab{std::string(31, 'x'), longName + "A"},
                            Tab{std::string(29, 'x') + "~2", longName + "B"}))
        << "the full names";
}

// The final alert lists what was written and what was not; an export that wrote nothing never says
// "exported".
TEST_F(WorksheetExportTest, FailuresAreToldAndTheSummaryListsWhatWasNotWritten) {
    ThreeValves();
    ValveReport("Valves", {kKeyFormula});
    ValveReport("Pumps", {kKeyFormula});
    const fs::path notAWorkbook = exports / "notes.xlsx";
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the export tries to open the file.
    std::ofstream(notAWorkbook) << "plain text";
    Export({"Valves"}, notAWorkbook.string());
    EXPECT_THAT(Alerts(), ElementsAre("Unable to open/create Workbook notes.xlsx / ",
                                      "Worksheet Manager / Worksheets not exported:\n - Valves"));
    // A file that could not be opened as a workbook must be left as it was, not replaced.
    std::ifstream kept(notAWorkbook);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "plain text");

    app.ClearAlerts();
    // The folder "missing" does not exist, so the failure comes only at saving. One workbook
    // carries both worksheets, hence both are listed as not exported.
    Export({"Pumps", "Valves"}, (exports / "missing" / "valves.xlsx").string());
    EXPECT_THAT(Alerts(), ElementsAre("Unable to save Workbook valves.xlsx / ",
                                      "Worksheet Manager / Worksheets not exported:\n - Pumps\n - Valves"));

    app.ClearAlerts();
    fs::create_directories(exports / "files");
    // With a file for each worksheet a failure concerns one worksheet alone: Pumps meets a file
    // that is no workbook, while Valves is still written and the summary gets both lists.
    std::ofstream(exports / "files" / "Pumps.xlsx") << "plain text";
    Export({"Pumps", "Valves"}, (exports / "files").string(),
           [](Standin::DialogUser& user) { user.Press(5); });
    EXPECT_THAT(Alerts(), ElementsAre("Unable to open/create Workbook Pumps.xlsx / ",
                                      "Worksheet Manager / Worksheets exported:\n - Valves\n"
                                      "Worksheets not exported:\n - Pumps"));
}

// A sheet's tab cannot hold []:*?/\ nor begin or end with an apostrophe: those characters become "_" in the
// tab, while the first cell keeps the worksheet's full name, which the import reads back.
TEST_F(WorksheetExportTest, WorksheetNamesASheetTabCannotHoldAreExportedUnderATabNameOfTheirOwn) {
    ThreeValves();
    // Worked through: in the first name the two outer apostrophes and the colon are replaced,
    // giving "_Level_ 1_"; in the last only the A survives, giving "_A____". The alphabetical
    // order of the export matches the order here, so the expected tabs can be listed alike.
    const std::vector<TXString> names = {"'Level: 1'", "Supply/Return", "[A]*?\\"};
    for (const TXString& name : names)
        ValveReport(name.GetStdString().c_str(), {kKeyFormula});
    Export(names, (exports / "names.xlsx").string(),
           [](Standin::DialogUser& user) { user.SetValue(10, "off"); });
    EXPECT_THAT(TabsAndFirstCells(exports / "names.xlsx"),
                ElementsAre(Tab{"_Level_ 1_", "'Level: 1'"}, Tab{"Supply_Return", "Supply/Return"},
                            Tab{"_A____", "[A]*?\\"}));
    EXPECT_THAT(Alerts(), ElementsAre("Worksheet Manager / Worksheets exported:\n - 'Level: 1'\n"
                                      " - Supply/Return\n - [A]*?\\"));
}

// Without the host's spreadsheet files nothing can be written, and the export stops without a word rather
// than show a summary of nothing.
TEST_F(WorksheetExportTest, WithoutTheHostsSpreadsheetFilesTheExportStopsSilently) {
    ThreeValves();
    ValveReport("Valves", {kKeyFormula});
    // The spreadsheet interface can no longer be had from the host from here on.
    app.WithholdInterface(VazavaZerev::Filing::IID_ExcelFile);
    Export({"Valves"}, (exports / "valves.xlsx").string());
    EXPECT_THAT(Alerts(), ::testing::IsEmpty());
    EXPECT_FALSE(fs::exists(exports / "valves.xlsx"));
}

// Calls the row writers directly, with start rows close to 32767, the largest int16_t and the last
// row of a sheet. The row passed in is the next to be written and is advanced by the call; the
// result tells whether everything fitted.
TEST_F(WorksheetExportTest, ObjectRowsStopAtTheLastWorkbookRow) {
    ThreeValves();
    MCObjectHandle sheet = ValveReport("Valves", {kKeyFormula});
    // The database is read from what the worksheet lists, so it has to be calculated first.
    gSDK->RecalculateWorksheet(sheet);
    VCOMPtr<VazavaZerev::Filing::IExcelFile> workbook(VazavaZerev::Filing::IID_ExcelFile);
    VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file(IID_FileIdentifier);
    ASSERT_EQ(file->Set(TXString((exports / "full.xlsx").string())), kVCOMError_NoError);
    ASSERT_EQ(workbook->CreateWorkbook(file.Get()), kVCOMError_NoError);
    VazavaZerev::Filing::IExcelFileSheet* added = nullptr;
    ASSERT_EQ(workbook->AddSheet("Valves", &added), kVCOMError_NoError);
    const VCOMPtr<VazavaZerev::Filing::IExcelFileSheet> target(added);
    Zeruzid::cWorksheetManager manager;
    Zeruzid::cWorksheetManager::cVirtualDatabase database;
    int16_t columns = 1;
    // Worksheet row 2 is the database; row 1 is the static row.
    database.ReadFromWorksheet(sheet, 2, columns);

    // The first valve goes to 32766 and the second to 32767. False with rows already written means
    // the caller is left with a partly filled sheet.
    int16_t row = 32766;
    EXPECT_FALSE(manager.ExportDBContentRows(database, target.Get(), row));
    EXPECT_EQ(row, 32767) << "two rows written, the third would pass the end";
    TXString text;
    target->GetCellString(32767, 0, text);
    EXPECT_EQ(text, TXString(Index(ball)));
    // The three valves take rows 32763 to 32765, and the row handed back is 32767, not a value
    // wrapped to a negative one.
    row = 32763;
    EXPECT_TRUE(manager.ExportDBContentRows(database, target.Get(), row));
    EXPECT_EQ(row, 32767);
    row = 32765;
    EXPECT_TRUE(manager.ExportDBContentRows(database, target.Get(), row))
        << "the last object on the last row";
    EXPECT_EQ(row, 32767);
    // Two header rows are needed and only one is left, so the call refuses and leaves the row
    // number as it was.
    row = 32767;
    EXPECT_FALSE(manager.ExportDBHeaderRows(database, target.Get(), row));
    EXPECT_EQ(row, 32767);
}

// A worksheet whose rows pass the last row a sheet holds is not exported: the summary names the worksheet
// row from which on they do not fit, and no part of it is left in the workbook. Here each of 4,096 database
// rows lists five valves and takes nine workbook rows: the 3,641st ends on the sheet's last row.
TEST_F(WorksheetExportTest, AWorksheetASheetCannotHoldIsRefusedNamingTheRowsItCannotHold) {
    ThreeValves();
    Valve("V4", "ball", "TRUE", "1");
    Valve("V5", "gate", "TRUE", "2");
    MCObjectHandle sheet = gSDK->CreateWorksheet("Valves", kMaxWorksheetRows, 1);
    ASSERT_NE(sheet, nullptr);
    gSDK->SetWorksheetCellFormula(sheet, {1, 0}, {kMaxWorksheetRows, 0}, kValveCriterion);
    gSDK->SetWorksheetCellFormula(sheet, {1, 1}, {kMaxWorksheetRows, 1}, kKeyFormula);
    Export({"Valves"}, (exports / "long.xlsx").string());
    // The name takes row 0, so database n starts at row 1 + 9 * (n - 1). Number 3641 starts at
    // 32761: two headers, then five valves on 32763 to 32767. Number 3642 would start at 32770,
    // past the end, and is the one named.
    const std::string rows =
        FillResourceText(TXResStr("WorksheetManager", "Export_RowsNotHeld"), "3642").GetStdString();
    EXPECT_THAT(Alerts(), ElementsAre("Worksheet Manager / Worksheets not exported:\n - Valves: " + rows));
    EXPECT_FALSE(fs::exists(exports / "long.xlsx")) << "nothing else to save";
}

// The sheet "ExportedValues" holds every read-only cell of a workbook, past the rows one column holds:
// the cells go on in the next block of columns, and reading it back gives every one.
TEST_F(WorksheetExportTest, ExportedValuesHoldMoreCellsThanASheetHasRows) {
    VCOMPtr<VazavaZerev::Filing::IExcelFile> workbook(VazavaZerev::Filing::IID_ExcelFile);
    VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file(IID_FileIdentifier);
    ASSERT_EQ(file->Set(TXString((exports / "many.xlsx").string())), kVCOMError_NoError);
    ASSERT_EQ(workbook->CreateWorkbook(file.Get()), kVCOMError_NoError);
    Zeruzid::cWorksheetManager manager;
    constexpr int32_t kCells = 40000;
    // Each cell's number is its own position in the list, so a lost or misplaced cell shows up as
    // a wrong value. Cell 32767 for example belongs to worksheet row 4096, column 7.
    for (int32_t i = 0; i < kCells; ++i)
        manager.fExportedCells.push_back(
            {"Ducts", int16_t(1 + i / 8), int16_t(i % 8), {WorksheetCellValue::kNumber, double(i), ""}});
    manager.ExportExportedValues(workbook.Get());
    VazavaZerev::Filing::IExcelFileSheet* found = nullptr;
    ASSERT_EQ(workbook->GetSheetByName(Zeruzid::kExportedValuesSheet, &found), kVCOMError_NoError);
    const VCOMPtr<VazavaZerev::Filing::IExcelFileSheet> sheet(found);
    const std::vector<Zeruzid::cWorksheetManager::ExportedCell> read =
        Zeruzid::cWorksheetManager::ReadExportedCells(*sheet.Get());
    // Has to stop the test when cells are missing, since the checks below index up to the last
    // one.
    ASSERT_EQ(read.size(), size_t(kCells)) << "every cell, none left out";
    // The first and the last cell, and the two around the highest row number, near which the cells
    // move on to the next block of columns.
    for (const int32_t i : {0, 32766, 32767, kCells - 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[size_t(i)].row, 1 + i / 8);
        EXPECT_EQ(read[size_t(i)].column, i % 8);
        EXPECT_EQ(read[size_t(i)].value.number, i);
    }
    EXPECT_THAT(Alerts(), ::testing::IsEmpty());
}

} // namespace
