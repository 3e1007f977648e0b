// The object rows of an imported database against the drawing: every cell compared with its object's
// record field by value class, and an accepted database written back, changed cells only, into records
// recorded for undo, with missing records attached and plug-in objects regenerated.

#include "WorksheetImportFixture.h"

#include "frame/UndoSupport.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zeruzid::WorksheetImport::CompareDatabase;
using Zeruzid::WorksheetImport::ObjectRow;
using Zeruzid::WorksheetImport::RecalculateWorksheet;
using Zeruzid::WorksheetImport::WriteDatabase;

class WorksheetImportRows : public WorksheetImportFixture {
protected:
    // The one database of a sheet in the export's layout, compared with the drawing.
    Database Compared(const ImportSheetRows& objects) {
        std::vector<Database> databases =
            Read(Sheet("Valves " + std::to_string(++sheetNumber), ValvesLayout(objects)));
        EXPECT_EQ(databases.size(), 1u);
        CompareDatabase(databases.at(0));
        return databases.at(0);
    }
    // The columns whose cells of the row changed.
    static std::vector<int16_t> ChangedCells(const ObjectRow& row) {
        std::vector<int16_t> changed;
        for (const auto& [index, cell] : row)
            if (cell.changed)
                changed.push_back(index);
        return changed;
    }
    int sheetNumber = 0;
};

TEST_F(WorksheetImportRows, EachValueClassComparesItsOwnWay) {
    HostObject* valve = StandardValve();
    const TXString falseText = TXResStr("WorksheetManager", "ValueFalse");
    struct CompareCase {
        const char* name;
        int16_t column;
        ImportSheetValue imported;
        bool changed;
    };
    const CompareCase cases[] = {
        {"integer", 1, 5, true},
        {"integer truncated", 1, 4.7, false},
        {"boolean false", 2, falseText, true},
        {"boolean as number", 2, 1, false},
        {"boolean as 0", 2, 0, true},
        {"real", 3, 120, true},
        {"real within 1e-9", 3, 100 * (1 + 1e-12), false},
        {"real beyond 1e-9", 3, 100 * (1 + 1e-8), true},
        {"real in thousandths", 4, 0.7 * 1000, false},
        {"real in drawing units", 4, 0.7, true},
        {"real as text, refused", 4, "abc", false},
        {"pop-up by another shown text", 5, "Ball valve", true},
        {"pop-up by its key", 5, "gate", true},
        {"choice text", 6, "L2", true},
        {"choice text letter case", 6, "l1", true},
        {"text", 7, "A-2", true},
        {"text with a blank", 7, "A-1 ", true},
    };
    ImportSheetRows rows{StandardRow(valve)};
    for (const CompareCase& c : cases) {
        rows.push_back(StandardRow(valve));
        rows.back()[c.column] = c.imported;
    }
    const Database database = Compared(rows);
    ASSERT_EQ(database.objectRows.size(), std::size(cases) + 1);
    EXPECT_THAT(ChangedCells(database.objectRows[0]), IsEmpty()) << "as exported";
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const ObjectRow& row = database.objectRows[i + 1];
        EXPECT_EQ(ChangedCells(row),
                  cases[i].changed ? std::vector<int16_t>{cases[i].column} : std::vector<int16_t>{});
        EXPECT_FALSE(row.at(cases[i].column).missingRecord);
    }
    const ObjectRow& unchanged = database.objectRows[0];
    EXPECT_EQ(unchanged.at(0).currentValue, TVariableBlock()) << "the key is not compared";
    EXPECT_EQ(unchanged.at(1).currentValue, TVariableBlock(int32_t(4)));
    EXPECT_EQ(unchanged.at(2).currentValue, TVariableBlock(true));
    EXPECT_EQ(unchanged.at(3).currentValue, TVariableBlock(100.0));
    double flow = 0;
    ASSERT_TRUE(unchanged.at(4).currentValue.GetReal(flow));
    EXPECT_DOUBLE_EQ(flow, 700) << "in worksheet units";
    EXPECT_EQ(unchanged.at(5).currentValue, TVariableBlock(TXString("gate"))) << "the stored key";
    EXPECT_EQ(unchanged.at(6).currentValue, TVariableBlock(TXString("L1")));
    for (const auto& [index, column] : database.columns) {
        EXPECT_EQ(column.changed, index != 0) << "column " << index;
        EXPECT_FALSE(column.styleMismatch) << "column " << index;
    }
}

