// The list of one object's operating areas as a user works it: the rows as a table, adding, editing and
// duplicating through the area editor (answered and cancelled), removing, switching an area on and off from
// its Active cell, which buttons are enabled, OK storing the list in list order in an undo event of its own,
// Cancel storing nothing, and no dialog for a null object.

#include "OperatingAreaDialogFixture.h"
#include "organisation/CMEPSettingsDialog_ManageOA.h"
#include "organisation/CMEPSettingsDialog_NewOperatingArea.h"
#include "settings_dialogs/EditorExpectations.h"
#include "standin/dialogs/ListBrowser.h"
#include "support/SerializerGroup.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <optional>

namespace {

using AreaList = VWFC::VWUI::CMEPSettingsDialog_ManageOA;
using AreaEditor = VWFC::VWUI::CMEPSettingsDialog_NewOperatingArea;
using Standin::DialogUser;
using ::testing::ElementsAre;
using VWFC::Definitions::sOperatingArea;

// Plays a user working through the list of one object's operating areas and checks the rows while
// the dialog is open and the stored areas after it has closed. Answers are queued by dialog name
// before the dialog opens: Run queues the one for the list and starts it, and Editor queues one
// for the area editor that a button in the list opens. An editor answer therefore has to be queued
// before its button is pressed. Store sets the starting areas and the undo event count that
// NewEvents measures from.
const sOperatingArea kReach{"Reach", sOperatingArea::kCircle, 1500, 0, 0, true, "Areas"};
// Inactive and without a class, so the list has to show the other image and an empty cell.
const sOperatingArea kService{"Service", sOperatingArea::kSector, 800, 90, 180, false, ""};
// The fractional angle and the negative direction check that neither is rounded or brought into
// another range.
const sOperatingArea kCorner{"Corner", sOperatingArea::kDiamond, 250, 22.5, -45, true, "Areas"};

class ManageOperatingAreasDialog : public OperatingAreaDialogFixture {
protected:
    // Stores the areas on the object, outside any event the test looks at.
    void Store(const std::vector<sOperatingArea>& areas) {
        OperatingArea::Save(object, areas);
        // Counted after saving, so events from the preparation never appear as new ones.
        eventsBefore = app.Doc().Journal().Events().size();
    }

    int16_t Run(Standin::DialogResponder responder, MCObjectHandle of = nullptr) {
        // The answer must be waiting before the dialog runs, since the whole visit takes place
        // inside RunDialogLayout.
        Dialogs().RespondTo("ManageOperatingAreas", std::move(responder));
        // A null argument stands for the fixture's own object, so a dialog for no object cannot be
        // run through this helper.
        AreaList dialog(of ? of : object);
        return dialog.RunDialogLayout("");
    }

    // The area editor's answer: the name and radius typed and OK, or Cancel for no name.
    void Editor(std::optional<const char*> name, const char* radius = "100") {
        // Name and radius are captured by value because the answer is given later, after Editor
        // has returned. The pointers themselves must still be valid then, as those to string
        // literals are.
        Dialogs().RespondTo("NewOperatingArea", [name, radius](DialogUser& user) {
            if (!name) {
                user.Cancel();
                return;
            }
            EXPECT_TRUE(user.SetValue(AreaEditor::kNameField, *name));
            EXPECT_TRUE(user.SetValue(AreaEditor::kRadiusField, radius));
            EXPECT_TRUE(user.OK());
        });
    }

    static Standin::ListBrowser& Browser(DialogUser& user) { return *user.Browser(AreaList::kList); }

    // The rows as the user reads them, the selected one marked "* ".
    static std::vector<std::string> Rows(DialogUser& user) { return Browser(user).RowLines(); }

    // The names of the areas the list shows.
    static std::vector<std::string> Names(DialogUser& user) {
        // Reads the name column alone, so tests about order and membership do not depend on how
        // the other cells are written.
        std::vector<std::string> names;
        for (int32_t row = 0; row < Browser(user).GetRowCount(); ++row) {
            TXString name;
            Browser(user).GetItemText(row, AreaList::kNameColumn, name);
            names.push_back(name.GetStdString());
        }
        return names;
    }

    // Without a call of Store the starting count stays 0 and the result is the number of all
    // events.
    size_t NewEvents() { return app.Doc().Journal().Events().size() - eventsBefore; }

