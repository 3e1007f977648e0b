// Reading the databases of a workbook sheet: the worksheet's name, the header rows with their titles, key
// column and field-style check, the object rows with their values by value class, and where a database
// ends.

#include "WorksheetImportFixture.h"

#include <limits>
#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zeruzid::WorksheetImport::Cell;
using Zeruzid::WorksheetImport::Column;
using Zeruzid::WorksheetImport::ImportedCell;
using Zeruzid::WorksheetImport::ObjectRow;
using Zeruzid::WorksheetImport::WorkbookContent;

class WorksheetImportReading : public WorksheetImportFixture {
protected:
    // The key cells of the database's object rows.
    static std::vector<int32_t> Keys(const Database& database) {
        std::vector<int32_t> keys;
        for (const ObjectRow& row : database.objectRows) {
            int32_t key = -99;
            row.at(database.keyColumn).importedValue.GetInt32(key);
            keys.push_back(key);
        }
        return keys;
    }
};

TEST_F(WorksheetImportReading, HeaderRowsGiveTitlesKeyRecordFieldsAndStyleMismatches) {
    const ImportSheetRows rows = {
        {"Valve list"},
        {"Flow in l", "=A2", {}, "Internal Index", "Count", "", "Kind", "Code", "Spare"},
        {"='Valves'.'Flow'", "=COUNT()", "='Valves'.'Width'", kKey, "='Valves'.'Count'", "='Valves'.'Open'",
         "='Valves'.'Kind'", "='Valves'.'Code'", "='Pumps'.'Flow'"},
        {"kFieldReal", "kFieldText", "", "kFieldLongInt", "kFieldReal", "kFieldboolean", "kFieldPopUp",
         "Radio", "kFieldReal"},
        {{}, {}, {}, 7},
    };
    const std::vector<Database> databases = Read(Sheet("Valves", rows));
    ASSERT_EQ(databases.size(), 1u);
    const Database& database = databases[0];
    EXPECT_EQ(database.worksheetName, "Valve list");
    EXPECT_EQ(database.databaseRow, 2);
    EXPECT_EQ(database.keyColumn, 3);
    struct HeaderCase {
        const char* title;
        const char* record;
        const char* field;
        EFieldStyle style;
        bool key;
        bool readOnly;
        bool mismatch;
    };
    const HeaderCase cases[] = {
        {"Flow in l", "Valves", "Flow", 3, false, false, false},
        {"", "", "", Zeruzid::cWorksheetManager::kFunction, false, true, false}, // a title that is a formula
        {"", "Valves", "Width", 3, false, false, false},                         // no style name: no mismatch
        {"Internal Index", "", "", 1, true, true, false},
        {"Count", "Valves", "Count", 1, false, false, true}, // another style's name
        {"", "Valves", "Open", 2, false, false, true},       // a name that is no style
        {"Kind", "Valves", "Kind", 8, false, false, false},
        {"Code", "Valves", "Code", 9, false, false, true}, // not the exact name
        {"Spare", "", "", -1, false, false, true},         // a record format the drawing lacks
    };
    ASSERT_EQ(database.columns.size(), std::size(cases));
    for (int16_t index = 0; index < int16_t(std::size(cases)); ++index) {
        const HeaderCase& c = cases[index];
        SCOPED_TRACE(testing::Message() << "column " << index);
        const auto& column = database.columns.at(index);
        EXPECT_EQ(column.formula, rows[2][index].text);
        EXPECT_EQ(column.title, c.title);
        EXPECT_EQ(column.recordName, c.record);
        EXPECT_EQ(column.fieldName, c.field);
        EXPECT_EQ(column.fieldStyle, c.style);
        EXPECT_EQ(column.isKey, c.key);
        EXPECT_EQ(column.readOnly, c.readOnly);
        EXPECT_EQ(column.styleMismatch, c.mismatch);
        EXPECT_FALSE(column.changed);
    }
    EXPECT_EQ(database.columns.at(6).choices.size(), 2u);
    EXPECT_THAT(Keys(database), ElementsAre(7));
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(WorksheetImportReading, OnlyARowWithoutAnyValueEndsADatabase) {
    const ImportSheetRows rows = {
        {"Valve list"},
        {"a note before any database"},
        {kKey, "='Valves'.'Label'"},
        {"kFieldLongInt", "kFieldText"},
        {11, "first"},
        {{}, "first cell emptied"},
        {13, {}},
        {},
        {"Internal Index", "Label"}, // a static row between databases
        {kKey, "='Valves'.'Label'"},
        {"kFieldLongInt", "kFieldText"},
        {21, "second"},
        {kKey, "='Valves'.'Label'"}, // a header row right after an object row ends that database too
        {"kFieldLongInt", "kFieldText"},
        {31, "third"},
        {32, "on the last row"},
    };
    const std::vector<Database> databases = Read(Sheet("Valves", rows));
    ASSERT_EQ(databases.size(), 3u);
    EXPECT_THAT(Keys(databases[0]), ElementsAre(11, -99, 13)) << "an emptied key names no object";
    EXPECT_EQ(databases[0].objectRows[1].at(1).importedValue, TVariableBlock(TXString("first cell emptied")));
    EXPECT_THAT(Keys(databases[1]), ElementsAre(21));
    EXPECT_EQ(databases[1].databaseRow, 9);
    EXPECT_EQ(databases[1].columns.at(1).title, "Label");
    EXPECT_THAT(Keys(databases[2]), ElementsAre(31, 32));
    EXPECT_EQ(databases[2].columns.at(1).title, "second") << "the row above gives titles, whatever it holds";
    for (const Database& database : databases) {
        EXPECT_EQ(database.worksheetName, "Valve list");
        for (const ObjectRow& row : database.objectRows)
            for (const auto& [index, cell] : row) {
                EXPECT_EQ(cell.currentValue, TVariableBlock());
                EXPECT_FALSE(cell.changed);
                EXPECT_FALSE(cell.missingRecord);
            }
    }
}

TEST_F(WorksheetImportReading, ADatabaseWithoutKeyColumnTellsTheUserOnceAndIsLeftOut) {
    const ImportSheetRows rows = {
        {"Valve list"},
        {"='Valves'.'Label'", "='Valves'.'Count'"},
        {"kFieldText", "kFieldLongInt"},
        {"one", 1},
        {"two", 2},
        {"three", 3},
        {},
        {kKey, "='Valves'.'Label'"},
        {"kFieldLongInt", "kFieldText"},
        {41, "kept"},
        {},
        {"='Valves'.'Label'"}, // another one without key, ending on the sheet's last row
        {"kFieldText"},
        {"four"},
    };
    WorkbookContent content;
    Zeruzid::WorksheetImport::ReadSheet(*Sheet("Valves", rows), content);
    EXPECT_EQ(content.headersRead, 3);
    ASSERT_EQ(content.databases.size(), 1u);
    EXPECT_THAT(Keys(content.databases[0]), ElementsAre(41));
    ASSERT_EQ(app.Alerts().size(), 2u) << "one alert for each database without key";
    for (const Standin::AlertRecord& alert : app.Alerts())
        EXPECT_EQ(alert.text, "Missing Reference Index");
}

TEST_F(WorksheetImportReading, SheetsWithoutDatabases) {
    struct SheetCase {
        const char* name;
        ImportSheetRows rows;
    };
    const SheetCase cases[] = {
        {"one row", {{kKey, "='Valves'.'Label'"}}},
        {"empty", {}},
        {"PopupData", {{"Valve kind", "Shape"}, {"Gate valve", "Round"}, {"Ball valve", "Rectangular"}}},
        {"notes", {{"Valve list"}, {"written by hand"}, {}, {"no formula anywhere", 12}}},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkbookContent content;
        Zeruzid::WorksheetImport::ReadSheet(*Sheet(c.name, c.rows), content);
        EXPECT_THAT(content.databases, IsEmpty());
    }
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(WorksheetImportReading, HeaderRowsOnTheLastRowsGiveADatabaseWithoutObjects) {
    const ImportSheetRows cases[] = {
        {{"Valve list"}, {kKey, "='Valves'.'Label'"}, {"kFieldLongInt", "kFieldText"}},
        {{"Valve list"}, {"title"}, {kKey, "='Valves'.'Label'"}}, // the second header row cut off
    };
    int number = 0;
    for (const ImportSheetRows& rows : cases) {
        WorkbookContent content;
        Zeruzid::WorksheetImport::ReadSheet(*Sheet(TXString("Valves " + std::to_string(++number)), rows),
                                            content);
        ASSERT_EQ(content.databases.size(), 1u);
        EXPECT_THAT(content.databases[0].objectRows, IsEmpty());
        EXPECT_EQ(content.databases[0].columns.size(), 2u);
        EXPECT_FALSE(content.databases[0].columns.at(1).styleMismatch);
    }
}

TEST_F(WorksheetImportReading, ASheetBeyondTheRowsASheetCanCountIsReadUpToThere) {
    VazavaZerev::Filing::IExcelFileSheet* sheet = Sheet("Valves", {{"Valve list"}});
    const ImportSheetRows rows = {{kKey, "='Valves'.'Label'"},
                                  {"kFieldLongInt", "kFieldText"},
                                  {1, "a"},
                                  {2, "b"},
                                  {3, "on the last row a sheet can address"}};
    FillImportSheet(*sheet, rows, 32763);
    const std::vector<Database> databases = Read(sheet);
    ASSERT_EQ(databases.size(), 1u);
    EXPECT_EQ(databases[0].databaseRow, 32763);
    EXPECT_THAT(Keys(databases[0]), ElementsAre(1, 2));
}

TEST_F(WorksheetImportReading, CellsImportByTheValueClassOfTheirColumn) {
    ASSERT_FALSE(trueText.IsEmpty());
    auto* sheet = Sheet("Values", {{2.9,
                                    -2.9,
                                    1e12,
                                    "abc",
                                    "12",
                                    {},
                                    "2.5",
                                    0.125,
                                    trueText,
                                    "TRUE",
                                    1,
                                    "1",
                                    0,
                                    "yes",
                                    2,
                                    {},
                                    2.5,
                                    "Gate valve",
                                    7}});
    // A value that is taken; the key of the reason a cell is refused; or a blank cell that leaves its field.
    struct ValueCase {
        int16_t column;
        EFieldStyle style;
        TVariableBlock expected;
        const char* refusal = nullptr;
        bool blank = false;
    };
    const TVariableBlock none;
    const ValueCase cases[] = {
        {0, 1, none, "Refused_NotWhole"}, // never cut to a whole number
        {1, 1, none, "Refused_NotWhole"},
        {2, 1, none, "Refused_OutOfRange"},
        {3, 1, none, "Refused_NotNumber"},
        {4, 1, int32_t(12)}, // a text that reads as a number
        {5, 1, none, nullptr, true},
        {6, 3, 2.5},
        {7, 21, 0.125}, // an area is a real
        {3, 20, none, "Refused_NotNumber"},
        {8, 2, true},  // the text of "ValueTrue"
        {9, 2, true},  // a spreadsheet's own boolean
        {10, 2, true}, // the number 1
        {11, 2, true}, // a text reading as 1
        {12, 2, false},
        {13, 2, none, "Refused_NotBoolean"},
        {14, 2, none, "Refused_NotBoolean"}, // numbers other than 1 and 0
        {15, 2, none, nullptr, true},
        {16, 4, TXString("2.5")}, // a number in a text column gives its text
        {5, 4, TXString()},       // an empty text is a value of a text column
        {17, 8, TXString("Gate valve")},
        {13, 8, TXString("yes"), "Refused_NotChoice"},
        {5, 8, none, nullptr, true},
        {18, 9, TXString("7")},
        {17, Zeruzid::cWorksheetManager::kFunction, TXString("Gate valve")},
        {17, -1, TXString("Gate valve")},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " style " << c.style);
        Column column;
        column.fieldStyle = c.style;
        if (c.style == 8)
            column.choices = {{"gate", "Gate valve"}, {"ball", "Ball valve"}};
        const Cell cell = ImportedCell(*sheet, 0, c.column, column, trueText);
        EXPECT_EQ(cell.refusal, c.refusal ? TXResStr("WorksheetManager", c.refusal) : TXString());
        EXPECT_EQ(cell.blank, c.blank);
        if (!c.refusal)
            EXPECT_EQ(cell.importedValue, c.expected);
    }
    Column boolean;
    boolean.fieldStyle = 2;
    EXPECT_EQ(ImportedCell(*sheet, 0, 8, boolean, "").refusal,
              TXResStr("WorksheetManager", "Refused_NotBoolean"))
        << "no text counts as true unsaid";
}

} // namespace
