// What cells show: typed values and formulas of plain cells, and the cells of sub-rows, which show the
// fields of each listed object by their field style; and the sub-rows sorted and merged by the column
// operators.

#include "standin/worksheets/WorksheetFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAreArray;

class WorksheetValuesTest : public WorksheetFixture {};

// One formula, with the value expected in each cell it was written to.
struct WorksheetPlainCellCase {
    const char* formula;
    WorksheetCellValue shown;
};

TEST_F(WorksheetValuesTest, PlainCellsShowTypedValuesAndTextFormulas) {
    const WorksheetCellValue error{WorksheetCellValue::kText, 0, kWorksheetErrorText};
    // Without a leading "=" the entry is typed: it is a number only if all of it, blanks around it
    // aside, reads as one, so "1e3x" stays text. With "=", a single quoted text shows itself, and
    // its cell is of the text kind even when the text is empty, unlike the cell of the first case.
    // The other formulas here show the error text.
    const WorksheetPlainCellCase cases[] = {
        {"", {}},
        {"12.5", {WorksheetCellValue::kNumber, 12.5, "12.5"}},
        {" -7 ", {WorksheetCellValue::kNumber, -7, "-7"}},
        {"+3", {WorksheetCellValue::kNumber, 3, "3"}},
        {"1e3x", {WorksheetCellValue::kText, 0, "1e3x"}},
        {"Pipes", {WorksheetCellValue::kText, 0, "Pipes"}},
        {"='Internal Index'", {WorksheetCellValue::kText, 0, "Internal Index"}},
        {"=''", {WorksheetCellValue::kText, 0, ""}},
        {"='Part'.'Material'", error}, // no object to show a field of
        {"=RUNSCRIPT(120; 'Zeruzid/QV_GetInternalIndex.vs')", error},
        {"=SUM(A1:A3)", error},
        {"='unclosed", error},
        {"='a' 'b'", error},
        {"=", error},
        {"=RUNSCRIPT(120, 'file.vs')", error}, // the host separates arguments with ";"
        {"=Count", error},                     // no object to count, to name the layer or class of
        {"=Layer", error},
        {"=class", error},
    };
    MCObjectHandle sheet = sdk.CreateWorksheet("Cells", 3, 2);
    for (const WorksheetPlainCellCase& c : cases) {
        SCOPED_TRACE(c.formula);
        // The range covers all six cells and each case overwrites the one before. Reading the two
        // opposite corners shows that the whole range was written, and the formula must come back
        // as typed even where the value is an error.
        ASSERT_TRUE(sdk.SetWorksheetCellFormula(sheet, {1, 1}, {3, 2}, c.formula));
        for (const WorksheetCell cell : {WorksheetCell{1, 1}, WorksheetCell{3, 2}}) {
            TXString formula;
            ASSERT_TRUE(sdk.GetWorksheetCellFormula(sheet, cell, formula));
            EXPECT_EQ(formula, c.formula);
            WorksheetCellValue value;
            ASSERT_TRUE(sdk.GetWorksheetCellValue(sheet, cell, value));
            EXPECT_EQ(value, c.shown);
        }
    }
}

TEST_F(WorksheetValuesTest, CellsOutsideTheWorksheetAreRefused) {
    MCObjectHandle sheet = sdk.CreateWorksheet("Cells", 3, 2);
    // In turn: row 0, column -1, row 4 of 3, column 3 of 2, then corners swapped by row and by
    // column. Both corners must lie in the worksheet, with the first neither below nor right of
    // the second.
    const std::pair<WorksheetCell, WorksheetCell> ranges[] = {
        {{0, 1}, {1, 1}}, {{1, -1}, {1, 1}}, {{3, 2}, {4, 2}},
        {{1, 1}, {1, 3}}, {{2, 1}, {1, 1}},  {{1, 2}, {1, 1}},
    };
    for (const auto& [topLeft, bottomRight] : ranges) {
        SCOPED_TRACE(testing::Message() << topLeft.row << "," << topLeft.column << " to " << bottomRight.row
                                        << "," << bottomRight.column);
        EXPECT_FALSE(sdk.SetWorksheetCellFormula(sheet, topLeft, bottomRight, "x"));
    }
    // Some refused ranges, such as (3,2) to (4,2), begin on a valid cell, so a write that stopped
    // halfway would leave a cell here.
    EXPECT_TRUE(sheet->worksheet.cells.empty()) << "nothing written";
    TXString formula;
    WorksheetCellValue value;
    EXPECT_FALSE(sdk.GetWorksheetCellFormula(sheet, {4, 1}, formula));
    EXPECT_FALSE(sdk.GetWorksheetCellValue(sheet, {1, 3}, value));
    HostObject* line = doc.CreateObject(ObjectKinds::Line);
    EXPECT_FALSE(sdk.SetWorksheetCellFormula(line, {1, 1}, {1, 1}, "x")) << "not a worksheet";
    EXPECT_FALSE(sdk.RecalculateWorksheet(line));
    EXPECT_FALSE(sdk.RecalculateWorksheet(nullptr));
}

