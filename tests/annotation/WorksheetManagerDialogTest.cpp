// The worksheet export's dialog: the drawing's worksheets sorted, the options and target read from what was
// saved (only "True" counts), OK only with a target and a chosen worksheet, a new export form emptying the
// target, the choosers' proposals, and everything saved on OK only.

#include "WorksheetExportFixture.h"
#include "annotation/CWorksheetManagerDialog.h"
#include "services/PathManager.h"

#include <algorithm>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using VWFC::VWUI::CWorksheetManagerDialog;

// Adds three worksheets to the export fixture and reads back what the dialog saved. A test
// registers its answers first and then runs the dialog, which plays them; control numbers are the
// dialog's own IDs.
class WorksheetManagerDialogTest : public WorksheetExportFixture {
protected:
    void SetUp() override {
        WorksheetExportFixture::SetUp();
        // Created out of alphabetical order, so that the sorted list in the dialog proves
        // something. Sorted, the rows are 0 Cables, 1 Ducts and 2 Pipes.
        for (const char* name : {"Pipes", "Ducts", "Cables"})
            ValveReport(name, {kKeyFormula});
    }
    // The tests read an empty result as a setting that was never saved.
    TXString Saved(const char* key) {
        TXString value;
        gSDK->GetSavedSetting("Zeruzid", TXString("WorksheetManagerDialog/") + key, value);
        return value;
    }
    static std::string Label(const DialogUser& user, TControlID id) {
        return user.Control(id)->label.GetStdString();
    }
    // The target is kept under a key of its own, apart from the dialog's options; the path manager
    // writes to the same key.
    TXString SavedTarget() {
        TXString value;
        gSDK->GetSavedSetting("Zeruzid", "default_path/TExport_File_for_Worksheet", value);
        return value;
    }
};

TEST_F(WorksheetManagerDialogTest, OpensWithTheSortedWorksheetsAndTheDefaultOptions) {
    CWorksheetManagerDialog dialog;
    Dialogs().RespondTo("Zeruzid/WorksheetManagerDialog", [](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Export Worksheets...");
        EXPECT_EQ(*user.Read(3), (std::vector<std::string>{"Cables", "Ducts", "Pipes"}));
        // Controls 4 and 5 exclude each other, as do 16 and 17; 9 to 12 are independent options,
        // all on at first.
        const std::pair<TControlID, const char*> states[] = {{4, "on"},  {5, "off"}, {9, "on"},   {10, "on"},
                                                             {11, "on"}, {12, "on"}, {16, "off"}, {17, "on"}};
        for (const auto& [id, state] : states)
            EXPECT_EQ(user.Value(id), state) << "control " << id;
        EXPECT_EQ(user.Value(6), "");
        EXPECT_FALSE(user.Control(6)->enabled) << "the target is chosen with the button only";
        EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled);
        // A selection alone does not enable OK.
        user.SelectRows(3, {1});
        EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled) << "no target yet";
        user.Cancel();
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Cancel);
    EXPECT_EQ(Shown(16).label, "Text (Yes/No)");
    EXPECT_EQ(Shown(17).label, "Numbers (1/0)");
    // Each control is placed relative to another one, so a wrong anchor moves everything that
    // hangs on it. Groups 8, 15 and 14 are stacked under the options in 13.
    const std::pair<TControlID, const char*> placements[] = {
        {13, "right of 3"}, {12, "first in 13"}, {11, "below 12"},   {10, "below 11"}, {9, "below 10"},
        {8, "below 9"},     {4, "first in 8"},   {5, "below 4"},     {15, "below 8"},  {16, "first in 15"},
        {17, "below 16"},   {14, "below 15"},    {7, "first in 14"}, {6, "below 7"}};
    for (const auto& [id, placement] : placements)
        EXPECT_EQ(Shown(id).placement, placement) << "control " << id;
    for (TControlID group : {8, 13, 14})
        EXPECT_EQ(Shown(group).edges, "right top") << "group " << group;
    EXPECT_EQ(Saved("ExportAsTabs"), "") << "Cancel saves nothing";
    EXPECT_EQ(SavedTarget(), "");
}

