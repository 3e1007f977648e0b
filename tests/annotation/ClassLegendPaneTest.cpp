// The class legend's Object-Info pane as a user meets it: its rows, the margin, bar length and row height
// edits that move the control points, the classes button that opens the class dialog on a legend and is
// dropped on the type's default record, the button a style that sets the classes takes away; the handles
// a styled legend hides and the legends select-similar finds alike.

#include "ClassLegendFixture.h"
#include "annotation/CProviderSelectSimilar_ClassLegend.h"
#include "annotation/CProviderShapePane_ClassLegend.h"
#include "frame/VWStyledParametricObj.h"
#include "host/VWRecordFormatObj.h"
#include "standin/application/UpdateSupports.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/tools/CursorHandleDrag.h"
#include "standin/tools/HostSelectSimilar.h"
#include "support/PaneRowExpectations.h"

namespace {

using P = Zeruzid::CProviderShapePane_ClassLegend;
using Standin::DialogUser;
using ::testing::ElementsAre;

// The class dialog's list and its mark column.
constexpr TControlID kLegendPaneClassList = 3;
constexpr int32_t kLegendPaneMarkColumn = 0;

class ClassLegendPaneTest : public ClassLegendFixture {
protected:
    void SetUp() override {
        ClassLegendFixture::SetUp();
        supply = AddClass("M-Supply air");
        heating = AddClass("H-Heating flow");
        legend = PlaceLegend();
    }

    const SShapePaneWidget& Row(int32_t id) { return app.ObjectInfo().Row(id)->Record(); }
    struct Points {
        double x1, y1, x2, y2;
        friend bool operator==(const Points&, const Points&) = default;
    };
    static Points PointsOf(const VWFC::VWObjects::VWParamAccess& values) {
        return {values.GetParamReal("CONTROLPOINT01X"), values.GetParamReal("CONTROLPOINT01Y"),
                values.GetParamReal("CONTROLPOINT02X"), values.GetParamReal("CONTROLPOINT02Y")};
    }
    static Points PointsOf(MCObjectHandle object) {
        return PointsOf(VWFC::VWObjects::VWParametricObj(object));
    }
    // The events opened within the host's event of the last pane change.
    const std::vector<TXString>& NestedEvents() { return Doc().Journal().Events().back().nestedNames; }
    // Clicks the mark of every row whose class name is listed, then answers the dialog.
    void AnswerClasses(std::vector<std::string> click, bool confirm) {
        app.Dialogs().Respond([click, confirm](DialogUser& user) {
            for (const std::string& name : click)
                user.ClickCell(kLegendPaneClassList, user.RowNamed(kLegendPaneClassList, TXString(name)),
                               kLegendPaneMarkColumn);
            confirm ? user.OK() : user.Cancel();
        });
    }