TEST_F(WorksheetValuesTest, SubrowsShowFieldsByTheirStyle) {
    // The three parts give each field a regular value, then another or an unreadable one, then an
    // empty or unlisted one. Length falls back to 0, Shape 7 has no name and shows as 7, and
    // Fitted "2" counts as true and shows 1.
    Part({{"Material", "Steel"}, {"Length", "2000"}, {"Shape", "1"}, {"Fitted", "TRUE"}});
    Part({{"Material", "Copper"}, {"Length", "not a number"}, {"Shape", "0"}, {"Fitted", "false"}});
    Part({{"Material", ""}, {"Length", ""}, {"Shape", "7"}, {"Fitted", "2"}});
    MCObjectHandle sheet =
        Report("=DATABASE(((R IN['Part'])))",
               {"='Part'.'Material'", "='Part'.'Length'", "='Part'.'Shape'", "='Part'.'Fitted'",
                "='part'.'fitted'", "='Part'.'Colour'", "='Other'.'Material'", "='Fixed'", "=NOW()"});
    // One string per sub-row, its cells joined by "|". Record and field names match in any letter
    // case. An unknown field and a field of another record leave their cells empty, while the
    // unsupported NOW() shows the error in its own cell without spoiling the row.
    EXPECT_THAT(Shown(sheet), ElementsAreArray({
                                  "Steel|2000|Rectangular|1|1|||Fixed|#ERROR",
                                  "Copper|0|Round|0|0|||Fixed|#ERROR",
                                  "|0|7|1|1|||Fixed|#ERROR",
                              }));
    WorksheetCellValue value;
    ASSERT_TRUE(sdk.GetWorksheetSubrowCellValue(sheet, {2, 2}, 1, value));
    // The joined strings cannot tell a number from a text, or an empty cell from an empty text, so
    // the kinds are checked on single cells.
    EXPECT_EQ(value.kind, WorksheetCellValue::kNumber);
    EXPECT_EQ(value.number, 2000);
    ASSERT_TRUE(sdk.GetWorksheetSubrowCellValue(sheet, {2, 6}, 1, value));
    EXPECT_EQ(value.kind, WorksheetCellValue::kEmpty);
    // Sub-rows count from 1. With three parts listed, 4 and 0 are both outside, as is column 10 of
    // a report with nine formulas.
    EXPECT_FALSE(sdk.GetWorksheetSubrowCellValue(sheet, {2, 1}, 4, value)) << "no fourth sub-row";
    EXPECT_FALSE(sdk.GetWorksheetSubrowCellValue(sheet, {2, 1}, 0, value));
    EXPECT_FALSE(sdk.GetWorksheetSubrowCellValue(sheet, {2, 10}, 1, value));
    EXPECT_FALSE(sdk.GetWorksheetSubrowCellValue(sheet, {1, 1}, 1, value)) << "not a database row";
}

TEST_F(WorksheetValuesTest, SubrowsCountEachObjectAndNameItsLayerAndClass) {
    HostObject* upper = doc.CreateLayer("Upper");
    const InternalIndex pipes = *doc.Classes().Add("Pipes");
    Part({{"Material", "A"}, {"Fitted", "TRUE"}});
    HostObject* group = doc.CreateObject(ObjectKinds::Group, upper);
    // This part lies inside the group, not directly on a layer, so its layer has to be found
    // through the group. Its class is set on the part itself, and the group's own class is left
    // alone.
    ASSERT_TRUE(doc.SetObjectClass(Part({{"Material", "B"}, {"Fitted", "TRUE"}}, group), pipes));
    Part({{"Material", "C"}, {"Fitted", "TRUE"}}, upper);
    MCObjectHandle sheet =
        Report("=DATABASE((INOBJECT & (R IN['Part'])))",
               {"=Count", "=Layer", "=Class", "='Part'.'Material'", "='Part'.'Fitted'", "=count"});
    EXPECT_THAT(Shown(sheet), ElementsAreArray({
                                  "1|Design Layer-1|None|A|1|1",
                                  "1|Upper|Pipes|B|1|1",
                                  "1|Upper|None|C|1|1",
                              }))
        << "a member of a group on the layer of its group";
    WorksheetCellValue value;
    ASSERT_TRUE(sdk.GetWorksheetSubrowCellValue(sheet, {2, 1}, 1, value));
    EXPECT_EQ(value.kind, WorksheetCellValue::kNumber);

    // Column 2 is the layer, so B and C merge under "Upper". Both count columns add 1 + 1 = 2.
    // Class and material differ and become empty, while Fitted, also a number, keeps its shared 1.
    // The part on the other layer has nothing to merge with and stays as it was.
    ASSERT_TRUE(sdk.SetWorksheetColumnOperators(sheet, 2, {{-1, -1, -1}, {2, -1, -1}}));
    EXPECT_THAT(Shown(sheet), ElementsAreArray({"1|Design Layer-1|None|A|1|1", "2|Upper|||1|2"}))
        << "merged by layer: the objects counted, a shared 1 of a field kept";
}

