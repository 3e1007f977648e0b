// The symbol object's Object-Info pane as a user meets it: its rows and the field rows of
// "SymbolObject_Fields", the rows that follow the scale modes and the label switch, each button answered
// and cancelled with its undo event, the field values moved between rows and records (on an object and on
// the type's default record), a whole number its field cannot hold, a field style no row shows, and the
// rows a plug-in style hides.

#include "SymbolObjectExtFixture.h"
#include "definitions/RecordFormats.h"
#include "frame/FrameDialogControls.h"
#include "services/UtilityReferenceNumbers.h"
#include "standin/dialogs/DialogUser.h"
#include "support/LimitAlerts.h"
#include "support/PaneRowExpectations.h"
#include "symbols/CProviderShapePane_SymbolObject.h"

#include <tuple>

namespace {

using Pane = Zeruzid::CProviderShapePane_SymbolObject;
using Standin::DialogUser;
using ::testing::ElementsAre;

// The symbol chooser's thumbnail pop-up.
constexpr TControlID kPaneThumbnails = 10;
// The row of the field "Long", third of "SymbolObject_Fields".
constexpr int32_t kLongField = Pane::kFirstField + 2;

class SymbolObjectPaneTest : public SymbolObjectExtFixture {
protected:
    const SShapePaneWidget& Row(int32_t id) { return app.ObjectInfo().Row(id)->Record(); }
    // The undo events the module opened since the log held `from` entries, by their names.
    std::vector<std::string> NamedEvents(size_t from) {
        std::vector<std::string> names;
        for (size_t i = from; i < app.CallLog().size(); ++i)
            if (const std::string& call = app.CallLog()[i]; call.starts_with("NameUndoEvent"))
                names.push_back(call);
        return names;
    }
    // Answers the next symbol chooser with the symbol, by OK or Cancel.
    void AnswerChooser(const char* symbol, bool confirm) {
        app.Dialogs().Respond([symbol, confirm](DialogUser& user) {
            user.SetValue(kPaneThumbnails, symbol);
            confirm ? user.OK() : user.Cancel();
        });
    }
    static bool PointVisible(MCObjectHandle object) {
        bool visible = false;
        EXPECT_TRUE(gSDK->GetParametricControlPointVisible(object, 0, visible));
        return visible;
    }
};

// Both symbols are in the drawing, so both edit buttons are enabled.
TEST_F(SymbolObjectPaneTest, RowsStandInTheirGroupsWithAFieldRowPerFieldOfTheRecord) {
    DefineSymbol(SymbolObject::kDefaultReferenceSymbol);
    DefineSymbol(SymbolObject::kDefaultLabelSymbol);
    const MCObjectHandle object = PlaceSymbolObject();
    ASSERT_TRUE(app.ObjectInfo().Show(object));
    // The field rows are those of "SymbolObject_Fields" as made: "Angle", "Area", "Long", "Volume". The
    // number of further layers carries the origin's choices, which make its row a pop-up.
    const ExpectedPaneRow expected[] = {
        {Pane::kClass, kWidgetEditText, 0, true, true},
        {Pane::kID, kWidgetEditText, 0, true, false},
        {Pane::kReference, kWidgetPopUp, 0, true, true},
        {Pane::kChooseLayers, kWidgetButton, 0, true, true},
        {Pane::kReferencedObjects, kWidgetPopUp, 1, true, false},
        {Pane::kFieldsHeading, kWidgetDivider, 0, true, true},
        {Pane::kFirstField, kWidgetAngle, 1, true, true},
        {Pane::kFirstField + 1, kWidgetArea, 1, true, true},
        {Pane::kFirstField + 2, kWidgetLongInt, 1, true, true},
        {Pane::kFirstField + 3, kWidgetVolume, 1, true, true},
        {Pane::kRefresh, kWidgetButton, 1, true, true},
        {Pane::kReferenceHeading, kWidgetDivider, 0, true, true},
        {Pane::kReferenceSymbol, kWidgetEditText, 1, true, true},
        {Pane::kReferenceScale, kWidgetPopUp, 1, true, true},
        {Pane::kReferenceScaleX, kWidgetEditText, 2, false, true},
        {Pane::kReferenceScaleY, kWidgetEditText, 2, false, true},
        {Pane::kReferenceScaleZ, kWidgetEditText, 2, false, true},
        {Pane::kChooseReference, kWidgetButton, 1, true, true},
        {Pane::kEditReference, kWidgetButton, 1, true, true},
        {Pane::kLabelHeading, kWidgetDivider, 0, true, true},
        {Pane::kShowLabel, kWidgetCheckBox, 1, true, true},
        {Pane::kShowLeader, kWidgetCheckBox, 2, true, true},
        {Pane::kShiftLabel, kWidgetCheckBox, 2, true, true},
        {Pane::kLabelSymbol, kWidgetEditText, 2, true, true},
        {Pane::kLabelScale, kWidgetPopUp, 2, true, true},
        {Pane::kLabelScaleX, kWidgetEditText, 3, false, true},
        {Pane::kLabelScaleY, kWidgetEditText, 3, false, true},
        {Pane::kLabelScaleZ, kWidgetEditText, 3, false, true},
        {Pane::kChooseLabel, kWidgetButton, 2, true, true},
        {Pane::kEditLabel, kWidgetButton, 2, true, true},
        {Pane::kSpaceHeading, kWidgetDivider, 0, true, true},
        {Pane::kSpaceBuilding, kWidgetEditText, 1, true, true},
        {Pane::kSpaceRoomName, kWidgetEditText, 1, true, true},
        {Pane::kSpaceRoomNumber, kWidgetEditText, 1, true, true},
        {Pane::kPolygonHeading, kWidgetDivider, 0, true, true},
        {Pane::kPolygonName, kWidgetEditText, 1, true, true},
    };
    ExpectPaneRows(app.ObjectInfo().Rows(), expected);
    EXPECT_EQ(Row(Pane::kFirstField).fLabel, "Angle");
    EXPECT_EQ(Row(kLongField).fLabel, "Long");
    EXPECT_EQ(Row(Pane::kChooseLayers).fLabel, "Show on Layers...");
    EXPECT_EQ(Row(Pane::kRefresh).fLabel, "Refresh");
    EXPECT_EQ(Row(Pane::kReferenceHeading).fLabel, "Symbol");
    EXPECT_EQ(Row(Pane::kPolygonHeading).fLabel, "Polygon");
    EXPECT_EQ(Row(Pane::kChooseReference).fLabel, "Choose Symbol...");
    EXPECT_EQ(Row(Pane::kEditLabel).fLabel, "Edit Symbol");
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// Modes 0 to 2 set the three factor rows of each symbol; any other mode leaves them as they were.
TEST_F(SymbolObjectPaneTest, FactorRowsFollowTheirScaleMode) {
    struct Case {
        const char* mode;
        bool x;
        bool y;
        bool z;
    };
    const Case steps[] = {{"2", true, true, true},
                          {"7", true, true, true},
                          {"0", false, false, false},
                          {"1", true, false, false}};
    const MCObjectHandle object = PlaceSymbolObject();
    for (const auto& [parameter, first] : {std::pair{"ReferenceSymbolScale", Pane::kReferenceScaleX},
                                           std::pair{"LabelSymbolScale", Pane::kLabelScaleX}})
        for (const Case& step : steps) {
            SCOPED_TRACE(testing::Message() << parameter << " " << step.mode);
            Set(object, {{parameter, step.mode}}, false);
            ASSERT_TRUE(app.ObjectInfo().Show(object));
            EXPECT_EQ(Row(first).fVisible, step.x);
            EXPECT_EQ(Row(first + 1).fVisible, step.y);
            EXPECT_EQ(Row(first + 2).fVisible, step.z);
        }
}

// The shift switch and the label factors stay as the label scale mode sets them.
TEST_F(SymbolObjectPaneTest, TurningTheLabelOffHidesItsRowsAndItsControlPoint) {
    const MCObjectHandle object = PlaceSymbolObject({{"LabelSymbolScale", "1"}});
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        Set(object, {{"ShowLabelSymbol", on ? "true" : "false"}}, false);
        ASSERT_TRUE(app.ObjectInfo().Show(object));
        for (const int32_t id :
             {Pane::kChooseLabel, Pane::kLabelScale, Pane::kLabelSymbol, Pane::kShowLeader, Pane::kEditLabel})
            EXPECT_EQ(Row(id).fVisible, on) << id;
        EXPECT_TRUE(Row(Pane::kShiftLabel).fVisible);
        EXPECT_TRUE(Row(Pane::kLabelScaleX).fVisible);
        EXPECT_EQ(PointVisible(object), on);
    }
}

TEST_F(SymbolObjectPaneTest, EditButtonsNeedTheirSymbolInTheDrawingAndEnterItsDefinition) {
    DefineSymbol("Socket");
    const MCObjectHandle object =
        PlaceSymbolObject({{"ReferenceSymbol", "Socket"}, {"LabelSymbol", "Missing"}});
    ASSERT_TRUE(app.ObjectInfo().Show(object));
    EXPECT_TRUE(Row(Pane::kEditReference).fEnabled);
    EXPECT_FALSE(Row(Pane::kEditLabel).fEnabled);
    EXPECT_FALSE(app.ObjectInfo().Press(Pane::kEditLabel));
    const size_t logged = app.CallLog().size();
    ASSERT_TRUE(app.ObjectInfo().Press(Pane::kEditReference));
    EXPECT_THAT(NamedEvents(logged), ::testing::Contains("NameUndoEvent(Modify symbol)"));
    EXPECT_THAT(app.Requests().enteredGroups, ElementsAre("Socket"));
}

// Cancelled or not, the chooser's event is opened and ended; only a confirmed choice changes the object.
TEST_F(SymbolObjectPaneTest, ChoosingASymbolWritesItAndRegeneratesTheObject) {
    DefineSymbol("Socket");
    DefineSymbol("Tag");
    const struct {
        int32_t button;
        const char* parameter;
        const char* chosen;
        const char* event;
    } buttons[] = {{Pane::kChooseReference, "ReferenceSymbol", "Socket", "NameUndoEvent(Replace Symbol)"},
                   {Pane::kChooseLabel, "LabelSymbol", "Tag", "NameUndoEvent(Modify symbol)"}};
    for (const auto& b : buttons)
        for (const bool confirm : {false, true}) {
            SCOPED_TRACE(testing::Message() << b.parameter << (confirm ? " confirmed" : " cancelled"));
            const MCObjectHandle object = PlaceSymbolObject();
            const std::string before = Param(object, b.parameter);
            ASSERT_TRUE(app.ObjectInfo().Show(object));
            AnswerChooser(b.chosen, confirm);
            const size_t logged = app.CallLog().size();
            ASSERT_TRUE(app.ObjectInfo().Press(b.button));
            EXPECT_THAT(NamedEvents(logged), ::testing::Contains(b.event));
            EXPECT_EQ(Param(object, b.parameter), confirm ? b.chosen : before);
        }
}

// The old definition's records go; the further layers and the user's fields stay with their values, and the
// next regeneration brings the new definition's records.
TEST_F(SymbolObjectPaneTest, ANewReferenceSymbolSwapsTheDefinitionsRecordsAndKeepsTheObjectsOwn) {
    DefineSymbol("Socket", {"Socket data"});
    DefineSymbol("Switch", {"Switch data"});
    const int32_t ceiling = Utility::AssignOrGetRefNumber(Doc().CreateLayer("Ceiling"));
    const MCObjectHandle object = PlaceSymbolObject({{"ReferenceSymbol", "Socket"}});
    InEvent([&] { SymbolObject(object).SetLayerList({ceiling}); });
    const MCObjectHandle fields = sdk.GetRecordByName(object, "SymbolObject_Fields");
    ASSERT_NE(fields, nullptr);
    ASSERT_TRUE(sdk.SetFieldValue(fields, sdk.GetFieldIndex(fields, "Long"), "42"));
    ASSERT_THAT(RecordNames(object), ::testing::Contains("Socket data"));

    ASSERT_TRUE(app.ObjectInfo().Show(object));
    AnswerChooser("Switch", true);
    ASSERT_TRUE(app.ObjectInfo().Press(Pane::kChooseReference));
    const std::vector<std::string> records = RecordNames(object);
    EXPECT_THAT(records, ::testing::Not(::testing::Contains("Socket data")));
    EXPECT_THAT(records, ::testing::Contains("Switch data"));
    EXPECT_EQ(FieldValue(object, "SymbolObject_Fields", "Long"), "42");
    EXPECT_EQ(FieldValue(object, SymbolObject::kLayersRecord, "Layer1"), std::to_string(ceiling));
}

TEST_F(SymbolObjectPaneTest, TheLayerDialogOpensWithTheStoredLayersAndStoresTheTickedOnes) {
    HostObject* ceiling = Doc().CreateLayer("Ceiling");
    HostObject* roof = Doc().CreateLayer("Roof");
    HostObject* sheet = Doc().CreateLayer("Sheet-1");
    sheet->layer.type = eLayerType_Sheet;
    const MCObjectHandle object = PlaceSymbolObject();
    InEvent([&] { SymbolObject(object).SetLayerList({Utility::AssignOrGetRefNumber(ceiling)}); });
    struct Case {
        const char* what;
        bool confirm;
        std::vector<std::string> events;
        std::string layer1;
        std::string layer2;
    };
    const std::string ceilingIndex = std::to_string(Utility::AssignOrGetRefNumber(ceiling));
    const std::string roofIndex = std::to_string(Utility::AssignOrGetRefNumber(roof));
    const Case cases[] = {{"cancelled", false, {}, ceilingIndex, "-1"},
                          {"confirmed", true, {"NameUndoEvent(Select layers)"}, ceilingIndex, roofIndex}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(app.ObjectInfo().Show(object));
        std::vector<std::string> listed;
        app.Dialogs().Respond([&](DialogUser& user) {
            for (int32_t row = 0; row < 3; ++row)
                if (user.Browser(kLayerList)->CellChoice(row, kTick) == 0)
                    listed.push_back(std::to_string(row));
            EXPECT_TRUE(user.ClickCell(kLayerList, 2, kTick)); // Roof on
            c.confirm ? user.OK() : user.Cancel();
        });
        const size_t logged = app.CallLog().size();
        ASSERT_TRUE(app.ObjectInfo().Press(Pane::kChooseLayers));
        EXPECT_THAT(listed, ElementsAre("1")) << "Ceiling, among the design layers alone, is ticked";
        std::vector<std::string> events = NamedEvents(logged);
        std::erase_if(events, [](const std::string& name) { return name != "NameUndoEvent(Select layers)"; });
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(FieldValue(object, SymbolObject::kLayersRecord, "Layer1"), c.layer1);
        EXPECT_EQ(FieldValue(object, SymbolObject::kLayersRecord, "Layer2"), c.layer2);
    }
}

TEST_F(SymbolObjectPaneTest, RefreshTellsTheUserToShowThePaneAgain) {
    const MCObjectHandle object = PlaceSymbolObject();
    ASSERT_TRUE(app.ObjectInfo().Show(object));
    ASSERT_TRUE(app.ObjectInfo().Press(Pane::kRefresh));
    ASSERT_FALSE(app.Alerts().empty());
    EXPECT_EQ(app.Alerts().back().text, "The custom fields of the Object Info palette were read again.");
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// Refresh makes the rows anew while the pane is shown: a text field added to the record since gets its row
// after the record's other fields, which shows and edits the object's value, and the rows the pane had keep
// what the provider set on them (shown, hidden, enabled).
TEST_F(SymbolObjectPaneTest, RefreshGivesARowToAFieldAddedSinceThePaneWasShown) {
    const MCObjectHandle object = PlaceSymbolObject();
    ASSERT_TRUE(app.ObjectInfo().Show(object));
    const auto states = [this] {
        std::vector<std::tuple<int32_t, bool, bool>> rows;
        for (const Standin::ObjectInfoRow* row : app.ObjectInfo().Rows())
            rows.emplace_back(row->Record().fWidgetID, row->Record().fVisible, row->Record().fEnabled);
        return rows;
    };
    auto expected = states();
    const int32_t added = Pane::kFirstField + 4; // after "Angle", "Area", "Long" and "Volume"
    ASSERT_EQ(app.ObjectInfo().Row(added), nullptr);
    const MCObjectHandle format = VWFC::Definitions::RecordFormats::GetCreateRF_SymbolObjectFields();
    ASSERT_EQ(sdk.AddField(format, "Circuit", 4, "", false), 4);
    ASSERT_TRUE(sdk.SetFieldValue(sdk.GetRecordByName(object, "SymbolObject_Fields"), 4, "C-1"));

    ASSERT_TRUE(app.ObjectInfo().Press(Pane::kRefresh));
    ASSERT_NE(app.ObjectInfo().Row(added), nullptr);
    EXPECT_EQ(Row(added).fType, kWidgetEditText);
    EXPECT_EQ(Row(added).fLabel, "Circuit");
    EXPECT_EQ(Row(added).fIndent, 1);
    EXPECT_EQ(app.ObjectInfo().Row(added)->Shown().GetStdString(), "C-1");
    const auto before =
        std::ranges::find(expected, added - 1, [](const auto& row) { return std::get<0>(row); });
    expected.emplace(before + 1, added, true, true);
    EXPECT_EQ(states(), expected);

    ASSERT_TRUE(app.ObjectInfo().TypeText(added, "C-2"));
    EXPECT_EQ(FieldValue(object, "SymbolObject_Fields", "Circuit"), "C-2");
    EXPECT_EQ(app.ObjectInfo().Row(added)->Shown().GetStdString(), "C-2");
}

// The rows show the record's values and write what the user types back into the record.
TEST_F(SymbolObjectPaneTest, FieldRowsShowAndWriteTheObjectsUserFields) {
    const MCObjectHandle object = PlaceSymbolObject();
    const MCObjectHandle fields = sdk.GetRecordByName(object, "SymbolObject_Fields");
    ASSERT_NE(fields, nullptr);
    ASSERT_TRUE(sdk.SetFieldValue(fields, sdk.GetFieldIndex(fields, "Long"), "12"));
    ASSERT_TRUE(app.ObjectInfo().Show(object));
    EXPECT_EQ(app.ObjectInfo().Row(kLongField)->Shown().GetStdString(), "12");
    ASSERT_TRUE(app.ObjectInfo().TypeText(kLongField, "34"));
    EXPECT_EQ(FieldValue(object, "SymbolObject_Fields", "Long"), "34");
}

// A whole-number field holds 32 bits: a typed number beyond them is refused with the field's range and the
// field keeps its value, on an object and on the default record alike; a fraction or a text that is no
// number is left to the row, which takes neither.
TEST_F(SymbolObjectPaneTest, AWholeNumberTheFieldCannotHoldIsRefusedWithItsRange) {
    const char* const advice = "Long: from -2147483648 to 2147483647";
    const struct {
        const char* typed;
        const char* stored; // empty when the field keeps "12"
        bool alert;
    } cases[] = {
        {"2147483648", "", true},
        {"-2147483649", "", true},
        {"2147483647.6", "", false},
        {"1e20", "", true},
        {"1e308", "", true},
        {"-1e308", "", true},
        {"inf", "", false},
        {"nan", "", false},
        {"2147483647", "2147483647", false},
        {"-2147483648", "-2147483648", false},
        {"-1", "-1", false},
        {"0", "0", false},
    };
    const MCObjectHandle format = VWFC::Definitions::RecordFormats::GetCreateRF_SymbolObjectFields();
    const int16_t field = sdk.GetFieldIndex(format, "Long");
    for (const bool defaults : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (defaults ? " on the default record" : " on an object"));
            const MCObjectHandle object = PlaceSymbolObject();
            const MCObjectHandle record =
                defaults ? format : sdk.GetRecordByName(object, "SymbolObject_Fields");
            ASSERT_TRUE(sdk.SetFieldValue(record, field, "12"));
            ASSERT_TRUE(defaults ? app.ObjectInfo().ShowDefaults(SymbolObject::kUniversalName)
                                 : app.ObjectInfo().Show(object));
            app.ClearAlerts();
            app.ObjectInfo().TypeText(kLongField, c.typed); // the row itself refuses a fraction or no number
            TXString value;
            ASSERT_TRUE(sdk.GetFieldValue(record, field, value));
            EXPECT_EQ(value.GetStdString(), *c.stored ? c.stored : "12");
            if (c.alert)
                EXPECT_THAT(RefusalsShown(app), ElementsAre(advice));
            else
                EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
        }
    }
}

