// The organisation records dialog as a user meets it through "Organisation - Records": the layout from the
// module's layout file, the buttons enabled by what is selected, records and object types added, refused and
// removed in order of name, OK storing the whole mapping (its file written, the restart alert shown) and
// Cancel storing nothing; without its layout file the dialog does not open, without the service it has
// nothing to store.

#include "OrganisationRecordsFixture.h"

#include "host/TXResStr.h"
#include "host/VWExtensionMenu.h"
#include "organisation/OrganisationIdentifiers.h"

#include <unistd.h>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;
using RecordsDialog = VWFC::VWUI::COrganisationRecords_Dialog;

// Drives the records dialog by script and then compares three results: the mapping the service
// keeps, the entries or bytes of its file, and the alerts shown. Answers for the small dialogs are
// queued first, because they open while the records dialog's own callback is running, and a
// mapping must be given before the dialog opens. Service, file and alert list live on between
// dialog runs of one test, so tests that loop over cases either close with Cancel or reset what
// the next pass depends on. Mappings are compared as lines such as "Asset: QV_DuctComponent,
// Wall".
class OrganisationRecordsDialog : public OrganisationRecordsFixture {
protected:
    // The alerts the user saw, as "text | advice".
    std::vector<std::string> AlertsSeen() const {
        // The host's alert list grows over the whole test, so a test that checks alerts per pass
        // calls app.ClearAlerts() first.
        std::vector<std::string> seen;
        for (const Standin::AlertRecord& alert : app.Alerts())
            seen.push_back(alert.text.GetStdString() + " | " + alert.advice.GetStdString());
        return seen;
    }
    // The form AlertsSeen gives an alert without advice: the text followed by " | " and nothing
    // more. A test that expects advice appends it to this result.
    static std::string Alert(const char* key) {
        return TXResStr("OrganisationRecords", key).GetStdString() + " | ";
    }
};

TEST_F(OrganisationRecordsDialog, TheMenuCommandIsOneItemOfTheOrganisationRecordsTable) {
    auto* menu =
        dynamic_cast<VWFC::PluginSupport::VWExtensionMenu*>(app.FindExtensionMenu("Organisation - Records"));
    ASSERT_NE(menu, nullptr);
    const VWFC::PluginSupport::SMenuDef& def = menu->GetMenuDef();
    EXPECT_EQ(menu->GetVersion(), 1);
    EXPECT_EQ(menu->GetTitle(), TXResStr("OrganisationRecords", "menu_title"));
    EXPECT_THAT(menu->GetItemTexts(), IsEmpty()) << "no menu chunk";
    EXPECT_EQ(def.table, "OrganisationRecords");
    EXPECT_THAT((std::vector<TXString>{def.titleKey, def.categoryKey, def.helpKey}),
                ElementsAre("menu_title", "menu_category", "menu_help"));
    EXPECT_THAT((std::vector<int16_t>{def.versionCreated, def.versionModified, def.versionRetired}),
                ElementsAre(23, 28, 0));
}

