// Worksheets as objects of the document: made in the worksheet list and nowhere else, named, saved with
// the drawing and read back, refused when a saved one is spoiled, and made and deleted with undo.

#include "standin/worksheets/WorksheetFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exercises a worksheet's life through the host calls: creation, lookup by name, saving to JSON,
// loading, showing and undo. WorksheetNames reads the document's worksheet list in order, so tests
// can see what was added, removed or put back in place. Sub-rows are results of a recalculation
// and are not there after a load, while cell formulas, column operators and the shown flag are.
// After a load the tests fetch worksheets by name again instead of using the handles they held
// before.
class WorksheetDocumentTest : public WorksheetFixture {
protected:
    // Starts at the head of the worksheet list and follows NextObject until it gives null,
    // checking on the way that each member is of the worksheet kind.
    std::vector<std::string> WorksheetNames() {
        std::vector<std::string> names;
        for (MCObjectHandle sheet = sdk.FirstHeaderListMember(kHeaderList_Worksheets); sheet;
             sheet = sdk.NextObject(sheet)) {
            EXPECT_EQ(sdk.GetObjectType(sheet), ObjectKinds::Worksheet);
            names.push_back(sdk.GetObjectName(sheet).GetStdString());
        }
        return names;
    }
};

struct WorksheetCreationCase {
    const char* name;
    // The limits plus one must still fit int16_t, or the braced table entries below would not
    // compile as narrowing conversions.
    int16_t rows;
    int16_t columns;
};

TEST_F(WorksheetDocumentTest, CreationRefusesEmptyOrTakenNamesAndSizesOutsideTheLimits) {
    Named(ObjectKinds::Line, "Taken");
    // Each entry is wrong in one respect only: the ones with a bad name have a valid size and the
    // ones with a bad size have a free name, so a refusal can have just one cause.
    const WorksheetCreationCase refused[] = {
        {"", 2, 2},
        {"Taken", 2, 2},
        {"Design Layer-1", 2, 2},
        {"Part", 2, 2}, // the record format's name
        {"Rows", 0, 2},
        {"Columns", 2, 0},
        {"Negative", -1, 2},
        {"Too many rows", kMaxWorksheetRows + 1, 2},
        {"Too many columns", 2, kMaxWorksheetColumns + 1},
    };
    for (const WorksheetCreationCase& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sdk.CreateWorksheet(c.name, c.rows, c.columns), nullptr);
    }
    // A refused creation must leave nothing behind in the list.
    EXPECT_THAT(WorksheetNames(), IsEmpty());

    // Both limits are inclusive: the largest size is accepted, and one more in either direction
    // was refused above.
    MCObjectHandle largest = sdk.CreateWorksheet("Largest", kMaxWorksheetRows, kMaxWorksheetColumns);
    int16_t rows = 0;
    int16_t columns = 0;
    ASSERT_TRUE(sdk.GetWorksheetRowColumnCount(largest, rows, columns));
    EXPECT_EQ(rows, kMaxWorksheetRows);
    EXPECT_EQ(columns, kMaxWorksheetColumns);
    EXPECT_EQ(sdk.CreateWorksheet("Largest", 1, 1), nullptr) << "a worksheet's name is taken too";
}

TEST_F(WorksheetDocumentTest, WorksheetsLieInTheirListNotInTheDrawing) {
    MCObjectHandle first = sdk.CreateWorksheet("First", 2, 2);
    sdk.CreateWorksheet("Second", 2, 2);
    EXPECT_THAT(WorksheetNames(), ElementsAre("First", "Second"));
    EXPECT_EQ(sdk.GetNamedObject("First"), first);
    EXPECT_EQ(sdk.FirstHeaderListMember(56), nullptr) << "no other header list";
    // Has to be asked before the object below is made on the layer, or the traversal would no
    // longer be empty.
    EXPECT_THAT(doc.Traverse(TraversalOptions::Everything), IsEmpty()) << "no drawing object";

    // Has the right kind but the wrong place: membership in the worksheet list decides, not the
    // object's kind alone.
    HostObject* onLayer = doc.CreateObject(ObjectKinds::Worksheet);
    int16_t rows = 0;
    int16_t columns = 0;
    EXPECT_FALSE(sdk.GetWorksheetRowColumnCount(onLayer, rows, columns))
        << "a kind-18 object outside the list is no worksheet of the document";

    sdk.DeleteObject(first);
    EXPECT_THAT(WorksheetNames(), ElementsAre("Second"));
    // A handle whose worksheet has been deleted is refused by the call, just as the object on the
    // layer is.
    EXPECT_FALSE(sdk.GetWorksheetRowColumnCount(first, rows, columns)) << "deleted";
}

