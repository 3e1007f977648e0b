// The array's Object-Info pane as a user meets it: its rows, which of them can be edited by configuration,
// height and Z count and in the type's defaults, the reference levels it lists, a frame size typed in, and
// its three buttons: rebuild the copies, give the excepted cells their copies back and enter the array
// group; on the type's defaults the buttons do nothing.

#include "ArrayObjectExtFixture.h"
#include "definitions/CustomLevel.h"
#include "host/CGenericParamProvider.h"
#include "support/NamedPaneRows.h"
#include "symbols/CProviderShapePane_ArrayObject.h"

#include <algorithm>
#include <numeric>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ArrayObjectPaneTest : public ArrayObjectExtFixture,
                            protected NamedPaneRows<Zeruzid::CProviderShapePane_ArrayObject> {
protected:
    ArrayObjectPaneTest() : NamedPaneRows(app) {}

    // Excepts the cell and regenerates the array, as a click on the cell's handle does.
    void Except(MCObjectHandle array, const WorldPt3& cell) {
        InEvent([&] { ArrayObj(array).AddException(cell); });
        sdk.ResetObject(array);
    }
    // The named button's press handed to the provider directly, as the host hands it.
    bool PressThroughProvider(const char* button) {
        VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange press;
        press.fWidgetID = Id(button);
        bool needsReset = false;
        bool accepted = false;
        bool answer = false;
        InEvent([&] {
            answer = PaneProvider(ArrayObj::kUniversalName)->OnWidgetChange(press, needsReset, accepted);
        });
        EXPECT_TRUE(accepted) << button;
        return answer;
    }
};

constexpr const char* kArrPaneButtons[] = {"Button_ResetObjectSettings", "Button_ResetExceptions",
                                           "Button_ManageDefault"};

TEST_F(ArrayObjectPaneTest, RowsStandInTheirOrderWithTheirIdsLabelsAndIndents) {
    ASSERT_TRUE(Show(PlaceArray()));
    const char* const names[] = {
        "Class",
        "ReferenceLevel",
        "Boundary",
        "Configuration",
        "ControlObjectElevation",
        "Divider_X",
        "Length",
        "IterationDistance_X",
        "Iterations_X",
        "Divider_Y",
        "Width",
        "IterationDistance_Y",
        "Iterations_Y",
        "Divider_Z",
        "Height",
        "IterationDistance_Z",
        "Iterations_Z",
        "Button_ResetObjectSettings",
        "Button_ResetExceptions",
        "Button_ManageDefault",
    };
    std::vector<int32_t> ids;
    for (const char* name : names)
        ids.push_back(Id(name));
    std::vector<int32_t> oneToTwenty(20);
    std::iota(oneToTwenty.begin(), oneToTwenty.end(), 1);
    EXPECT_EQ(ids, oneToTwenty);

    std::vector<std::pair<std::string, int>> rows;
    for (const Standin::ObjectInfoRow* row : app.ObjectInfo().Rows())
        rows.emplace_back(row->Record().fLabel.GetStdString(), row->Record().fIndent);
    using R = std::pair<std::string, int>;
    EXPECT_THAT(rows, ElementsAre(R{"Class", 0}, R{"Reference level", 0}, R{"Boundary", 0},
                                  R{"Configuration", 0}, R{"Copies at Array Elevation", 0}, R{"X", 0},
                                  R{"Length", 1}, R{"Distance", 1}, R{"Iterations", 1}, R{"Y", 0},
                                  R{"Width", 1}, R{"Distance", 1}, R{"Iterations", 1}, R{"Z", 0},
                                  R{"Height", 1}, R{"Distance", 1}, R{"Iterations", 1},
                                  R{"Rebuild Copies", 0}, R{"Reset Exceptions", 0}, R{"Manage", 0}));
    for (const char* divider : {"Divider_X", "Divider_Y", "Divider_Z"})
        EXPECT_EQ(Row(divider)->Record().fType, kWidgetDivider) << divider;
    for (const char* button : kArrPaneButtons)
        EXPECT_EQ(Row(button)->Record().fType, kWidgetButton) << button;
    EXPECT_EQ(Row("ReferenceLevel")->Record().fType, kWidgetPopUp);
    EXPECT_THAT(app.MissingStrings(), IsEmpty());
}