    size_t eventsBefore = 0;
};

TEST_F(ManageOperatingAreasDialog, TheRowsShowEachStoredAreaInOrder) {
    // Type 7 has no name in the list, so its Type cell is expected to be empty while the other
    // cells are filled as usual.
    const sOperatingArea unknownType{"Odd", 7, 1234.5, 0.5, 360, true, ""};
    const struct {
        Standin::LengthUnit unit;
        std::vector<std::string> rows;
    } cases[] = {
        {Standin::LengthUnit::Millimetre,
         {"1 | <Checkmark> | Reach | Circle | Areas | 1500 mm | 0° | 0°",
          "2 | <Invisible> | Service | Sector |  | 800 mm | 90° | 180°",
          "3 | <Checkmark> | Corner | Diamond | Areas | 250 mm | 22.5° | -45°",
          "4 | <Checkmark> | Odd |  |  | 1234.5 mm | 0.5° | 360°"}},
        {Standin::LengthUnit::Metre,
         {"1 | <Checkmark> | Reach | Circle | Areas | 1.5 m | 0° | 0°",
          "2 | <Invisible> | Service | Sector |  | 0.8 m | 90° | 180°",
          "3 | <Checkmark> | Corner | Diamond | Areas | 0.25 m | 22.5° | -45°",
          "4 | <Checkmark> | Odd |  |  | 1.2345 m | 0.5° | 360°"}},
    };
    // Stored once for both units. The radius is shown in the drawing's unit, so 1234.5 reads
    // "1234.5 mm" and then "1.2345 m", while the angles stay the same.
    Store({kReach, kService, kCorner, unknownType});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.front());
        // Set before the dialog is run, so the rows are built with the new unit.
        app.Doc().SetLengthUnit(c.unit);
        Run([&](DialogUser& user) {
            EXPECT_EQ(Rows(user), c.rows);
            user.Cancel();
        });
    }
}

TEST_F(ManageOperatingAreasDialog, TheFrameTheListAndTheButtons) {
    Run([](DialogUser& user) {
        Standin::ListBrowser& list = Browser(user);
        // The position matters as well as the name: the images of the Active column are looked up
        // by index, with "Invisible" at 0 and "Checkmark" at 1.
        EXPECT_EQ(list.GetImageName(0), "Invisible") << "the no image first";
        EXPECT_EQ(list.GetImageName(1), "Checkmark");
        EXPECT_TRUE(list.ColumnAt(AreaList::kActiveColumn)->radioLines);
        user.Cancel();
    });
    // The frame and the controls are checked from the record of the shown dialog, so this can
    // happen after it has closed.
    ExpectEditorFrame(LastShown(), TXResStr("MEPSettings", "OperatingArea_Manage"), "ManageOperatingAreas");
    EXPECT_THAT(
        Shown(AreaList::kList).details,
        ElementsAre("single selection, column lines, click-all data change", "column # [#] width 50, type 0",
                    "column Active [Active] width 50, type 3, choices: no=Invisible yes=Checkmark",
                    "column Name [Name] width 150, type 0", "column Type [Type] width 150, type 0",
                    "column Class [Class] width 150, type 0", "column Radius [Radius] width 75, type 0",
                    "column Angle [Angle] width 75, type 0", "column Direction [Direction] width 75, type 0",
                    "header justification of column 1: centre"));
    // The numbers in the placements are control ids: the list is 4 and the Add button 5, so Edit
    // stands "right of 5". Giving a control another id changes these texts too. The list is tied
    // to all four edges and the buttons to the left and bottom only.
    const struct {
        TControlID id;
        const char* placement;
        const char* edges;
    } controls[] = {
        {AreaList::kList, "first in the dialog", "left right top bottom"},
        {AreaList::kAdd, "below 4", "left bottom"},
        {AreaList::kEdit, "right of 5", "left bottom"},
        {AreaList::kDuplicate, "right of 6", "left bottom"},
        {AreaList::kRemove, "right of 7", "left bottom"},
    };
    for (const auto& control : controls) {
        SCOPED_TRACE(control.id);
        EXPECT_EQ(Shown(control.id).placement, control.placement);
        EXPECT_EQ(Shown(control.id).edges, control.edges);
    }
    EXPECT_EQ(Shown(AreaList::kAdd).value, "image Zeruzid/Images/Dialog/Add.png");
    EXPECT_EQ(Shown(AreaList::kEdit).value, "image Zeruzid/Images/Dialog/Edit.png");
    EXPECT_EQ(Shown(AreaList::kDuplicate).value, "image Zeruzid/Images/Dialog/Duplicate.png");
    EXPECT_EQ(Shown(AreaList::kRemove).value, "image Zeruzid/Images/Dialog/Remove.png");
}

