// The host's special groups: which of the provider's operations give which text the host shows, and entering
// a group, which the provider may refuse and which needs the object to have the group.

#include "standin/tools/SpecialGroups.h"
#include "host/ProviderSpecialGroups.h"
#include "standin/ParametricTestModule.h"

namespace {

using namespace ParametricTesting;
using Standin::SpecialGroupKind;
using VazavaZerev::Extension::IProviderSpecialGroups;

// Registers a parametric type that offers a special-groups provider, then asks the host for the
// texts and for entry into each group of one object. Each text the provider returns is unique, so
// a text shown in the wrong place is noticed. The provider also records the objects it is asked
// about, which separates reading texts from asking for entry. Objects without such a provider are
// expected to give no answer at all.
const VWIID kGroupsIID = MakeVWIID("7F2B8C14-3E5A-4D96-B0C1-2A9E6D4F8B37");
// The type is a path object, which is why the fixture has to add only a profile group and the path
// group is there to be entered.
const SParametricDef kGroupsDef{{"Global", "choice_Round"}, {kParametricObjectType_3DPath}};
const SParametricParamDef kGroupsParams[] = {
    {"Width", {"Global", "param_NominalWidth"}, "2", "50", 7, 0},
    {},
};
const SParametricParamChcsDef kGroupsChoices[] = {{}};

// Every text names its operation; the path group may be entered, the profile group not, and the manual-edges
// group keeps the interface's default answer.
class GroupsProvider : public VCOMImpl<IProviderSpecialGroups> {
public:
    TXString GetPathGroupCustomTitleString0(MCObjectHandle) override { return "path 0"; }
    TXString GetPathGroupCustomTitleString1(MCObjectHandle) override { return "path 1"; }
    TXString GetPathGroupCustomTitleString2(MCObjectHandle) override { return "path 2"; }
    // String 1 of the profile group is not overridden, so the test expects an empty text in that
    // place.
    TXString GetProfileGroupCustomTitleString0(MCObjectHandle) override { return "profile 0"; }
    TXString GetProfileGroupCustomTitleString2(MCObjectHandle) override { return "profile 2"; }
    // Only string 1 is given here; the titles 0 and 2 of the manual-edges group are expected to be
    // empty.
    TXString GetManualEdgesGroupCustomTitleString1(MCObjectHandle) override { return "edges 1"; }
    TXString GetContextMenuEditPathString(MCObjectHandle) override { return "menu path"; }
    TXString GetContextMenuEditProfileString(MCObjectHandle) override { return "menu profile"; }
    TXString GetContextMenuEditManualEdgesString(MCObjectHandle) override { return "menu edges"; }
    TXString GetChooseComponentDiaPathString(MCObjectHandle) override { return "choose path"; }
    TXString GetChooseComponentDiaProfileString(MCObjectHandle) override { return "choose profile"; }
    TXString GetChooseComponentDiaPathHelpString(MCObjectHandle) override { return "help path"; }
    TXString GetChooseComponentDiaProfileHelpString(MCObjectHandle) override { return "help profile"; }
    TXString GetChooseComponentDiaDblClkPDMenuPathString(MCObjectHandle) override { return "double path"; }
    TXString GetChooseComponentDiaDblClkPDMenuProfileString(MCObjectHandle) override {
        return "double profile";
    }
    bool OnEnterPathGroup(MCObjectHandle object) override {
        asked.push_back(object);
        return true;
    }
    // The question is recorded before it is refused, so the test can tell a refusal by the
    // provider from a group that was never asked about.
    bool OnEnterProfileGroup(MCObjectHandle object) override {
        asked.push_back(object);
        return false;
    }

    // Static because the tests never hold the provider instance, which is made through OfferSink.
    // It therefore outlives a single test and has to be cleared in SetUp.
    static inline std::vector<MCObjectHandle> asked;

protected:
    // The provider owns itself: it is deleted when its last reference is released, so it must live
    // on the heap and nobody else may delete it.
    void OnRefCountZero() override { delete this; }
};

class GroupsType : public VWExtensionParametric {
public:
    explicit GroupsType(CallBackBlock* block)
        : VWExtensionParametric(block, kGroupsDef, kGroupsParams, kGroupsChoices) {}
    static const VWIID& _GetIID() { return kGroupsIID; }
    TXString GetUniversalName() override { return "QV_GroupsTest"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new VWParametric_EventSink(parent);
    }
    // Offers the provider under the interface's id; a type without this offer counts as having no
    // provider, as the last test expects.
    void DefineSinks() override {
        OfferSink<GroupsProvider>(VazavaZerev::Extension::IID_ProviderSpecialGroups);
    }
};

VCOMError GroupsModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                           CallBackBlock* block) {
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<GroupsType>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                                      inOut, block, reply);
    return reply;
}
int32_t GroupsModuleVersion() {
    return 1;
}
void GroupsModuleDeinit() {}