// In settings mode the rows show and edit the defaults of the format, which new objects take.
TEST_F(SymbolObjectPaneTest, OnTheDefaultRecordFieldRowsEditTheFormatsDefaults) {
    ASSERT_TRUE(app.ObjectInfo().ShowDefaults(SymbolObject::kUniversalName));
    ASSERT_TRUE(app.ObjectInfo().TypeText(kLongField, "7"));
    const MCObjectHandle format = VWFC::Definitions::RecordFormats::GetCreateRF_SymbolObjectFields();
    TXString value;
    ASSERT_TRUE(sdk.GetFieldValue(format, sdk.GetFieldIndex(format, "Long"), value));
    EXPECT_EQ(value, "7");
    EXPECT_EQ(FieldValue(PlaceSymbolObject(), "SymbolObject_Fields", "Long"), "7");
}

// A pop-up field added by the user has no row of its own kind: the pane says so and adds the row unusable.
TEST_F(SymbolObjectPaneTest, AFieldOfAStyleNoRowShowsIsReportedWhenThePaneIsBuilt) {
    const MCObjectHandle format = VWFC::Definitions::RecordFormats::GetCreateRF_SymbolObjectFields();
    ASSERT_GE(sdk.AddField(format, "Circuit", 8, "", false), 0);
    const MCObjectHandle object = PlaceSymbolObject();
    ASSERT_TRUE(app.ObjectInfo().Show(object));
    ASSERT_FALSE(app.Alerts().empty());
    EXPECT_EQ(app.Alerts().front().text, "Unsupported widget");
    EXPECT_TRUE(app.Alerts().front().advice.IsEmpty());
    ASSERT_NE(app.ObjectInfo().Row(Pane::kFirstField + 4), nullptr);
    EXPECT_EQ(Row(Pane::kFirstField + 4).fType, EWidgetType(-1));
}

