// Plug-in object types defined from a module's parametric extension: the type's table becomes the
// parametric format, objects start with its defaults on a path with a profile group, the default-parameter
// dialog, custom control points, and undo of created and replaced objects.

#include "standin/ParametricTestModule.h"
#include "standin/dialogs/DialogUser.h"

namespace {

using namespace ParametricTesting;
using ::testing::ElementsAre;

using ParametricTypesTest = ParametricFixture;

TEST_F(ParametricTypesTest, TheTypeTakesItsFormatFromTheExtensionsTables) {
    // A name without an extension behind it is refused. Mode 2 defines the type without showing
    // the defaults dialog.
    EXPECT_FALSE(sdk.DefineCustomObject("QV_NoSuchType", 2));
    ASSERT_TRUE(sdk.DefineCustomObject("QV_TestRun", 2));
    const MCObjectHandle format = sdk.GetParametricFormat("QV_TestRun");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->format.localizedName, "Round");
    const std::vector<Standin::FieldDefinition>& fields = format->format.fields;
    // Besides checking the table's end, this stops the test before the loop below could read past
    // the four expected rows.
    ASSERT_EQ(fields.size(), 4u) << "the table's closing row is no parameter";
    struct Expected {
        const char* name;
        EFieldStyle style;
        const char* defaultValue;
        const char* label;
    };
    // The rows stand in the order of the extension's table, because the fields are compared by
    // index.
    const Expected expected[] = {{"Width", 7, "50", "Nominal width"},
                                 {"Shape", 8, "1", "Rectangular"},
                                 {"RoundElbow", 2, "true", "Round"},
                                 {"__Version", 14, "2023.04.01", "None"}};
    for (size_t i = 0; i < fields.size(); ++i) {
        // Names the field in every failure message of this round; the checks themselves would not
        // tell which row they belong to.
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(fields[i].name, expected[i].name);
        EXPECT_EQ(fields[i].style, expected[i].style);
        EXPECT_EQ(fields[i].defaultValue, expected[i].defaultValue) << "the metric default";
        EXPECT_EQ(fields[i].localizedLabel, expected[i].label);
    }
    // Each choice has a key and a localized text at the same index. Index 2 pairs the key "2" with
    // "Oval"; an object stores the key.
    ASSERT_EQ(fields[1].choices.GetSize(), 3u) << "only the rows of the parameter's own list";
    EXPECT_EQ(fields[1].choices.GetAt(2), "2");
    EXPECT_EQ(fields[1].localizedChoices.GetAt(2), "Oval");
    EXPECT_EQ(fields[0].choices.GetSize(), 0u);
}

TEST_F(ParametricTypesTest, ANewObjectHasTheDefaultsAnEmptyPathAndAProfileGroup) {
    MCObjectHandle object = Create("A", {10, 20, 0});
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(Parameter(object, "Width"), "50");
    EXPECT_EQ(Parameter(object, "RoundElbow"), "true");
    EXPECT_EQ(Parameter(object, "__Version"), "2023.04.01");
    const MCObjectHandle path = sdk.GetCustomObjectPath(object);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->kind, ObjectKinds::Polygon3D);
    // The path exists from the start but has no vertices, so code that reads its last vertex must
    // expect an empty path.
    EXPECT_EQ(sdk.GetVertexCount(path), 0);
    const MCObjectHandle profile = sdk.GetCustomObjectProfileGroup(object);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->kind, ObjectKinds::Group);
}

