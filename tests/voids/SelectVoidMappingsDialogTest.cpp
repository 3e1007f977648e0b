// The choice of void mappings for one run of void generation as a user meets it: one row a mapping in the
// order given, "SelectAll" taking every mapping and locking the list, OK only with something chosen, Cancel
// choosing nothing, and two mappings of one name told apart by their rows.

#include "host/TXResStr.h"
#include "support/DialogFixture.h"
#include "voids/CMEPSettingsDialog_SelectVoidMappings.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using MappingsDialog = VWFC::VWUI::CMEPSettingsDialog_SelectVoidMappings;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::Definitions::sVoidMap;

// Runs the mapping choice dialog on a fixed list and compares the mappings it hands back with
// those the scripted user picked. The first and last entries share the name "Building" but differ
// in their first criteria, so a choice looked up by name could not tell them apart. Run plays the
// user through a lambda and then reads the choice; the tests check controls inside the lambda, and
// the result and choice after it.
const std::vector<sVoidMap> kMappingsGiven{{"Building", {"{WALLS}"}, {"{DUCTS}"}},
                                           {"Roof", {"{SLABS}"}, {"{PIPES}"}},
                                           {"Building", {"{SLABS}"}, {"{DUCTS}"}}};

class SelectVoidMappingsDialog : public DialogFixture {
protected:
    void TearDown() override {
        EXPECT_TRUE(app.Doc().Journal().OpenEvents().empty()) << "no undo event of its own";
        DialogFixture::TearDown();
    }

    // Runs the dialog on the mappings given; its result, and the choice it then gives.
    int16_t Run(std::function<void(DialogUser&)> user, std::vector<sVoidMap>& chosen) {
        // The responder has to be registered before RunDialogLayout, because it acts while that
        // call is running.
        Dialogs().RespondTo("SelectVoidDefinitionTypes", std::move(user));
        MappingsDialog dialog(kMappingsGiven);
        const int16_t result = dialog.RunDialogLayout("");
        // Read whatever the result was, so a test that cancels can check that the choice is empty.
        chosen = dialog.Get();
        return result;
    }
};

TEST_F(SelectVoidMappingsDialog, EveryMappingIsARowInTheOrderGivenBelowItTheSwitchForAll) {
    std::vector<sVoidMap> chosen;
    const int16_t result = Run(
        [](DialogUser& user) {
            EXPECT_THAT(user.Browser(MappingsDialog::kList)->RowLines(),
                        ElementsAre("Building", "Roof", "Building"));
            EXPECT_TRUE(user.Control(MappingsDialog::kList)->enabled);
            EXPECT_EQ(user.Value(MappingsDialog::kSelectAll), "off");
            EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled) << "nothing chosen yet";
            EXPECT_TRUE(user.Cancel());
        },
        chosen);
    EXPECT_NE(result, kDialogResult_OK);
    EXPECT_THAT(chosen, IsEmpty());

    const Standin::DialogRecord& shown = LastShown();
    EXPECT_EQ(shown.title, TXResStr("ProvisionForVoids", "SelectMappings"));
    EXPECT_EQ(shown.savedCategory, "Zeruzid/MEPSettings");
    EXPECT_EQ(shown.savedTag, "SelectVoidDefinitionTypes");
    EXPECT_EQ(Shown(MappingsDialog::kList).placement, "first in the dialog");
    EXPECT_EQ(Shown(MappingsDialog::kSelectAll).placement, "below 5");
    EXPECT_EQ(Shown(MappingsDialog::kSelectAll).label,
              TXResStr("ProvisionForVoids", "SelectAll").GetStdString());
    EXPECT_EQ(Shown(kDefaultButtonID).help, TXResStr("Dialog", "Ok_Help").GetStdString());
    EXPECT_EQ(Shown(kCancelButtonID).help, TXResStr("Dialog", "Cancel_Help").GetStdString());
}

TEST_F(SelectVoidMappingsDialog, OKTakesTheMappingOfTheSelectedRowOrAllWithTheSwitch) {
    // Expected choices are whole mappings, so taking row 0 for row 2 fails although both rows read
    // "Building".
    const struct {
        const char* name;
        std::function<void(DialogUser&)> choose;
        std::vector<sVoidMap> chosen;
    } cases[] = {
        {"the second of two of one name",
         [](DialogUser& user) { EXPECT_TRUE(user.SelectRows(MappingsDialog::kList, {2})); },
         {kMappingsGiven[2]}},
        {"the first of them",
         [](DialogUser& user) { EXPECT_TRUE(user.SelectRows(MappingsDialog::kList, {0})); },
         {kMappingsGiven[0]}},
        {"all, a row selected before",
         [](DialogUser& user) {
             // Row 1 is selected first to show that the switch overrides it: all three mappings
             // are expected, not just "Roof".
             EXPECT_TRUE(user.SelectRows(MappingsDialog::kList, {1}));
             EXPECT_TRUE(user.SetValue(MappingsDialog::kSelectAll, "on"));
             EXPECT_FALSE(user.Control(MappingsDialog::kList)->enabled);
         },
         kMappingsGiven},
        {"all, no row selected",
         [](DialogUser& user) { EXPECT_TRUE(user.SetValue(MappingsDialog::kSelectAll, "on")); },
         kMappingsGiven},
    };
    // A new dialog is run for each case, so no selection or switch carries over from the one
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<sVoidMap> chosen;
        const int16_t result = Run(
            [&](DialogUser& user) {
                c.choose(user);
                EXPECT_TRUE(user.Control(kDefaultButtonID)->enabled);
                EXPECT_TRUE(user.OK());
            },
            chosen);
        EXPECT_EQ(result, kDialogResult_OK);
        EXPECT_EQ(chosen, c.chosen);
    }
}

TEST_F(SelectVoidMappingsDialog, WithoutARowOrTheSwitchOKCannotBePressed) {
    // This test presses a disabled button on purpose, and the refusal is recorded as a rejection
    // that it checks at the end.
    rejectionsExpected = true;
    std::vector<sVoidMap> chosen;
    const int16_t result = Run(
        [](DialogUser& user) {
            // Turning the switch on and off again must bring back the state with nothing chosen,
            // so OK may not stay enabled from the moment when all were taken.
            EXPECT_TRUE(user.SetValue(MappingsDialog::kSelectAll, "on"));
            EXPECT_TRUE(user.SetValue(MappingsDialog::kSelectAll, "off"));
            EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled);
            EXPECT_FALSE(user.OK());
            // A refused OK leaves the dialog open, which is why the user can still close it with
            // Cancel and the result is that of Cancel.
            EXPECT_TRUE(user.IsOpen());
            EXPECT_TRUE(user.Cancel());
        },
        chosen);
    EXPECT_EQ(result, kDialogResult_Cancel);
    EXPECT_THAT(chosen, IsEmpty());
    // Exactly one rejection is expected, the one from OK; a refused switch or Cancel would add
    // another and fail here.
    EXPECT_THAT(Dialogs().Rejections(), ElementsAre(::testing::HasSubstr("disabled")));
}

} // namespace
