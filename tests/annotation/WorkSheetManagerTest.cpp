// Making and removing one report worksheet from its description, in the undo event open at the time.

#include "annotation/cWorkSheetManager.h"
#include "frame/UndoSupport.h"
#include "support/HostFixture.h"

namespace {

using ::testing::IsEmpty;

// Checks how a worksheet description becomes a worksheet in the host document and how it is
// removed again. Pumps() supplies one two-column description, the tests hand it to the manager and
// then look the result up by name. Where undo is tested, the change runs inside a CUndoSupport
// that is closed before UndoLastEvent, so the whole change comes back as one step.
class WorkSheetManagerTest : public HostFixture {
protected:
    cWorkSheetManager::sWorkSheetDefinition Pumps() const {
        return {"Pumps",
                "=DATABASE((R IN['Pump']))",
                {{"='Name'", "='Pump'.'Name'"}, {"='Flow'", "='Pump'.'Flow'"}}};
    }
    cWorkSheetManager manager;
};

TEST_F(WorkSheetManagerTest, ACreatedWorksheetHoldsTitlesAboveItsDatabaseRowAndUndoesAway) {
    CUndoSupport undo(21, "Pumps report");
    manager.CreateWorksheet(Pumps());
    undo.Close();
    const HostObject* worksheet = app.Doc().Find("Pumps");
    ASSERT_NE(worksheet, nullptr);
    // One title row plus one database row gives 2, and the two title and formula pairs give 2
    // columns. Cells are addressed as row then column, with column 0 as the row's header.
    EXPECT_EQ(worksheet->worksheet.rows, 2);
    EXPECT_EQ(worksheet->worksheet.columns, 2);
    EXPECT_EQ(worksheet->worksheet.Formula({2, 0}), "=DATABASE((R IN['Pump']))");
    EXPECT_EQ(worksheet->worksheet.Formula({1, 2}), "='Flow'");
    EXPECT_EQ(worksheet->worksheet.Formula({2, 2}), "='Pump'.'Flow'");
    EXPECT_EQ(worksheet->worksheet.Formula({1, 0}), "") << "the title row is no database row";

    EXPECT_EQ(app.Doc().UndoLastEvent(), TXString("Pumps report"));
    EXPECT_EQ(app.Doc().Find("Pumps"), nullptr);
}

TEST_F(WorkSheetManagerTest, RemovingTakesOnlyAWorksheetOfThatName) {
    // Created before the undo event opens, so undoing "Remove" restores the worksheet instead of
    // taking back its creation too.
    manager.CreateWorksheet(Pumps());
    CUndoSupport undo(21, "Remove");
    manager.RemoveWorksheet(Pumps());
    undo.Close();
    EXPECT_EQ(app.Doc().Find("Pumps"), nullptr);
    EXPECT_EQ(app.Doc().UndoLastEvent(), TXString("Remove"));
    EXPECT_NE(app.Doc().Find("Pumps"), nullptr) << "recorded before it went";

    // Frees the name, so that the layer can take it.
    app.Doc().Delete(app.Doc().Find("Pumps"));
    HostObject* layer = app.Doc().CreateLayer("Pumps");
    manager.RemoveWorksheet(Pumps());
    EXPECT_EQ(app.Doc().Find("Pumps"), layer);
}

TEST_F(WorkSheetManagerTest, AWorksheetTheHostRefusesIsSkipped) {
    HostObject* layer = app.Doc().CreateLayer("Pumps");
    manager.CreateWorksheet(Pumps());
    EXPECT_EQ(app.Doc().Find("Pumps"), layer);
    // The layer holds the name, and no worksheet under another name may be left behind.
    EXPECT_THAT(Standin::Document::Members(app.Doc().WorksheetList()), IsEmpty());
}

TEST_F(WorkSheetManagerTest, ADatabaseRowTakesTheCriterionInItsHeaderCell) {
    MCObjectHandle worksheet = app.SDK().CreateWorksheet("Rows", 4, 3);
    manager.CreateDatabaseRow(worksheet, 3, "=DATABASE((R IN['Pump']))");
    EXPECT_TRUE(app.SDK().IsWorksheetDatabaseRow(worksheet, 3));
    EXPECT_FALSE(app.SDK().IsWorksheetDatabaseRow(worksheet, 2));
    manager.CreateDatabaseRow(nullptr, 3, "=DATABASE((R IN['Pump']))");
}

} // namespace
