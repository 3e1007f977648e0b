// The import as the user runs it: workbooks chosen in the file chooser, each database reviewed in the
// chooser's order, the accepted ones written and their worksheets recalculated when asked, all in one undo
// event; files that cannot be imported are told and change nothing, and a workbook saved by another
// spreadsheet program imports alike.

#include "WorksheetImportCommandFixture.h"
#include "support/DrawingChanges.h"
#include "support/OpenpyxlPython.h"

#include "standin/dialogs/DialogUser.h"
#include "standin/dialogs/ListBrowser.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = Standin::AlertRecord::Kind;

// Three databases in two workbooks, with a different answer for each: the first is rejected, the
// other two are accepted, and only the last of these asks for recalculation. The worksheet must
// nevertheless list what both accepted ones wrote.
TEST_F(WorksheetImportCommand, DatabasesAreReviewedInTheChoosersOrderAndTheAcceptedWritten) {
    HostObject* first = StandardValve();
    HostObject* second = StandardValve();
    HostObject* third = StandardValve();
    const MCObjectHandle worksheet = ValveList();
    // Builds a valve's row with the label as its only variable part. The first cell is the
    // internal index, by which the import finds the object.
    auto rowOf = [this](HostObject* valve, const char* label) {
        return ImportSheetRow{Index(valve), 4, trueText, 100, 700, "Gate valve", label, "A-1"};
    };
    Sheet("Valves", ValvesLayout({rowOf(first, "L7")}));
    const std::string a = SaveAs("A.xlsx");
    // SaveAs starts a new workbook for the sheets that follow, so this "Valves" does not clash
    // with the one in A.xlsx. The other list name lets the review order be told apart below.
    Sheet("Valves", ValvesLayout({rowOf(second, "L8")}, "Other list"));
    Sheet("More valves", ValvesLayout({rowOf(third, "L7")}));
    const std::string b = SaveAs("B.xlsx");
    const std::string folder = std::filesystem::path(a).parent_path().string() + "/";
    // The folder remembered from an earlier import, which the chooser is expected to offer.
    app.SavedSettings()[{"Zeruzid", kImportFolderSetting}] = TXString(folder);

    // B before A, against the alphabet, so that the reviews show the chooser's order: both sheets
    // of B, then the one of A.
    Choose({b, a});
    // Asks for recalculation and rejects all the same; the rejection has to win.
    Review(false, true);
    Review(true);
    Review(true, true);
    Import();

    const Standin::DialogRecord& chooser = app.Dialogs().Shown().front();
    EXPECT_EQ(chooser.title, TXResStr("WorksheetManager", "SelectFilesForImport"));
    std::vector<std::string> labels;
    for (const Standin::DialogControlRecord& control : chooser.controls)
        labels.push_back(control.label);
    EXPECT_THAT(labels, ElementsAre(".xlsx", "", folder));
    EXPECT_THAT(ReviewedWorksheets(), ElementsAre("Other list", "Valve list", "Valve list"));
    EXPECT_EQ(Field(second, "Label"), "L1") << "rejected";
    EXPECT_EQ(Field(third, "Label"), "L7");
    EXPECT_EQ(Field(first, "Label"), "L7");
    // The list takes valves labelled L7. Two rows mean it was calculated after the first and the
    // third valve had been written, although only the last review asked for it.
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(worksheet, 2), 2) << "recalculated once both were written";
    EXPECT_THAT(app.Alerts(), IsEmpty());

    // Two workbooks, two accepted databases and a recalculation make one event, so a single undo
    // takes all of it back, the worksheet's rows included.
    ASSERT_EQ(Doc().Journal().Events().size(), 1u);
    const Standin::UndoEvent& event = Doc().Journal().Events().back();
    EXPECT_EQ(event.name, TXResStr("WorksheetManager", "menu2"));
    EXPECT_EQ(event.method, 21);
    EXPECT_TRUE(Doc().UndoLastEvent());
    EXPECT_EQ(Field(first, "Label"), "L1");
    EXPECT_EQ(Field(third, "Label"), "L1");
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(worksheet, 2), 0);
}

