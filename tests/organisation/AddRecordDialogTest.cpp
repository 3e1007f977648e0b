// The choice of a record format for the record mapping: "Custom" with a name typed below it, or one of the
// drawing's visible formats that belong to no plug-in object, in the drawing's order; OK only with a name or
// a format; the separator no choice.

#include "OrganisationRecordsFixture.h"

#include "host/TXResStr.h"
#include "organisation/CDialog_AddRecord.h"

namespace {

using AddRecordDialog = VWFC::VWUI::CDialog_AddRecord;
using Standin::DialogUser;
using ::testing::ElementsAre;

// Plays a scripted user against the record choice dialog and checks its menu, its enabling rules
// and the name it returns. Run queues the user, runs the dialog to its end and only then reads the
// name. Checks on live controls therefore belong inside the user function, while title, saved
// keys, help texts and placement are read afterwards from the record of the last dialog shown.
class AddRecordDialogTest : public OrganisationRecordsFixture {
protected:
    // Runs the dialog; its answer, and the name it then gives.
    int16_t Run(std::function<void(DialogUser&)> user, TXString& name) {
        Dialogs().RespondTo("SelectRecord", std::move(user));
        AddRecordDialog dialog;
        const int16_t result = dialog.RunDialogLayout("");
        name = dialog.Get();
        return result;
    }

    // The drawing's formats: Zone and Asset visible (made in that order), Internal hidden, and the
    // plug-in object formats of ducts (shown) and pipes (hidden).
    void GivenFormats() {
        // The creation order is not alphabetical, so a sorted menu would fail. The visible duct
        // format shows that visibility alone does not admit a format.
        GivenFormat("Zone", true);
        GivenFormat("Internal", false);
        GivenFormat("Asset", true);
        GivenPluginFormat("QV_DuctComponent", true);
        GivenPluginFormat("QV_PipeComponent", false);
    }

    // Takes the entry's text from the resources, so the tests compare with what the dialog loads
    // and not with a fixed word.
    static std::string Custom() { return TXResStr("Global", "param_Custom").GetStdString(); }
};

TEST_F(AddRecordDialogTest, TheMenuOffersCustomThenTheVisiblePlainFormatsInTheDrawingsOrder) {
    // The pass without formats has to come first, because formats once made stay in the document
    // for the next pass.
    for (const bool formats : {false, true}) {
        SCOPED_TRACE(formats ? "with formats" : "without formats");
        if (formats)
            GivenFormats();
        TXString name;
        Run(
            [&](DialogUser& user) {
                const Standin::DialogControl* menu = user.Control(AddRecordDialog::kFormats);
                // The separator is expected only when a format follows it; without formats the
                // menu is the single Custom entry.
                const std::vector<TXString> expected =
                    formats ? std::vector<TXString>{Custom(), "-", "Zone", "Asset"}
                            : std::vector<TXString>{Custom()};
                EXPECT_EQ(menu->choices, expected);
                EXPECT_EQ(user.Value(AddRecordDialog::kFormats), Custom());
                EXPECT_TRUE(user.Cancel());
            },
            name);
    }
    // This reads the last dialog shown, which is the one from the pass with formats.
    const Standin::DialogRecord& shown = LastShown();
    EXPECT_EQ(shown.title, TXResStr("OrganisationRecords", "NewRecord"));
    EXPECT_EQ(shown.savedCategory, "Zeruzid/OrganisationRecords");
    EXPECT_EQ(shown.savedTag, "SelectRecord");
    EXPECT_EQ(Shown(kDefaultButtonID).label, TXResStr("Dialog", "Ok").GetStdString());
    EXPECT_EQ(Shown(kCancelButtonID).label, TXResStr("Dialog", "Cancel").GetStdString());
    EXPECT_EQ(Shown(kDefaultButtonID).help, TXResStr("Dialog", "Ok_Help").GetStdString());
    EXPECT_EQ(Shown(kCancelButtonID).help, TXResStr("Dialog", "Cancel_Help").GetStdString());
    EXPECT_EQ(Shown(AddRecordDialog::kFormats).placement, "first in the dialog");
    EXPECT_EQ(Shown(AddRecordDialog::kName).placement, "below 4");
}

TEST_F(AddRecordDialogTest, TheNameFieldGoesWithCustomAndOKNeedsANameOrAFormat) {
    GivenFormats();
    // A null chosen leaves the menu at its initial entry. "Custom" in this table is a key, swapped
    // for the resource text before it is set.
    const struct {
        const char* what;
        const char* typed; // typed first, with "Custom"; none: nothing typed
        const char* chosen;
        bool field;
        bool ok;
    } cases[] = {
        {"Custom, nothing typed", nullptr, nullptr, true, false},
        {"Custom, a name typed", "Cable", nullptr, true, true},
        {"a format", nullptr, "Asset", false, true},
        {"the separator", "Cable", "-", false, false},
        {"back to Custom", "Cable", "Custom", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TXString name;
        Run(
            [&](DialogUser& user) {
                if (c.typed)
                    EXPECT_TRUE(user.SetValue(AddRecordDialog::kName, c.typed));
                if (c.chosen)
                    EXPECT_TRUE(user.SetValue(AddRecordDialog::kFormats, std::string(c.chosen) == "Custom"
                                                                             ? TXString(Custom())
                                                                             : c.chosen));
                // The name field is hidden and disabled together, so both states are compared with
                // the same flag.
                EXPECT_EQ(user.Control(AddRecordDialog::kName)->visible, c.field);
                EXPECT_EQ(user.Control(AddRecordDialog::kName)->enabled, c.field);
                // A typed name counts only while the menu is at Custom: with "Cable" typed and the
                // separator chosen, OK stays disabled.
                EXPECT_EQ(user.Control(kDefaultButtonID)->enabled, c.ok);
                EXPECT_TRUE(user.Cancel());
            },
            name);
        // Holds even where OK was enabled, as with "Cable" typed: cancelling must not pass on the
        // text left in the field.
        EXPECT_TRUE(name.IsEmpty()) << "nothing chosen on Cancel";
    }
}

TEST_F(AddRecordDialogTest, OKGivesTheTypedNameWithCustomElseTheChosenFormat) {
    GivenFormats();
    // In the second case "Cable" is still in the hidden field when OK is pressed, so the result
    // "Zone" shows that the menu decides which source is used.
    const struct {
        const char* what;
        std::function<void(DialogUser&)> choose;
        const char* name;
    } cases[] = {
        {"typed", [](DialogUser& user) { EXPECT_TRUE(user.SetValue(AddRecordDialog::kName, "Cable")); },
         "Cable"},
        {"chosen after typing",
         [](DialogUser& user) {
             EXPECT_TRUE(user.SetValue(AddRecordDialog::kName, "Cable"));
             EXPECT_TRUE(user.SetValue(AddRecordDialog::kFormats, "Zone"));
         },
         "Zone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TXString name;
        // The user function has to close the dialog itself, and the name is filled in only after
        // that, so it is checked outside the function.
        const int16_t result = Run(
            [&](DialogUser& user) {
                c.choose(user);
                EXPECT_TRUE(user.OK());
            },
            name);
        EXPECT_EQ(result, kDialogResult_OK);
        EXPECT_EQ(name, c.name);
    }
}

} // namespace
