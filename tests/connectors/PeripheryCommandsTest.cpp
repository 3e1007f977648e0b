// The show-disconnects and connector-association commands through a second module's registration, and the
// connector-association editor as a user meets it.

#include "PeripheryTestModule.h"

#include "connectors/CShowDisconnectsDialog.h"
#include "connectors/ConnectorAssociation.h"
#include "settings_dialogs/CMEPSettingsDialog_ConnectorAssociations.h"
#include "settings_dialogs/CMEPSettingsDialog_NewAssociation.h"
#include "standin/dialogs/DialogUser.h"
#include "support/TaggedEntries.h"

namespace {

using namespace PeripheryTesting;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Editor = VWFC::VWUI::CMEPSettingsDialog_ConnectorAssociations;
using Chooser = VWFC::VWUI::CMEPSettingsDialog_NewAssociation;
using Options = VWFC::VWUI::CShowDisconnectsDialog;
using VWFC::PluginSupport::CConnectorAssociation;

// Starts each test with no equipment: both members stay null and empty until a test calls Equip(),
// so a case that needs an empty selection comes before that call.
class PeripheryCommands : public PeripheryFixture {
protected:
    // An equipment object with three duct connectors in its profile group.
    void Equip() {
        // The order of the descriptions fixes the indices the tests use: connectors[0] is Supply,
        // connectors[1] Return and connectors[2] Bypass.
        equipment = Named(Equipment(), "AHU");
        for (const char* description : {"Supply", "Return", "Bypass"})
            connectors.push_back(AddConnector(equipment, kDuct, {{"Description", description}}));
    }
    // The association lists hold reference numbers, not handles, so an expected partner is
    // compared through its number.
    int32_t Number(MCObjectHandle object) { return Doc().ReferenceNumber(object); }
    // How many dialogs with the saved-settings tag were shown.
    size_t ShownCount(const char* tag) {
        return size_t(std::ranges::count_if(app.Dialogs().Shown(), [tag](const Standin::DialogRecord& shown) {
            return shown.savedTag == tag;
        }));
    }

