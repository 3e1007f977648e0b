// The organisation objects dialog's objects list and what it does with the listed objects: the search by
// traversal and descent, values by field style with their choices, selecting objects in the drawing, symbols
// added to choose from, and closing: the traversal stored with OK and taken back with Cancel.

#include "AoeDialogFixture.h"

#include "services/UtilityLayers.h"
#include "support/DuctFlowsPerHour.h"
#include "support/RecordEditorRun.h"

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using AoeDialog = VWFC::VWUI::CAOE_Dialog;

// Adds a way to put one value of any field style on the first box and to read back what the
// objects list shows for it. GoogleTest builds a new fixture for each test, so the counter behind
// the record names starts again at zero every time.
class AoeDlgObjects : public AoeDialogFixture {
protected:
    // A new record format with one field of the style, attached to the first box with the stored value;
    // answers the field's name.
    std::string GivenValue(EFieldStyle style, const char* stored) {
        // The counter keeps the names apart when one test calls this in a loop on the same
        // document. Record and field get the same name, so the returned string also finds the
        // format.
        const std::string name = "Value" + std::to_string(++values);
        HostObject* format = app.Doc().CreateRecordFormat(TXString(name));
        app.Doc().AddField(format, Field(name.c_str(), style, ""));
        app.Doc().AttachRecord(boxes[0], format);
        SetValue(boxes[0], name.c_str(), name.c_str(), stored);
        return name;
    }
    int values = 0;
    // The cells of the first object's row from the fourth on.
    static std::vector<std::string> FieldCells(DialogUser& user) {
        std::vector<std::string> cells;
        Standin::ListBrowser& list = *user.Browser(AoeDialog::kObjects);
        // Columns 0 to 2 are the fixed Nr., Layer and Class, so the fields start at 3. Row 0 is
        // read, which needs at least one listed object.
        for (int32_t column = 3; column < list.GetColumnCount(); ++column)
            cells.push_back(list.CellAt(0, column)->text.GetStdString());
        return cells;
    }
};