TEST_F(WorksheetDocumentTest, AWorksheetSavedAndReopenedKeepsItsCellsAndOperators) {
    Part({{"Material", "Steel"}, {"Length", "100"}});
    Part({{"Material", "Copper"}, {"Length", "50"}});
    Part({{"Material", "Steel"}, {"Length", "20"}});
    MCObjectHandle sheet = Report("=DATABASE(((R IN['Part'])))", {"='Part'.'Material'", "='Part'.'Length'"});
    ASSERT_TRUE(sdk.SetWorksheetCellFormula(sheet, {1, 0}, {1, 0}, "Typed"));
    // Sorts and summarizes by column 1. The two Steel parts become one sub-row with 100 + 20 =
    // 120, and Copper comes first although it was drawn second, hence "Copper|50" and "Steel|120".
    ASSERT_TRUE(sdk.SetWorksheetColumnOperators(sheet, 2, {{1, -1, -1}, {1, -1, -1}}));
    // A second sheet without cells shows that an empty one survives the round trip and that the
    // list keeps its order.
    sdk.CreateWorksheet("Empty", 1, 1);
    const std::vector<std::string> shown = Shown(sheet);
    ASSERT_THAT(shown, ElementsAre("Copper|50", "Steel|120"));

    const nlohmann::json saved = doc.Save();
    doc.Load(doc.Save());
    MCObjectHandle reopened = sdk.GetNamedObject("Report");
    // Loading makes new objects, so from here on the test works through the reopened handle only.
    ASSERT_NE(reopened, sheet);
    EXPECT_THAT(WorksheetNames(), ElementsAre("Report", "Empty"));
    int16_t rows = 0;
    int16_t columns = 0;
    ASSERT_TRUE(sdk.GetWorksheetRowColumnCount(reopened, rows, columns));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 2);
    for (const auto& [cell, formula] :
         {std::pair{WorksheetCell{1, 0}, "Typed"}, std::pair{WorksheetCell{1, 1}, "='Title'"},
          std::pair{WorksheetCell{2, 0}, "=DATABASE(((R IN['Part'])))"},
          std::pair{WorksheetCell{2, 2}, "='Part'.'Length'"}, std::pair{WorksheetCell{1, 2}, "='Title'"}}) {
        TXString read;
        ASSERT_TRUE(sdk.GetWorksheetCellFormula(reopened, cell, read));
        EXPECT_EQ(read, formula);
    }
    WorksheetColumnOperators operators;
    ASSERT_TRUE(sdk.GetWorksheetColumnOperators(reopened, 2, operators));
    EXPECT_EQ(operators, (WorksheetColumnOperators{{1, -1, -1}, {1, -1, -1}}));
    // Must come before Shown, which recalculates and would fill in the sub-rows.
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(reopened, 2), 0) << "listed again at the first recalculation";
    EXPECT_EQ(Shown(reopened), shown);
    // Compared after the recalculation of the reopened sheet, so neither loading nor listing may
    // change what is saved.
    EXPECT_EQ(doc.Save(), saved) << "saved again as it was";
}

TEST_F(WorksheetDocumentTest, ADrawingWithoutWorksheetsSavesWithoutTheList) {
    // The key is left out altogether and not written as an empty list.
    EXPECT_FALSE(doc.Save().contains("worksheets"));
    sdk.CreateWorksheet("Report", 1, 1);
    EXPECT_TRUE(doc.Save().contains("worksheets"));
}