TEST_F(ParametricTypesTest, ModeOneShowsTheDefaultsDialogAndOKStoresWhatTheUserChanged) {
    // The dialog is answered while DefineCustomObject runs, so the answer has to be registered
    // before that call. Items 3, 4 and 5 hold the first three parameters in table order.
    app.Dialogs().Respond([](Standin::DialogUser& user) {
        EXPECT_EQ(user.Title(), "Round");
        EXPECT_EQ(user.Value(3), "50");
        EXPECT_EQ(user.Value(4), "Rectangular");
        // The boolean is stored as "true" but shown as "on". It is left alone here to show that OK
        // does not write the shown text back.
        EXPECT_EQ(user.Value(5), "on");
        EXPECT_TRUE(user.SetValue(3, "75"));
        // Picks the choice at index 2, whose key "2" is what the new object holds afterwards.
        EXPECT_TRUE(user.Choose(4, 2));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_TRUE(sdk.DefineCustomObject("QV_TestRun", 1));
    // The changed defaults are read from a new object, as they take effect on objects made after
    // the dialog.
    MCObjectHandle object = Create("A");
    EXPECT_EQ(Parameter(object, "Width"), "75");
    EXPECT_EQ(Parameter(object, "Shape"), "2");
    EXPECT_EQ(Parameter(object, "RoundElbow"), "true") << "an unchanged boolean keeps its text";
}

// The dialog stores a default as the host keeps a value: text the field cannot hold is not stored, so that
// the drawing saved then opens again.
TEST_F(ParametricTypesTest, ModeOneKeepsADefaultWhenTheTypedTextDoesNotFitTheField) {
    app.Dialogs().Respond([](Standin::DialogUser& user) {
        // Width holds a number, so "wide" cannot be stored. OK still closes the dialog and the
        // type is still defined, with the old default of 50.
        EXPECT_TRUE(user.SetValue(3, "wide"));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_TRUE(sdk.DefineCustomObject("QV_TestRun", 1));
    EXPECT_EQ(Parameter(Create("A"), "Width"), "50");
    Standin::Application other;
    // Saving, loading into a second application and saving again must give the same document; a
    // default that the field cannot hold would show up here.
    other.Doc().Load(app.Doc().Save());
    EXPECT_EQ(other.Doc().Save(), app.Doc().Save());
}

TEST_F(ParametricTypesTest, ModeOneCancelledKeepsTheDefaultsAndModeTwoShowsNothing) {
    app.Dialogs().Respond([](Standin::DialogUser& user) {
        user.SetValue(3, "75");
        user.Cancel();
    });
    // Cancel makes the call fail, and the 75 typed before it is dropped.
    EXPECT_FALSE(sdk.DefineCustomObject("QV_TestRun", 1));
    EXPECT_TRUE(sdk.DefineCustomObject("QV_TestRun", 2));
    // The count stays at the one dialog that was cancelled, which shows that mode 2 opened none.
    EXPECT_EQ(app.Dialogs().Shown().size(), 1u);
    EXPECT_EQ(Parameter(Create("A"), "Width"), "50");
}

TEST_F(ParametricTypesTest, ControlPointsStartAtThePathsLastVertexAndKeepTheirClientIDs) {
    MCObjectHandle object = Create("A");
    MCObjectHandle path = sdk.GetCustomObjectPath(object);
    sdk.AddVertex(path, {0, 0, 0});
    sdk.AddVertex(path, {100, 50, 10});
    // The result is the index of the new point, counted from 0, while 7 and 9 are the caller's own
    // numbers, which stay with their points.
    EXPECT_EQ(sdk.CreateCustomControlPoint(object, 7), 0);
    EXPECT_EQ(sdk.CreateCustomControlPoint(object, 9), 1);
    EXPECT_EQ(sdk.GetCustomControlPointCount(object), 2);

    WorldPt3 position;
    int32_t client = 0;
    ASSERT_TRUE(sdk.GetCustomControlPoint(object, 0, position, client));
    EXPECT_EQ(position, (WorldPt3{100, 50, 10}));
    EXPECT_EQ(client, 7);

    // Point 1 gets a position and two flags that differ from those of a new point. After point 0
    // is removed, all three must be found at index 0.
    EXPECT_TRUE(sdk.SetCustomControlPoint(object, 1, {1, 2, 3}));
    bool visible = false;
    ASSERT_TRUE(sdk.GetCustomControlPointVisible(object, 1, visible));
    EXPECT_TRUE(visible);
    EXPECT_TRUE(sdk.SetCustomControlPointVisible(object, 1, false));
    // Starts with the opposite of the expected value, so that a call which left it untouched would
    // fail the check.
    bool only2D = true;
    ASSERT_TRUE(sdk.GetCustomControlPoint2DOnly(object, 1, only2D));
    EXPECT_FALSE(only2D) << "a new point is offered in 3D too";
    EXPECT_TRUE(sdk.SetCustomControlPoint2DOnly(object, 1, true));
    // With two points the valid indexes are 0 and 1, so 2 is refused.
    EXPECT_FALSE(sdk.SetCustomControlPoint2DOnly(object, 2, true));

    EXPECT_TRUE(sdk.RemoveCustomControlPoint(object, 0));
    EXPECT_EQ(sdk.GetCustomControlPointCount(object), 1);
    ASSERT_TRUE(sdk.GetCustomControlPoint(object, 0, position, client));
    EXPECT_EQ(position, (WorldPt3{1, 2, 3})) << "the later point moved down";
    EXPECT_EQ(client, 9);
    ASSERT_TRUE(sdk.GetCustomControlPointVisible(object, 0, visible));
    EXPECT_FALSE(visible);
    ASSERT_TRUE(sdk.GetCustomControlPoint2DOnly(object, 0, only2D));
    EXPECT_TRUE(only2D);
}

// Each point takes its own flags down with it; the points go one by one, the last one leaving no tag.
TEST_F(ParametricTypesTest, RemovingAControlPointMovesTheLaterOnesDownWithTheirOwnFlags) {
    MCObjectHandle object = Create("A");
    // The clients 10 to 13 get the indexes 0 to 3, which lets a point be recognised by its client
    // number after the indexes shift.
    for (int32_t client = 10; client < 14; ++client)
        ASSERT_EQ(sdk.CreateCustomControlPoint(object, client), client - 10);
    // Only point 1, client 11, gets flags of its own, and it is the one removed. If flags stayed
    // with the index, client 12 would move down into them and become hidden and 2D only.
    EXPECT_TRUE(sdk.SetCustomControlPoint2DOnly(object, 1, true));
    EXPECT_TRUE(sdk.SetCustomControlPointVisible(object, 1, false));
    EXPECT_TRUE(sdk.RemoveCustomControlPoint(object, 1));

    const struct {
        int32_t client;
        bool only2D;
    } expected[] = {{10, false}, {12, false}, {13, false}};
    ASSERT_EQ(sdk.GetCustomControlPointCount(object), 3);
    for (int32_t index = 0; index < 3; ++index) {
        WorldPt3 position;
        int32_t client = 0;
        // Both flags start with the opposite of what is expected, so a value that was not written
        // cannot pass.
        bool only2D = true;
        bool visible = false;
        ASSERT_TRUE(sdk.GetCustomControlPoint(object, index, position, client));
        ASSERT_TRUE(sdk.GetCustomControlPoint2DOnly(object, index, only2D));
        ASSERT_TRUE(sdk.GetCustomControlPointVisible(object, index, visible));
        EXPECT_EQ(client, expected[index].client) << index;
        EXPECT_EQ(only2D, expected[index].only2D) << index;
        EXPECT_TRUE(visible) << index;
    }
    // Removes from the end, at the indexes 2, 1 and 0, so no remaining point has to move down.
    for (int32_t remaining = 3; remaining > 0; --remaining)
        EXPECT_TRUE(sdk.RemoveCustomControlPoint(object, remaining - 1));
    EXPECT_EQ(sdk.GetCustomControlPointCount(object), 0);
    // The tag must go with the last point, not stay behind empty, so that the object carries no
    // trace of its former points.
    EXPECT_EQ(object->tagged.count(MakeOSType("HCCP")), 0u);
    EXPECT_EQ(sdk.CreateCustomControlPoint(object, 20), 0) << "numbered from 0 again";
}

TEST_F(ParametricTypesTest, ControlPointsRefuseBadIndexesAndOtherObjects) {
    MCObjectHandle object = Create("A");
    EXPECT_EQ(sdk.CreateCustomControlPoint(object, 1), 0);
    // Starts away from the origin, so the zeros expected below must have been written by the call.
    WorldPt3 position{5, 5, 5};
    int32_t client = 0;
    EXPECT_TRUE(sdk.GetCustomControlPoint(object, 0, position, client));
    EXPECT_EQ(position, (WorldPt3{0, 0, 0})) << "an empty path starts the point at the origin";
    EXPECT_FALSE(sdk.GetCustomControlPoint(object, 1, position, client));
    EXPECT_FALSE(sdk.GetCustomControlPoint(object, -1, position, client));
    EXPECT_FALSE(sdk.RemoveCustomControlPoint(object, 1));
    MCObjectHandle polygon = sdk.CreatePolygon();
    // Failure is -1, because 0 is the index of a valid first point.
    EXPECT_EQ(sdk.CreateCustomControlPoint(polygon, 1), -1);
    EXPECT_EQ(sdk.GetCustomControlPointCount(polygon), 0);
    EXPECT_EQ(sdk.CreateCustomControlPoint(nullptr, 1), -1);
}

TEST_F(ParametricTypesTest, UndoRemovesAnObjectCreatedInTheEvent) {
    // Opens the undo event. What is made from here until UndoAndRemove is taken out of the drawing
    // again.
    sdk.SupportUndoAndRemove();
    MCObjectHandle object = Create("A");
    sdk.UndoAndRemove();
    // Checked by handle and by name, so neither way may still lead to the object.
    EXPECT_FALSE(app.Doc().Contains(object));
    EXPECT_EQ(app.Doc().Find("A"), nullptr);
}

TEST_F(ParametricTypesTest, UndoOfAConversionRestoresTheReplacedPolygonAndRemovesTheCurve) {
    // Made before the event opens, so undo has to bring it back, whereas inEvent, made after it,
    // must vanish.
    MCObjectHandle before = sdk.Create3DPolygon();
    sdk.AddVertex(before, {0, 0, 0});
    sdk.AddVertex(before, {10, 0, 0});
    sdk.SetObjectName(before, "Before");

    sdk.SupportUndoAndRemove();
    MCObjectHandle inEvent = sdk.Create3DPolygon();
    sdk.AddVertex(inEvent, {0, 0, 0});
    sdk.AddVertex(inEvent, {0, 10, 0});
    // The polygon is handed to the event explicitly, unlike the custom object in the test above,
    // which needed no such call.
    sdk.AddAfterSwapObject(inEvent); // recorded as created
    // The conversion puts the curve in the place of its source, so the polygon leaves the drawing,
    // as the check on before shows. Undo has to reverse both halves.
    MCObjectHandle curveOfBefore = sdk.ConvertToNurbs(before, false);
    MCObjectHandle curveOfNew = sdk.ConvertToNurbs(inEvent, false);
    ASSERT_NE(curveOfBefore, nullptr);
    ASSERT_NE(curveOfNew, nullptr);
    EXPECT_FALSE(app.Doc().Contains(before));
    sdk.UndoAndRemove();

    // The same handle comes back under its name, not a copy, so a handle kept across the undo
    // still leads to the object.
    EXPECT_EQ(app.Doc().Find("Before"), before);
    EXPECT_TRUE(app.Doc().Contains(before));
    EXPECT_FALSE(app.Doc().Contains(curveOfBefore));
    EXPECT_FALSE(app.Doc().Contains(curveOfNew));
    // This polygon was both created and replaced within the event. Undoing the replacement alone
    // would bring it back, so its creation has to be undone as well.
    EXPECT_FALSE(app.Doc().Contains(inEvent));
    // The restored polygon still has both vertices, so its geometry survived the time outside the
    // drawing.
    EXPECT_EQ(sdk.GetVertexCount(before), 2);
}

} // namespace