// A style that sets the symbols and layers takes their buttons away, unless the style itself is edited,
// which hides the per-object rows and the edit buttons instead.
TEST_F(SymbolObjectPaneTest, AStyleHidesTheButtonsOfWhatItSetsAndEditingItThePerObjectRows) {
    const MCObjectHandle object = PlaceSymbolObject();
    HostObject* style = Doc().CreatePluginStyle(object, "Sockets");
    ASSERT_NE(style, nullptr);
    for (const char* parameter : {"ReferenceSymbol", "LabelSymbol", "numReferencedObjects"})
        ASSERT_TRUE(sdk.SetPluginStyleSetting(object, parameter, 1));
    ASSERT_TRUE(app.ObjectInfo().Show(object));
    for (const int32_t id : {Pane::kChooseReference, Pane::kChooseLabel, Pane::kChooseLayers})
        EXPECT_FALSE(Row(id).fVisible) << id;
    EXPECT_TRUE(Row(Pane::kID).fVisible);

    const MCObjectHandle edited = Standin::Document::Members(style).front();
    ASSERT_TRUE(app.ObjectInfo().Show(edited));
    for (const int32_t id : {Pane::kChooseReference, Pane::kChooseLabel, Pane::kChooseLayers})
        EXPECT_TRUE(Row(id).fVisible) << id;
    for (const int32_t id :
         {Pane::kID, Pane::kPolygonHeading, Pane::kSpaceHeading, Pane::kPolygonName, Pane::kSpaceBuilding,
          Pane::kSpaceRoomName, Pane::kSpaceRoomNumber, Pane::kEditLabel, Pane::kEditReference})
        EXPECT_FALSE(Row(id).fVisible) << id;
}

} // namespace