TEST_F(WorksheetDocumentTest, ASpoiledWorksheetIsRefused) {
    MCObjectHandle sheet = Report("=DATABASE(((R IN['Part'])))", {"='Part'.'Material'", "='Part'.'Length'"});
    ASSERT_TRUE(sdk.SetWorksheetColumnOperators(sheet, 2, {{1, -1, -1}, {-1, -1, -1}}));
    const nlohmann::json good = doc.Save();
    // Each entry makes one edit to the saved JSON and gives the expected message, which begins
    // with the path of the spoiled value. The sheet has two rows and two columns, so 3 is the
    // first number out of range. A cell may lie in column 0, where the criterion is, but an
    // operator may not: it takes a column from 1, or -1 for none.
    const SpoiledDrawing cases[] = {
        {"not a worksheet's kind", [](nlohmann::json& d) { d["worksheets"][0]["kind"] = 2; },
         "worksheets[0].kind: expected a worksheet (18)"},
        {"no name", [](nlohmann::json& d) { d["worksheets"][0].erase("name"); },
         "worksheets[0]: a worksheet needs a name"},
        {"a name taken", [](nlohmann::json& d) { d["worksheets"][0]["name"] = "Part"; },
         "worksheets[0].name: the name \"Part\" is empty or taken"},
        {"no content", [](nlohmann::json& d) { d["worksheets"][0].erase("worksheet"); },
         "worksheets[0].worksheet: missing"},
        {"no rows", [](nlohmann::json& d) { d["worksheets"][0]["worksheet"]["rows"] = 0; },
         "worksheets[0].worksheet.rows: expected a whole number from 1 to 4096"},
        {"a cell below the last row",
         [](nlohmann::json& d) { d["worksheets"][0]["worksheet"]["cells"][0]["row"] = 3; },
         "worksheets[0].worksheet.cells[0].row: expected a whole number from 1 to 2"},
        {"a cell right of the last column",
         [](nlohmann::json& d) { d["worksheets"][0]["worksheet"]["cells"][0]["column"] = 3; },
         "worksheets[0].worksheet.cells[0].column: expected a whole number from 0 to 2"},
        {"a cell listed twice",
         [](nlohmann::json& d) {
             // The sheet has five cells: the criterion, two titles and two field formulas. The
             // copy is therefore appended at index 5, the index in the message.
             auto& cells = d["worksheets"][0]["worksheet"]["cells"];
             cells.push_back(cells[0]);
         },
         "worksheets[0].worksheet.cells[5]: the cell is listed twice"},
        {"an empty cell listed",
         [](nlohmann::json& d) { d["worksheets"][0]["worksheet"]["cells"][0]["formula"] = ""; },
         "worksheets[0].worksheet.cells[0].formula: an empty cell is not listed"},
        {"an operator on column 0",
         [](nlohmann::json& d) { d["worksheets"][0]["worksheet"]["operators"][0]["sort"][0] = 0; },
         "worksheets[0].worksheet.operators[0].sort[0]: expected a column from 1, or -1 for none"},
        {"an operator beyond the columns",
         [](nlohmann::json& d) { d["worksheets"][0]["worksheet"]["operators"][0]["summarize"][2] = 3; },
         "worksheets[0].worksheet.operators[0].summarize[2]: expected a whole number from -1 to 2"},
        {"two operators only",
         [](nlohmann::json& d) { d["worksheets"][0]["worksheet"]["operators"][0]["sort"].erase(2); },
         "worksheets[0].worksheet.operators[0].sort: expected three columns"},
        {"shown not a boolean", [](nlohmann::json& d) { d["worksheets"][0]["worksheet"]["shown"] = 1; },
         "worksheets[0].worksheet.shown: expected true or false"},
    };
    ExpectRefused(good, cases);
}

TEST_F(WorksheetDocumentTest, AWorksheetShownToTheUserIsSavedAsShown) {
    MCObjectHandle sheet = Report("=DATABASE(((R IN['Part'])))", {"='Part'.'Material'"});
    sdk.CreateWorksheet("Hidden", 1, 1);
    EXPECT_FALSE(sheet->worksheet.shown) << "a new worksheet is not shown";
    ASSERT_TRUE(sdk.ShowWorksheet(sheet, true));
    EXPECT_THAT(app.CallLog(), ::testing::Contains("ShowWorksheet(Report, true)"));

    const nlohmann::json saved = doc.Save();
    EXPECT_EQ(saved["worksheets"][0]["worksheet"]["shown"], true);
    // Asked with contains, because reading a key that is absent through a const json object is not
    // allowed.
    EXPECT_FALSE(saved["worksheets"][1]["worksheet"].contains("shown")) << "left out when not shown";
    doc.Load(saved);
    EXPECT_TRUE(sdk.GetNamedObject("Report")->worksheet.shown) << "read back";
    EXPECT_FALSE(sdk.GetNamedObject("Hidden")->worksheet.shown);

    // The sheet is looked up anew, since the drawing has been loaded since the first handle was
    // taken.
    ASSERT_TRUE(sdk.ShowWorksheet(sdk.GetNamedObject("Report"), false));
    EXPECT_FALSE(doc.Save()["worksheets"][0]["worksheet"].contains("shown")) << "closed again";
    EXPECT_FALSE(sdk.ShowWorksheet(doc.CreateObject(ObjectKinds::Line), true)) << "not a worksheet";
    EXPECT_FALSE(sdk.ShowWorksheet(nullptr, true));
}