class SpecialGroupsTest : public ParametricFixture {
protected:
    void SetUp() override {
        ParametricFixture::SetUp();
        GroupsProvider::asked.clear();
        app.Register(
            app.LoadLinked("GroupsTests", &GroupsModuleMain, &GroupsModuleVersion, &GroupsModuleDeinit));
        // An object on a path, with a profile group.
        object = sdk.CreateCustomObject("QV_GroupsTest", {}, 0);
        // The profile group must exist, or entering it would fail for want of a group and not
        // because the provider refuses.
        sdk.SetCustomObjectProfileGroup(object, sdk.CreateGroup());
    }

    MCObjectHandle object = nullptr;
};

TEST_F(SpecialGroupsTest, TheHostShowsTheTextsOfEachGroup) {
    const std::optional<Standin::SpecialGroupAnswers> answers = Standin::AskSpecialGroups(app, object);
    ASSERT_TRUE(answers.has_value());
    using Texts = Standin::SpecialGroupTexts;
    // The order within Texts is the three titles, the context menu item, the choice in the
    // choose-group dialog, its help and the double-click item.
    EXPECT_EQ(
        answers->Of(SpecialGroupKind::Path),
        (Texts{{"path 0", "path 1", "path 2"}, "menu path", "choose path", "help path", "double path"}));
    EXPECT_EQ(answers->Of(SpecialGroupKind::Profile), (Texts{{"profile 0", "", "profile 2"},
                                                             "menu profile",
                                                             "choose profile",
                                                             "help profile",
                                                             "double profile"}));
    // The manual-edges group has no choice in the choose-group dialog and no double-click item.
    EXPECT_EQ(answers->Of(SpecialGroupKind::ManualEdges),
              (Texts{{"", "edges 1", ""}, "menu edges", "", "", ""}));
    EXPECT_FALSE(answers->inPlaceEditing);
    // Showing the texts does not ask whether a group may be entered.
    EXPECT_TRUE(GroupsProvider::asked.empty());
}

TEST_F(SpecialGroupsTest, EnteringAGroupAsksTheProviderAndNeedsTheGroup) {
    const std::optional<Standin::EnteredGroup> path =
        Standin::EnterSpecialGroup(app, object, SpecialGroupKind::Path);
    ASSERT_TRUE(path.has_value());
    // Entering gives the object's path itself as the group, along with the three titles that the
    // provider has for it.
    EXPECT_EQ(path->group, sdk.GetCustomObjectPath(object));
    EXPECT_EQ(path->titles, (std::array<TXString, 3>{"path 0", "path 1", "path 2"}));
    EXPECT_EQ(std::string(Standin::SpecialGroupKindName(path->kind)), "path");

    // Refused by the provider, although the object has a profile group.
    EXPECT_FALSE(Standin::EnterSpecialGroup(app, object, SpecialGroupKind::Profile).has_value());
    EXPECT_FALSE(Standin::EnterSpecialGroup(app, object, SpecialGroupKind::ManualEdges).has_value());
    // Two entries, one for the path and one for the profile. The manual-edges attempt adds none,
    // since the provider does not override that question and so records nothing for it.
    EXPECT_EQ(GroupsProvider::asked, (std::vector<MCObjectHandle>{object, object}));
}

TEST_F(SpecialGroupsTest, ObjectsWithoutAProviderAreNotAsked) {
    const MCObjectHandle run = Create("A");
    const MCObjectHandle line = sdk.CreateLine({0, 0}, {1, 0});
    // Three ways to have no provider: a parametric object whose type offers none, a plain line,
    // and a null handle. Each gives an empty answer both for the texts and for entering.
    for (MCObjectHandle other : {run, line, MCObjectHandle(nullptr)}) {
        EXPECT_FALSE(Standin::AskSpecialGroups(app, other).has_value());
        EXPECT_FALSE(Standin::EnterSpecialGroup(app, other, SpecialGroupKind::Path).has_value());
    }
}

} // namespace