TEST_F(WorksheetImportCommand, ARejectedDatabaseWritesAndRecalculatesNothing) {
    HostObject* valve = StandardValve();
    HostObject* bare = Bare();
    // Gives a recalculated list something to show, so that the zero rows checked below can only
    // mean that no recalculation took place.
    Valve({{"Label", "L7"}}); // what a recalculated list would show
    const MCObjectHandle worksheet = ValveList();
    // The second row belongs to an object without a record; had the review been accepted, the
    // import would have had fields to give it.
    Sheet("Valves",
          ValvesLayout({RelabelledRow(valve), {Index(bare), 3, trueText, 50, 250, "Ball valve", "L7", "C"}}));
    Choose({SaveAs("Valves.xlsx")});
    Review(false, true);
    Import();

    EXPECT_EQ(Field(valve, "Label"), "L1");
    EXPECT_EQ(Field(bare, "Label"), "<no record>");
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(worksheet, 2), 0);
    EXPECT_THAT(Doc().Journal().Events(), IsEmpty());
}

// The same workbook imported twice: the second review finds nothing that differs and writes nothing, even
// asked to recalculate the worksheet, so it makes no event; the first import can still be undone, back to
// the drawing before it.
TEST_F(WorksheetImportCommand, AReviewWithNothingToWriteLeavesTheImportBeforeItUndoable) {
    HostObject* valve = StandardValve();
    const MCObjectHandle worksheet = ValveList();
    Sheet("Valves", ValvesLayout({RelabelledRow(valve)}));
    const std::string relabelled = SaveAs("Valves.xlsx");
    // Taken after the worksheet was made and before the first import, so it is the state the undo
    // has to restore.
    const nlohmann::json before = SavedObjects(Doc());
    Choose({relabelled});
    Review(true);
    Import();
    ASSERT_EQ(Field(valve, "Label"), "L7");
    ASSERT_EQ(Doc().Journal().Events().size(), 1u);

    Choose({relabelled});
    // Accepted with recalculation asked for, yet no cell differs any more. An event made here
    // would become the last one, and the undo below would take back that instead of the import.
    Review(true, true);
    Import();
    EXPECT_EQ(Doc().Journal().Events().size(), 1u);
    // The valve carries L7 by now, so a recalculated list would have one row.
    EXPECT_EQ(sdk.GetWorksheetSubrowCount(worksheet, 2), 0) << "nothing recalculated";

    EXPECT_EQ(Doc().UndoLastEvent(), TXResStr("WorksheetManager", "menu2"));
    // Compares all saved objects, not just the label, so that anything else the import or its undo
    // left behind shows; the failure message prints the differences.
    const nlohmann::json undone = SavedObjects(Doc());
    EXPECT_EQ(undone, before) << nlohmann::json::diff(before, undone).dump(1);
}

TEST_F(WorksheetImportCommand, ACancelledChooserReadsNothing) {
    HostObject* valve = StandardValve();
    Sheet("Valves", ValvesLayout({RelabelledRow(valve)}));
    // The workbook is there and holds a change, so the unchanged label comes from cancelling and
    // not from a lack of something to import.
    SaveAs("Valves.xlsx");
    app.Dialogs().Respond([](DialogUser& user) { EXPECT_TRUE(user.Cancel()); });
    Import();

    EXPECT_EQ(app.Dialogs().Shown().size(), 1u);
    EXPECT_EQ(Field(valve, "Label"), "L1");
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_THAT(Doc().Journal().Events(), IsEmpty());
}

