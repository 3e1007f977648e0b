// Workbooks as spreadsheet programs save them, through the whole import: each case is a workbook edited
// by openpyxl (as a program that does not calculate saves it) or written by hand where no program writes
// the case on request, imported and accepted; what arrives in the valve, what the review shows and what the
// summary says. Every cell typed outside arrives exactly, or is refused with its reason and counted.

#include "WorksheetImportCommandFixture.h"
#include "support/HandWorkbook.h"
#include "support/OpenpyxlPython.h"

#include "host/VWParametricObj.h"
#include "standin/dialogs/ListBrowser.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// "<reason>", as the review shows a refusal.
std::string Marked(const char* key) {
    // The angle brackets set a reason apart from the cell's own text. A refused cell reads
    // "<reason> | typed text", so the cases append " | " and the text to this.
    return "<" + TXResStr("WorksheetManager", key).GetStdString() + ">";
}

// The wording is taken from the string resource, so the expectations follow the resource and not a
// copy of its text.
std::string Text(const char* key) {
    return TXResStr("WorksheetManager", key).GetStdString();
}

// "A1" for (0, 0).
std::string Reference(size_t row, size_t column) {
    // Both arguments count from zero and the result from one: (4, 6) gives "G5". The column is a
    // single letter, so it must stay below 26.
    return std::string(1, char('A' + column)) + std::to_string(row + 1);
}