TEST_F(AoeDlgObjects, TheTraversalAndDescentChooseTheObjectsListed) {
    // Selected before the first run for the sake of the "allSelected" case. The earlier cases
    // select more boxes, and their Cancel has to restore this selection before that case runs.
    gSDK->SetSelected(boxes[1], true);
    const struct {
        const char* selector;
        const char* descent;
        std::vector<std::string> names;
    } cases[] = {
        {"allDrawing", "descendIntoAll", {"Box1", "Box2", "Box3", "Box4"}},
        {"allDrawing", "descendNone", {"Box1", "Box2", "Box3"}},
        {"allSelected", "descendNone", {"Box2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.selector) + " " + c.descent);
        RunAoeDialog([&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
            EXPECT_TRUE(user.SetValue(AoeDialog::kSelector, c.selector));
            EXPECT_TRUE(user.SetValue(AoeDialog::kDescent, c.descent));
            // The drawing's selection serves to read the list: all rows are selected, passed on to
            // the drawing, and the boxes' flags are then collected. Names come out in the order of
            // the boxes, whatever the order of the rows.
            EXPECT_TRUE(user.Press(AoeDialog::kSelectAll));
            EXPECT_TRUE(user.Press(AoeDialog::kSelectInDrawing));
            std::vector<std::string> selected;
            for (HostObject* box : boxes)
                if (gSDK->IsSelected(box))
                    selected.push_back(box->name.GetStdString());
            EXPECT_EQ(selected, c.names);
            EXPECT_TRUE(user.Cancel());
        });
    }
}

TEST_F(AoeDlgObjects, ValuesFollowTheFieldStyle) {
    // Style 3 rounds to two decimals, 2.345 to 2.35, while 0.5 under style 21 stays as stored.
    // Style 2 reads both words and digits, so "0" shows as FALSE. Styles 15, 16, 17 and 19 leave
    // the cell empty although a value is stored.
    const struct {
        EFieldStyle style;
        const char* stored;
        const char* shown;
    } cases[] = {
        {1, "7", "7"},          {3, "2.345", "2.35"},    {7, "12", "12"},
        {21, "0.5", "0.5"},     {2, "TRUE", "TRUE"},     {2, "0", "FALSE"},
        {2, "1", "TRUE"},       {4, "a text", "a text"}, {14, "static", "static"},
        {18, "Walls", "Walls"}, {20, "45", "45°"},       {15, "3", ""},
        {16, "3", ""},          {17, "3", ""},           {19, "3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + " " + c.stored);
        const std::string field = GivenValue(c.style, c.stored);
        // Visible columns outlive a Cancel. Without the clearing, the field of the case before
        // would come back as a second cell, and ElementsAre expects exactly one.
        app.SavedSettings().clear();
        // Fields that cannot be edited are not listed by default, and ShowField needs a row to
        // work on. The switch is set after the clearing, which would remove it.
        app.SavedSettings()[{"Zeruzid", "Organisation_-_Objects/Filter/CB_ShowOrangeFields"}] = "TRUE";
        RunAoeDialog([&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
            ShowField(user, field.c_str());
            EXPECT_THAT(FieldCells(user), ElementsAre(c.shown));
            EXPECT_TRUE(user.Cancel());
        });
    }
    // Even the styles shown as an empty cell are known ones and raise no alert, unlike the style
    // in the unknown-style test further down.
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// A duct's flow is listed in the unit the ducting settings show flows in, as the record field editor shows
// it, not in the mm³/s it is stored in.
TEST_F(AoeDlgObjects, AFlowIsListedInTheDocumentsUnit) {
    StoreDuctFlowsPerHour();
    // 2400 m³ are 2400e9 mm³, and an hour has 3600 seconds, so about 666666666.67 mm³/s are
    // stored. The list has to turn this back into 2400.
    const std::string flow2400 = std::to_string(2400e9 / 3600); // mm³/s
    RegisteredPluginObject(app, "QV_DuctComponent", {{"AdditionalFlow", flow2400.c_str()}});
    app.SavedSettings()[{"Zeruzid", "Organisation_-_Objects/Filter/CB_ShowOrangeFields"}] = "TRUE";
    RunAoeDialog([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_DuctComponent"));
        ShowField(user, "AdditionalFlow");
        EXPECT_THAT(FieldCells(user), ElementsAre("2400"));
        EXPECT_TRUE(user.Cancel());
    });
}

TEST_F(AoeDlgObjects, AnUnknownStyleAlertsForEveryObjectWithTheRecordEachTimeTheListFills) {
    const std::string field = GivenValue(5, "x");
    // The second object with the record. The format is found by the field's name because
    // GivenValue names both alike.
    app.Doc().AttachRecord(boxes[2], gSDK->GetNamedObject(TXString(field)));
    RunAoeDialog([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
        // Choosing the type fills the list without field columns, so nothing is read and nothing
        // alerts. Showing all fields fills it again, now with the unknown field.
        EXPECT_TRUE(user.Press(AoeDialog::kShowAll));
        EXPECT_THAT(FieldCells(user), ::testing::Contains(""));
        EXPECT_TRUE(user.Cancel());
    });
    std::vector<std::string> alerts;
    for (const Standin::AlertRecord& alert : app.Alerts())
        alerts.push_back(alert.text.GetStdString() + " | " + alert.advice.GetStdString());
    // Two boxes carry the record and one fill shows its column, which makes two alerts. The boxes
    // without the record add none.
    EXPECT_THAT(alerts, ElementsAre("Unknown FieldType | 5", "Unknown FieldType | 5"));
}

// The stored text is looked up among the choices first and read as a position counted from 0
// second. A position answers the choice itself, not its localized text: "Rect" shows "Eckig", but
// "1" shows "Rect".
TEST_F(AoeDlgObjects, ChoicesShowTheirLocalizedTextOrThePositionTheValueNames) {
    const struct {
        const char* field;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"Shape", "Rect", "Eckig"},        // a choice: its localized text
        {"Shape", "1", "Rect"},            // no choice: the choice at that position
        {"Shape", "7", ""},                // no position either
        {"Shape", "Oval", ""},             // neither a choice nor a number
        {"Side", "Right", "Right"},        // a radio without localized choices
        {"Side", "0", "Left"},             // a radio stores its position
        {"Plain", "as typed", "as typed"}, // no choices: the value as stored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.stored);
        // Drops the columns of the case before, so that the row has a single field cell.
        app.SavedSettings().clear();
        SetValue(boxes[0], "QV_Box", c.field, c.stored);
        RunAoeDialog([&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
            ShowField(user, c.field);
            EXPECT_THAT(FieldCells(user), ElementsAre(c.shown));
            EXPECT_TRUE(user.Cancel());
        });
    }
}

TEST_F(AoeDlgObjects, ARecordTheObjectLacksLeavesItsCellsEmpty) {
    // The first box has the record too but an empty tag, so its row still shows FALSE for
    // "Serviced". The third and fourth lack the record, and their empty cell there tells a missing
    // record from a stored FALSE.
    SetValue(boxes[1], "Asset", "Tag", "L-2");
    RunAoeDialog([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
        ShowField(user, "Tag");
        EXPECT_TRUE(user.SelectRows(AoeDialog::kRecords, {FieldRow(user, "Serviced")}));
        ShowField(user, "Serviced");
        EXPECT_THAT(Rows(user, AoeDialog::kObjects),
                    ElementsAre("1 | Design Layer-1 | None |  | FALSE",
                                "2 | Design Layer-1 | None | L-2 | FALSE", "3 | Design Layer-1 | None |  | ",
                                "4 | Design Layer-1 | None |  | "));
        EXPECT_TRUE(user.Cancel());
    });
}

TEST_F(AoeDlgObjects, SelectInDrawingSelectsShowsAndCentresOnTheObjectsOfTheSelectedRows) {
    HostObject* hidden = app.Doc().CreateLayer("Hidden");
    gSDK->SetLayerVisibility(hidden, 2);
    // Moves Box3 to a layer that is not shown, so selecting it has to change the layer's
    // visibility as well.
    gSDK->AddObjectToContainer(boxes[2], hidden);
    TransformMatrix matrix;
    matrix.offset = {100, 40, 0};
    gSDK->SetEntityMatrix(boxes[0], matrix);
    matrix.offset = {300, 0, 0};
    gSDK->SetEntityMatrix(boxes[2], matrix);
    RunAoeDialog([&](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
        // No row is selected yet, and the button needs at least one.
        EXPECT_FALSE(user.Control(AoeDialog::kSelectInDrawing)->enabled);
        // Sorts the numbers downwards, so that row positions and search order differ. An index
        // taken from the row alone would select the wrong boxes.
        EXPECT_TRUE(user.SortByColumn(AoeDialog::kObjects, 0, false));
        // Box3 went last in the search with its layer: rows 0 and 3 show the numbers 4 and 1.
        EXPECT_TRUE(user.SelectRows(AoeDialog::kObjects, {0, 3}));
        EXPECT_TRUE(user.Press(AoeDialog::kSelectInDrawing));
        EXPECT_TRUE(gSDK->IsSelected(boxes[0]));
        EXPECT_TRUE(gSDK->IsSelected(boxes[2]));
        EXPECT_FALSE(gSDK->IsSelected(boxes[1]));
        EXPECT_EQ(gSDK->GetLayerVisibility(hidden), 0);
        // The layer of Box1 becomes active although the topmost selected row belongs to Box3 on
        // the other layer.
        EXPECT_EQ(gSDK->GetActiveLayer(), Utility::GetHoldingLayer(boxes[0]));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_FALSE(app.Requests().viewCenters.empty());
    // Midway between the offsets (100, 40) and (300, 0): (100 + 300) / 2 = 200 and (40 + 0) / 2 =
    // 20.
    EXPECT_EQ(app.Requests().viewCenters.back(), (WorldPt{200, 20}));
}

TEST_F(AoeDlgObjects, AnAddedSymbolIsChosenAndListsItsInstancesOnce) {
    HostObject* pump = app.Doc().CreateSymbolDefinition("Pump");
    app.Doc().AttachRecord(pump, asset);
    app.Doc().CreateSymbolInstance(pump);
    // The second instance lies inside the group, so the search has to descend to list both.
    // "Valve" gets no instance at all.
    app.Doc().CreateSymbolInstance(pump, group);
    app.Doc().CreateSymbolDefinition("Valve");
    // One answer for each press of the button below, used in this order. The repeated "Pump" is
    // the attempt to add a symbol that is already a choice.
    for (const char* symbol : {"Valve", "Pump", "Pump"})
        Dialogs().RespondTo("Choose a Resource", [symbol](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(10, symbol));
            EXPECT_TRUE(user.OK());
        });
    RunAoeDialog([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
        EXPECT_TRUE(user.Press(AoeDialog::kAddSymbol));
        // Type and symbol exclude each other: adding a symbol sets the type back to "-".
        EXPECT_EQ(user.Value(AoeDialog::kObjectType), "-");
        EXPECT_EQ(user.Value(AoeDialog::kSymbol), "Valve");
        EXPECT_THAT(Rows(user, AoeDialog::kRecords), IsEmpty()) << "read from a temporary instance";
        EXPECT_THAT(ObjectColumns(user), ElementsAre("Nr.", "Layer", "Class"));
        EXPECT_TRUE(user.Press(AoeDialog::kAddSymbol));
        // The choices are sorted, not kept in the order of adding: "Valve" came first.
        EXPECT_EQ(user.Control(AoeDialog::kSymbol)->choices, (std::vector<TXString>{"-", "Pump", "Valve"}));
        EXPECT_EQ(user.Value(AoeDialog::kSymbol), "Pump");
        // The two fields of the record attached to the definition, numbered from 1.
        EXPECT_EQ(Numbers(user), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(user.Browser(AoeDialog::kObjects)->GetRowCount(), 2);
        EXPECT_TRUE(user.SetValue(AoeDialog::kSymbol, "-"));
        EXPECT_TRUE(user.Press(AoeDialog::kAddSymbol));
        EXPECT_EQ(user.Control(AoeDialog::kSymbol)->choices, (std::vector<TXString>{"-", "Pump", "Valve"}));
        EXPECT_EQ(user.Value(AoeDialog::kSymbol), "-") << "a symbol added before changes nothing";
        EXPECT_TRUE(user.Cancel());
    });
    // The instance made to read the fields of "Valve" must not stay in the drawing.
    EXPECT_EQ(
        SearchObjects().Search(TraversalOptions::Everything, ObjectKinds::SymbolInstance, "Valve").size(),
        0u);
}

TEST_F(AoeDlgObjects, OKStoresTheTraversalAndCancelTakesItBackButKeepsTheSettings) {
    RunAoeDialog([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kSelector, "allVisible"));
        EXPECT_TRUE(user.SetValue(AoeDialog::kDescent, "descendIntoGroups"));
        EXPECT_TRUE(user.OK());
    });
    // The record holds the selector and the descent as numbers, here 2 for "allVisible" and 32 for
    // "descendIntoGroups".
    EXPECT_EQ(StoredTraversal(), "2/32");
    RunAoeDialog([&](DialogUser& user) {
        EXPECT_EQ(user.Value(AoeDialog::kSelector), "allVisible");
        EXPECT_EQ(user.Value(AoeDialog::kDescent), "descendIntoGroups");
        // From here on the second run changes both kinds of state: the traversal and the
        // selection, which Cancel takes back, and the switches and columns, which it keeps.
        EXPECT_TRUE(user.SetValue(AoeDialog::kSelector, "allObjects"));
        EXPECT_TRUE(user.Press(AoeDialog::kShowHiddenRecords));
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
        ShowField(user, "Width");
        EXPECT_TRUE(user.SelectRows(AoeDialog::kObjects, {0}));
        EXPECT_TRUE(user.Press(AoeDialog::kSelectInDrawing));
        EXPECT_TRUE(gSDK->IsSelected(boxes[0]));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(StoredTraversal(), "2/32");
    EXPECT_FALSE(gSDK->IsSelected(boxes[0])) << "the selection is undone";
    EXPECT_EQ(DialogSetting("Filter/CB_ShowHiddenRecords"), "TRUE");
    EXPECT_EQ(Visible("AOE/AOE/ColumnData/QV_Box/Width"), "TRUE");
    ASSERT_EQ(app.Doc().Journal().Events().size(), 1u) << "only the run with OK";
    EXPECT_THAT(app.Doc().Journal().Events().front().nestedNames,
                ::testing::Contains("Organisation - objects"));
}

} // namespace