// Five files, each failing for a reason of its own, go through one import: a failure must be told
// and must not keep the next file from being tried. No review is prepared, since none may appear.
TEST_F(WorksheetImportCommand, FilesThatCannotBeImportedAreToldAndChangeNothing) {
    HostObject* valve = StandardValve();
    Sheet("Valves", ValvesLayout({RelabelledRow(valve)}));
    const std::string good = SaveAs("Good.xlsx");
    std::ifstream in(good, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An xlsx file is a zip archive with its directory at the end, so the first half of one cannot
    // be opened, although it begins like a proper workbook.
    std::ofstream(UserPath("Cut.xlsx"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(UserPath("Text.xlsx"), std::ios::binary) << "Label;L7\n";
    // A readable workbook from elsewhere: it has rows, but neither the formulas nor the field
    // types that mark a database.
    Sheet("Sheet1", {{"Name", "Amount"}, {"Pumps", 3}, {"Valves", 4}});
    const std::string foreign = SaveAs("Foreign.xlsx");
    // A sheet of pop-up choices alone is no database either, though it is one that an export
    // writes.
    Sheet("PopupData", {{"Valve kind"}, {"Gate valve"}, {"Ball valve"}});
    const std::string popups = SaveAs("Popups.xlsx");
    // Here both header rows are present, but no column has the key formula, so the rows cannot be
    // matched to objects. It gets the alert about the missing index rather than the one about a
    // missing database.
    Sheet("Valves", {{"Valve list"}, {"='Valves'.'Label'"}, {"kFieldText"}, {"L7"}, {"L7"}});
    const std::string keyless = SaveAs("Keyless.xlsx");

    Choose({UserPath("Cut.xlsx"), UserPath("Text.xlsx"), foreign, popups, keyless});
    Import();

    std::vector<std::pair<Kind, std::string>> alerts;
    for (const Standin::AlertRecord& alert : app.Alerts())
        alerts.emplace_back(alert.kind, alert.text.GetStdString());
    // One alert per file in the order chosen. Files that cannot be opened are critical; those that
    // open but hold nothing to import are only information.
    EXPECT_THAT(alerts, ElementsAre(std::pair{Kind::Critical, "Unable to open/create Workbook Cut.xlsx"},
                                    std::pair{Kind::Critical, "Unable to open/create Workbook Text.xlsx"},
                                    std::pair{Kind::Inform, "No worksheet database in Foreign.xlsx"},
                                    std::pair{Kind::Inform, "No worksheet database in Popups.xlsx"},
                                    std::pair{Kind::Inform, "Missing Reference Index"}));
    // The second alert belongs to Text.xlsx; its advice passes on why the file could not be read.
    EXPECT_THAT(app.Alerts()[1].advice.GetStdString(), ::testing::HasSubstr("not a readable zip archive"))
        << "the reader's reason";
    EXPECT_EQ(app.Dialogs().Shown().size(), 1u) << "nothing reviewed";
    EXPECT_EQ(Field(valve, "Label"), "L1");
    EXPECT_THAT(Doc().Journal().Events(), IsEmpty());
}

TEST_F(WorksheetImportCommand, TextsWhereNumbersBelongAreRefusedAndShowSo) {
    HostObject* valve = StandardValve();
    ImportSheetRow row = StandardRow(valve);
    // Cell 0 is the key and cell 1 the count, a number field.
    row[1] = "four";
    Sheet("Valves", ValvesLayout({row}));
    Choose({SaveAs("Valves.xlsx")});
    std::vector<std::string> shown;
    Review(true, false, [&shown](DialogUser& user) { shown = user.Browser(kImportReviewList)->RowLines(); });
    Import();

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0],
                ::testing::HasSubstr("<" + TXResStr("WorksheetManager", "Refused_NotNumber").GetStdString() +
                                     "> | four"))
        << "the reason beside what the cell holds";
    // Accepting the review does not force a refused cell in: the count stays 4.
    EXPECT_EQ(Field(valve, "Count"), "4");
}

TEST_F(WorksheetImportCommand, AnExportedReportComesBackUnchangedAndCarriesAnEditedShape) {
    VerifyDisciplineSettings();
    const MCObjectHandle mainDuct = Create(MEP::kDucting, MEP::kSegment, kAlongX, kRectangularDuct400x200);
    const MCObjectHandle branch = Create(MEP::kDucting, MEP::kSegment, kRightAngle, kRectangularDuct400x200);
    const std::string exported = ExportedDuctReport();
    // With unchanged rows hidden, the number of rows in the review is the number of rows that
    // differ, which is what the two imports below compare.
    app.SavedSettings()[{"Zeruzid", "ValidateImportWSDialog/HideUnchangedRows"}] = "True";
    auto import = [this, &exported] {
        // Starts at -1 so that a review that was not shown cannot be mistaken for one with no
        // rows.
        int32_t listed = -1;
        Choose({exported});
        Review(true, false,
               [&listed](DialogUser& user) { listed = user.Browser(kImportReviewList)->GetRowCount(); });
        Import();
        return listed;
    };
    EXPECT_EQ(import(), 0) << "nothing of an unedited export differs from the drawing";
    EXPECT_EQ(Param(mainDuct, "Shape"), "1");

    // The user types the round shape's text into the main duct's row.
    const std::string round = VWFC::VWObjects::VWParametricObj(mainDuct)
                                  .GetParamLocalizedChoiceFromString("Shape", "0")
                                  .GetStdString();
    EditCell(exported, "='QV_DuctComponent'.'Shape'", Index(mainDuct), round);
    const std::string sizeBefore = Param(mainDuct, "Size");
    EXPECT_EQ(import(), 1);
    EXPECT_EQ(Param(mainDuct, "Shape"), "0");
    // The size is not edited in the workbook; it changes because the duct is worked out anew with
    // its new shape. The branch keeps its shape, so the edit reached only the row it was typed
    // into.
    EXPECT_NE(Param(mainDuct, "Size"), sizeBefore) << "regenerated";
    EXPECT_EQ(Param(branch, "Shape"), "1");
}

// A segment works its length out from its path at every regeneration: a length typed into its row would not
// outlive the import, so it is refused with its reason. The segment keeps its internal index through the
// regeneration the import causes, so that the same workbook imported again finds it.
TEST_F(WorksheetImportCommand, ASegmentsLengthIsRefusedAndTheWorkbookImportsAgain) {
    VerifyDisciplineSettings();
    const MCObjectHandle duct = Create(MEP::kDucting, MEP::kSegment, kAlongX, kRectangularDuct400x200);
    const std::string exported = ExportedDuctReport();
    // Kept from before the first import: the workbook's rows are keyed with this number, so the
    // second pass finds the segment only if it is still the same.
    const int32_t index = Index(duct);
    const std::string length = Param(duct, "Length");
    EditCell(exported, "='QV_DuctComponent'.'Length'", index, "9999");
    // A change that can be written, in the same row as the one that cannot: refusing the length
    // must not hold back the shape, and writing the shape is what causes the regeneration.
    EditCell(exported, "='QV_DuctComponent'.'Shape'", index,
             VWFC::VWObjects::VWParametricObj(duct)
                 .GetParamLocalizedChoiceFromString("Shape", "0")
                 .GetStdString());
    const std::string refused = "<" + TXResStr("WorksheetManager", "Refused_ReadOnly").GetStdString() + ">";

    // Once the shape is round, the size the workbook holds differs from the drawing's too; but it is the size
    // the workbook was exported with, left as it was, and only the length typed is refused again.
    for (const auto& [recalculate, refusedCells] : {std::pair{true, "1"}, std::pair{false, "1"}}) {
        SCOPED_TRACE(recalculate ? "first import, recalculated" : "the same workbook again");
        // Each pass is checked for exactly one alert, so the summary of the pass before has to go.
        app.ClearAlerts();
        app.SavedSettings()[{"Zeruzid", "ValidateImportWSDialog/HideUnchangedRows"}] = "True";
        Choose({exported});
        std::vector<std::string> shown;
        Review(true, recalculate,
               [&](DialogUser& user) { shown = user.Browser(kImportReviewList)->RowLines(); });
        Import();
        // The segment's row is listed in both passes: at first for the shape and the length, then
        // for the refused length alone, since the shape already agrees.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_THAT(shown[0], ::testing::HasSubstr(refused));
        EXPECT_EQ(Index(duct), index);
        EXPECT_EQ(Param(duct, "Shape"), "0");
        EXPECT_EQ(Param(duct, "Length"), length);
        ASSERT_EQ(app.Alerts().size(), 1u);
        // The bracket after the number belongs to the text searched for, so that 1 cannot match
        // the beginning of a larger count such as 12.
        EXPECT_THAT(app.Alerts()[0].advice.GetStdString(),
                    ::testing::HasSubstr(TXResStr("WorksheetManager", "Summary_RefusedCells").GetStdString() +
                                         " " + refusedCells + " ("));
    }
}

// The workbook itself keeps its read-only cells as exported, so that a program that never imported it, and
// a file renamed since, still tell them from edits: the drawing's segment turned round after the export, its
// size the workbook holds differs from the drawing's but is left as exported; only the length typed is
// refused.
TEST_F(WorksheetImportCommand, AReadOnlyCellLeftAsExportedIsNoEditInAFreshProgramAndARenamedFile) {
    VerifyDisciplineSettings();
    const MCObjectHandle duct = Create(MEP::kDucting, MEP::kSegment, kAlongX, kRectangularDuct400x200);
    const std::string exported = ExportedDuctReport();
    const std::string size = Param(duct, "Size");
    EditCell(exported, "='QV_DuctComponent'.'Length'", Index(duct), "9999");
    // Changes the drawing and not the workbook: the file still holds the size of the rectangular
    // duct.
    Set(duct, {{"Shape", "0"}});
    // Without a size that really differs the test would pass for the wrong reason, so it stops
    // here.
    ASSERT_NE(Param(duct, "Size"), size);
    const std::string renamed = UserPath("Renamed.xlsx");
    // The new path is one the export has not seen, so nothing remembered under the old file name
    // can help the import.
    std::filesystem::rename(exported, renamed);

    app.SavedSettings()[{"Zeruzid", "ValidateImportWSDialog/HideUnchangedRows"}] = "True";
    const std::vector<std::string> shown = ImportAccepted(renamed);
    ASSERT_EQ(shown.size(), 1u);
    const std::string refused = "<" + TXResStr("WorksheetManager", "Refused_ReadOnly").GetStdString() + ">";
    EXPECT_THAT(shown[0], ::testing::HasSubstr(refused));
    // The first and the last occurrence being the same means the mark stands in the row exactly
    // once, for the length; a refused size would add a second.
    EXPECT_EQ(shown[0].find(refused), shown[0].rfind(refused)) << "the size is no edit: " << shown[0];
    EXPECT_THAT(Summary(), ::testing::HasSubstr(
                               TXResStr("WorksheetManager", "Summary_RefusedCells").GetStdString() + " 1 ("));
}

TEST_F(WorksheetImportCommand, AWorkbookSavedByAnotherProgramImportsAlike) {
    // The result is empty when the library cannot be loaded; the test is then skipped and not
    // failed, as it depends on the machine.
    const std::string python = OpenpyxlPython();
    if (python.empty())
        GTEST_SKIP() << "python3 cannot import openpyxl";
    HostObject* edited = StandardValve();
    HostObject* untouched = StandardValve();
    // Two valves with the values they have in the drawing, so that after the edit exactly one row
    // may differ.
    Sheet("Valves", ValvesLayout({StandardRow(edited), StandardRow(untouched)}));
    const std::string exported = SaveAs("Exported.xlsx");
    const std::string saved = UserPath("Saved.xlsx");
    // Sets the first object's Width (row 5, column D in the program's counting) and saves under a new name.
    const std::string script = UserPath("edit.py");
    // Loads the exported workbook, changes one cell and saves the whole under another name, so
    // every other cell has also been rewritten by the other program. The paths come in as
    // arguments: first the source, then the target.
    std::ofstream(script) << "import sys, openpyxl\n"
                             "book = openpyxl.load_workbook(sys.argv[1])\n"
                             "book['Valves']['D5'] = 120\n"
                             "book.save(sys.argv[2])\n";
    // Anything but 0 means the script failed and there is no workbook to import.
    ASSERT_EQ(std::system((python + " " + script + " " + exported + " " + saved).c_str()), 0);

    app.SavedSettings()[{"Zeruzid", "ValidateImportWSDialog/HideUnchangedRows"}] = "True";
    Choose({saved});
    int32_t listedRows = -1;
    Review(true, false, [&listedRows](DialogUser& user) {
        // The saved setting has to reach the dialog's own control, otherwise the row count below
        // would include unchanged rows.
        EXPECT_EQ(user.Value(kImportReviewHideUnchangedRows), "on");
        listedRows = user.Browser(kImportReviewList)->GetRowCount();
    });
    Import();

    EXPECT_EQ(listedRows, 1) << "the unedited row is unchanged: headers stayed texts, values came back alike";
    // Only the width, the third value, has become 120; the others have survived both programs.
    EXPECT_THAT(Fields(edited), ElementsAre("4", "TRUE", "120", "0.7", "gate", "L1", "A-1"));
    EXPECT_THAT(Fields(untouched), ElementsAre("4", "TRUE", "100", "0.7", "gate", "L1", "A-1"));
}

TEST_F(WorksheetImportCommand, TheMenuCommandExportsWithItemOneAndImportsWithItemTwo) {
    // Two answers for two dialogs, used up in the order they appear: the export's first, then the
    // import's chooser. Both are cancelled, so neither command does any work and no alert is due.
    app.Dialogs().Respond([](DialogUser& user) { EXPECT_TRUE(user.Cancel()); });
    app.Dialogs().Respond([](DialogUser& user) { EXPECT_TRUE(user.Cancel()); });
    // Item 3 is reported as handled as well but opens nothing; a third dialog would show up in the
    // titles below.
    for (int32_t item : {1, 2, 3})
        EXPECT_TRUE(app.RunExtensionMenu("QV_WorksheetManager", item)) << "item " << item;
    std::vector<std::string> titles;
    for (const Standin::DialogRecord& dialog : app.Dialogs().Shown())
        titles.push_back(dialog.title.GetStdString());
    EXPECT_THAT(titles, ElementsAre(TXResStr("WorksheetManager", "menu1").GetStdString(),
                                    TXResStr("WorksheetManager", "SelectFilesForImport").GetStdString()))
        << "the export's dialog, the import's chooser, and nothing for item 3";
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

} // namespace