// The dialog is cancelled after a look at its rows; the layout checks then read the record of the
// shown dialog, which remains available after it has closed.
TEST_F(OrganisationRecordsDialog, TheLayoutFileGivesTheListsAndButtonsTheDialogFills) {
    GivenMapping({"Asset: Wall", "Tag:"});
    RunRecordsDialog([](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Organisation - Records");
        EXPECT_THAT(Rows(user, RecordsDialog::kRecords), ElementsAre("Asset", "Tag"));
        EXPECT_THAT(Rows(user, RecordsDialog::kObjects), IsEmpty()) << "no record selected at first";
        EXPECT_TRUE(user.Cancel());
    });
    // An assertion that stops the test, because the checks below read the last shown dialog and
    // mean nothing unless exactly one was opened.
    ASSERT_EQ(Dialogs().Shown().size(), 1u);
    EXPECT_EQ(LastShown().savedCategory, "Zeruzid");
    EXPECT_EQ(LastShown().savedTag, "OrganisationRecords_Dialog");
    const std::string name = TXResStr("Global", "param_Name").GetStdString();
    for (const TControlID list : {RecordsDialog::kRecords, RecordsDialog::kObjects}) {
        SCOPED_TRACE(list);
        EXPECT_EQ(Shown(list).kind, "list browser");
        EXPECT_THAT(Shown(list).details,
                    ::testing::Contains("column " + name + " [" + name + "] width 300, type 0"));
    }
    // The two pairs of buttons share their images, so the placement is what tells the record
    // buttons from the object buttons here. A placement names its neighbour by item id.
    const struct {
        TControlID button;
        const char* image;
        const char* placement;
    } buttons[] = {{RecordsDialog::kAddRecord, "Add", "below 5"},
                   {RecordsDialog::kRemoveRecord, "Remove", "right of 6"},
                   {RecordsDialog::kAddObject, "Add", "below 4"},
                   {RecordsDialog::kRemoveObject, "Remove", "right of 8"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        EXPECT_EQ(Shown(b.button).value, "image Zeruzid/Images/Dialog/" + std::string(b.image) + ".png");
        EXPECT_EQ(Shown(b.button).placement, b.placement);
    }
    EXPECT_EQ(Shown(RecordsDialog::kObjects).placement, "below 11");
    EXPECT_THAT(app.Strings().Errors(), IsEmpty());
}

// Removing a record, adding an object and the object list itself depend on a selected record;
// removing an object depends on a selected object as well. Adding a record is possible in all four
// cases.
TEST_F(OrganisationRecordsDialog, WhatIsSelectedEnablesTheButtons) {
    GivenMapping({"Asset: QV_DuctComponent, Wall", "Tag:"});
    const struct {
        const char* what;
        std::vector<int32_t> records;
        std::vector<int32_t> objects;
        std::vector<std::string> objectRows;
        bool record;
        bool object;
    } cases[] = {
        {"nothing selected", {}, {}, {}, false, false},
        {"a record without objects", {1}, {}, {}, true, false},
        {"a record", {0}, {}, {"QV_DuctComponent", "Wall"}, true, false},
        {"a record and an object", {0}, {1}, {"QV_DuctComponent", "* Wall"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, closed with Cancel, so no selection is carried over from the
        // case before.
        RunRecordsDialog([&](DialogUser& user) {
            // An empty list means the user does not touch the control, so the first case sees the
            // dialog exactly as it opens.
            if (!c.records.empty())
                EXPECT_TRUE(user.SelectRows(RecordsDialog::kRecords, c.records));
            // The record has to be selected first: the object list is filled from it, and before
            // that there is no row to select.
            if (!c.objects.empty())
                EXPECT_TRUE(user.SelectRows(RecordsDialog::kObjects, c.objects));
            EXPECT_EQ(Rows(user, RecordsDialog::kObjects), c.objectRows);
            EXPECT_TRUE(user.Control(RecordsDialog::kAddRecord)->enabled);
            EXPECT_EQ(user.Control(RecordsDialog::kRemoveRecord)->enabled, c.record);
            EXPECT_EQ(user.Control(RecordsDialog::kAddObject)->enabled, c.record);
            EXPECT_EQ(user.Control(RecordsDialog::kObjects)->enabled, c.record);
            EXPECT_EQ(user.Control(RecordsDialog::kRemoveObject)->enabled, c.object);
            EXPECT_TRUE(user.Cancel());
        });
    }
}

// A click on another record lists its objects; so does every selection change of the record list that the
// dialog hears (a click changing the clicked column of every selected row too), and nothing else does.
TEST_F(OrganisationRecordsDialog, TheObjectsFollowTheSelectedRecord) {
    GivenMapping({"Asset: Wall", "Tag: QV_PipeComponent"});
    RunRecordsDialog([](DialogUser& user) {
        EXPECT_TRUE(user.ClickCell(RecordsDialog::kRecords, 1, 0));
        EXPECT_THAT(Rows(user, RecordsDialog::kObjects), ElementsAre("QV_PipeComponent"));
        EXPECT_TRUE(user.SelectRows(RecordsDialog::kRecords, {0}));
        EXPECT_THAT(Rows(user, RecordsDialog::kObjects), ElementsAre("Wall"));
        EXPECT_TRUE(user.Cancel());
    });

    // The events are handed to the dialog's handler one at a time to show which pairs of event
    // kind and control refill the object list. The last row has the right kind but comes from the
    // object list, so the kind alone does not decide.
    const struct {
        int32_t kind;
        TControlID control;
        bool listed;
    } events[] = {
        {kListBrowserEvent_SelectionChanged, RecordsDialog::kRecords, true},
        {kListBrowserEvent_DataChangeAllClick, RecordsDialog::kRecords, true},
        {kListBrowserEvent_DoubleClick, RecordsDialog::kRecords, false},
        {kListBrowserEvent_DataChangeClick, RecordsDialog::kRecords, false},
        {kListBrowserEvent_SelectionChanged, RecordsDialog::kObjects, false},
    };
    for (const auto& e : events) {
        SCOPED_TRACE(std::to_string(e.kind) + " of " + std::to_string(e.control));
        // The dialog is built here and not through the menu command, because the callback needs
        // the object itself to call LB_Events on it.
        RecordsDialog dialog;
        Dialogs().RespondTo("OrganisationRecords_Dialog", [&](DialogUser& user) {
            // Row 1 is "Tag", whose one object is QV_PipeComponent. As the selection goes past the
            // dialog, the object list is still empty, and rows found after the call below can come
            // from that event alone.
            user.Browser(RecordsDialog::kRecords)->SelectRow(1, true); // unheard by the dialog
            SDialogEvent event(SDialogEvent::Kind::Control, e.control, e.kind);
            VWFC::VWUI::VWDialogEventArgs args(event);
            dialog.LB_Events(e.control, args);
            EXPECT_EQ(Rows(user, RecordsDialog::kObjects),
                      e.listed ? std::vector<std::string>{"QV_PipeComponent"} : std::vector<std::string>{});
            EXPECT_TRUE(user.Cancel());
        });
        // The callback holds references to this pass's dialog and event row, so it has to be
        // played before the pass ends.
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Cancel);
    }
}

TEST_F(OrganisationRecordsDialog, AnAddedRecordIsSortedInAndNoRecordIsSelectedAfterwards) {
    GivenMapping({"Boiler: Wall", "Tag:"});
    // The first answer picks "Asset" from the pull-down, which needs a visible record format of
    // that name in the drawing. "Zone" and "Cable" are typed and need none.
    GivenFormat("Asset", true);
    NextRecordChoice("Asset", false);
    NextRecordChoice("Zone", true);
    NextRecordChoice("Cable", true);
    RunRecordsDialog([](DialogUser& user) {
        // Selecting "Boiler" first gives the checks after the press their meaning: its object
        // "Wall" was listed and the object controls were enabled, and adding a record takes both
        // away.
        EXPECT_TRUE(user.SelectRows(RecordsDialog::kRecords, {0}));
        EXPECT_TRUE(user.Press(RecordsDialog::kAddRecord));
        EXPECT_THAT(Rows(user, RecordsDialog::kRecords), ElementsAre("Asset", "Boiler", "Tag"));
        EXPECT_THAT(Rows(user, RecordsDialog::kObjects), IsEmpty());
        EXPECT_FALSE(user.Control(RecordsDialog::kObjects)->enabled);
        EXPECT_FALSE(user.Control(RecordsDialog::kAddObject)->enabled);
        // These two presses take the queued "Zone" and "Cable". They are added in that order and
        // still appear sorted, with "Cable" between "Boiler" and "Tag".
        EXPECT_TRUE(user.Press(RecordsDialog::kAddRecord));
        EXPECT_TRUE(user.Press(RecordsDialog::kAddRecord));
        EXPECT_THAT(Rows(user, RecordsDialog::kRecords),
                    ElementsAre("Asset", "Boiler", "Cable", "Tag", "Zone"));
        EXPECT_TRUE(user.OK());
    });
    // A record just added has no objects, so its entry ends at the colon, as in "Zone:".
    EXPECT_THAT(ServiceMapping(), ElementsAre("Asset:", "Boiler: Wall", "Cable:", "Tag:", "Zone:"));
    EXPECT_EQ(app.Doc().Find("Zone"), nullptr) << "a new name makes no record format";
}

// Names sort in the text type's order: upper-case letters before lower-case ones.
TEST_F(OrganisationRecordsDialog, RecordsAreOrderedByTheTextTypesOrder) {
    // The names are given out of order so that the result shows sorting and not the order of
    // entry. "asset" and "Asset" differ in case only and are kept as two records.
    NextRecordChoice("asset", true);
    NextRecordChoice("Zone", true);
    NextRecordChoice("Asset", true);
    RunRecordsDialog([](DialogUser& user) {
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(user.Press(RecordsDialog::kAddRecord));
        EXPECT_THAT(Rows(user, RecordsDialog::kRecords), ElementsAre("Asset", "Zone", "asset"));
        EXPECT_TRUE(user.OK());
    });
}

TEST_F(OrganisationRecordsDialog, ARepeatedRecordNameIsIgnoredWithoutAMessage) {
    GivenMapping({"Asset: Wall"});
    GivenFormat("Asset", true);
    // Both ways of naming a record are tried, since the name can come from the pull-down or from
    // the text field. Cancel ends each pass, so the second starts from the same mapping.
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "chosen");
        NextRecordChoice("Asset", typed);
        RunRecordsDialog([](DialogUser& user) {
            EXPECT_TRUE(user.SelectRows(RecordsDialog::kRecords, {0}));
            EXPECT_TRUE(user.Press(RecordsDialog::kAddRecord));
            // Unlike a record that is really added, a repeated name leaves the selection and the
            // listed objects as they were.
            EXPECT_THAT(Rows(user, RecordsDialog::kRecords), ElementsAre("* Asset"));
            EXPECT_THAT(Rows(user, RecordsDialog::kObjects), ElementsAre("Wall"));
            EXPECT_TRUE(user.Cancel());
        });
    }
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// An empty name cannot be confirmed in the record dialog, so none reaches the mapping.
TEST_F(OrganisationRecordsDialog, AnEmptyRecordNameCannotBeGiven) {
    rejectionsExpected = true;
    // The user enters nothing, so the name is still empty: the default button is disabled and OK
    // is turned down. Cancel is then the way out, and the records dialog must go on with its list
    // unchanged.
    Dialogs().RespondTo("SelectRecord", [](DialogUser& user) {
        EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled);
        EXPECT_FALSE(user.OK());
        EXPECT_TRUE(user.Cancel());
    });
    RunRecordsDialog([](DialogUser& user) {
        EXPECT_TRUE(user.Press(RecordsDialog::kAddRecord));
        EXPECT_THAT(Rows(user, RecordsDialog::kRecords), IsEmpty());
        EXPECT_TRUE(user.OK());
    });
    EXPECT_THAT(ServiceMapping(), IsEmpty());
}