TEST_F(WorksheetImportRows, RowsOfMissingRecordsAndOfNoObject) {
    HostObject* valve = StandardValve();
    HostObject* bare = Bare();
    const Database database = Compared({
        {Index(bare), 4, trueText, 100, 700, "Gate valve", "L1", "A-1"},
        {999999, 5, trueText, 120, 1, "Ball valve", "L2", "A-2"},
        {"not an index", 5},
        {{}, 5},
        StandardRow(valve),
    });
    ASSERT_EQ(database.objectRows.size(), 5u);
    for (const auto& [index, cell] : database.objectRows[0]) {
        SCOPED_TRACE(testing::Message() << "column " << index);
        EXPECT_EQ(cell.changed, index != 0);
        EXPECT_EQ(cell.missingRecord, index != 0);
        EXPECT_EQ(cell.currentValue, TVariableBlock());
    }
    for (size_t row = 1; row < database.objectRows.size(); ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        EXPECT_THAT(ChangedCells(database.objectRows[row]), IsEmpty());
        for (const auto& [index, cell] : database.objectRows[row])
            EXPECT_FALSE(cell.missingRecord);
    }
}

TEST_F(WorksheetImportRows, FormulaColumnsCountAsChanged) {
    HostObject* valve = StandardValve();
    const std::vector<Database> databases =
        Read(Sheet("Valves", {{"Valve list"},
                              {"='Valves'.'Label'", kKey, "=COUNT()", "='Valves'"},
                              {"kFieldText", "kFieldLongInt", "kFunction", ""},
                              {"L1", Index(valve), 3, "text"}}));
    ASSERT_EQ(databases.size(), 1u);
    Database database = databases[0];
    CompareDatabase(database);
    const ObjectRow& row = database.objectRows.at(0);
    EXPECT_THAT(ChangedCells(row), ElementsAre(2, 3));
    EXPECT_TRUE(row.at(2).missingRecord);
    EXPECT_FALSE(database.columns.at(0).changed);
    EXPECT_TRUE(database.columns.at(2).changed);
}

TEST_F(WorksheetImportRows, AnAcceptedDatabaseWritesOnlyItsChangedCells) {
    HostObject* edited = StandardValve();
    HostObject* untouched = StandardValve();
    HostObject* notListed = StandardValve();
    ImportSheetRow editedRow = StandardRow(edited);
    editedRow[3] = 120;
    const Database database = Compared({editedRow, StandardRow(untouched)});
    const std::vector<std::string> before = Fields(edited);

    WriteDatabase(database);
    EXPECT_THAT(Fields(edited), ElementsAre("4", "TRUE", "120", before[3], "gate", "L1", "A-1"));
    EXPECT_EQ(before[3], "0.7") << "the flow's worksheet value came back within the tolerance: not written";
    EXPECT_EQ(Fields(untouched), before);
    EXPECT_EQ(Fields(notListed), before);
    std::vector<const HostObject*> recorded;
    for (const Standin::UndoRecord& record : Doc().Journal().LooseRecords())
        recorded.push_back(record.object);
    EXPECT_THAT(recorded, ElementsAre(edited)) << "only the object written is recorded";
}

TEST_F(WorksheetImportRows, EveryValueClassWritesBackInDrawingUnits) {
    HostObject* valve = StandardValve();
    const TXString falseText = TXResStr("WorksheetManager", "ValueFalse");
    const Database database = Compared({{Index(valve), 7, falseText, 0.25, 1250, "Ball valve", "L9", "Z"}});
    WriteDatabase(database);
    EXPECT_THAT(Fields(valve), ElementsAre("7", "FALSE", "0.25", "1.25", "ball", "L9", "Z"));

    const Database byText = Compared({{Index(valve), "many", trueText, "wide", 1250, "Butterfly", "", "Z"}});
    WriteDatabase(byText);
    EXPECT_THAT(Fields(valve), ElementsAre("7", "TRUE", "0.25", "1.25", "ball", "", "Z"))
        << "texts where numbers belong and a text of no choice are refused: their fields stay";
}

TEST_F(WorksheetImportRows, AMissingRecordIsAttachedWithEveryCellOfIt) {
    HostObject* bare = Bare();
    const Database database = Compared({{Index(bare), 3, trueText, 50, 250, "Ball valve", "L3", "C"}});
    WriteDatabase(database);
    EXPECT_THAT(Fields(bare), ElementsAre("3", "TRUE", "50", "0.25", "ball", "L3", "C"));
    ASSERT_EQ(Doc().Journal().LooseRecords().size(), 2u);
    EXPECT_EQ(Doc().Journal().LooseRecords()[0].kind, Standin::UndoRecordKind::BothSwap);
    EXPECT_EQ(Doc().Journal().LooseRecords()[0].object, bare);
    EXPECT_EQ(Doc().Journal().LooseRecords()[1].kind, Standin::UndoRecordKind::AfterSwap);
    EXPECT_EQ(Doc().Journal().LooseRecords()[1].object, Standin::Document::RecordByName(bare, "Valves"));
}