// Operators for the database row, with the sub-rows expected from them in order.
struct WorksheetOperatorsCase {
    const char* what;
    WorksheetColumnOperators operators;
    std::vector<std::string> shown; // Material|Length|Shape
};

TEST_F(WorksheetValuesTest, OperatorsSortAndMergeSubrows) {
    Part({{"Material", "Steel"}, {"Length", "1000"}, {"Shape", "0"}});
    Part({{"Material", "copper"}, {"Length", "500"}, {"Shape", "1"}});
    Part({{"Material", "Steel"}, {"Length", "250"}, {"Shape", "0"}});
    Part({{"Material", "Copper"}, {"Length", "100"}, {"Shape", "0"}});
    // As texts the lengths would sort 100, 1000, 250, 500; by value they sort 100, 250, 500, 1000.
    // Merging by shape joins the three round parts, 1000 + 250 + 100 = 1350, and empties their
    // differing materials. Sorting ignores letter case but merging does not, so copper and Copper
    // sort as equals yet never join. A merged row stands where the first of its rows stood.
    const WorksheetOperatorsCase cases[] = {
        {"none: drawing order",
         {},
         {"Steel|1000|Round", "copper|500|Rectangular", "Steel|250|Round", "Copper|100|Round"}},
        {"by material, letter case ignored, ties kept in order",
         {{1, -1, -1}, {-1, -1, -1}},
         {"copper|500|Rectangular", "Copper|100|Round", "Steel|1000|Round", "Steel|250|Round"}},
        {"by material, then length",
         {{1, 2, -1}, {-1, -1, -1}},
         {"Copper|100|Round", "copper|500|Rectangular", "Steel|250|Round", "Steel|1000|Round"}},
        {"numbers by value, not as texts",
         {{-1, 2, -1}, {-1, -1, -1}},
         {"Copper|100|Round", "Steel|250|Round", "copper|500|Rectangular", "Steel|1000|Round"}},
        {"merged by shape: lengths summed, differing texts empty",
         {{-1, -1, -1}, {3, -1, -1}},
         {"|1350|Round", "copper|500|Rectangular"}},
        {"merged by material exactly as shown: copper and Copper stay apart",
         {{-1, -1, -1}, {1, -1, -1}},
         {"Steel|1250|Round", "copper|500|Rectangular", "Copper|100|Round"}},
        {"sorted, then merged", {{2, -1, -1}, {3, -1, -1}}, {"|1350|Round", "copper|500|Rectangular"}},
        {"merged by two columns",
         {{-1, -1, -1}, {3, 1, -1}},
         {"Steel|1250|Round", "copper|500|Rectangular", "Copper|100|Round"}},
    };
    MCObjectHandle sheet =
        Report("=DATABASE(((R IN['Part'])))", {"='Part'.'Material'", "='Part'.'Length'", "='Part'.'Shape'"});
    for (const WorksheetOperatorsCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one worksheet, each replacing the operators of the one before. Later
        // cases show single parts again after a merge, so merging must change only the sub-rows
        // shown and not the parts or the row's formulas.
        ASSERT_TRUE(sdk.SetWorksheetColumnOperators(sheet, 2, c.operators));
        WorksheetColumnOperators read;
        ASSERT_TRUE(sdk.GetWorksheetColumnOperators(sheet, 2, read));
        EXPECT_EQ(read, c.operators);
        EXPECT_THAT(Shown(sheet), ElementsAreArray(c.shown));
    }
}

TEST_F(WorksheetValuesTest, OperatorsOutsideADatabaseRowOrItsColumnsAreRefused) {
    MCObjectHandle sheet = Report("=DATABASE(((R IN['Part'])))", {"='Part'.'Material'", "='Part'.'Length'"});
    // Valid operators go in first, so that a refused write which still stored something would show
    // in the last comparison.
    const WorksheetColumnOperators kept{{2, -1, -1}, {1, -1, -1}};
    ASSERT_TRUE(sdk.SetWorksheetColumnOperators(sheet, 2, kept));
    // The report has two columns, so a slot may hold 1, 2 or -1 for unused. Each set breaks one
    // slot: sorting by 0 or 3, merging by -2 or 3. The last two put the bad number in the second
    // and third slots, so checking only the first slot of each triple would let them through.
    const WorksheetColumnOperators refused[] = {
        {{0, -1, -1}, {-1, -1, -1}},
        {{3, -1, -1}, {-1, -1, -1}},
        {{-1, -1, -1}, {-1, -2, -1}},
        {{-1, -1, -1}, {-1, -1, 3}},
    };
    for (const WorksheetColumnOperators& operators : refused)
        EXPECT_FALSE(sdk.SetWorksheetColumnOperators(sheet, 2, operators));
    EXPECT_FALSE(sdk.SetWorksheetColumnOperators(sheet, 1, kept)) << "not a database row";
    WorksheetColumnOperators read;
    EXPECT_FALSE(sdk.GetWorksheetColumnOperators(sheet, 1, read));
    ASSERT_TRUE(sdk.GetWorksheetColumnOperators(sheet, 2, read));
    EXPECT_EQ(read, kept) << "the refused writes changed nothing";
}

} // namespace