TEST_F(WorksheetDocumentTest, ACreationIsUndoneAndADeletionRestoresTheCells) {
    // Opens the undo event. The sheet is made inside it and then recorded as an after object,
    // which lets the undo take it away again; the event must be ended before it can be undone.
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Reports");
    MCObjectHandle sheet = Report("=DATABASE(((R IN['Part'])))", {"='Part'.'Material'"});
    sdk.AddAfterSwapObject(sheet);
    sdk.EndUndoEvent();
    EXPECT_EQ(doc.UndoLastEvent(), TXString("Reports"));
    EXPECT_THAT(WorksheetNames(), IsEmpty());
    EXPECT_EQ(sdk.GetNamedObject("Report"), nullptr) << "the name is free again";

    Part({{"Material", "Steel"}});
    sheet = Report("=DATABASE(((R IN['Part'])))", {"='Part'.'Material'"});
    // Stands behind "Report" in the list, so that the undo has a place to restore: a sheet merely
    // appended would come back as "After", "Report".
    sdk.CreateWorksheet("After", 1, 1);
    sdk.SupportUndoAndRemove();
    // The before record has to be taken while the sheet still exists, ahead of the deletion.
    sdk.AddBeforeSwapObject(sheet);
    sdk.DeleteObject(sheet);
    EXPECT_THAT(WorksheetNames(), ElementsAre("After"));
    sdk.UndoAndRemove();
    EXPECT_THAT(WorksheetNames(), ElementsAre("Report", "After")) << "back in its place";
    // Uses the handle from before the deletion: after the undo it serves again, and its criterion
    // and cell formula are back.
    EXPECT_THAT(Shown(sheet), ElementsAre("Steel"));
}

// With a before record or without one: the host keeps the worksheet before it types a cell or sets
// operators in an event, as the user's typing in its worksheet editor is undone.
TEST_F(WorksheetDocumentTest, CellsChangedInAnEventComeBackOnUndo) {
    // Sheet and operators are set up before any event is opened; this is the state that each undo
    // below must bring back.
    MCObjectHandle sheet = Report("=DATABASE(((R IN['Part'])))", {"='Part'.'Material'"});
    ASSERT_TRUE(sdk.SetWorksheetColumnOperators(sheet, 2, {{1, -1, -1}, {-1, -1, -1}}));
    // Both passes use the same sheet, so the second also relies on the first having been undone
    // completely.
    for (const bool recorded : {true, false}) {
        SCOPED_TRACE(recorded ? "recorded before" : "not recorded");
        sdk.SupportUndoAndRemove();
        if (recorded)
            sdk.AddBeforeSwapObject(sheet);
        ASSERT_TRUE(sdk.SetWorksheetCellFormula(sheet, {2, 1}, {2, 1}, "='Part'.'Length'"));
        // The empty value replaces the sort by column 1; reading 1 from sort[0] after the undo
        // shows that the operators were restored together with the cell.
        ASSERT_TRUE(sdk.SetWorksheetColumnOperators(sheet, 2, {}));
        sdk.EndUndoEvent();
        ASSERT_TRUE(doc.UndoLastEvent());
        TXString formula;
        ASSERT_TRUE(sdk.GetWorksheetCellFormula(sheet, {2, 1}, formula));
        EXPECT_EQ(formula, "='Part'.'Material'");
        WorksheetColumnOperators operators;
        ASSERT_TRUE(sdk.GetWorksheetColumnOperators(sheet, 2, operators));
        EXPECT_EQ(operators.sort[0], 1);
    }
}

} // namespace