TEST_F(WorksheetImportRows, ColumnsThatCannotBeWritten) {
    Doc().CreateLayer("Plans");
    VerifyDisciplineSettings();
    Create(MEP::kDucting, MEP::kSegment, kAlongX, kRectangularDuct400x200);
    struct WriteCase {
        const char* name;
        const char* countRecord; // the record the Count column names
        bool countReadOnly;
        const char* count;
        const char* label;
    };
    const WriteCase cases[] = {
        {"both written", "Valves", false, "5", "L5"},
        {"read-only column", "Valves", true, "4", "L5"},
        {"a record format the drawing lost", "Pumps", false, "4", "L5"},
        {"an object that is no record format ends the row", "Plans", false, "4", "L1"},
        {"a plug-in type's parameters are never attached to another object", "QV_DuctComponent", false, "4",
         "L5"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        HostObject* valve = StandardValve();
        ImportSheetRow row = StandardRow(valve);
        row[1] = 5;
        row[6] = "L5";
        Database database = Compared({row});
        database.columns.at(1).recordName = c.countRecord;
        database.columns.at(1).readOnly = c.countReadOnly;
        WriteDatabase(database);
        EXPECT_EQ(Field(valve, "Count"), c.count);
        EXPECT_EQ(Field(valve, "Label"), c.label);
        EXPECT_EQ(Standin::Document::RecordByName(valve, "QV_DuctComponent"), nullptr);
    }
}

TEST_F(WorksheetImportRows, PlugInObjectsWhoseParametersWereWrittenRegenerate) {
    VerifyDisciplineSettings();
    const MCObjectHandle written = Create(MEP::kDucting, MEP::kSegment, kAlongX, kRectangularDuct400x200);
    const MCObjectHandle recordOnly = Create(MEP::kDucting, MEP::kSegment, kAlongX, kRectangularDuct400x200);
    Doc().AttachRecord(recordOnly, valves);
    const MCObjectHandle unchanged = Create(MEP::kDucting, MEP::kSegment, kAlongX, kRectangularDuct400x200);
    const std::string roundShape = VWFC::VWObjects::VWParametricObj(written)
                                       .GetParamLocalizedChoiceFromString("Shape", "0")
                                       .GetStdString();
    const std::string rectangularShape = VWFC::VWObjects::VWParametricObj(written)
                                             .GetParamLocalizedChoiceFromString("Shape", "1")
                                             .GetStdString();
    const std::vector<Database> databases =
        Read(Sheet("Ducts", {{"Ducts"},
                             {kKey, "='QV_DuctComponent'.'Shape'", "='Valves'.'Label'"},
                             {"kFieldLongInt", "kFieldPopUp", "kFieldText"},
                             {Index(written), roundShape.c_str(), ""},
                             {Index(recordOnly), rectangularShape.c_str(), "new label"},
                             {Index(unchanged), rectangularShape.c_str(), ""}}));
    ASSERT_EQ(databases.size(), 1u);
    Database database = databases[0];
    CompareDatabase(database);
    const std::string sizeBefore = Param(written, "Size");
    const int32_t regenerations[] = {written->regenerations, recordOnly->regenerations,
                                     unchanged->regenerations};

    WriteDatabase(database);
    EXPECT_EQ(Param(written, "Shape"), "0");
    EXPECT_NE(Param(written, "Size"), sizeBefore) << "the size text follows the new shape";
    EXPECT_EQ(written->regenerations, regenerations[0] + 1);
    EXPECT_EQ(recordOnly->regenerations, regenerations[1]) << "only its own record was written";
    EXPECT_EQ(unchanged->regenerations, regenerations[2]);
}

TEST_F(WorksheetImportRows, OneUndoRevertsRecordsAttachedRecordsAndTheWorksheet) {
    HostObject* valve = StandardValve();
    HostObject* bare = Bare();
    const MCObjectHandle worksheet = ValveList();
    const Database database =
        Compared({RelabelledRow(valve), {Index(bare), 3, trueText, 50, 250, "Ball valve", "L3", "C"}});
    const std::vector<std::string> before = Fields(valve);
    {
        CUndoSupport undo(21, "Import");
        WriteDatabase(database);
        RecalculateWorksheet(database);
    }
    EXPECT_EQ(Field(valve, "Label"), "L7");
    EXPECT_EQ(Field(bare, "Label"), "L3");
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(worksheet, 2), 1);

    EXPECT_EQ(Doc().UndoLastEvent(), TXString("Import"));
    EXPECT_EQ(Fields(valve), before);
    EXPECT_EQ(Field(bare, "Label"), "<no record>");
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(worksheet, 2), 0);
}

} // namespace