    MCObjectHandle equipment = nullptr;
    std::vector<MCObjectHandle> connectors;
};

TEST_F(PeripheryCommands, ShowDisconnectsConfirmedOrCancelled) {
    // Counted before the first run, so that the comparison after it shows that confirming the
    // options adds no object to the layer.
    const size_t objects = LayerObjects().size();
    app.Dialogs().RespondTo("ShowDisconnects", [](Standin::DialogUser& user) {
        for (const TControlID box :
             {Options::kDucts, Options::kPipes, Options::kCableTraysAndConduits, Options::kElectrical})
            EXPECT_TRUE(user.SetValue(box, "on"));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_TRUE(app.RunExtensionMenu("ShowDisconnects", 1));
    // The sink is fetched once and read again after the second run, so both runs must go through
    // the same sink object. The cast gives null if the command is registered with another sink
    // type.
    auto* sink = dynamic_cast<Zeruzid::CMenu_ShowDisconnects_EventSink*>(
        app.FindExtensionMenu("ShowDisconnects")->GetMenuEventSink());
    ASSERT_NE(sink, nullptr);
    EXPECT_THAT(sink->GetChoices(), ElementsAre(true, true, true, true));
    EXPECT_EQ(LayerObjects().size(), objects);

    // One box is ticked and the dialog cancelled. Four false choices then show two things: the
    // tick is not taken over, and the four true choices of the confirmed run do not linger.
    app.Dialogs().RespondTo("ShowDisconnects", [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Options::kPipes, "on"));
        EXPECT_TRUE(user.Cancel());
    });
    ASSERT_TRUE(app.RunExtensionMenu("ShowDisconnects", 1));
    EXPECT_THAT(sink->GetChoices(), ElementsAre(false, false, false, false));
}

TEST_F(PeripheryCommands, ManageConnectorAssociationsEditsTheFirstSelectedObjectOnly) {
    // With nothing selected the command still reports success, but it opens no dialog.
    ASSERT_TRUE(app.RunExtensionMenu("ManageConnectorAssociations", 1));
    EXPECT_EQ(ShownCount("ConnectorAssociations"), 0u) << "nothing selected";

    Equip();
    // Only the first object gets an association. The row count therefore tells which object the
    // editor was opened for: 1 for this one, 0 for the other.
    InEvent([&] { Editor(equipment).AddAssociation({connectors[0], connectors[1]}); });
    const MCObjectHandle other = Named(Equipment(), "Other");
    AddConnector(other, kDuct);
    // Clears the selection first, so that it consists of exactly these two objects whatever was
    // selected before.
    sdk.DeselectAll();
    sdk.SetSelected(equipment, true);
    sdk.SetSelected(other, true);
    // Filled in by the response while the dialog is open; it is captured by reference and must
    // outlive the command's run.
    size_t listed = 0;
    app.Dialogs().RespondTo("ConnectorAssociations", [&listed](Standin::DialogUser& user) {
        listed = size_t(user.Browser(Editor::kList)->GetRowCount());
        EXPECT_TRUE(user.OK());
    });
    ASSERT_TRUE(app.RunExtensionMenu("ManageConnectorAssociations", 1));
    // The count covers the whole test, so 1 also confirms that the run without a selection showed
    // none.
    EXPECT_EQ(ShownCount("ConnectorAssociations"), 1u);
    EXPECT_EQ(listed, 1u) << "the association of the first selected object";
}

TEST_F(PeripheryCommands, AddingAndRemovingAnAssociationStoresBothSides) {
    Equip();
    const MCObjectHandle a = connectors[0], b = connectors[1];
    InEvent([&] {
        Editor editor(equipment);
        EXPECT_EQ(editor.GetConnectors(), connectors);
        // A pair is refused when it is already listed or when one end is missing; both refusals
        // return false and leave one association.
        EXPECT_TRUE(editor.AddAssociation({a, b}));
        EXPECT_FALSE(editor.AddAssociation({a, b})) << "listed already";
        EXPECT_FALSE(editor.AddAssociation({a, nullptr}));
    });
    EXPECT_TRUE(Editor(nullptr).GetConnectors().empty());
    // An association is directed and kept on both ends: list false holds where a connector leads
    // to, list true where it is reached from. For a to b, a has b under false and b has a under
    // true, and the opposite lists stay empty.
    EXPECT_THAT(CConnectorAssociation(a).GetAttached(true), IsEmpty());
    EXPECT_THAT(CConnectorAssociation(a).GetAttached(false), ElementsAre(Number(b)));
    EXPECT_THAT(CConnectorAssociation(b).GetAttached(true), ElementsAre(Number(a)));
    EXPECT_THAT(CConnectorAssociation(b).GetAttached(false), IsEmpty());

    InEvent([&] {
        // A new editor has to read the pair back from the connectors, as the one that added it is
        // gone.
        Editor editor(equipment);
        ASSERT_EQ(editor.GetAssociations().size(), 1u);
        EXPECT_TRUE(editor.RemoveAssociation(editor.GetAssociations()[0]));
        EXPECT_FALSE(editor.RemoveAssociation({a, b}));
    });
    // Once both lists of a connector are empty its whole tag goes, rather than staying with empty
    // lists.
    EXPECT_FALSE(HasTag(a, CConnectorAssociation::kTag));
    EXPECT_FALSE(HasTag(b, CConnectorAssociation::kTag));
}

// The user adds a pair through the new-association dialog, sees it listed and removes it again; Cancel
// of the editor takes everything back.
TEST_F(PeripheryCommands, TheEditorAsAUserMeetsIt) {
    Equip();
    // Registered before the editor opens, because pressing Add shows this dialog while the
    // editor's own response is still running. Item 1 is chosen in both menus, yet the stored pair
    // is connectors[0] to connectors[1]: the same index names a different connector in each menu.
    app.Dialogs().RespondTo("NewConnectorAssociation", [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.Choose(Chooser::kFromMenu, 1));
        EXPECT_TRUE(user.Choose(Chooser::kToMenu, 1));
        EXPECT_TRUE(user.OK());
    });
    app.Dialogs().RespondTo("ConnectorAssociations", [](Standin::DialogUser& user) {
        // No row is selected yet, so Remove has nothing to act on and is disabled.
        EXPECT_FALSE(user.Control(Editor::kRemove)->enabled);
        EXPECT_TRUE(user.Press(Editor::kAdd));
        EXPECT_EQ(user.Browser(Editor::kList)->GetRowCount(), 1);
        EXPECT_TRUE(user.OK());
    });
    Zeruzid::CMenu_ManageConnectorAssociations_EventSink::ManageConnectorAssociations(equipment);
    EXPECT_THAT(CConnectorAssociation(connectors[0]).GetAttached(false), ElementsAre(Number(connectors[1])));

    app.Dialogs().RespondTo("ConnectorAssociations", [](Standin::DialogUser& user) {
        // The row has to be selected before Remove is pressed.
        EXPECT_TRUE(user.SelectRows(Editor::kList, {0}));
        EXPECT_TRUE(user.Press(Editor::kRemove));
        EXPECT_EQ(user.Browser(Editor::kList)->GetRowCount(), 0);
        EXPECT_TRUE(user.Cancel());
    });
    Zeruzid::CMenu_ManageConnectorAssociations_EventSink::ManageConnectorAssociations(equipment);
    // Inside the dialog the list had dropped to 0 rows, so this checks the stored lists and not
    // what the editor showed.
    EXPECT_THAT(CConnectorAssociation(connectors[0]).GetAttached(false), ElementsAre(Number(connectors[1])))
        << "Cancel undid the removal";
}

} // namespace
