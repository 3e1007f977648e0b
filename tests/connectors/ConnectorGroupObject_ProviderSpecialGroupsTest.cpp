// The connector-group special groups of equipment: the texts of each of the provider's operations, and the
// user entering an equipment object's profile group as its connector group through the host.

#include "connectors/ConnectorGroupObject_ProviderSpecialGroups.h"
#include "ConnectorProvidersTestModule.h"
#include "standin/tools/SpecialGroups.h"

namespace {

using namespace ConnectorProvidersTesting;
using Standin::SpecialGroupKind;
using VazavaZerev::Extension::IProviderSpecialGroups;
using Zeruzid::ConnectorGroupObject_ProviderSpecialGroups;

// Checks the special-group answers for equipment at three levels: the provider asked directly, the
// host asking on behalf of an object, and the user or a module entering a group. The provider
// gives texts for the profile group and lets it be entered, while path and manual edges get empty
// texts and a refusal. Entering also needs an actual profile group on the object, which is why
// CreateEquipment attaches one and some checks use bare equipment instead.
class ConnectorGroupObject_ProviderSpecialGroupsTest : public ConnectorProvidersFixture {
protected:
    // An equipment object whose profile group holds one connector.
    MCObjectHandle CreateEquipment() {
        const MCObjectHandle equipment = Create(kEquipment);
        const MCObjectHandle group = sdk.CreateGroup();
        sdk.AddObjectToContainer(Create(kDuct), group);
        // This step makes the equipment enterable; an object straight from Create(kEquipment) is
        // refused further down.
        sdk.SetCustomObjectProfileGroup(equipment, group);
        return equipment;
    }
};

// One operation with its expected text. The operation is held as a pointer to a member function of
// the interface, so that a single loop can call operations of the same signature.
struct TextCase {
    const char* operation;
    TXString (IProviderSpecialGroups::*ask)(MCObjectHandle);
    const char* text;
};

TEST_F(ConnectorGroupObject_ProviderSpecialGroupsTest, TextsOfEachOperation) {
    using P = IProviderSpecialGroups;
    // Texts appear in the profile rows alone, and even there the help text is empty. The three
    // profile titles differ from each other, so a mix-up of their numbers would show.
    const TextCase cases[] = {
        {"path title 0", &P::GetPathGroupCustomTitleString0, ""},
        {"path title 1", &P::GetPathGroupCustomTitleString1, ""},
        {"path title 2", &P::GetPathGroupCustomTitleString2, ""},
        {"profile title 0", &P::GetProfileGroupCustomTitleString0, "Exit Connector Group"},
        {"profile title 1", &P::GetProfileGroupCustomTitleString1, "Connector Group"},
        {"profile title 2", &P::GetProfileGroupCustomTitleString2, "Connectors"},
        {"manual edges title 0", &P::GetManualEdgesGroupCustomTitleString0, ""},
        {"manual edges title 1", &P::GetManualEdgesGroupCustomTitleString1, ""},
        {"manual edges title 2", &P::GetManualEdgesGroupCustomTitleString2, ""},
        {"context menu path", &P::GetContextMenuEditPathString, ""},
        {"context menu profile", &P::GetContextMenuEditProfileString, "Edit Connector Group"},
        {"context menu manual edges", &P::GetContextMenuEditManualEdgesString, ""},
        {"choose path", &P::GetChooseComponentDiaPathString, ""},
        {"choose profile", &P::GetChooseComponentDiaProfileString, "Edit Connector Group"},
        {"choose path help", &P::GetChooseComponentDiaPathHelpString, ""},
        {"choose profile help", &P::GetChooseComponentDiaProfileHelpString, ""},
        {"double click path", &P::GetChooseComponentDiaDblClkPDMenuPathString, ""},
        {"double click profile", &P::GetChooseComponentDiaDblClkPDMenuProfileString, "Edit Connector Group"},
    };
    auto* provider = new ConnectorGroupObject_ProviderSpecialGroups();
    // The provider is reference counted: this takes a reference and the Release at the end gives
    // it back. The checks in between are EXPECTs, which do not leave the test on failure, so the
    // Release is still reached.
    provider->AddRef();
    const MCObjectHandle equipment = CreateEquipment();
    for (const TextCase& test : cases) {
        SCOPED_TRACE(test.operation);
        EXPECT_EQ((provider->*test.ask)(equipment), test.text);
        // The texts do not depend on the object, so a null handle gets the same answer.
        EXPECT_EQ((provider->*test.ask)(nullptr), test.text);
    }
    EXPECT_TRUE(provider->AllowInPlaceEditBehavior(equipment));
    // Entering is allowed for the profile group and refused for the other two, in line with which
    // groups have texts.
    EXPECT_TRUE(provider->OnEnterProfileGroup(equipment));
    EXPECT_FALSE(provider->OnEnterPathGroup(equipment));
    EXPECT_FALSE(provider->OnEnterManualEdgesGroup(equipment));
    provider->Release();
}

TEST_F(ConnectorGroupObject_ProviderSpecialGroupsTest, TheHostShowsTheTextsOfAnEquipmentObject) {
    const MCObjectHandle equipment = CreateEquipment();
    const std::optional<Standin::SpecialGroupAnswers> answers = Standin::AskSpecialGroups(app, equipment);
    // Stops the test before an empty optional is dereferenced; the host gives no answers for an
    // object without such a provider, as the connector at the end shows.
    ASSERT_TRUE(answers.has_value());
    EXPECT_TRUE(answers->inPlaceEditing);
    const char* enter = "Edit Connector Group";
    // Three titles come first, then the texts for entering; the empty one among them is the help
    // text.
    EXPECT_EQ(answers->profile,
              (Standin::SpecialGroupTexts{
                  {"Exit Connector Group", "Connector Group", "Connectors"}, enter, enter, "", enter}));
    // A default-constructed set of texts is empty throughout, so one comparison covers the titles
    // and the entering texts.
    EXPECT_EQ(answers->path, Standin::SpecialGroupTexts{});
    EXPECT_EQ(answers->manualEdges, Standin::SpecialGroupTexts{});
}

TEST_F(ConnectorGroupObject_ProviderSpecialGroupsTest, TheUserEntersTheConnectorGroupOnly) {
    const MCObjectHandle equipment = CreateEquipment();
    const std::optional<Standin::EnteredGroup> entered =
        Standin::EnterSpecialGroup(app, equipment, SpecialGroupKind::Profile);
    ASSERT_TRUE(entered.has_value());
    EXPECT_EQ(entered->kind, SpecialGroupKind::Profile);
    // The group entered has to be the equipment's own profile group, not a copy or a new one.
    EXPECT_EQ(entered->group, sdk.GetCustomObjectProfileGroup(equipment));
    EXPECT_EQ(entered->titles[0], "Exit Connector Group");
    // Refused even though this equipment has a profile group: the kind asked for decides, and
    // there is no falling back to the profile.
    EXPECT_FALSE(Standin::EnterSpecialGroup(app, equipment, SpecialGroupKind::Path).has_value());
    EXPECT_FALSE(Standin::EnterSpecialGroup(app, equipment, SpecialGroupKind::ManualEdges).has_value());
    // Without a profile group there is nothing to enter.
    EXPECT_FALSE(Standin::EnterSpecialGroup(app, Create(kEquipment), SpecialGroupKind::Profile).has_value());
}

// A module asks the host to enter the group: only the profile group (kind 4), only with a group to enter.
TEST_F(ConnectorGroupObject_ProviderSpecialGroupsTest, AModuleEntersTheConnectorGroupThroughTheHost) {
    const MCObjectHandle equipment = CreateEquipment();
    // The host's record of the entered group contains the object's name, so a fixed name makes the
    // text below predictable.
    sdk.SetObjectName(equipment, "AHU-1");
    EXPECT_FALSE(sdk.EnterSpecialGroup(equipment, 1));
    EXPECT_FALSE(sdk.EnterSpecialGroup(Create(kEquipment), 4)) << "no profile group";
    EXPECT_FALSE(sdk.EnterSpecialGroup(nullptr, 4));
    EXPECT_TRUE(sdk.EnterSpecialGroup(equipment, 4));
    // ElementsAre wants exactly this one entry, which also proves that the three refused calls
    // before it recorded nothing. The text joins the second profile title and the object's name.
    EXPECT_THAT(app.Requests().enteredGroups, ::testing::ElementsAre("Connector Group of AHU-1"));
}

TEST_F(ConnectorGroupObject_ProviderSpecialGroupsTest, TheInstallerOffersTheProviderOnceAndNothingElse) {
    // The cast fails for a null provider as well as for one of another class, so this checks both
    // that there is a provider and which one it is.
    EXPECT_NE(dynamic_cast<ConnectorGroupObject_ProviderSpecialGroups*>(
                  ProviderMadeOnce(kEquipment, VazavaZerev::Extension::IID_ProviderSpecialGroups)),
              nullptr);
    // Asking the same type for a different kind of provider has to give null, not the
    // special-groups provider.
    EXPECT_EQ(ProviderMadeOnce(kEquipment, VazavaZerev::Extension::IID_ProviderCursorHandles), nullptr);
    // A connector type offers no special groups.
    EXPECT_FALSE(Standin::AskSpecialGroups(app, Create(kDuct)).has_value());
}

} // namespace
