// The organisation objects dialog's first steps: the menu command, what opening shows, the records list
// under the switches and the filter with its colours, a type without objects read from a temporary object,
// and the columns kept in the saved settings from one run to the next.

#include "AoeDialogFixture.h"

#include "host/TXResStr.h"
#include "host/VWExtensionMenu.h"
#include "standin/dialogs/ColorText.h"

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using AoeDialog = VWFC::VWUI::CAOE_Dialog;

// Needs nothing beyond the shared fixture; the class gives these tests a suite name of their own.
class AoeDlgRecords : public AoeDialogFixture {};

TEST_F(AoeDlgRecords, TheMenuCommandIsOneItemOfTheOrganisationObjectsTable) {
    // The cast answers null for a missing command as well as for one of another class, so the
    // assertion below covers both before the pointer is used.
    auto* menu =
        dynamic_cast<VWFC::PluginSupport::VWExtensionMenu*>(app.FindExtensionMenu("Organisation - Objects"));
    ASSERT_NE(menu, nullptr);
    const VWFC::PluginSupport::SMenuDef& def = menu->GetMenuDef();
    EXPECT_EQ(menu->GetVersion(), 1);
    EXPECT_EQ(menu->GetTitle(), TXResStr("OrganisationObjects", "menu_title"));
    EXPECT_EQ(def.table, "OrganisationObjects");
    EXPECT_THAT((std::vector<TXString>{def.titleKey, def.categoryKey, def.helpKey}),
                ElementsAre("menu_title", "menu_category", "menu_help"));
    EXPECT_THAT((std::vector<int16_t>{def.versionCreated, def.versionModified, def.versionRetired}),
                ElementsAre(20, 28, 0));
}

