// The segment label's Object-Info pane as a user meets it: its rows, the scale rows that follow the scale
// mode, the edit button that needs the symbol in the drawing, "Select Symbol" on a label and on the label
// type's default record, and the symbol button a label style takes away; and the labels select-similar
// finds alike.

#include "SegmentLabelFixture.h"
#include "annotation/CProviderSelectSimilar_MEPSegmentLabel.h"
#include "annotation/CProviderShapePane_MEPSegmentLabel.h"
#include "frame/VWStyledParametricObj.h"
#include "host/ProviderSelectSimilar.h"
#include "host/VWRecordFormatObj.h"
#include "services/UtilityResources.h"
#include "standin/dialogs/DialogThumbnailSource.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/tools/HostSelectSimilar.h"
#include "support/PaneRowExpectations.h"

#include <filesystem>

namespace {

using LabelPane = Zeruzid::CProviderShapePane_MEPSegmentLabel;
using Standin::DialogUser;
using ::testing::ElementsAre;

// The chooser's thumbnail pop-up.
constexpr TControlID kLabelPaneThumbnails = 10;

class SegmentLabelPaneTest : public SegmentLabelFixture {
protected:
    void SetUp() override {
        SegmentLabelFixture::SetUp();
        duct = Target(MEP::kDucting, MEP::kSegment, kRectangularDuct400x200);
        label = LabelOf(duct);
    }

    const SShapePaneWidget& Row(int32_t id) { return app.ObjectInfo().Row(id)->Record(); }
    const Standin::UndoEvent& LastEvent() { return Doc().Journal().Events().back(); }
    // The undo events the module opened and ended through the host since the log held `from` entries.
    std::vector<std::string> UndoCalls(size_t from) {
        std::vector<std::string> calls;
        for (size_t i = from; i < app.CallLog().size(); ++i)
            if (const std::string& call = app.CallLog()[i]; call.starts_with("SetUndoMethod") ||
                                                            call.starts_with("NameUndoEvent") ||
                                                            call == "EndUndoEvent")
                calls.push_back(call);
        return calls;
    }
    // The name of the symbol definition the label's instance places; empty without instance.
    static std::string PlacedSymbol(MCObjectHandle of) {
        const HostObject* instance = static_cast<const HostObject*>(Instance(of));
        return instance ? Standin::Document::Label(instance->symbolDefinition) : "";
    }

