// The array's special groups as the host shows and enters them: the array group's texts, no path or
// manual-edges group, nothing edited in place, and the selection cleared on entering; the arrays'
// select-similar lists.

#include "ArrayObjectExtFixture.h"
#include "standin/tools/ProfileGroupEdit.h"
#include "standin/tools/SpecialGroups.h"
#include "support/TextList.h"
#include "symbols/CProviderSelectSimilar_ArrayObject.h"

namespace {

using Standin::SpecialGroupKind;

class ArrayObjectExtGroupsTest : public ArrayObjectExtFixture {
protected:
    // The array and its copies selected, as the user has them before entering the array group.
    MCObjectHandle SelectedArray() {
        const MCObjectHandle array = PlaceArray(kTwoByTwo);
        sdk.SetSelected(array, true);
        for (const MCObjectHandle copy : Copies(array))
            sdk.SetSelected(copy, true);
        return array;
    }
    std::vector<MCObjectHandle> Selected() {
        std::vector<MCObjectHandle> selected;
        for (const MCObjectHandle object : LayerObjects())
            if (sdk.IsSelected(object))
                selected.push_back(object);
        return selected;
    }
};

// The texts are those of the connection line's array group.
TEST_F(ArrayObjectExtGroupsTest, TheHostShowsTheArrayGroupsTextsAndNoOtherGroup) {
    const std::optional<Standin::SpecialGroupAnswers> answers = Standin::AskSpecialGroups(app, PlaceArray());
    ASSERT_TRUE(answers.has_value());
    EXPECT_FALSE(answers->inPlaceEditing);
    const char* enter = "Edit Connection Spots";
    EXPECT_EQ(answers->profile,
              (Standin::SpecialGroupTexts{
                  {"Exit Connector Group", "Connection Spots", "Connectors"}, enter, enter, "", enter}));
    EXPECT_EQ(answers->path, Standin::SpecialGroupTexts{});
    EXPECT_EQ(answers->manualEdges, Standin::SpecialGroupTexts{});
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// Entering the group, from the host or through the user's edit of it, deselects the array and its copies.
TEST_F(ArrayObjectExtGroupsTest, EnteringTheArrayGroupClearsTheSelection) {
    const MCObjectHandle entered = SelectedArray();
    ASSERT_EQ(Selected().size(), 5u);
    const std::optional<Standin::EnteredGroup> group =
        Standin::EnterSpecialGroup(app, entered, SpecialGroupKind::Profile);
    ASSERT_TRUE(group.has_value());
    EXPECT_EQ(group->group, sdk.GetCustomObjectProfileGroup(entered));
    EXPECT_EQ(group->titles[0], "Exit Connector Group");
    EXPECT_THAT(Selected(), ::testing::IsEmpty());
    EXPECT_FALSE(Standin::EnterSpecialGroup(app, entered, SpecialGroupKind::Path).has_value());

    const MCObjectHandle edited = SelectedArray();
    HostObject* chair = Doc().CreateObject(ObjectKinds::Line);
    chair->points = {{0, 0, 0}, {0, 300, 0}};
    sdk.SetSelected(chair, true);
    ASSERT_EQ(Standin::EditProfileGroup(app, edited, {chair}, {}, "Add a chair"), std::nullopt);
    EXPECT_THAT(Selected(), ::testing::IsEmpty());
}

// Every array is of one sub-type; the frame and its settings are compared.
TEST_F(ArrayObjectExtGroupsTest, SelectSimilarComparesTheFrameAndItsSettingsAcrossOneSubType) {
    Zeruzid::CProviderSelectSimilar_ArrayObject provider;
    EXPECT_THAT(Texts(provider.GetSubTypeParameters()), ::testing::IsEmpty());
    EXPECT_THAT(Texts(provider.GetRecordParameters()),
                ::testing::ElementsAre("ReferenceLevel", "Boundary", "Configuration",
                                       "ControlObjectElevation", "Length", "Width", "Height"));
    TXString first, second;
    EXPECT_EQ(provider.GetSubType(PlaceArray(), first), 0);
    EXPECT_EQ(provider.GetSubType(PlaceArray(kTwoByTwo), second), 0);
    EXPECT_EQ(first, second);
}

} // namespace