// Escapes what element content needs. Quotes stay as they are, so the result must not go into an
// attribute.
std::string EscapedXML(const std::string& text) {
    std::string escaped;
    for (const char c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return escaped;
}

// The sheet part of the rows: numbers as numbers, texts inline; a cell named in `raw` ("G5") is that
// cell's attributes and content as given, after its reference.
std::string SheetXML(const ImportSheetRows& rows, const std::map<std::string, std::string>& raw) {
    // Rows and cells are written in ascending order with explicit references. A raw cell takes
    // precedence over the row's own value, and an empty text writes no cell at all.
    std::string xml =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (size_t row = 0; row < rows.size(); ++row) {
        xml += "<row r=\"" + std::to_string(row + 1) + "\">";
        for (size_t column = 0; column < rows[row].size(); ++column) {
            const std::string reference = Reference(row, column);
            const ImportSheetValue& value = rows[row][column];
            const std::string at = "<c r=\"" + reference + "\"";
            // The raw string continues the open start tag, so it closes that tag itself:
            // "><v>120</v>" adds no attribute, "t=\"e\"><v>#NAME?</v>" adds one. A raw cell is
            // looked up only at positions the rows have; one beyond the end of its row is never
            // written.
            if (const auto found = raw.find(reference); found != raw.end())
                xml += at + " " + found->second + "</c>";
            else if (value.number)
                xml += at + "><v>" + TXString::ToStringShortest(*value.number).GetStdString() + "</v></c>";
            else if (!value.text.IsEmpty())
                xml +=
                    at + " t=\"inlineStr\"><is><t>" + EscapedXML(value.text.GetStdString()) + "</t></is></c>";
        }
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

// Makes the edited workbooks in two ways that return a path: a real export changed by a Python
// script, or a sheet part written directly. Both start from the same layout, in which the first
// given row is sheet row 5, with the index in column A and the fields in B to H.
class WorksheetImportWorkbooks : public WorksheetImportCommand {
public:
    // The valve's exported sheet, edited by openpyxl's statements on `ws` (the sheet) and `book`; the
    // file's path, empty when python cannot import openpyxl.
    std::string EditedByOpenpyxl(const ImportSheetRows& rows, const std::string& name,
                                 const std::string& statements) {
        // The empty path is passed on to the test's loop, which turns it into a failure of that
        // one case.
        const std::string python = OpenpyxlPython();
        if (python.empty())
            return {};
        Sheet("Valves", ValvesLayout(rows));
        const std::string exported = SaveAs("Exported-" + name);
        const std::string script = UserPath("edit.py");
        // The stream is a temporary, so the script is flushed and closed at the end of this
        // statement, before Python reads it. The given statements must end with a newline, because
        // the save call follows directly.
        std::ofstream(script) << "import sys, datetime, openpyxl\n"
                                 "book = openpyxl.load_workbook(sys.argv[1])\n"
                                 "ws = book['Valves']\n"
                              << statements << "book.save(sys.argv[2])\n";
        // The script reads the export and writes to a second path, so the exported workbook itself
        // is left as it was.
        const std::string saved = UserPath(name);
        // EXPECT_EQ is used because a fatal assertion would need a function returning void; after
        // a failed script the path is still returned.
        EXPECT_EQ(std::system((python + " " + script + " " + exported + " " + saved).c_str()), 0);
        return saved;
    }

    // The valve's sheet written by hand, with the raw cells given, and the styles part given.
    std::string ByHand(const ImportSheetRows& rows, const std::string& name,
                       const std::map<std::string, std::string>& raw, const std::string& styles = "") {
        const std::string path = UserPath(name);
        // Raw references count the layout's heading rows: "G5" is the seventh column of the first
        // row in `rows`.
        WriteOneSheetWorkbook(path, SheetXML(ValvesLayout(rows), raw), "Valves", styles);
        return path;
    }
};

// The fields in the order of columns B to H, so position 2 is the width in D and position 5 the
// text in G. Cases that must leave the valve untouched expect exactly this list.
const std::vector<std::string> kStandardFields = {"4", "TRUE", "100", "0.7", "gate", "L1", "A-1"};

// One entry of the table below. `make` is given the fixture, so that it can use either way of
// making a workbook, and the valve's row as it stands before the import.
struct WorkbookCase {
    const char* what;
    // The workbook holding the valve's row, edited; empty when it cannot be made here.
    std::function<std::string(WorksheetImportWorkbooks&, HostObject* valve, const ImportSheetRow& row)> make;
    std::vector<std::string> fields;  // the valve's after the import
    std::vector<std::string> shown;   // what the review shows in some row, each
    std::vector<std::string> summary; // what the summary says, each; none: no summary
};

// Runs every case through the same steps: take a valve, make its workbook, import and accept it,
// then compare the valve's fields, the review's lines and the summary.
TEST_F(WorksheetImportWorkbooks, EveryEditedCellArrivesOrIsRefusedWithItsReasonAndCounted) {
    // The opening parenthesis after the count closes the number, so a count of 1 does not also
    // match 10 or 12.
    const std::string refusedOne = Text("Summary_RefusedCells") + " 1 (";
    // For cases with a good width beside a refused cell: the 120 must arrive, which shows that a
    // refusal concerns the cell and not its whole row.
    std::vector<std::string> withWidth = kStandardFields;
    withWidth[2] = "120";
    const std::vector<WorkbookCase> cases = {
        {"formulas saved without their values (openpyxl)",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // openpyxl writes a formula without a calculated value, so there is no result to
             // import. The review shows the formula itself, and all three cells are counted.
             return t.EditedByOpenpyxl({row}, "Formulas.xlsx",
                                       "ws['B5'] = '=2020+1'\n"
                                       "ws['F5'] = '=IF(1,\"Ball valve\",\"Gate valve\")'\n"
                                       "ws['G5'] = '=\"M-\"&\"9\"'\n");
         },
         kStandardFields,
         {Marked("Refused_Uncalculated") + " | =2020+1", Marked("Refused_Uncalculated") + " | =\"M-\"&\"9\"",
          Marked("Refused_Uncalculated") + " | =IF(1,\"Ball valve\",\"Gate valve\")"},
         {Text("Summary_RefusedCells") + " 3 (", "Valves, B5: " + Text("Refused_Uncalculated")}},
        {"formulas saved with their values (by hand, as spreadsheet programs save them)",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // Each cell carries the formula in f and its last result in v, and the result is what
             // arrives. The ampersand is escaped here because raw cells bypass EscapedXML.
             return t.ByHand({row}, "Calculated.xlsx",
                             {{"B5", "><f>2020+1</f><v>2021</v>"},
                              {"G5", "t=\"str\"><f>\"M-\"&amp;\"9\"</f><v>M-9</v>"}});
         },
         {"2021", "TRUE", "100", "0.7", "gate", "M-9", "A-1"},
         {},
         {}},
        {"a date typed where a text belongs, saved as an ISO date (openpyxl), beside a typed width",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // With iso_dates the cell holds the date as ISO text instead of a serial number, so
             // it is recognisable as a date without any number format.
             return t.EditedByOpenpyxl({row}, "Date.xlsx",
                                       "ws['G5'] = datetime.datetime(2021, 3, 4)\n"
                                       "ws['D5'] = 120\n"
                                       "book.iso_dates = True\n");
         },
         withWidth,
         {Marked("Refused_Date") + " | 2021-03-04T00:00:00"},
         {refusedOne}},
        {"an error value (by hand)",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // The type "e" marks an error value. Its text must not arrive as if somebody had
             // typed "#NAME?" into the text field.
             return t.ByHand({row}, "Error.xlsx", {{"G5", "t=\"e\"><v>#NAME?</v>"}});
         },
         kStandardFields,
         {Marked("Refused_Error") + " | #NAME?"},
         {refusedOne}},
        {"escaped texts (by hand): an escaped underscore and a control character",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // In _xHHHH_ the digits are a character code. _x005F_ is the underscore, so the first
             // text decodes to "_x0041_" and must not be decoded a second time to "A". _x0007_
             // becomes the bell character between A and B.
             return t.ByHand({row}, "Escapes.xlsx",
                             {{"G5", "t=\"inlineStr\"><is><t>_x005F_x0041_</t></is>"},
                              {"H5", "t=\"inlineStr\"><is><t>A_x0007_B</t></is>"}});
         },
         {"4", "TRUE", "100", "0.7", "gate", "_x0041_", "A\aB"},
         {},
         {}},
        {"a text of 32,768 characters (by hand), beside a typed width",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // One character more than the 32,767 a cell can hold in Excel. The text is refused
             // and not cut to fit; the review is checked for its beginning only.
             return t.ByHand({row}, "Long.xlsx",
                             {{"G5", "t=\"inlineStr\"><is><t>" + std::string(32768, 'x') + "</t></is>"},
                              {"D5", "><v>120</v>"}});
         },
         withWidth,
         {Marked("Refused_TooLong") + " | xxxx"},
         {refusedOne}},
        {"texts where a number and a boolean belong",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // Neither text is interpreted: "2,021" becomes neither 2021 nor 2, and "yes" is not
             // taken for TRUE. The valve keeps 4 and TRUE.
             return t.ByHand({row}, "Texts.xlsx",
                             {{"B5", "t=\"inlineStr\"><is><t>2,021</t></is>"},
                              {"C5", "t=\"inlineStr\"><is><t>yes</t></is>"}});
         },
         kStandardFields,
         {Marked("Refused_NotNumber") + " | 2,021", Marked("Refused_NotBoolean") + " | yes"},
         {Text("Summary_RefusedCells") + " 2 ("}},
        {"a row inserted above the valve's row, which is edited (openpyxl)",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // The insertion moves the valve's row from 5 to 6 and leaves row 5 empty. The empty
             // row ends the table, so L9 is not imported, but the summary names row 6 as lying
             // after the end.
             return t.EditedByOpenpyxl({row}, "Inserted.xlsx", "ws.insert_rows(5)\nws['G6'] = 'L9'\n");
         },
         kStandardFields,
         {},
         {Text("Summary_AfterEnd") + " Inserted.xlsx, " + Text("Summary_Sheet") + " Valves, " +
          Text("Summary_OneRow") + " 6"}},
        {"a row cleared by hand above two rows, one of them edited (openpyxl)",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // The three rows stand in 5 to 7. Python's range stops before 9, so columns A to H of
             // row 5 are emptied, and the two rows below are reported as the range 6-7 although
             // only row 7 was edited.
             return t.EditedByOpenpyxl({row, row, row}, "Cleared.xlsx",
                                       "for column in range(1, 9):\n"
                                       "    ws.cell(5, column).value = None\n"
                                       "ws['G7'] = 'L9'\n");
         },
         kStandardFields,
         {},
         {Text("Summary_AfterEnd") + " Cleared.xlsx, " + Text("Summary_Sheet") + " Valves, " +
          Text("Summary_RowRange") + " 6-7"}},
        {"a row copied below and edited in the copy (openpyxl)",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // Rows 5 and 6 now carry the same index but different texts, L1 and L9. Neither wins:
             // both cells are refused and counted, and both values are shown. Of the marked reason
             // only the first ten characters are compared.
             return t.EditedByOpenpyxl({row}, "Copied.xlsx",
                                       "for column in range(1, 9):\n"
                                       "    ws.cell(6, column).value = ws.cell(5, column).value\n"
                                       "ws['G6'] = 'L9'\n");
         },
         kStandardFields,
         {"> | L9", "> | L1", Marked("Refused_Conflict").substr(0, 10)},
         {Text("Summary_RefusedCells") + " 2 ("}},
        {"eight rows of one index, one of them round (by hand)",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // Seven rows agree and the eighth differs in column F. The majority does not decide
             // either, so the cells of all eight rows are refused and the valve keeps "gate".
             ImportSheetRow ball = row;
             ball[5] = "Ball valve";
             return t.ByHand({row, row, row, row, row, row, row, ball}, "Eight.xlsx", {});
         },
         kStandardFields,
         {"> | Ball valve"},
         {Text("Summary_RefusedCells") + " 8 ("}},
        {"fractions typed into whole-number fields (openpyxl), one of them the index",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // 2.9 must become neither 2 nor 3. The index 14.5 must not be rounded to some
             // object's index either; its row counts as not found, so the refused cells stay at
             // one.
             ImportSheetRow second = row;
             second[6] = "L8";
             return t.EditedByOpenpyxl({row, second}, "Fractions.xlsx", "ws['B5'] = 2.9\nws['A6'] = 14.5\n");
         },
         kStandardFields,
         {Marked("Refused_NotWhole") + " | 2.9", "14.5 " + Marked("Refused_NotWhole")},
         {refusedOne, Text("Summary_NotFound") + " 1"}},
        {"\"0,5\" typed into a whole-number field in a German LibreOffice (by hand)",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // The file stores the number with a point whatever the decimal sign it was typed
             // with. The value is a proper number, and is refused only because the field takes
             // whole numbers.
             return t.ByHand({row}, "Half.xlsx", {{"B5", "s=\"0\" t=\"n\"><v>0.5</v>"}});
         },
         kStandardFields,
         {Marked("Refused_NotWhole") + " | 0.5"},
         {refusedOne}},
        {"a date and a time typed as a spreadsheet keeps them, numbers shown as dates (openpyxl)",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // Without iso_dates, openpyxl stores serial numbers and gives the cells a date or
             // time format. Only that format tells them from plain numbers, and the review shows
             // them as ISO date and time.
             return t.EditedByOpenpyxl({row}, "Dates.xlsx",
                                       "ws['G5'] = datetime.datetime(2026, 2, 1)\n"
                                       "ws['E5'] = datetime.time(12, 30)\n");
         },
         kStandardFields,
         {Marked("Refused_Date") + " | 2026-02-01T00:00:00", Marked("Refused_Date") + " | 12:30:00"},
         {Text("Summary_RefusedCells") + " 2 ("}},
        {"\"1.2.2026\" and \"12:30\" typed in a German LibreOffice (by hand, its own date formats)",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // The attribute s is a position in cellXfs, counted from zero: 1 leads to format 164
             // (DD.MM.YYYY), 2 to 165 (HH:MM). Serial 46054 is 2026-02-01. The time falls just
             // short of 12:30 (0.520833333333333 of 86,400 seconds is slightly under 45,000), so
             // it has to be rounded to the second to read 12:30:00.
             return t.ByHand(
                 {row}, "GermanDates.xlsx",
                 {{"G5", "s=\"1\" t=\"n\"><v>46054</v>"}, {"E5", "s=\"2\" t=\"n\"><v>0.520833333333333</v>"}},
                 "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                 "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"DD.MM.YYYY\"/>"
                 "<numFmt numFmtId=\"165\" formatCode=\"HH:MM\"/></numFmts>"
                 "<cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
                 "</cellXfs></styleSheet>");
         },
         kStandardFields,
         {Marked("Refused_Date") + " | 2026-02-01T00:00:00", Marked("Refused_Date") + " | 12:30:00"},
         {Text("Summary_RefusedCells") + " 2 ("}},
        {"three spaces typed into a text field (openpyxl)",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // Spaces are content: the text is neither trimmed nor taken for an empty cell.
             return t.EditedByOpenpyxl({row}, "Spaces.xlsx", "ws['G5'] = '   '\n");
         },
         {"4", "TRUE", "100", "0.7", "gate", "   ", "A-1"},
         {},
         {}},
        {"an index cleared in an edited row (openpyxl)",
         [](WorksheetImportWorkbooks& t, HostObject*, const ImportSheetRow& row) {
             // The row still has other cells, so it does not end the table. Without an index no
             // object can be found for L9; the row is counted, and its review line has nothing
             // before the space.
             return t.EditedByOpenpyxl({row}, "NoIndex.xlsx", "ws['A5'] = None\nws['G5'] = 'L9'\n");
         },
         kStandardFields,
         {" " + Marked("Refused_NoIndex")},
         {Text("Summary_NoIndex") + " 1"}},
    };
    for (const WorkbookCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The row is taken from this valve before the import, so its index in the workbook names
        // the object checked below.
        HostObject* valve = StandardValve();
        const std::string path = c.make(*this, valve, StandardRow(valve));
        if (path.empty()) {
            // A missing openpyxl is a failure and not a skip, but the loop goes on, so the cases
            // written by hand are still checked.
            ADD_FAILURE() << "python3 cannot import openpyxl";
            continue;
        }
        const std::vector<std::string> shown = ImportAccepted(path);
        EXPECT_THAT(Fields(valve), ElementsAreArray(c.fields));
        // The lines are joined so that an expected text may stand in any of them; the line breaks
        // keep a match from running across two lines.
        std::string lines;
        for (const std::string& line : shown)
            lines += line + "\n";
        for (const std::string& text : c.shown)
            EXPECT_THAT(lines, HasSubstr(text));
        const std::string summary = Summary();
        // Compares in both directions: a case that lists no summary texts fails if a summary
        // appears, and a case that lists some fails if none does.
        EXPECT_EQ(summary.empty(), c.summary.empty()) << summary;
        for (const std::string& text : c.summary)
            EXPECT_THAT(summary, HasSubstr(text));
    }
}