TEST_F(WorksheetManagerDialogTest, OKSavesTheOptionsTargetAndSelectionWhichTheNextRunShows) {
    const std::string target = (exports / "report.xlsx").string();
    // The names are given in another order than the list's; the dialog returns and saves them in
    // list order, as "Cables;Pipes".
    AnswerExport({"Pipes", "Cables"}, target, [](DialogUser& user) {
        user.SetValue(9, "off");
        user.SetValue(12, "off");
        user.Press(16);
    });
    CWorksheetManagerDialog first;
    ASSERT_EQ(first.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_THAT(first.GetSelectedWorksheetNames(), ElementsAre("Cables", "Pipes"));
    EXPECT_EQ(first.GetTargetPath(), TXString(target));
    // Choosing one control of a pair must also save the other as "False": pressing 16 gives
    // BoolAsText "True" and BoolAsInteger "False".
    const std::pair<const char*, const char*> saved[] = {
        {"IncludePopupData", "True"}, {"IncludeStaticData", "True"}, {"RecalcBeforeExport", "False"},
        {"OverrideData", "False"},    {"ExportAsTabs", "True"},      {"ExportAsFiles", "False"},
        {"BoolAsText", "True"},       {"BoolAsInteger", "False"},    {"PreviousSelection", "Cables;Pipes"}};
    for (const auto& [key, value] : saved)
        EXPECT_EQ(Saved(key), value) << key;
    EXPECT_EQ(SavedTarget(), TXString(target));

    // Changes only the case of a saved "True". The next dialog must show the option as off.
    gSDK->SetSavedSetting("Zeruzid", "WorksheetManagerDialog/IncludeStaticData", "true");
    CWorksheetManagerDialog second;
    Dialogs().RespondTo("Zeruzid/WorksheetManagerDialog", [&](DialogUser& user) {
        // The leading "* " marks a selected row.
        EXPECT_EQ(*user.Read(3), (std::vector<std::string>{"* Cables", "Ducts", "* Pipes"}));
        EXPECT_EQ(user.Value(6), target);
        EXPECT_EQ(user.Value(11), "off") << "only \"True\" counts";
        EXPECT_EQ(user.Value(9), "off");
        EXPECT_EQ(user.Value(16), "on");
        // The restored target and selection are enough for OK, without any click.
        EXPECT_TRUE(user.Control(kDefaultButtonID)->enabled);
        user.Cancel();
    });
    EXPECT_EQ(second.RunDialogLayout(""), kDialogResult_Cancel);
    EXPECT_EQ(Saved("IncludeStaticData"), "true") << "Cancel keeps what was saved";
}

// A worksheet name may hold the separator of the saved selection: the next run selects the names chosen,
// each whole, and a selection saved before names were escaped still selects its names.
TEST_F(WorksheetManagerDialogTest, ASavedSelectionOfNamesWithSeparatorsSelectsThoseNames) {
    // "A" and "B" exist beside "A;B", so a name split at the separator would select real but wrong
    // worksheets. "E\" ends with the escape character, which then stands directly before the
    // separator.
    for (const char* name : {"A;B", "A", "B", "C\\D", "E\\"})
        ValveReport(name, {kKeyFormula});
    const std::string target = (exports / "report.xlsx").string();
    // Opens a new dialog on what is saved now and collects the marked rows without their mark. It
    // cancels, so looking does not change the saved selection.
    const auto selectedOnNextRun = [&] {
        std::vector<std::string> selected;
        Dialogs().RespondTo("Zeruzid/WorksheetManagerDialog", [&](DialogUser& user) {
            const std::vector<std::string> rows = user.Read(3).value_or(std::vector<std::string>{});
            for (const std::string& row : rows)
                if (row.starts_with("* "))
                    selected.push_back(row.substr(2));
            user.Cancel();
        });
        CWorksheetManagerDialog next;
        next.RunDialogLayout("");
        // Sorted here and in the expectation, so only the set of names counts and not the order in
        // the list.
        std::ranges::sort(selected);
        return selected;
    };
    const struct {
        const char* what;
        std::vector<TXString> chosen;
    } cases[] = {
        {"a name holding the separator", {"A;B", "Ducts"}},
        {"its pieces apart", {"A", "B"}},
        {"escapes in names", {"C\\D", "E\\", "Pipes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each OK replaces the selection saved by the case before, so names left over from an
        // earlier case would show up as extra rows.
        AnswerExport(c.chosen, target);
        CWorksheetManagerDialog dialog;
        ASSERT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
        std::vector<std::string> expected;
        for (const TXString& name : c.chosen)
            expected.push_back(name.GetStdString());
        std::ranges::sort(expected);
        EXPECT_EQ(selectedOnNextRun(), expected);
    }

    // Written without escapes: the backslash before D is followed by neither a separator nor
    // another backslash, and has to stay part of the name. In the sorted result it precedes
    // "Cables", because a backslash sorts before a lower-case letter.
    gSDK->SetSavedSetting("Zeruzid", "WorksheetManagerDialog/PreviousSelection", "Cables;C\\D;Pipes");
    EXPECT_EQ(selectedOnNextRun(), (std::vector<std::string>{"C\\D", "Cables", "Pipes"}))
        << "saved before names were escaped";
}

// Walks one dialog through workbook, folder and workbook again, and records what each file chooser
// proposes on opening.
TEST_F(WorksheetManagerDialogTest, AnotherExportFormEmptiesTheTargetAndTheChoosersProposeNames) {
    CWorksheetManagerDialog dialog;
    const std::string workbook = (exports / "old" / "report.xlsx").string();
    gSDK->SetSavedSetting("Zeruzid", "default_path/TExport_File_for_Worksheet", TXString(workbook));
    std::vector<std::pair<std::string, std::string>> proposed; // (name, folder) of each file chooser
    Dialogs().RespondTo("Zeruzid/WorksheetManagerDialog", [&](DialogUser& user) {
        EXPECT_EQ(user.Value(6), workbook);
        // The answer is registered before button 7 is pressed, because the press opens the
        // chooser. The name and folder are noted before a file is chosen, so they are the dialog's
        // proposal.
        const auto propose = [&](const std::string& chosen) {
            Dialogs().Respond([&, chosen](DialogUser& chooser) {
                proposed.emplace_back(Label(chooser, 4), Label(chooser, 5));
                EXPECT_EQ(Label(chooser, 3), ".xlsx");
                EXPECT_EQ(chooser.Title(), "Export worksheets to");
                chooser.ChooseFile(chosen);
            });
            user.Press(7);
        };
        // Two worksheets have no common name, so "Export.xlsx" is proposed, in the folder of the
        // saved target.
        user.SelectRows(3, {0, 2});
        propose((exports / "two.xlsx").string());
        // A single worksheet lends its name, "Pipes.xlsx", and the folder now comes from the file
        // chosen just before.
        user.SelectRows(3, {2});
        propose((exports / "one.xlsx").string());
        EXPECT_EQ(user.Value(6), (exports / "one.xlsx").string());

        user.Press(5);
        EXPECT_EQ(user.Value(6), "") << "a workbook is no folder";
        EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled);
        Dialogs().Respond([&](DialogUser& chooser) {
            EXPECT_EQ(Label(chooser, 4), "") << "no start folder once the target was emptied";
            chooser.ChooseFolder(exports.string());
        });
        user.Press(7);
        // Joining an empty name appends a separator, so the folder is expected with a trailing
        // slash.
        EXPECT_EQ(user.Value(6), (exports / "").string());
        // Going back to a workbook empties the target as well, since a folder is no workbook.
        user.Press(4);
        EXPECT_EQ(user.Value(6), "");
        user.Cancel();
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Cancel);
    EXPECT_THAT(proposed,
                ElementsAre(std::pair<std::string, std::string>("Export.xlsx", (exports / "old/").string()),
                            std::pair<std::string, std::string>("Pipes.xlsx", exports.string() + "/")));
    EXPECT_EQ(SavedTarget(), TXString(workbook)) << "Cancel keeps the saved target";
}

TEST_F(WorksheetManagerDialogTest, ThePathManagersFolderIsTheTargetAndTheWorkbookGoesInsideIt) {
    Zeruzid::cPathManager paths;
    paths.IsActive = true;
    paths.GlobalPath = TXString(exports.string());
    // Switches on the entry for the export target, recognised by its name or by the setting it
    // manages.
    for (Zeruzid::sPathNode& node : paths.Nodes)
        if (node.Name == TXString("Export_Worksheets") ||
            node.Setting == "default_path/TExport_File_for_Worksheet") {
            node.Active = true;
            node.ManagedAs = 1;
        }
    paths.OverrideActiveSettings();
    // Fatal, because the rest relies on the folder having reached the setting from which the
    // dialog reads its target.
    ASSERT_EQ(SavedTarget(), TXString(exports.string()));

    Dialogs().RespondTo("Zeruzid/WorksheetManagerDialog", [this](DialogUser& user) {
        EXPECT_EQ(user.Value(6), exports.string());
        // Selects Cables and Ducts. The target is a folder although a workbook is to be written,
        // and OK is accepted.
        user.SelectRows(3, {0, 1});
        user.OK();
    });
    Zeruzid::cWorksheetManager().ExportToExcell();
    // With more than one worksheet chosen the workbook is named Export.xlsx, here inside the
    // managed folder.
    EXPECT_THAT(Sheets(exports / "Export.xlsx"), ::testing::Contains("sheet Ducts"));
    EXPECT_THAT(Alerts(), ElementsAre("Worksheet Manager / Worksheets exported:\n - Cables\n - Ducts"));
}

} // namespace