TEST_F(AoeDlgRecords, OpeningShowsEmptyListsTheStoredTraversalAndTheSavedSwitches) {
    // Written before the dialog runs, because the switches take their state from the saved
    // settings on opening.
    app.SavedSettings()[{"Zeruzid", "Organisation_-_Objects/Filter/CB_ShowRedFields"}] = "TRUE";
    app.SavedSettings()[{"Zeruzid", "Organisation_-_Objects/Filter/CB_ShowIfcRecords"}] = "True";
    RunAoeDialog([](DialogUser& user) {
        EXPECT_EQ(user.Value(AoeDialog::kSelector), "allDrawing");
        EXPECT_EQ(user.Value(AoeDialog::kDescent), "descendIntoAll");
        EXPECT_EQ(user.Value(AoeDialog::kObjectType), "-");
        // The types offered come from the document, while "-" stands for no choice and is what the
        // dialog opens with.
        EXPECT_EQ(user.Control(AoeDialog::kObjectType)->choices, (std::vector<TXString>{"-", "QV_Box"}));
        EXPECT_EQ(user.Control(AoeDialog::kSymbol)->choices, (std::vector<TXString>{"-"}));
        EXPECT_EQ(user.Value(AoeDialog::kShowRedFields), "on");
        EXPECT_EQ(user.Value(AoeDialog::kShowIfcRecords), "off") << "only \"TRUE\" is on";
        EXPECT_THAT(Rows(user, AoeDialog::kRecords), IsEmpty());
        EXPECT_EQ(user.Browser(AoeDialog::kObjects)->GetColumnCount(), 0);
        // Without a type or symbol there are no rows and no columns, so there is nothing for these
        // buttons to work on.
        for (const TControlID button :
             {AoeDialog::kShowAll, AoeDialog::kHideAll, AoeDialog::kSelectAll, AoeDialog::kDeselectAll,
              AoeDialog::kEdit, AoeDialog::kReport, AoeDialog::kSelectInDrawing})
            EXPECT_FALSE(user.Control(button)->enabled) << button;
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(LastShown().savedCategory, "Zeruzid");
    EXPECT_EQ(LastShown().savedTag, "/Organisation_-_Objects");
    EXPECT_EQ(StoredTraversal(), "<none>") << "the new record went with Cancel";
}

// A stored traversal that the pull-downs cannot show is searched and shown as a new record's.
TEST_F(AoeDlgRecords, AStoredTraversalOutsideTheListsReadsAsTheDefault) {
    // The first two cases hold numbers the pull-downs know and are shown as stored. In the third
    // the selector 9 is unknown, in the last both numbers are, and the defaults "allDrawing" and
    // "descendIntoAll" appear instead.
    const struct {
        const char* selector;
        const char* descent;
        const char* shownSelector;
        const char* shownDescent;
    } cases[] = {
        {"0", "32", "allSelected", "descendIntoGroups"},
        {"6", "256", "allObjects", "descendIntoAuxLists"},
        {"9", "64", "allDrawing", "descendIntoAll"},
        {"-1", "5", "allDrawing", "descendIntoAll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.selector) + "/" + c.descent);
        // The record format may be there from an earlier pass of the loop, so it is created once
        // and then reused.
        MCObjectHandle format = gSDK->GetNamedObject("OrganisationObjects");
        if (!format)
            format = app.Doc().CreateRecordFormat("OrganisationObjects");
        // Guards against adding the two fields twice. Their order matters, because the values
        // below are set by position: 0 is the selector, 1 the descent.
        if (gSDK->GetNumFields(format) == 0) {
            app.Doc().AddField(format, Field("Selector", 1, "3"));
            app.Doc().AddField(format, Field("Descend", 1, "64"));
        }
        // Both values are written in every pass, since the OK of the pass before stores its own
        // traversal.
        gSDK->SetFieldValue(format, 0, c.selector);
        gSDK->SetFieldValue(format, 1, c.descent);
        RunAoeDialog([&](DialogUser& user) {
            EXPECT_EQ(user.Value(AoeDialog::kSelector), c.shownSelector);
            EXPECT_EQ(user.Value(AoeDialog::kDescent), c.shownDescent);
            EXPECT_TRUE(user.OK());
        });
    }
}

TEST_F(AoeDlgRecords, RowsAndNumbersFollowTheSwitchesAndTheFilter) {
    // Fields in order: 1 Width, 2 Shape, 3 Side, 4 Plain, 5 __Version, 6 PosX, 7 Grip (QV_Box); 8 Tag,
    // 9 Serviced (Asset); 10 Note (Notes, hidden); 11 Ref (Pset_Ifc, hidden IFC).
    const struct {
        // A number belongs to the field, not to the row: whatever is left out leaves a gap. With
        // nothing switched on, 5 (hidden) and 6 (not editable) are missing and 7 keeps its number.
        // The IFC record is also a hidden one, so 11 needs both switches, and the IFC switch alone
        // changes nothing.
        const char* what;
        std::vector<TControlID> switches;
        const char* filter;
        std::vector<std::string> numbers;
    } cases[] = {
        {"nothing switched on", {}, "", {"1", "2", "3", "4", "7", "8", "9"}},
        {"hidden fields", {AoeDialog::kShowRedFields}, "", {"1", "2", "3", "4", "5", "7", "8", "9"}},
        {"not-editable fields", {AoeDialog::kShowOrangeFields}, "", {"1", "2", "3", "4", "6", "7", "8", "9"}},
        {"hidden records", {AoeDialog::kShowHiddenRecords}, "", {"1", "2", "3", "4", "7", "8", "9", "10"}},
        {"IFC records alone", {AoeDialog::kShowIfcRecords}, "", {"1", "2", "3", "4", "7", "8", "9"}},
        {"hidden and IFC records",
         {AoeDialog::kShowHiddenRecords, AoeDialog::kShowIfcRecords},
         "",
         {"1", "2", "3", "4", "7", "8", "9", "10", "11"}},
        {"a filter in lower case", {}, "wid", {"1"}},
        {"a filter on the localized name", {AoeDialog::kShowOrangeFields}, "position", {"6"}},
        {"a filter on a hidden field", {}, "version", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.SavedSettings().clear(); // the switches of the run before
        RunAoeDialog([&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
            // A press toggles. It turns the switch on here because the cleared settings start each
            // run with all of them off.
            for (const TControlID box : c.switches)
                EXPECT_TRUE(user.Press(box));
            // The filter ignores case and also looks at the localized name, which is how
            // "position" finds PosX. It narrows what the switches let through: "version" finds
            // nothing while hidden fields are off.
            EXPECT_TRUE(user.SetValue(AoeDialog::kFilter, c.filter));
            EXPECT_EQ(Numbers(user), c.numbers);
            EXPECT_TRUE(user.Cancel());
        });
    }
}

TEST_F(AoeDlgRecords, RowColoursMarkHiddenNotEditableUnsupportedAndChoicelessFields) {
    RunAoeDialog([](DialogUser& user) {
        // Without these two switches __Version and PosX would have no rows to check. Grip is
        // listed either way, only in its own dark red.
        EXPECT_TRUE(user.Press(AoeDialog::kShowRedFields));
        EXPECT_TRUE(user.Press(AoeDialog::kShowOrangeFields));
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
        const Standin::ListBrowser& list = *user.Browser(AoeDialog::kRecords);
        const struct {
            const char* field;
            const char* color;      // of every cell
            const char* styleColor; // of the style cell
            bool italic;
        } rows[] = {
            {"Width", "#000000", "#000000", false}, {"Shape", "#000000", "#000000", false},
            {"Plain", "#000000", "#c0c0c0", true},  {"__Version", "#ff0000", "#ff0000", false},
            {"PosX", "#ff9933", "#ff9933", false},  {"Grip", "#660000", "#660000", false},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.field);
            const int32_t row = FieldRow(user, r.field);
            // The first five cells share one colour. The style cell in column 5 is compared on its
            // own, because a field like "Plain", which has no choices, is marked there alone, in
            // grey italics.
            for (int32_t column = 0; column < 5; ++column)
                EXPECT_EQ(Standin::ColorText(list.CellAt(row, column)->textColor), r.color) << column;
            EXPECT_EQ(Standin::ColorText(list.CellAt(row, 5)->textColor), r.styleColor);
            EXPECT_EQ(list.CellAt(row, 5)->style == kListBrowserTextItalic, r.italic);
        }
        EXPECT_EQ(list.CellAt(FieldRow(user, "PosX"), 5)->text, "kFieldCoordLocX");
        EXPECT_TRUE(user.Cancel());
    });
}

TEST_F(AoeDlgRecords, ATypeWithoutObjectsListsItsFieldsFromATemporaryObjectThatIsGoneAfterwards) {
    // Defines a type with a single field and places no object of it, so the field list cannot come
    // from the drawing.
    app.Doc().DefineParametricType({"QV_Crate", "Crate", {{"Depth", 3, "5", {}, {}, "Depth"}}});
    app.Doc().ParametricFormat("QV_Crate");
    RunAoeDialog([&](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Crate"));
        EXPECT_THAT(Rows(user, AoeDialog::kRecords),
                    ElementsAre(::testing::StartsWith("1 | QV_Crate | Depth")));
        EXPECT_THAT(ObjectColumns(user), ElementsAre("Nr.", "Layer", "Class"));
        EXPECT_THAT(Rows(user, AoeDialog::kObjects), IsEmpty());
        // Counted while the dialog is still open: the temporary object goes as soon as its fields
        // are read, not when the dialog closes.
        EXPECT_EQ(CountObjects("QV_Crate"), 0u) << "the temporary object is gone";
        EXPECT_FALSE(user.Control(AoeDialog::kEdit)->enabled);
        // The report needs columns, and the three fixed ones are there even without objects.
        // Editing needs objects.
        EXPECT_TRUE(user.Control(AoeDialog::kReport)->enabled);
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(CountObjects("QV_Crate"), 0u);
    // The run ended with OK, so an undo event would be kept and could still name the temporary
    // object. Its creation and removal must leave no record there.
    for (const auto& event : app.Doc().Journal().Events())
        for (const auto& record : event.records)
            EXPECT_NE(record.objectKind, ObjectKinds::Parametric) << "no trace in the undo event";
}

TEST_F(AoeDlgRecords, ANameWithoutObjectOrDefinitionLeavesBothListsEmpty) {
    RunAoeDialog([](DialogUser& user) {
        // The lists are filled first, so that the empty lists further down show that going back to
        // "-" clears them.
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
        EXPECT_THAT(Rows(user, AoeDialog::kRecords), ::testing::Not(IsEmpty()));
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "-"));
        EXPECT_THAT(Rows(user, AoeDialog::kRecords), IsEmpty());
        EXPECT_EQ(user.Browser(AoeDialog::kObjects)->GetColumnCount(), 0);
        EXPECT_FALSE(user.Control(AoeDialog::kReport)->enabled);
        EXPECT_FALSE(user.Control(AoeDialog::kShowAll)->enabled);
        EXPECT_TRUE(user.Cancel());
    });
}

TEST_F(AoeDlgRecords, VisibleFieldsAndTheirWidthsOutliveTheRunAndACancel) {
    // The key of a width repeats the field's name and leaves out the record's. It is set before
    // the run to show that a saved width wins over the default.
    app.SavedSettings()[{"Zeruzid", "Organisation_-_Objects/ColumnData/Tag/Tag"}] = "80";
    RunAoeDialog([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
        // Sorts the records list downwards by field name. Neither this nor showing "Tag" before
        // "Width" affects the columns, which follow the field numbers: Width is 1, Tag is 8.
        EXPECT_TRUE(user.SortByColumn(AoeDialog::kRecords, 2, false));
        ShowField(user, "Tag");
        ShowField(user, "Width");
        EXPECT_THAT(ObjectColumns(user), ElementsAre("Nr.", "Layer", "Class", "Width", "Tag"));
        EXPECT_EQ(user.Browser(AoeDialog::kObjects)->ColumnAt(4)->width, 80) << "the saved width";
        // Nothing was saved for "Width", so it gets the default of 50, which is then stored as
        // well.
        EXPECT_EQ(user.Browser(AoeDialog::kObjects)->ColumnAt(3)->width, 50);
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(Visible("AOE/AOE/ColumnData/Asset/Tag"), "TRUE");
    EXPECT_EQ(Visible("AOE/AOE/ColumnData/QV_Box/Width"), "TRUE");
    // Fields left hidden are stored too, as "FALSE".
    EXPECT_EQ(Visible("AOE/AOE/ColumnData/Asset/Serviced"), "FALSE");
    EXPECT_EQ(DialogSetting("ColumnData/Tag/Tag"), "80");
    EXPECT_EQ(DialogSetting("ColumnData/Width/Width"), "50");
    // The second run shows no field by hand; choosing the type alone must bring the columns back.
    RunAoeDialog([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
        EXPECT_THAT(ObjectColumns(user), ElementsAre("Nr.", "Layer", "Class", "Width", "Tag"));
        EXPECT_THAT(Rows(user, AoeDialog::kObjects),
                    ElementsAre("1 | Design Layer-1 | None | 100 | ", "2 | Design Layer-1 | None | 100 | ",
                                "3 | Design Layer-1 | None | 100 | ", "4 | Design Layer-1 | None | 100 | "));
        // Hiding all writes "FALSE" over the stored "TRUE", so the columns stay away from later
        // runs too.
        EXPECT_TRUE(user.Press(AoeDialog::kHideAll));
        EXPECT_THAT(ObjectColumns(user), ElementsAre("Nr.", "Layer", "Class"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(Visible("AOE/AOE/ColumnData/Asset/Tag"), "FALSE");
}

TEST_F(AoeDlgRecords, BlanksInTheNamesOfTheSavedKeys) {
    // Two rules apply. In the column's key each blank of a name becomes an underscore, two blanks
    // giving two, but a name that starts with a blank is left as it is, inner blanks included. The
    // width's key replaces every blank, the leading one too: " Lead Field" stays so in the first
    // and becomes "_Lead_Field" in the second.
    const struct {
        const char* record;
        const char* field;
        const char* category;
        const char* widthKey;
    } cases[] = {
        {"Site Data", "Room No", "AOE/AOE/ColumnData/Site_Data/Room_No", "ColumnData/Room_No/Room_No"},
        {" Lead", "Two  Blanks", "AOE/AOE/ColumnData/ Lead/Two__Blanks",
         "ColumnData/Two__Blanks/Two__Blanks"},
        {"Plain", " Lead Field", "AOE/AOE/ColumnData/Plain/ Lead Field",
         "ColumnData/_Lead_Field/_Lead_Field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        HostObject* format = app.Doc().CreateRecordFormat(c.record);
        app.Doc().AddField(format, Field(c.field, 4, ""));
        // The records of the earlier cases stay on the box, so ShowField has to find the row by a
        // field name that differs in every case.
        app.Doc().AttachRecord(boxes[0], format);
        RunAoeDialog([&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
            ShowField(user, c.field);
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(Visible(c.category), "TRUE");
        EXPECT_EQ(DialogSetting(c.widthKey), "50");
    }
}

} // namespace