// The rows the rules decide on.
const char* const kArrPaneRuleRows[] = {"ControlObjectElevation",
                                        "Length",
                                        "Width",
                                        "Height",
                                        "IterationDistance_X",
                                        "IterationDistance_Y",
                                        "IterationDistance_Z",
                                        "Button_ResetObjectSettings",
                                        "Button_ResetExceptions",
                                        "Button_ManageDefault"};

struct ArrPaneCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> values;
    bool defaults = false; // the type's default record
    std::vector<std::string> enabled;
};

TEST_F(ArrayObjectPaneTest, SizesOrDistancesAreEditableByConfigurationAndTheElevationInOneLevel) {
    const std::vector<std::string> buttons{"Button_ResetObjectSettings", "Button_ResetExceptions",
                                           "Button_ManageDefault"};
    const auto with = [&](std::vector<std::string> rows) {
        rows.insert(rows.end(), buttons.begin(), buttons.end());
        return rows;
    };
    const ArrPaneCase cases[] = {
        {"by distribution, two levels",
         {{"Configuration", "0"}, {"Iterations_Z", "2"}},
         false,
         with({"Length", "Width", "Height"})},
        {"by distribution, no height",
         {{"Configuration", "0"}, {"Height", "0"}, {"Iterations_Z", "2"}},
         false,
         with({"ControlObjectElevation", "Length", "Width", "Height"})},
        {"by distribution, one level",
         {{"Configuration", "0"}},
         false,
         with({"ControlObjectElevation", "Length", "Width", "Height"})},
        {"by distance, one level",
         {{"Configuration", "1"}, {"IterationDistance_Z", "500"}},
         false,
         with({"ControlObjectElevation", "IterationDistance_X", "IterationDistance_Y",
               "IterationDistance_Z"})},
        {"by distance, two levels",
         {{"Configuration", "1"}, {"IterationDistance_Z", "500"}, {"Iterations_Z", "2"}},
         false,
         with({"IterationDistance_X", "IterationDistance_Y", "IterationDistance_Z"})},
        {"the type's defaults", {}, true, {"Length", "Width", "Height"}},
    };
    for (const ArrPaneCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.defaults)
            ASSERT_TRUE(ShowDefaults(ArrayObj::kUniversalName));
        else
            ASSERT_TRUE(Show(PlaceArray(c.values)));
        std::vector<std::string> enabled;
        for (const char* row : kArrPaneRuleRows)
            if (Enabled(row))
                enabled.push_back(row);
        EXPECT_EQ(enabled, c.enabled);
    }
}

// The levels are listed anew whenever the pane is shown, a level added meanwhile too, the highest first.
TEST_F(ArrayObjectPaneTest, TheReferenceLevelsAreListedAnewEachTimeThePaneIsShown) {
    using VWFC::Definitions::CustomLevel;
    VWFC::Definitions::sReferenceLevel ground{-1, "Ground", 0};
    CustomLevel::Add(ground);
    const MCObjectHandle array = PlaceArray({{"ReferenceLevel", std::to_string(ground.id)}});
    ASSERT_TRUE(Show(array));
    EXPECT_THAT(ChoiceTexts("ReferenceLevel"), ElementsAre("None", "Ground"));
    EXPECT_EQ(Shown("ReferenceLevel"), "Ground");

    VWFC::Definitions::sReferenceLevel roof{-1, "Roof", 3000};
    CustomLevel::Add(roof);
    ASSERT_TRUE(Show(array));
    EXPECT_THAT(ChoiceTexts("ReferenceLevel"), ElementsAre("None", "Roof", "Ground"));
}

// A frame length typed in reaches the parameter, and the regeneration derives the distance from it.
TEST_F(ArrayObjectPaneTest, ATypedFrameLengthSpreadsTheCopiesAnew) {
    const MCObjectHandle array = PlaceArray(kTwoByTwo);
    ASSERT_TRUE(Show(array));
    ASSERT_TRUE(app.ObjectInfo().TypeText(Id("Length"), "3000"));
    EXPECT_DOUBLE_EQ(Real(array, "Length"), 3000);
    EXPECT_DOUBLE_EQ(Real(array, "IterationDistance_X"), 1000);
    std::vector<double> xs;
    for (const WorldPt3& place : CopyPlaces(array))
        xs.push_back(place.x);
    std::ranges::sort(xs);
    EXPECT_THAT(xs, ElementsAre(1000, 1000, 2000, 2000));
}