    MCObjectHandle duct = nullptr;
    MCObjectHandle label = nullptr;
};

// A new label scales its symbol by nothing, so the factor rows are hidden; its symbol is in the drawing.
TEST_F(SegmentLabelPaneTest, RowsStandInTheirGroupsInTheirOrder) {
    ASSERT_TRUE(app.ObjectInfo().Show(label));
    // The identifier, the target's name and the version have no row.
    const ExpectedPaneRow expected[] = {
        {LabelPane::kClass, kWidgetEditText, 0, true, true},
        {LabelPane::kDimensionString, kWidgetPopUp, 0, true, true},
        {LabelPane::kShowLeader, kWidgetCheckBox, 0, true, true},
        {LabelPane::kPiecesHeading, kWidgetDivider, 0, true, true},
        {LabelPane::kPrefix, kWidgetEditText, 1, true, true},
        {LabelPane::kSeparator, kWidgetEditText, 1, true, true},
        {LabelPane::kSuffix, kWidgetEditText, 1, true, true},
        {LabelPane::kSymbolHeading, kWidgetDivider, 0, true, true},
        {LabelPane::kLabelSymbol, kWidgetEditText, 2, true, true},
        {LabelPane::kSymbolScale, kWidgetPopUp, 2, true, true},
        {LabelPane::kSymbolScaleX, kWidgetEditText, 3, false, true},
        {LabelPane::kSymbolScaleY, kWidgetEditText, 3, false, true},
        {LabelPane::kSymbolScaleZ, kWidgetEditText, 3, false, true},
        {LabelPane::kSelectSymbol, kWidgetButton, 2, true, true},
        {LabelPane::kModifySymbol, kWidgetButton, 2, true, true},
    };
    ExpectPaneRows(app.ObjectInfo().Rows(), expected);
    EXPECT_EQ(Row(LabelPane::kPiecesHeading).fLabel, "Overwrite Defaults");
    EXPECT_EQ(Row(LabelPane::kSymbolHeading).fLabel, "Label");
    EXPECT_EQ(Row(LabelPane::kSelectSymbol).fLabel, "Choose Symbol...");
    EXPECT_EQ(Row(LabelPane::kModifySymbol).fLabel, "Edit Symbol");
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// Modes 0 to 2 set the three factor rows; any other mode leaves them as the last label shown had them.
TEST_F(SegmentLabelPaneTest, ScaleRowsFollowTheScaleMode) {
    struct Case {
        const char* mode;
        bool x;
        bool y;
        bool z;
    };
    const Case steps[] = {
        {"2", true, true, true},    {"5", true, true, true},   {"0", false, false, false},
        {"5", false, false, false}, {"1", true, false, false}, {"-1", true, false, false},
    };
    for (const Case& step : steps) {
        Set(label, {{"LabelSymbolScale", step.mode}}, false);
        ASSERT_TRUE(app.ObjectInfo().Show(label));
        EXPECT_EQ(Row(LabelPane::kSymbolScaleX).fVisible, step.x) << step.mode;
        EXPECT_EQ(Row(LabelPane::kSymbolScaleY).fVisible, step.y) << step.mode;
        EXPECT_EQ(Row(LabelPane::kSymbolScaleZ).fVisible, step.z) << step.mode;
    }
}

TEST_F(SegmentLabelPaneTest, EditSymbolNeedsTheSymbolInTheDrawing) {
    MCObjectHandle line = sdk.CreateLine({0, 0}, {10, 0});
    sdk.SetObjectName(line, "A line");
    const std::pair<const char*, bool> cases[] = {
        {"Missing", false}, {"A line", false}, {"", false}, {Label::kDefaultSymbol, true}};
    for (const auto& [symbol, enabled] : cases) {
        Set(label, {{"LabelSymbol", symbol}}, false);
        ASSERT_TRUE(app.ObjectInfo().Show(label));
        EXPECT_EQ(Row(LabelPane::kModifySymbol).fEnabled, enabled) << symbol;
        const size_t logged = app.CallLog().size();
        EXPECT_EQ(app.ObjectInfo().Press(LabelPane::kModifySymbol), enabled) << symbol;
        if (enabled)
            EXPECT_THAT(UndoCalls(logged),
                        ElementsAre("SetUndoMethod(21)", "NameUndoEvent(Modify Symbol)", "EndUndoEvent"));
    }
    EXPECT_THAT(app.Requests().enteredGroups, ElementsAre(Label::kDefaultSymbol));
}

TEST_F(SegmentLabelPaneTest, SelectSymbolGivesTheLabelTheChosenSymbol) {
    LabelSymbol("Compact label", true);
    struct Case {
        const char* what;
        bool confirm;
        const char* symbol;
    };
    const Case cases[] = {{"cancelled", false, Label::kDefaultSymbol}, {"confirmed", true, "Compact label"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app.ObjectInfo().Show(label));
        app.Dialogs().Respond([&](DialogUser& user) {
            EXPECT_EQ(user.Value(kLabelPaneThumbnails), Label::kDefaultSymbol)
                << "the current symbol is preselected";
            user.SetValue(kLabelPaneThumbnails, "Compact label");
            c.confirm ? user.OK() : user.Cancel();
        });
        const size_t logged = app.CallLog().size();
        ASSERT_TRUE(app.ObjectInfo().Press(LabelPane::kSelectSymbol));
        EXPECT_EQ(Param(label, "LabelSymbol"), c.symbol);
        EXPECT_EQ(PlacedSymbol(label), c.symbol);
        // Cancelled or not, the pane opened and ended its event.
        EXPECT_THAT(UndoCalls(logged),
                    ElementsAre("SetUndoMethod(21)", "NameUndoEvent(Select Symbol)", "EndUndoEvent"));
    }
    // The request was served: showing the pane again opens no chooser.
    ASSERT_TRUE(app.ObjectInfo().Show(label));
    EXPECT_EQ(app.Dialogs().Shown().size(), 2u);
}

TEST_F(SegmentLabelPaneTest, ALibrarySymbolIsOfferedAndImportedWhenChosen) {
    Standin::Document library;
    library.CreateObject(ObjectKinds::Line, library.CreateSymbolDefinition("Pane test label"))->points = {
        {0, 0, 0}, {0, 10, 0}};
    const std::filesystem::path folder = std::filesystem::path(app.Filing().FolderPath(
                                             VazavaZerev::Filing::eFolderSpecifier_PluginContent, true)) /
                                         "Zeruzid/MEP - Symbols";
    std::filesystem::create_directories(folder);
    library.SaveFile((folder / "PaneTestLabels.json").string());
    ASSERT_EQ(Utility::SymbolDefinitionNamed("Pane test label"), nullptr);

    ASSERT_TRUE(app.ObjectInfo().Show(label));
    std::vector<TXString> offered;
    app.Dialogs().Respond([&](DialogUser& user) {
        offered = user.Control(kLabelPaneThumbnails)->thumbnails->ThumbnailNames();
        user.SetValue(kLabelPaneThumbnails, "Pane test label");
        user.OK();
    });
    ASSERT_TRUE(app.ObjectInfo().Press(LabelPane::kSelectSymbol));
    EXPECT_THAT(offered, ::testing::Contains(TXString("Pane test label")));
    EXPECT_NE(Utility::SymbolDefinitionNamed("Pane test label"), nullptr);
    EXPECT_EQ(PlacedSymbol(label), "Pane test label");
}

// Undoing the press's step (the stand-in undoes an event while it is open, so the press runs inside one that
// stands for the user's undo) brings back the symbol the label had and the drawing as it was.
TEST_F(SegmentLabelPaneTest, UndoingSelectSymbolBringsBackTheLabelsSymbol) {
    LabelSymbol("Compact label", true);
    ASSERT_TRUE(app.ObjectInfo().Show(label));
    const auto drawing = Doc().Save();
    app.Dialogs().Respond([](DialogUser& user) {
        user.SetValue(kLabelPaneThumbnails, "Compact label");
        user.OK();
    });
    Doc().OpenUndoEvent();
    ASSERT_TRUE(app.ObjectInfo().Press(LabelPane::kSelectSymbol));
    ASSERT_EQ(PlacedSymbol(label), "Compact label");
    Doc().UndoAndRemove();
    EXPECT_EQ(Param(label, "LabelSymbol"), Label::kDefaultSymbol);
    EXPECT_EQ(Doc().Save(), drawing);
}

// In settings mode the pane shows the type's default record, which takes the chosen symbol for new labels.
TEST_F(SegmentLabelPaneTest, OnTheDefaultRecordTheChosenSymbolBecomesTheDefault) {
    LabelSymbol("Compact label", true);
    ASSERT_TRUE(app.ObjectInfo().ShowDefaults(Label::kUniversalName));
    EXPECT_TRUE(Row(LabelPane::kModifySymbol).fEnabled);
    app.Dialogs().Respond([](DialogUser& user) {
        user.SetValue(kLabelPaneThumbnails, "Compact label");
        user.OK();
    });
    ASSERT_TRUE(app.ObjectInfo().Press(LabelPane::kSelectSymbol));
    const VWFC::VWObjects::VWRecordFormatObj defaults(sdk.GetParametricFormat(Label::kUniversalName));
    EXPECT_EQ(defaults.GetParamString("LabelSymbol"), "Compact label");
    EXPECT_EQ(Param(label, "LabelSymbol"), Label::kDefaultSymbol) << "the label keeps its own symbol";
    EXPECT_EQ(LastEvent().nestedNames, std::vector<TXString>{"Select Symbol"});
}

TEST_F(SegmentLabelPaneTest, AStyleThatSetsTheSymbolHidesTheSymbolButtonOutsideTheStyle) {
    HostObject* style = Doc().CreatePluginStyle(static_cast<HostObject*>(label), "Label style");
    const MCObjectHandle plain = LabelOf(duct);
    ASSERT_EQ(
        VWFC::PluginSupport::VWStyledParametricObj::OnFinalizeCreatePluginStyle(label, {{"LabelSymbol", 1}}),
        0);
    struct Case {
        const char* what;
        MCObjectHandle shown;
        bool button;
    };
    const Case cases[] = {
        {"follows the style", label, false},
        {"the style's own instance", Standin::Document::Members(style).at(0), true},
        {"follows no style", plain, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app.ObjectInfo().Show(c.shown));
        EXPECT_EQ(Row(LabelPane::kSelectSymbol).fVisible, c.button);
        EXPECT_TRUE(Row(LabelPane::kModifySymbol).fVisible);
    }
}

TEST_F(SegmentLabelPaneTest, TheTypeOffersItsSelectSimilarLists) {
    IExtensionParametric* extension = app.ParametricTypes().Find(Label::kUniversalName);
    ASSERT_NE(extension, nullptr);
    IVWUnknown* offered = extension->QueryProvider(VazavaZerev::Extension::IID_ProviderSelectSimilar);
    auto* provider = dynamic_cast<Zeruzid::CProviderSelectSimilar_MEPSegmentLabel*>(offered);
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->GetSubTypeParameters(), (TXStringArray{"LabelSymbol"}));
    EXPECT_EQ(provider->GetRecordParameters(),
              (TXStringArray{"LabelSymbol", "Prefix", "Separator", "Suffix"}));
    offered->Release();
}

// Labels are alike by their symbol and size text pieces; what they label plays no part.
TEST_F(SegmentLabelPaneTest, SelectSimilarFindsTheLabelsOfTheSameSymbolAndPieces) {
    LabelSymbol("Compact label", true);
    const MCObjectHandle pipe = Target(MEP::kPiping, MEP::kSegment, kCopperTube22);
    const MCObjectHandle onPipe = LabelOf(pipe, {}, {0, 500, 0});
    const MCObjectHandle unreferenced = LabelOf(nullptr, {}, {0, 1000, 0});
    LabelOf(duct, {{"LabelSymbol", "Compact label"}}, {0, 1500, 0});
    LabelOf(duct, {{"Prefix", "DN"}}, {0, 2000, 0});
    LabelOf(duct, {{"Separator", "/"}}, {0, 2500, 0});
    LabelOf(duct, {{"Suffix", "mm"}}, {0, 3000, 0});
    sdk.DeselectAll();
    sdk.SetSelected(label, true);
    EXPECT_THAT(Standin::HostSelectSimilar(app), ElementsAre(label, onPipe, unreferenced));
}

} // namespace