TEST_F(OrganisationRecordsDialog, AHiddenOrPluginObjectFormatIsRefusedWithAnAlert) {
    // The three formats separate the two reasons for refusal: "Internal" is an ordinary format
    // that is hidden, QV_DuctComponent belongs to a plug-in object although it is visible, and
    // QV_PipeComponent is both.
    GivenFormat("Internal", false);
    GivenPluginFormat("QV_DuctComponent", true);
    GivenPluginFormat("QV_PipeComponent", false);
    ASSERT_NE(app.Doc().CreateSymbolDefinition("Pump symbol"), nullptr);
    const struct {
        const char* name;
        bool refused;
    } cases[] = {
        {"Internal", true},     {"QV_DuctComponent", true}, {"QV_PipeComponent", true},
        {"Pump symbol", false}, // no record format: attaching it is left to the next start
        {"New", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.ClearAlerts();
        NextRecordChoice(c.name, true);
        RunRecordsDialog([&](DialogUser& user) {
            EXPECT_TRUE(user.Press(RecordsDialog::kAddRecord));
            EXPECT_EQ(Rows(user, RecordsDialog::kRecords),
                      c.refused ? std::vector<std::string>{} : std::vector<std::string>{c.name});
            // Cancel keeps an accepted name out of the service, so the next case starts with an
            // empty list again and can expect its own name as the single row.
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(AlertsSeen(), c.refused ? std::vector<std::string>{Alert("Alert_InvalidRecord")}
                                          : std::vector<std::string>{});
    }
}

TEST_F(OrganisationRecordsDialog, AnAddedObjectIsSortedInAndTheRecordStaysSelected) {
    GivenMapping({"Asset: Wall", "Tag: Wall"});
    // Four answers for four presses: the first press takes QV_DuctComponent, and the loop below
    // takes the other three in this order.
    NextObjectName("QV_DuctComponent");
    NextObjectName("duct");
    NextObjectName("Wall"); // already there: ignored
    NextObjectName("");     // an empty name is taken as it is
    RunRecordsDialog([](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(RecordsDialog::kRecords, {1}));
        EXPECT_TRUE(user.Press(RecordsDialog::kAddObject));
        EXPECT_THAT(Rows(user, RecordsDialog::kRecords), ElementsAre("Asset", "* Tag"));
        EXPECT_THAT(Rows(user, RecordsDialog::kObjects), ElementsAre("QV_DuctComponent", "Wall"));
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(user.Press(RecordsDialog::kAddObject));
        // The four presses add three rows, because "Wall" was there already. The empty name sorts
        // first, and "duct" comes after "Wall" because lower-case letters follow upper-case ones.
        EXPECT_THAT(Rows(user, RecordsDialog::kObjects), ElementsAre("", "QV_DuctComponent", "Wall", "duct"));
        EXPECT_TRUE(user.OK());
    });
    // The empty name shows as nothing between "Tag: " and the first ", ", hence "Tag: ,
    // QV_DuctComponent". "Asset" has a "Wall" of its own and is not touched by additions to "Tag".
    EXPECT_THAT(ServiceMapping(), ElementsAre("Asset: Wall", "Tag: , QV_DuctComponent, Wall, duct"));
    EXPECT_THAT(FileMapping(), ElementsAre("Asset: Wall", "Tag: , QV_DuctComponent, Wall, duct"));
}

TEST_F(OrganisationRecordsDialog, TheSelectedRecordOrObjectIsRemoved) {
    GivenMapping({"Asset: QV_DuctComponent, Wall", "Cable: Wall", "Tag:"});
    RunRecordsDialog([](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(RecordsDialog::kRecords, {0}));
        EXPECT_TRUE(user.SelectRows(RecordsDialog::kObjects, {0}));
        EXPECT_TRUE(user.Press(RecordsDialog::kRemoveObject));
        EXPECT_THAT(Rows(user, RecordsDialog::kRecords), ElementsAre("* Asset", "Cable", "Tag"));
        EXPECT_THAT(Rows(user, RecordsDialog::kObjects), ElementsAre("Wall"));
        // Removing the object leaves no object selected, so the button is disabled until another
        // row is chosen, while the record keeps its selection.
        EXPECT_FALSE(user.Control(RecordsDialog::kRemoveObject)->enabled);
        // Row 1 is "Cable". Its "Wall" goes with it, but the "Wall" under "Asset" stays, since
        // objects belong to their record and not to a common list.
        EXPECT_TRUE(user.SelectRows(RecordsDialog::kRecords, {1}));
        EXPECT_TRUE(user.Press(RecordsDialog::kRemoveRecord));
        EXPECT_THAT(Rows(user, RecordsDialog::kRecords), ElementsAre("Asset", "Tag"));
        EXPECT_THAT(Rows(user, RecordsDialog::kObjects), IsEmpty());
        EXPECT_TRUE(user.OK());
    });
    EXPECT_THAT(ServiceMapping(), ElementsAre("Asset: Wall", "Tag:"));
    EXPECT_THAT(FileMapping(), ElementsAre("Asset: Wall", "Tag:"));
}

TEST_F(OrganisationRecordsDialog, EveryOKWritesTheFileAndShowsTheRestartAlert) {
    GivenMapping({"Asset: Wall"});
    // The mapping is given once, before the loop, and the changed pass stores a new one in the
    // service. The unchanged pass therefore has to come first; in the other order it would find
    // QV_PipeComponent already there.
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "unchanged");
        // Without the file from before, FileMapping can return entries only if this pass's OK has
        // written it; for a missing file it returns none.
        fs::remove(MappingFile());
        app.ClearAlerts();
        // The unchanged pass never presses the add button and so does not use this answer. Both
        // passes queue the same name, so the expected result does not depend on which answer is
        // taken.
        NextObjectName("QV_PipeComponent");
        RunRecordsDialog([&](DialogUser& user) {
            if (changed) {
                EXPECT_TRUE(user.SelectRows(RecordsDialog::kRecords, {0}));
                EXPECT_TRUE(user.Press(RecordsDialog::kAddObject));
            }
            EXPECT_TRUE(user.OK());
        });
        const std::vector<std::string> stored{changed ? "Asset: QV_PipeComponent, Wall" : "Asset: Wall"};
        EXPECT_EQ(ServiceMapping(), stored);
        EXPECT_EQ(FileMapping(), stored);
        EXPECT_THAT(AlertsSeen(), ElementsAre(Alert("Alert_ChangesRestart")));
    }
    EXPECT_THAT(app.Doc().Journal().Events(), IsEmpty()) << "the dialog's undo event stays empty";
}