    InternalIndex supply = 0;
    InternalIndex heating = 0;
    MCObjectHandle legend = nullptr;
};

TEST_F(ClassLegendPaneTest, RowsStandInTheirOrderWithTheClassesButtonLast) {
    ASSERT_TRUE(app.ObjectInfo().Show(legend));
    const std::vector<const Standin::ObjectInfoRow*> rows = app.ObjectInfo().Rows();
    const int32_t expected[] = {P::kClass,        P::kBarLength, P::kBarHeight,      P::kRowHeight,
                                P::kMargin,       P::kShowFrame, P::kUseDescription, P::kFilter,
                                P::kTextPosition, P::kClasses};
    ASSERT_EQ(rows.size(), std::size(expected)) << "the points, name and version have no row";
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->Record().fWidgetID, expected[i]);
    EXPECT_EQ(Row(P::kClasses).fType, kWidgetButton);
    EXPECT_EQ(Row(P::kClasses).fLabel, "Classes...");
    EXPECT_TRUE(Row(P::kClasses).fVisible);
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// From (-50, -200) and (-250, -200); the regeneration then shows the entered value again.
TEST_F(ClassLegendPaneTest, SizeEditsMoveTheControlPointsAndOtherEditsMoveNothing) {
    const struct {
        int32_t row;
        const char* parameter;
        const char* typed;
        Points moved;
    } cases[] = {
        {P::kMargin, "Margin", "80", {-80, -200, -280, -200}},
        {P::kBarLength, "BarLength", "100", {-50, -200, -150, -200}},
        {P::kRowHeight, "RowHeight", "300", {-50, -300, -250, -300}},
        {P::kBarHeight, "BarHeight", "80", {-50, -200, -250, -200}},
        {P::kFilter, "Filter", "M-", {-50, -200, -250, -200}},
        {P::kClass, "Class", "Legends", {-50, -200, -250, -200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        const MCObjectHandle edited = PlaceLegend();
        ASSERT_TRUE(app.ObjectInfo().Show(edited));
        ASSERT_TRUE(app.ObjectInfo().TypeText(c.row, c.typed));
        EXPECT_EQ(PointsOf(edited), c.moved);
        EXPECT_EQ(Param(edited, c.parameter), c.typed) << "shown again after the regeneration";
    }
}

// A margin so large that the bar length beside it keeps no digits (one of 1e100 made the bar of 200 into 0,
// below its least) is refused; the largest margin taken keeps the bar as it was.
TEST_F(ClassLegendPaneTest, AMarginThatLeavesTheBarNoDigitsIsRefused) {
    const VWFC::VWObjects::VWParametricObj values(legend);
    ASSERT_TRUE(app.ObjectInfo().Show(legend));
    app.ObjectInfo().TypeText(P::kMargin, "1e100");
    EXPECT_EQ(values.GetParamReal("Margin"), 50);
    EXPECT_EQ(values.GetParamReal("BarLength"), 200);
    ASSERT_TRUE(app.ObjectInfo().TypeText(P::kMargin, "1e9"));
    EXPECT_EQ(values.GetParamReal("Margin"), 1e9);
    EXPECT_EQ(values.GetParamReal("BarLength"), 200);
}

// A row height of 1e17 left the next one typed no digits (300 came out as 304): beyond the bound it is
// refused, and within it the next height typed comes out exact.
TEST_F(ClassLegendPaneTest, ARowHeightThatLeavesTheNextNoDigitsIsRefused) {
    const VWFC::VWObjects::VWParametricObj values(legend);
    ASSERT_TRUE(app.ObjectInfo().Show(legend));
    app.ObjectInfo().TypeText(P::kRowHeight, "1e17");
    EXPECT_EQ(values.GetParamReal("RowHeight"), 200);
    ASSERT_TRUE(app.ObjectInfo().TypeText(P::kRowHeight, "1e9"));
    EXPECT_EQ(values.GetParamReal("RowHeight"), 1e9);
    ASSERT_TRUE(app.ObjectInfo().TypeText(P::kRowHeight, "300"));
    EXPECT_EQ(values.GetParamReal("RowHeight"), 300);
    EXPECT_EQ(PointsOf(legend), (Points{-50, -300, -250, -300}));
}

// A size set by a script (written, told to the update supports, the legend regenerated) moves the control
// points as the pane does, so that the regeneration keeps it.
TEST_F(ClassLegendPaneTest, SizesSetByAScriptAreKept) {
    const struct {
        const char* parameter;
        const char* set;
        Points moved;
    } cases[] = {
        {"Margin", "80", {-80, -200, -280, -200}},
        {"BarLength", "100", {-50, -200, -150, -200}},
        {"RowHeight", "300", {-50, -300, -250, -300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        const MCObjectHandle edited = PlaceLegend();
        const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(edited);
        VWFC::VWObjects::VWParametricObj(edited).SetParamString(c.parameter, c.set);
        app.ObjectUpdates().ParametersChanged(edited, before);
        gSDK->ResetObject(edited);
        EXPECT_EQ(PointsOf(edited), c.moved);
        EXPECT_EQ(Param(edited, c.parameter), c.set);
    }
}

TEST_F(ClassLegendPaneTest, SwitchesAndPopUpsMoveNothing) {
    ASSERT_TRUE(app.ObjectInfo().Show(legend));
    ASSERT_TRUE(app.ObjectInfo().Tick(P::kShowFrame, false));
    ASSERT_TRUE(app.ObjectInfo().Tick(P::kUseDescription, true));
    ASSERT_TRUE(app.ObjectInfo().Choose(P::kTextPosition, "1"));
    EXPECT_EQ(PointsOf(legend), (Points{-50, -200, -250, -200}));
    EXPECT_EQ(Param(legend, "TextPosition"), "1");
}

TEST_F(ClassLegendPaneTest, TheClassesButtonStoresTheMarkedClassesInDrawingOrder) {
    const ClassList given{heating};
    InEvent([&] { Legend(legend).SetClasses(given); });
    ASSERT_TRUE(app.ObjectInfo().Show(legend));
    AnswerClasses({"M-Supply air"}, true);
    ASSERT_TRUE(app.ObjectInfo().Press(P::kClasses));
    EXPECT_EQ(StoredClasses(legend), (ClassList{supply, heating}));
    EXPECT_THAT(RowTexts(legend), ElementsAre("M-Supply air", "H-Heating flow")) << "regenerated";
    EXPECT_THAT(NestedEvents(), ElementsAre("Classes"));
    ASSERT_TRUE(Doc().UndoLastEvent().has_value());
    EXPECT_EQ(StoredClasses(legend), given);
}

TEST_F(ClassLegendPaneTest, CancellingTheDialogChangesNothingButStillRecordsTheEvent) {
    const ClassList given{heating};
    InEvent([&] { Legend(legend).SetClasses(given); });
    ASSERT_TRUE(app.ObjectInfo().Show(legend));
    AnswerClasses({"M-Supply air", "H-Heating flow"}, false);
    ASSERT_TRUE(app.ObjectInfo().Press(P::kClasses));
    EXPECT_EQ(StoredClasses(legend), given);
    EXPECT_THAT(NestedEvents(), ElementsAre("Classes"));
    ASSERT_EQ(app.Dialogs().Shown().size(), 1u);
}

// In settings mode the pane shows the type's default record: the points move, no dialog opens.
TEST_F(ClassLegendPaneTest, OnTheDefaultRecordEditsMoveItsPointsAndTheClassesRequestIsDropped) {
    ASSERT_TRUE(app.ObjectInfo().ShowDefaults(Legend::kUniversalName));
    ASSERT_TRUE(app.ObjectInfo().TypeText(P::kMargin, "80"));
    const VWFC::VWObjects::VWRecordFormatObj defaults(sdk.GetParametricFormat(Legend::kUniversalName));
    EXPECT_EQ(PointsOf(defaults), (Points{-80, -200, -280, -200}));
    ASSERT_TRUE(app.ObjectInfo().Press(P::kClasses));
    EXPECT_THAT(app.Dialogs().Shown(), ::testing::IsEmpty());
    EXPECT_EQ(PointsOf(legend), (Points{-50, -200, -250, -200})) << "the legend keeps its own points";
}

TEST_F(ClassLegendPaneTest, AStyleThatSetsTheClassesHidesTheButtonOutsideTheStyle) {
    const MCObjectHandle plain = PlaceLegend();
    const MCObjectHandle styledByInstance = PlaceLegend();
    HostObject* style = Doc().CreatePluginStyle(static_cast<HostObject*>(legend), "Legend style");
    ASSERT_NE(style, nullptr);
    ASSERT_EQ(VWFC::PluginSupport::VWStyledParametricObj::OnFinalizeCreatePluginStyle(legend,
                                                                                      Legend::GetStyleMap()),
              0);
    ASSERT_NE(Doc().CreatePluginStyle(static_cast<HostObject*>(styledByInstance), "Own lists"), nullptr);
    ASSERT_TRUE(sdk.SetPluginStyleSetting(styledByInstance, "__ManageClasses", 2));
    const struct {
        const char* what;
        MCObjectHandle shown;
        bool button;
    } cases[] = {
        {"follows a style that sets the classes", legend, false},
        {"the style's own instance", Standin::Document::Members(style).at(0), true},
        {"follows a style that leaves the classes", styledByInstance, true},
        {"follows no style", plain, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app.ObjectInfo().Show(c.shown));
        EXPECT_EQ(Row(P::kClasses).fVisible, c.button);
    }
}

TEST_F(ClassLegendPaneTest, AStyledLegendShowsNoHandles) {
    const MCObjectHandle plain = PlaceLegend();
    ASSERT_NE(Doc().CreatePluginStyle(static_cast<HostObject*>(legend), "Legend style"), nullptr);
    const struct {
        const char* what;
        MCObjectHandle object;
        bool visible;
    } cases[] = {{"styled", legend, false}, {"plain", plain, true}};
    for (const auto& c : cases)
        for (const int32_t handle : {0, 1}) {
            const std::optional<Standin::HandleAnswers> answers =
                Standin::AskCursorHandle(app, c.object, handle);
            ASSERT_TRUE(answers.has_value()) << c.what;
            EXPECT_EQ(answers->visible, c.visible) << c.what << ", handle " << handle;
        }
}

TEST_F(ClassLegendPaneTest, TheTypeOffersItsSelectSimilarLists) {
    IExtensionParametric* extension = app.ParametricTypes().Find(Legend::kUniversalName);
    ASSERT_NE(extension, nullptr);
    IVWUnknown* offered = extension->QueryProvider(VazavaZerev::Extension::IID_ProviderSelectSimilar);
    auto* provider = dynamic_cast<Zeruzid::CProviderSelectSimilar_ClassLegend*>(offered);
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->GetSubTypeParameters(), (TXStringArray{"Name"}));
    EXPECT_EQ(provider->GetRecordParameters(),
              (TXStringArray{"Name", "BarLength", "BarHeight", "RowHeight", "Margin", "ShowFrame",
                             "UseDescription", "Filter", "TextPosition"}));
    offered->Release();
}

// Legends are alike by their name, whatever classes they show.
TEST_F(ClassLegendPaneTest, SelectSimilarFindsTheLegendsOfTheSameName) {
    const ClassList one{supply};
    const ClassList other{heating, supply};
    Set(legend, {{"Name", "Ducts"}});
    const MCObjectHandle sameName = PlaceLegend({{"Name", "Ducts"}}, &other, {0, 1000, 0});
    PlaceLegend({{"Name", "Pipes"}}, &one, {0, 2000, 0});
    sdk.DeselectAll();
    sdk.SetSelected(legend, true);
    EXPECT_THAT(Standin::HostSelectSimilar(app), ElementsAre(legend, sameName));
}

} // namespace