// The excepted cell gets its copy back; a second press, without exceptions, keeps the copies as they are.
TEST_F(ArrayObjectPaneTest, ResetExceptionsGivesTheExceptedCellsTheirCopiesBack) {
    const MCObjectHandle array = PlaceArray(kTwoByTwo);
    Except(array, {1, 2, 1});
    ASSERT_EQ(Copies(array).size(), 3u);
    ASSERT_TRUE(Show(array));
    ASSERT_TRUE(app.ObjectInfo().Press(Id("Button_ResetExceptions")));
    EXPECT_THAT(ArrayObj(array).GetExceptions(), IsEmpty());
    const std::vector<ArrayObj::SAssociatedObject> copies = ArrayObj(array).GetAssociatedObjects();
    ASSERT_EQ(copies.size(), 4u);
    EXPECT_TRUE(std::ranges::any_of(copies, [](const ArrayObj::SAssociatedObject& copy) {
        return ArrayObj::IsSameIndex(copy.index, {1, 2, 1});
    }));

    const std::vector<MCObjectHandle> before = Copies(array);
    const int32_t regenerations = array->regenerations;
    ASSERT_TRUE(app.ObjectInfo().Press(Id("Button_ResetExceptions")));
    EXPECT_GT(array->regenerations, regenerations);
    EXPECT_EQ(Copies(array), before);
}

// Every copy is deleted and made anew from the reference objects; the flag is off again afterwards.
TEST_F(ArrayObjectPaneTest, RebuildCopiesMakesEveryCopyAnew) {
    const MCObjectHandle array = PlaceArray(kTwoByTwo);
    const std::vector<MCObjectHandle> before = Copies(array);
    ASSERT_EQ(before.size(), 4u);
    ASSERT_TRUE(Show(array));
    ASSERT_TRUE(app.ObjectInfo().Press(Id("Button_ResetObjectSettings")));
    const std::vector<MCObjectHandle> after = Copies(array);
    ASSERT_EQ(after.size(), 4u);
    for (const MCObjectHandle copy : before)
        EXPECT_FALSE(Doc().Contains(copy));
    EXPECT_FALSE(ArrayObj(array).GetParamBool("__ResetObjectSettings"));
}

TEST_F(ArrayObjectPaneTest, ManageEntersTheArrayGroup) {
    const MCObjectHandle array = PlaceArray();
    sdk.SetObjectName(array, "Desks");
    ASSERT_TRUE(Show(array));
    ASSERT_TRUE(app.ObjectInfo().Press(Id("Button_ManageDefault")));
    EXPECT_THAT(app.Requests().enteredGroups, ElementsAre("Connection Spots of Desks"));
}

// The type's defaults have no copies, exceptions or group: a press, even one the host would not pass on as
// the buttons are disabled, changes nothing.
TEST_F(ArrayObjectPaneTest, OnTheTypesDefaultsTheButtonsDoNothing) {
    const MCObjectHandle array = PlaceArray(kTwoByTwo);
    Except(array, {2, 2, 1});
    const std::vector<MCObjectHandle> copies = Copies(array);
    const int32_t regenerations = array->regenerations;
    ASSERT_TRUE(ShowDefaults(ArrayObj::kUniversalName));
    for (const char* button : kArrPaneButtons) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(app.ObjectInfo().Press(Id(button))) << "disabled";
        EXPECT_TRUE(PressThroughProvider(button));
    }
    EXPECT_EQ(ArrayObj(array).GetExceptions().size(), 1u);
    EXPECT_EQ(Copies(array), copies);
    EXPECT_EQ(array->regenerations, regenerations);
    EXPECT_THAT(app.Requests().enteredGroups, IsEmpty());
    EXPECT_FALSE(VWFC::Tools::CGenericParamProvider(sdk.GetParametricFormat(ArrayObj::kUniversalName))
                     .GetParamBool("__ResetObjectSettings"));
}

} // namespace