// Duplicating appends the copy at the end whatever row was chosen; a cancelled editor changes nothing.
TEST_F(ManageOperatingAreasDialog, AddEditAndDuplicateGoThroughTheAreaEditor) {
    const struct {
        const char* label;
        TControlID button;
        int32_t row; // selected before the button, -1 for none
        std::optional<const char*> typedName;
        std::vector<std::string> names;
    } cases[] = {
        {"add", AreaList::kAdd, -1, "Extra", {"Reach", "Service", "Corner", "Extra"}},
        {"add with a row selected", AreaList::kAdd, 0, "Extra", {"Reach", "Service", "Corner", "Extra"}},
        {"add cancelled", AreaList::kAdd, -1, std::nullopt, {"Reach", "Service", "Corner"}},
        {"edit", AreaList::kEdit, 1, "Service 2", {"Reach", "Service 2", "Corner"}},
        {"edit cancelled", AreaList::kEdit, 1, std::nullopt, {"Reach", "Service", "Corner"}},
        {"duplicate the first",
         AreaList::kDuplicate,
         0,
         "Reach 2",
         {"Reach", "Service", "Corner", "Reach 2"}},
        {"duplicate the middle", AreaList::kDuplicate, 1, "Copy", {"Reach", "Service", "Corner", "Copy"}},
        {"duplicate cancelled", AreaList::kDuplicate, 2, std::nullopt, {"Reach", "Service", "Corner"}},
    };
    // Stored once for all cases. Each case ends with Cancel, so the next one starts from the same
    // three areas again.
    Store({kReach, kService, kCorner});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Editor(c.typedName);
        Run([&](DialogUser& user) {
            // A row of -1 leaves the list without a selection, which only the Add cases do.
            if (c.row >= 0)
                EXPECT_TRUE(user.SelectRows(AreaList::kList, {c.row}));
            EXPECT_TRUE(user.Press(c.button));
            // Checked before Cancel, because the change exists only in the open list.
            EXPECT_EQ(Names(user), c.names);
            user.Cancel();
        });
        // An answer left waiting would mean the button opened no editor, and it would then be used
        // up by the next case.
        EXPECT_EQ(Dialogs().WaitingResponders(), 0u) << "the editor opened";
    }
}

TEST_F(ManageOperatingAreasDialog, TheEditorStartsFromTheChosenAreaAndItsAnswerReplacesIt) {
    Store({kReach, kService});
    std::vector<sOperatingArea> stored;
    // Two answers wait for the same dialog and are used in the order they were queued: this one
    // for Edit, the next for Add. The button presses below must keep that order.
    Dialogs().RespondTo("NewOperatingArea", [](DialogUser& user) {
        EXPECT_EQ(user.Value(AreaEditor::kNameField), "Service");
        EXPECT_EQ(user.Value(AreaEditor::kSectorButton), "on");
        EXPECT_EQ(user.Value(AreaEditor::kAngleField), "90");
        EXPECT_EQ(user.Value(AreaEditor::kActiveBox), "off");
        EXPECT_TRUE(user.SetValue(AreaEditor::kRadiusField, "1000"));
        EXPECT_TRUE(user.OK());
    });
    Dialogs().RespondTo("NewOperatingArea", [](DialogUser& user) {
        // A new area starts with an empty name, no type chosen and switched on, whatever was
        // edited just before.
        EXPECT_EQ(user.Value(AreaEditor::kNameField), "");
        EXPECT_EQ(user.Value(AreaEditor::kNoneButton), "on");
        EXPECT_EQ(user.Value(AreaEditor::kActiveBox), "on");
        EXPECT_TRUE(user.SetValue(AreaEditor::kNameField, "New"));
        EXPECT_TRUE(user.SetValue(AreaEditor::kRadiusField, "10"));
        EXPECT_TRUE(user.OK());
    });
    Run([](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(AreaList::kList, {1}));
        EXPECT_TRUE(user.Press(AreaList::kEdit));
        EXPECT_TRUE(user.Press(AreaList::kAdd));
        EXPECT_TRUE(user.OK());
    });
    // Only the radius was typed, so the type, angle, direction, active state and class must come
    // through the editor unchanged.
    sOperatingArea edited = kService;
    edited.radius = 1000;
    // The new area takes its place at the end. Its type 0 comes from the "none" button and its
    // empty class from the untouched editor.
    EXPECT_THAT(Stored(), ElementsAre(kReach, edited, sOperatingArea{"New", 0, 10, 0, 0, true, ""}));
}