// A folder standing where the file belongs cannot be written over: OK says so, naming the file, and
// claims no save.
TEST_F(OrganisationRecordsDialog, OKTellsAMappingFileThatCannotBeWrittenByItsPath) {
    GivenMapping({"Asset: Wall"});
    // GivenMapping has just written the file, and a folder cannot be created while a file of that
    // name exists.
    fs::remove(MappingFile());
    fs::create_directories(MappingFile());
    app.ClearAlerts();
    RunRecordsDialog([](DialogUser& user) { EXPECT_TRUE(user.OK()); });
    // The path is the advice of the alert, so it follows the " | " that Alert ends with. One
    // element in the list also means that the restart alert was not shown.
    EXPECT_THAT(AlertsSeen(), ElementsAre(Alert("Alert_MappingNotSaved") + MappingFile().string()));
    EXPECT_EQ(ServiceMapping(), std::vector<std::string>{"Asset: Wall"}) << "kept in memory";
}

// A mapping file spoiled since the start (a tag mistyped by hand) is never renamed or written over without
// a word: OK asks first, naming the file, the name it is put aside under, the line and the reason. Agreed,
// the file is put aside as it was and the mapping written; declined, nothing is saved and the file stays as
// it is; with no put-aside name free, the save is refused naming the file and the reason.
TEST_F(OrganisationRecordsDialog, OKAsksBeforeItPutsAsideAFileThatDoesNotReadAsAMapping) {
    const std::string spoiled =
        "<Zeruzid>\n<Records>\n<Record Name=\"Asset\"></Recrod>\n</Records>\n</Zeruzid>\n";
    const fs::path aside = MappingFile().parent_path() / "RecordMapping.unreadable.xml";
    const struct {
        const char* what;
        int16_t answer; // -1: no question
        bool asideTaken;
        bool written;
    } cases[] = {
        {"agreed", 1, false, true},
        {"declined", 0, false, false},
        {"no put-aside name free", -1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the whole folder, since the agreed pass leaves a put-aside file behind that would
        // occupy the name in the next pass.
        fs::remove_all(MappingFile().parent_path());
        // Has to come before the spoiled text is written: setting the mapping writes the file, and
        // the spoiled text then replaces that good content while the service still holds "Asset:
        // Wall".
        GivenMapping({"Asset: Wall"});
        if (c.asideTaken) {
            std::ofstream(aside) << "taken";
            // Together with the plain name taken above, the numbers 2 to 1000 occupy 1000 names,
            // from "RecordMapping.unreadable.xml" to "RecordMapping.unreadable-1000.xml".
            for (int attempt = 2; attempt <= 1000; ++attempt)
                std::ofstream(MappingFile().parent_path() /
                              ("RecordMapping.unreadable-" + std::to_string(attempt) + ".xml"))
                    << "taken";
        }
        std::ofstream(MappingFile(), std::ios::binary | std::ios::trunc) << spoiled;
        app.ClearAlerts();
        // An answer is queued only where a question is expected; with no free name the dialog
        // reports the refusal without asking.
        if (c.answer != -1)
            app.PushQuestionAnswer(c.answer);
        NextObjectName("QV_PipeComponent");
        RunRecordsDialog([](DialogUser& user) {
            EXPECT_TRUE(user.SelectRows(RecordsDialog::kRecords, {0}));
            EXPECT_TRUE(user.Press(RecordsDialog::kAddObject));
            EXPECT_TRUE(user.OK());
        });
        // Stops the test if nothing was shown, because the next line takes the first alert by
        // index.
        ASSERT_FALSE(app.Alerts().empty());
        const Standin::AlertRecord& told = app.Alerts()[0];
        if (c.answer != -1) {
            EXPECT_EQ(told.kind, Standin::AlertRecord::Kind::Question);
            EXPECT_THAT(told.text.GetStdString(), ::testing::HasSubstr(MappingFile().string()));
            EXPECT_THAT(told.text.GetStdString(), ::testing::HasSubstr("\"RecordMapping.unreadable.xml\""));
            EXPECT_THAT(told.advice.GetStdString(),
                        ::testing::StartsWith("Line 3: the XML is not well-formed"));
        } else {
            EXPECT_EQ(told.kind, Standin::AlertRecord::Kind::Critical);
            EXPECT_EQ(told.text, FillResourceText(TXResStr("OrganisationRecords", "Alert_MappingRefused"),
                                                  TXString(MappingFile().string())));
            EXPECT_THAT(told.advice.GetStdString(),
                        ::testing::HasSubstr("Line 3: the XML is not well-formed"));
        }
        // Two alerts mean the question followed by the restart alert. Where nothing is written
        // there is one, the question or the refusal, and so no claim that changes were saved.
        if (c.written) {
            EXPECT_THAT(FileMapping(), ElementsAre("Asset: QV_PipeComponent, Wall"));
            std::ifstream in(aside, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), spoiled) << "put aside as it was";
            EXPECT_THAT(AlertsSeen(), ::testing::SizeIs(2));
            EXPECT_EQ(AlertsSeen().back(), Alert("Alert_ChangesRestart"));
        } else {
            // Compared byte by byte because FileMapping cannot read this file: the XML fails to
            // load and the result would be an empty list.
            EXPECT_EQ(MappingFileBytes(), spoiled) << "left as it is";
            EXPECT_THAT(AlertsSeen(), ::testing::SizeIs(1));
        }
        // After the declined pass the name must still be free. In the last case the file found
        // here is the one the test put there itself.
        EXPECT_EQ(fs::exists(aside), c.written || c.asideTaken);
    }
}