// Columns whose header names no field are never written, so they never make a row disagree with itself.
TEST_F(WorksheetImportWorkbooks, ColumnsThatNameNoFieldMakeNoConflict) {
    HostObject* valve = StandardValve();
    ImportSheetRows rows = ValvesLayout({RelabelledRow(valve)});
    // Positions count from zero: 1 and 2 are heading rows, 4 is the valve's row. The two added
    // columns share a heading but hold "a" and "b", which would be a conflict if the heading named
    // a field.
    for (const auto& [row, first, second] :
         {std::tuple{1, "Notes", "Remarks"}, std::tuple{2, "Notes", "Remarks"}, std::tuple{4, "a", "b"}}) {
        rows[size_t(row)].push_back(first);
        rows[size_t(row)].push_back(second);
    }
    Sheet("Valves", rows);
    ImportAccepted(SaveAs("Notes.xlsx"));
    // The new label shows that the row was imported in spite of the extra columns, and the empty
    // summary that nothing was refused.
    EXPECT_EQ(Field(valve, "Label"), "L7");
    EXPECT_EQ(Summary(), "");
}

// A row whose object its database's criterion does not select came from elsewhere: it is refused whole,
// counted, and nothing is written into its object, no record attached.
TEST_F(WorksheetImportWorkbooks, ARowWhoseObjectIsNotInTheReportIsRefusedWhole) {
    HostObject* valve = StandardValve();
    // This object has no 'Valves' record, so the criterion of the report below does not select it.
    HostObject* bare = Bare();
    const MCObjectHandle worksheet = sdk.CreateWorksheet("Valve list", 2, 8);
    // Used for its formulas only: the row at position 2 holds the column formulas that the report
    // in the drawing needs as well.
    const ImportSheetRows layout = ValvesLayout({});
    sdk.SetWorksheetCellFormula(worksheet, {2, 0}, {2, 0}, "=DATABASE(((R IN['Valves'])))");
    // Worksheet columns count from 1, since column 0 holds the database formula, while the layout
    // counts from 0.
    for (int16_t column = 1; column <= 8; ++column)
        sdk.SetWorksheetCellFormula(worksheet, {2, column}, {2, column}, layout[2][size_t(column - 1)].text);
    // A copy of the valve's row with only the index exchanged. It carries the label L7 too, so a
    // row not refused would show up in the bare object.
    ImportSheetRow bareRow = RelabelledRow(valve);
    bareRow[0] = Index(bare);
    Sheet("Valves", ValvesLayout({RelabelledRow(valve), bareRow}));
    const std::vector<std::string> shown = ImportAccepted(SaveAs("Copied.xlsx"));

    EXPECT_EQ(Field(valve, "Label"), "L7");
    EXPECT_EQ(Field(bare, "Label"), "<no record>");
    // Fatal, because the next line reads the second entry; the review lists the rows in the order
    // of the sheet.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_THAT(shown[1], HasSubstr(std::to_string(Index(bare)) + " " + Marked("Refused_NotInReport")));
    EXPECT_THAT(Summary(), HasSubstr(Text("Summary_NotInReport") + " 1"));
}