TEST_F(ManageOperatingAreasDialog, RemoveTakesTheSelectedArea) {
    Store({kReach, kService, kCorner});
    Run([](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(AreaList::kList, {1}));
        EXPECT_TRUE(user.Press(AreaList::kRemove));
        EXPECT_EQ(Names(user), (std::vector<std::string>{"Reach", "Corner"}));
        EXPECT_THAT(Rows(user), ElementsAre(::testing::StartsWith("1 |"), ::testing::StartsWith("2 |")))
            << "numbered again";
        // Rows move up after a removal, so row 1 is now "Corner", which was row 2 at the start.
        EXPECT_TRUE(user.SelectRows(AreaList::kList, {1}));
        EXPECT_TRUE(user.Press(AreaList::kRemove));
        EXPECT_TRUE(user.SelectRows(AreaList::kList, {0}));
        EXPECT_TRUE(user.Press(AreaList::kRemove));
        EXPECT_EQ(Browser(user).GetRowCount(), 0);
        EXPECT_TRUE(user.OK());
    });
    // OK on an emptied list clears the object's areas and does not leave the old ones in place.
    EXPECT_TRUE(Stored().empty());
}

TEST_F(ManageOperatingAreasDialog, TheActiveCellSwitchesItsAreaAndKeepsTheRowSelected) {
    Store({kReach, kService});
    Run([](DialogUser& user) {
        // "Reach" was active, so one click switches it off; "Service" was off from the start and
        // must not change with it.
        EXPECT_TRUE(user.ClickCell(AreaList::kList, 0, AreaList::kActiveColumn));
        EXPECT_THAT(Rows(user), ElementsAre(::testing::StartsWith("* 1 | <Invisible> | Reach"),
                                            ::testing::StartsWith("2 | <Invisible> | Service")));
        EXPECT_TRUE(user.ClickCell(AreaList::kList, 1, AreaList::kActiveColumn));
        // Two clicks on the same cell cancel out: "Reach" goes on and off again, while "Service"
        // has been switched on once by the click before.
        EXPECT_TRUE(user.ClickCell(AreaList::kList, 0, AreaList::kActiveColumn));
        EXPECT_TRUE(user.ClickCell(AreaList::kList, 0, AreaList::kActiveColumn));
        EXPECT_THAT(Rows(user), ElementsAre(::testing::StartsWith("* 1 | <Invisible> | Reach"),
                                            ::testing::StartsWith("2 | <Checkmark> | Service")));
        // A click elsewhere selects only; a double click on the cell changes nothing.
        EXPECT_TRUE(user.ClickCell(AreaList::kList, 1, AreaList::kNameColumn));
        EXPECT_THAT(Rows(user), ElementsAre(::testing::StartsWith("1 | <Invisible>"),
                                            ::testing::StartsWith("* 2 | <Checkmark>")));
        // The double click is checked through the stored result, where "Reach" must still be off.
        EXPECT_TRUE(user.DoubleClickCell(AreaList::kList, 0, AreaList::kActiveColumn));
        EXPECT_TRUE(user.OK());
    });
    // Each area ends with the opposite of its first state and is otherwise untouched.
    sOperatingArea off = kReach;
    off.active = false;
    sOperatingArea on = kService;
    on.active = true;
    EXPECT_THAT(Stored(), ElementsAre(off, on));
}

