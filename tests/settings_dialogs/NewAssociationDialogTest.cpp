// The new connector association dialog as a user meets it: the To connectors offered for a From connector,
// what is enabled, how connectors are named and the pair answered.

#include "services/UtilityNames.h"
#include "settings_dialogs/CMEPSettingsDialog_NewAssociation.h"
#include "settings_dialogs/ChooserFixture.h"

#include <gmock/gmock.h>

namespace {

using AssociationEditor = VWFC::VWUI::CMEPSettingsDialog_NewAssociation;
using Standin::DialogUser;
using ::testing::ElementsAre;

// Runs the association dialog with scripted users and compares its menus, its enabled controls and
// the pair it answers. SetUp places four duct connectors and one pipe connector, All() lists them
// with the ducts first, and Run hands that list to the dialog together with the associations a
// test gives. Tests choose by menu position, with "-" at 0, the ducts at 1 to 4 and the pipe at 5,
// so they depend on the order of placing. Expectations in a responder look at the open dialog,
// those after Run at its result and pair.
class NewAssociationDialog : public ChooserFixture {
protected:
    void SetUp() override {
        ChooserFixture::SetUp();
        for (const char* name : {"Supply", "Return", "Bypass", "Drain"})
            ducts.push_back(Place("QV_DuctConnector", {{"Description", name}}));
        pipe = Place("QV_PipeConnector", {{"Description", "Feed"}});
    }
    std::vector<MCObjectHandle> All() const {
        std::vector<MCObjectHandle> all = ducts;
        all.push_back(pipe);
        return all;
    }

    // Runs the dialog on all connectors with the associations; answers the result and the pair.
    int16_t Run(const std::vector<AssociationEditor::sConnection>& associations,
                Standin::DialogResponder responder, AssociationEditor::sConnection& pair) {
        // The responder has to be in place before the run, because RunDialogLayout returns only
        // once the dialog is over.
        app.Dialogs().RespondTo("NewConnectorAssociation", std::move(responder));
        AssociationEditor dialog(All(), associations);
        const int16_t result = dialog.RunDialogLayout("");
        // Read whatever the result was, so that a test can also check what a cancelled dialog
        // answers.
        pair = dialog.Get();
        return result;
    }

    // Static, so that responders without a capture can call it.
    static std::string Duct(const char* description) {
        return (Utility::GetConnectorTypeName(MEP::kConnectorDuct) + ": " + description).GetStdString();
    }

    // In the order of placing: ducts[i] stands at position i + 1 of the From menu, after "-".
    std::vector<MCObjectHandle> ducts;
    MCObjectHandle pipe = nullptr;
};

TEST_F(NewAssociationDialog, WithoutAFromConnectorToAndOKAreDisabled) {
    AssociationEditor::sConnection pair;
    Run(
        {},
        [](DialogUser& user) {
            EXPECT_EQ(user.Value(AssociationEditor::kFromMenu), "-");
            EXPECT_EQ(Items(user, AssociationEditor::kToMenu).size(), 6u); // "-" and every connector
            // To is already filled here, so it is the disabled state that keeps a connector from
            // being picked.
            EXPECT_FALSE(Enabled(user, AssociationEditor::kToMenu));
            EXPECT_FALSE(Enabled(user, kDefaultButtonID));
        },
        pair);
    EXPECT_EQ(pair.first, nullptr);
    EXPECT_EQ(pair.second, nullptr);
}

TEST_F(NewAssociationDialog, ToOffersOtherConnectorsOfTheKindNotAssociatedEitherWay) {
    // Supply stands first in one pair and second in the other. As From (position 1) it drops
    // Return and Bypass, Feed drops out as a pipe, and Drain is left. Bypass as From (position 3)
    // drops Supply alone, so To position 2 is Drain, which is ducts[3].
    const std::vector<AssociationEditor::sConnection> associations{{ducts[0], ducts[1]},
                                                                   {ducts[2], ducts[0]}};
    AssociationEditor::sConnection pair;
    const int16_t result = Run(
        associations,
        [](DialogUser& user) {
            EXPECT_TRUE(user.Choose(AssociationEditor::kFromMenu, 1));
            EXPECT_THAT(Items(user, AssociationEditor::kToMenu), ElementsAre("-", Duct("Drain")));
            EXPECT_FALSE(Enabled(user, kDefaultButtonID));
            EXPECT_TRUE(user.Choose(AssociationEditor::kFromMenu, 3)); // another From refills To
            EXPECT_THAT(Items(user, AssociationEditor::kToMenu),
                        ElementsAre("-", Duct("Return"), Duct("Drain")));
            EXPECT_TRUE(user.Choose(AssociationEditor::kToMenu, 2));
            EXPECT_TRUE(Enabled(user, kDefaultButtonID));
            EXPECT_TRUE(user.OK());
        },
        pair);
    EXPECT_EQ(result, kDialogResult_OK);
    EXPECT_EQ(pair.first, ducts[2]);
    EXPECT_EQ(pair.second, ducts[3]);
}

TEST_F(NewAssociationDialog, AFromAssociatedWithEveryOtherOfItsKindLeavesNothingToChoose) {
    AssociationEditor::sConnection pair;
    Run(
        {},
        [](DialogUser& user) {
            EXPECT_TRUE(user.Choose(AssociationEditor::kFromMenu, 5)); // the only pipe connector
            // No association is needed to empty the menu: the four ducts are of another kind, and
            // a connector is not offered to itself.
            EXPECT_THAT(Items(user, AssociationEditor::kToMenu), ElementsAre("-"));
            EXPECT_FALSE(Enabled(user, AssociationEditor::kToMenu));
            EXPECT_FALSE(Enabled(user, kDefaultButtonID));
            user.Cancel();
        },
        pair);
    // Cancel answers no pair although a From connector had been chosen.
    EXPECT_EQ(pair.first, nullptr);
}

TEST_F(NewAssociationDialog, ConnectorsAreNamedByKindAndDescription) {
    // Drain loses its description before the dialog opens; its entry must still be there, with the
    // kind and the colon.
    VWFC::VWObjects::VWParametricObj(ducts[3]).SetParamString("Description", "");
    AssociationEditor::sConnection pair;
    Run(
        {},
        [](DialogUser& user) {
            EXPECT_THAT(
                Items(user, AssociationEditor::kFromMenu),
                ElementsAre("-", Duct("Supply"), Duct("Return"), Duct("Bypass"), Duct(""),
                            (Utility::GetConnectorTypeName(MEP::kConnectorPipe) + ": Feed").GetStdString()));
            user.Cancel();
        },
        pair);
    const Standin::DialogRecord& shown = app.Dialogs().Shown().back();
    EXPECT_EQ(shown.title.GetStdString(), "Association");
    EXPECT_EQ(shown.savedCategory.GetStdString(), "Zeruzid/MEPSettings");
}

} // namespace