// A duct report's row whose index names a pipe segment, with the duct's shape typed into it: the pipe
// segment is no duct, the duct type's parameters are never attached to it, and the ducts stay as they were.
TEST_F(WorksheetImportWorkbooks, ADuctReportRowNamingAPipeSegmentChangesNothing) {
    VerifyDisciplineSettings();
    const MCObjectHandle duct = Create(MEP::kDucting, MEP::kSegment, kAlongX, kRectangularDuct400x200);
    const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegment, kAlongX, kCopperTube22);
    const std::string exported = ExportedDuctReport();
    // The sheet holds the localized choice, not the stored key, so the text for key "0" is looked
    // up. The duct itself has "1", which makes this a real change.
    const std::string round =
        VWFC::VWObjects::VWParametricObj(duct).GetParamLocalizedChoiceFromString("Shape", "0").GetStdString();
    // Both edits find the row by the duct's index, so the index itself has to be replaced last.
    EditCell(exported, "='QV_DuctComponent'.'Shape'", Index(duct), round);
    EditCell(exported, kKey, Index(duct), std::to_string(Index(pipe)));
    const std::vector<std::string> shown = ImportAccepted(exported);

    // Still the key from before the edit: the typed shape reached neither the duct nor, as the
    // next check shows, a new record on the pipe.
    EXPECT_EQ(Param(duct, "Shape"), "1");
    EXPECT_EQ(Standin::Document::RecordByName(pipe, "QV_DuctComponent"), nullptr);
    EXPECT_THAT(shown[0], HasSubstr(std::to_string(Index(pipe)) + " " + Marked("Refused_NotInReport")));
    EXPECT_THAT(Summary(), HasSubstr(Text("Summary_NotInReport") + " 1"));
}

} // namespace