// Several selected rows are not among the cases, because the list is set to single selection.
TEST_F(ManageOperatingAreasDialog, EditDuplicateAndRemoveNeedExactlyOneSelectedRow) {
    const struct {
        const char* label;
        std::vector<sOperatingArea> stored;
        std::vector<int32_t> selected;
        bool enabled;
    } cases[] = {
        {"no area", {}, {}, false},
        {"one area, not selected", {kReach}, {}, false},
        {"one area, selected", {kReach}, {0}, true},
        {"two areas, none selected", {kReach, kService}, {}, false},
        {"two areas, the second selected", {kReach, kService}, {1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Store(c.stored);
        Run([&](DialogUser& user) {
            if (!c.selected.empty())
                EXPECT_TRUE(user.SelectRows(AreaList::kList, c.selected));
            // Adding needs no selection, so this button is expected to be enabled in each case,
            // even with an empty list.
            EXPECT_TRUE(Enabled(user, AreaList::kAdd));
            for (const TControlID button : {AreaList::kEdit, AreaList::kDuplicate, AreaList::kRemove})
                EXPECT_EQ(Enabled(user, button), c.enabled) << "button " << button;
            user.Cancel();
        });
    }
}

TEST_F(ManageOperatingAreasDialog, OKStoresTheListInOrderInAnEventOfItsOwn) {
    // The starting areas are saved before the events are counted, so the one new event checked
    // below comes from OK alone.
    Store({kReach, kService});
    Editor("Corner", "250");
    Run([](DialogUser& user) {
        EXPECT_TRUE(user.Press(AreaList::kAdd));
        // Adding makes the list Reach, Service, Corner; removing row 0 leaves Service, Corner, and
        // this order must be the stored one.
        EXPECT_TRUE(user.SelectRows(AreaList::kList, {0}));
        EXPECT_TRUE(user.Press(AreaList::kRemove));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_THAT(Stored(), ElementsAre(kService, sOperatingArea{"Corner", 0, 250, 0, 0, true, ""}));
    ASSERT_EQ(NewEvents(), 1u);
    const Standin::UndoEvent& event = app.Doc().Journal().Events().back();
    EXPECT_EQ(event.name, TXResStr("MEPSettings", "OperatingArea_Manage"));
    // The event must be closed when the dialog returns, or later changes could end up in it.
    EXPECT_FALSE(app.Doc().Journal().IsOpen());

    // One undo brings back the removed area and takes away the added one, so both changes belong
    // to the same event.
    app.Doc().UndoLastEvent();
    EXPECT_THAT(Stored(), ElementsAre(kReach, kService));
}

TEST_F(ManageOperatingAreasDialog, CancelStoresNothing) {
    Store({kReach, kService});
    // The whole document is compared, so a change anywhere in it would be noticed, not only one in
    // the areas.
    const nlohmann::json before = app.Doc().Save();
    // The first answer serves Add and the second Edit, in the order the buttons are pressed below.
    Editor("Extra");
    Editor("Service 2");
    const int16_t result = Run([](DialogUser& user) {
        // Adding, editing, switching and removing are all done before Cancel, so none of them may
        // write to the object straight away.
        EXPECT_TRUE(user.Press(AreaList::kAdd));
        EXPECT_TRUE(user.SelectRows(AreaList::kList, {1}));
        EXPECT_TRUE(user.Press(AreaList::kEdit));
        EXPECT_TRUE(user.ClickCell(AreaList::kList, 0, AreaList::kActiveColumn));
        EXPECT_TRUE(user.SelectRows(AreaList::kList, {0}));
        EXPECT_TRUE(user.Press(AreaList::kRemove));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    EXPECT_EQ(app.Doc().Save(), before);
    EXPECT_EQ(NewEvents(), 0u);
}

TEST_F(ManageOperatingAreasDialog, ANullObjectShowsNoDialog) {
    // Built directly, since Run would put the fixture's object in place of the null.
    AreaList dialog(nullptr);
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Failed);
    EXPECT_TRUE(Dialogs().Shown().empty());
    // A dialog that opened without a waiting answer would be listed here, so this also rules out
    // an unexpected one.
    EXPECT_TRUE(Dialogs().Unanswered().empty());
    // Nothing was stored in this test, so the journal has to be completely empty and not just
    // without new events.
    EXPECT_TRUE(app.Doc().Journal().Events().empty());
}

// Reading stops at the first area that lacks a value; OK stores what was listed, so the damaged rest is
// dropped. An object without areas lists none.
TEST_F(ManageOperatingAreasDialog, StoredAreasAreListedUpToTheFirstIncompleteOne) {
    Store({kReach, kService, kCorner});
    // A plain line that never had areas, passed to Run in place of the fixture's object.
    HostObject* plain = app.Doc().CreateObject(ObjectKinds::Line);
    Run(
        [](DialogUser& user) {
            EXPECT_EQ(Browser(user).GetRowCount(), 0);
            user.Cancel();
        },
        plain);
    // Takes one value away from the second area, index 1 counted from 0. The third area is still
    // complete, which shows that reading stops at the gap and does not skip over it.
    object->tagged.at(MakeOSType("QVOA")).erase({SerializerGroup(4), 1});
    Run([](DialogUser& user) {
        EXPECT_EQ(Names(user), std::vector<std::string>{"Reach"});
        EXPECT_TRUE(user.OK());
    });
    // The list held only "Reach" when OK was pressed, so that is all that is written back.
    EXPECT_THAT(Stored(), ElementsAre(kReach));
    // The entries are counted as well, because reading alone could not tell whether the values of
    // the later areas were removed or merely passed over.
    EXPECT_EQ(object->tagged.at(MakeOSType("QVOA")).size(), 7u);
}

} // namespace