TEST_F(OrganisationRecordsDialog, CancelLeavesTheServiceAndItsFileAsTheyWere) {
    GivenMapping({"Asset: Wall", "Tag:"});
    const std::string fileBefore = MappingFileBytes();
    // The user makes one change of each sort before cancelling: "Zone" is added, "Asset" gets
    // another object and "Tag", in row 1 of the sorted list, is removed. Each would show in the
    // service if the dialog worked on the service's mapping directly.
    NextRecordChoice("Zone", true);
    NextObjectName("QV_PipeComponent");
    RunRecordsDialog([](DialogUser& user) {
        EXPECT_TRUE(user.Press(RecordsDialog::kAddRecord));
        EXPECT_TRUE(user.SelectRows(RecordsDialog::kRecords, {0}));
        EXPECT_TRUE(user.Press(RecordsDialog::kAddObject));
        EXPECT_TRUE(user.SelectRows(RecordsDialog::kRecords, {1}));
        EXPECT_TRUE(user.Press(RecordsDialog::kRemoveRecord));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_THAT(ServiceMapping(), ElementsAre("Asset: Wall", "Tag:"));
    EXPECT_EQ(MappingFileBytes(), fileBefore);
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(OrganisationRecordsDialog, WithoutItsLayoutFileTheDialogDoesNotOpen) {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    const fs::path resources =
        fs::path(testing::TempDir()) / ("organisation-records-" + std::to_string(::getpid()));
    fs::create_directories(resources / "DialogLayout");
    // The resource root is moved to this folder below, so the string tables have to be there too;
    // otherwise text lookups would add errors of their own to the list being compared.
    fs::copy(fs::path(ZERUZID_SOURCE_DIR) / "resources" / "Strings", resources / "Strings",
             fs::copy_options::recursive);
    // The malformed layout places item 4 below an item 5 that it does not contain, which is
    // reported with the position in the file. The last layout is read without an error but lacks a
    // list the dialog needs, so it fails with nothing added to the errors.
    const struct {
        const char* what;
        const char* content; // none: no file
        const char* error;
    } cases[] = {
        {"missing", nullptr, "no such layout file"},
        {"malformed", R"({"items": [{"id": 4, "kind": "list browser", "place": {"below": 5}}]})",
         "items[0].place: no other item has the id 5"},
        {"without the list of records", R"({"items": [{"id": 4, "kind": "list browser", "place": "first"}]})",
         nullptr},
    };
    GivenMapping({"Asset: Wall"});
    app.SetResourceRoot(resources.string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the layout of the case before; for the first case there is nothing to remove,
        // which is no error.
        fs::remove(resources / "DialogLayout" / "OrganisationRecords_Dialog.vs");
        if (c.content)
            std::ofstream(resources / "DialogLayout" / "OrganisationRecords_Dialog.vs") << c.content;
        // Errors add up over the cases, so each case compares with the list as it stood before
        // plus the one message it expects, if any.
        const std::vector<std::string> errorsBefore = app.Strings().Errors();
        RecordsDialog dialog;
        // Run directly and not through the menu command, so that the dialog's own result can be
        // checked.
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Failed);
        std::vector<std::string> errorsAfter = errorsBefore;
        if (c.error)
            errorsAfter.push_back("Zeruzid/DialogLayout/OrganisationRecords_Dialog.vs: " +
                                  std::string(c.error));
        EXPECT_EQ(app.Strings().Errors(), errorsAfter);
    }
    EXPECT_THAT(Dialogs().Shown(), IsEmpty());
    EXPECT_THAT(Dialogs().Unanswered(), IsEmpty());
    EXPECT_THAT(ServiceMapping(), ElementsAre("Asset: Wall"));
    EXPECT_THAT(app.Alerts(), IsEmpty());
    fs::remove_all(resources);
}

TEST_F(OrganisationRecordsDialog, WithoutTheServiceTheDialogIsEmptyAndOKStoresNothing) {
    // Must come before the dialog is opened, which is when it would fetch the mapping.
    // ServiceMapping depends on the same service, so this test looks for the file instead.
    app.WithholdInterface(Zeruzid::IID_IRecordAttachSupport);
    NextRecordChoice("Asset", true);
    RunRecordsDialog([](DialogUser& user) {
        EXPECT_THAT(Rows(user, RecordsDialog::kRecords), IsEmpty());
        EXPECT_TRUE(user.Press(RecordsDialog::kAddRecord));
        EXPECT_THAT(Rows(user, RecordsDialog::kRecords), ElementsAre("Asset"));
        EXPECT_TRUE(user.OK());
    });
    // OK still closes the dialog, but the added "Asset" is dropped: no file appears, and neither
    // the restart alert nor one about a failed save is shown.
    EXPECT_FALSE(fs::exists(MappingFile()));
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

} // namespace
