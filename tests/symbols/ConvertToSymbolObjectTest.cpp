// The command "ConvertToSymbolObject": selected symbol instances become
// symbol objects with their place, layer, class, records and scale, in one undo event; other objects,
// unselected instances and instances without definition stay; the user is told the number of instances
// found.

#include "SymbolObjectExtFixture.h"
#include "symbols/CMenu_ConvertToSymbolObject.h"

namespace {

using Zeruzid::CMenu_ConvertToSymbolObject_EventSink;

// Runs the conversion command on the fixture's document and checks the symbol objects, alerts and
// undo events it leaves. The tests place instances through Instance, start the command through Run
// or, in the last test, through the menu, and then read the result back from SymbolObjects,
// Instances and the alert list. Alerts and journal events build up within a test, so a test that
// runs the command twice counts the total, and the tests for an absent event compare with a number
// taken just before the run.
class ConvertToSymbolObjectTest : public SymbolObjectExtFixture {
protected:
    // An instance of the definition placed at the point, turned by the angle, selected when asked.
    MCObjectHandle Instance(MCObjectHandle definition, const WorldPt& at, double rotation = 0,
                            bool selected = true) {
        const MCObjectHandle instance = sdk.PlaceSymbol(definition, at, rotation);
        // An ASSERT macro needs a function returning void, so a failed placement is only recorded
        // here and the null handle goes on to the caller.
        EXPECT_NE(instance, nullptr);
        // Set in both cases, so the outcome does not depend on how placing leaves the selection.
        sdk.SetSelected(instance, selected);
        return instance;
    }
    static std::string Converted(const Standin::AlertRecord& alert) { return alert.text.GetStdString(); }
    std::vector<MCObjectHandle> Instances() {
        std::vector<MCObjectHandle> found;
        for (const MCObjectHandle object : LayerObjects())
            if (sdk.GetObjectType(object) == ObjectKinds::SymbolInstance)
                found.push_back(object);
        return found;
    }
    // Calls the event sink directly, without the menu. The answer must be 0 even when nothing is
    // selected, so a test learns of a refusal from the alerts and not from this value.
    int32_t Run() {
        const int32_t answer = CMenu_ConvertToSymbolObject_EventSink::ConvertToSymbolObject();
        EXPECT_EQ(answer, 0);
        return answer;
    }
};

TEST_F(ConvertToSymbolObjectTest, ThreeInstancesAndARectangleGiveThreeObjectsAndTheRectangleStays) {
    const MCObjectHandle socket = DefineSymbol("Socket");
    for (const WorldPt& at : {WorldPt{0, 0}, WorldPt{1000, 0}, WorldPt{2000, 500}})
        Instance(socket, at);
    // Selected like the instances, so it can only stay because of its kind. Four objects are then
    // selected, but the alert must count 3.
    const MCObjectHandle rectangle = sdk.CreateRectangle({0, 0}, {100, 100});
    sdk.SetSelected(rectangle, true);
    Run();
    const std::vector<MCObjectHandle> objects = SymbolObjects();
    ASSERT_EQ(objects.size(), 3u);
    // Relies on SymbolObjects listing the objects in the order their instances were placed: index
    // 2 is the one at 2000, 500.
    EXPECT_EQ(objects[2]->matrix.offset, (WorldPt3{2000, 500, 0}));
    for (const MCObjectHandle object : objects)
        EXPECT_EQ(Param(object, "ReferenceSymbol"), "Socket");
    EXPECT_TRUE(Instances().empty());
    EXPECT_TRUE(Doc().Contains(rectangle));
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Inform);
    EXPECT_EQ(Converted(app.Alerts()[0]), "Symbols found in the selection: 3.");
    EXPECT_EQ(Doc().Journal().Events().back().name, "Convert to SymbolObject");
}

TEST_F(ConvertToSymbolObjectTest, NothingSelectedIsReportedWithoutAnEvent) {
    // An instance is present but not selected, so the command has something it could wrongly
    // convert.
    Instance(DefineSymbol("Socket"), {0, 0}, 0, false);
    const size_t events = Doc().Journal().Events().size();
    Run();
    ASSERT_EQ(app.Alerts().size(), 1u);
    // An empty selection gives a critical alert, while a selection without instances gives the
    // informing count of 0 in the next test.
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    EXPECT_EQ(Doc().Journal().Events().size(), events);
    EXPECT_EQ(Instances().size(), 1u);
}

TEST_F(ConvertToSymbolObjectTest, ASelectionWithoutInstancesCountsNoneAndLeavesNoUndoLevel) {
    // The line makes the selection non-empty, which leads past the critical alert to the count.
    sdk.SetSelected(sdk.CreateLine({0, 0}, {100, 0}), true);
    const size_t events = Doc().Journal().Events().size();
    Run();
    EXPECT_EQ(Doc().Journal().Events().size(), events);
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(Converted(app.Alerts()[0]), "Symbols found in the selection: 0.");
    EXPECT_TRUE(SymbolObjects().empty());
}

// The object takes the instance's matrix, layer and class, its records and the definition's name; its label
// starts at its insertion point.
TEST_F(ConvertToSymbolObjectTest, TheObjectTakesTheInstancesPlaceClassAndRecords) {
    const MCObjectHandle socket = DefineSymbol("Socket");
    // A layer of its own, made active before placing, so that the parent check below cannot be met
    // by an object put into the default layer.
    HostObject* ground = Doc().CreateLayer("Ground");
    sdk.SetActiveLayer(ground);
    // Offset and rotation are both non-zero, so a matrix left at its default would not compare
    // equal.
    const MCObjectHandle instance = Instance(socket, {500, 300}, 30);
    sdk.SetObjectClass(instance, sdk.AddClass("E-Sockets"));
    AttachPlain(instance, "Supplier", "Acme");
    AttachPlain(instance, "Circuit", "C12");
    // Read before the run, because the conversion removes the instance.
    TransformMatrix matrix;
    ASSERT_TRUE(sdk.GetEntityMatrix(instance, matrix));
    Run();
    const std::vector<MCObjectHandle> objects = SymbolObjects();
    ASSERT_EQ(objects.size(), 1u);
    const MCObjectHandle object = objects[0];
    TransformMatrix taken;
    ASSERT_TRUE(sdk.GetEntityMatrix(object, taken));
    EXPECT_EQ(taken, matrix);
    EXPECT_EQ(sdk.ParentObject(object), ground);
    // The class must arrive in two places: the object's "Class" parameter and the class the host
    // holds for it.
    EXPECT_EQ(Param(object, "Class"), "E-Sockets");
    EXPECT_EQ(sdk.ClassIndexToName(sdk.GetObjectClass(object)), "E-Sockets");
    EXPECT_EQ(FieldValue(object, "Supplier", "Value"), "Acme");
    EXPECT_EQ(FieldValue(object, "Circuit", "Value"), "C12");
    EXPECT_EQ(Param(object, "ReferenceSymbol"), "Socket");
    // The instance stands at x = 500, so 0 shows that the control point is kept relative to the
    // object and not in layer coordinates.
    EXPECT_EQ(Real(object, "ControlPoint01X"), 0);
    EXPECT_EQ(Param(object, "ID"), "1");
}

// The host's scale type (1 none, 2 symmetric, 3 per axis) less one; an instance never scaled answers type 1.
TEST_F(ConvertToSymbolObjectTest, TheInstancesScaleBecomesTheReferenceScale) {
    struct Case {
        const char* what;
        // Empty means that variable 101 is never written, which leaves the host's own answer of 1.
        std::optional<int16_t> type;
        const char* mode;
    };
    const Case cases[] = {{"symmetric", 2, "1"}, {"per axis", 3, "2"}, {"never scaled", std::nullopt, "0"}};
    const MCObjectHandle socket = DefineSymbol("Socket");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle instance = Instance(socket, {0, 0});
        // The factors are set to 2 in every case, so they must be carried over even where the mode
        // comes out as "0".
        for (int16_t selector = 102; selector <= 104; ++selector)
            sdk.SetObjectVariable(instance, selector, TVariableBlock(2.0));
        if (c.type)
            sdk.SetObjectVariable(instance, 101, TVariableBlock(*c.type));
        Run();
        const std::vector<MCObjectHandle> objects = SymbolObjects();
        // Stops the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(objects.empty());
        // Objects of earlier passes remain in the document; the newest is expected last.
        const MCObjectHandle object = objects.back();
        EXPECT_EQ(Param(object, "ReferenceSymbolScale"), c.mode);
        for (const char* factor : {"RefSymbolScaleX", "RefSymbolScaleY", "RefSymbolScaleZ"})
            EXPECT_EQ(Real(object, factor), 2) << factor;
        // Keeps this object out of the selection of the next pass, which should hold only the new
        // instance.
        sdk.SetSelected(object, false);
    }
}

// The stand-in undoes an event while it is open, so the command runs inside one that stands for the user's
// undo. The layers come back as they were; the type's definition, made on its first use, stays.
TEST_F(ConvertToSymbolObjectTest, UndoingTheConversionBringsTheInstancesBack) {
    const MCObjectHandle socket = DefineSymbol("Socket");
    Instance(socket, {0, 0});
    Instance(socket, {1000, 0});
    // Taken after both placements and before the outer event opens, so the undo has to restore
    // exactly these two instances.
    const auto layers = Doc().Save()["layers"];
    Doc().OpenUndoEvent();
    Run();
    // Without this check, a command that converted nothing would also leave the layers equal after
    // the undo.
    ASSERT_EQ(SymbolObjects().size(), 2u);
    Doc().UndoAndRemove();
    EXPECT_EQ(Doc().Save()["layers"], layers);
}

TEST_F(ConvertToSymbolObjectTest, UnselectedInstancesAndThoseOfOtherLayersStay) {
    const MCObjectHandle socket = DefineSymbol("Socket");
    const MCObjectHandle converted = Instance(socket, {0, 0});
    const MCObjectHandle unselected = Instance(socket, {1000, 0}, 0, false);
    HostObject* roof = Doc().CreateLayer("Roof");
    // New instances go into the active layer, so it is switched for one placement and switched
    // back before the run. That instance is selected like the first, which leaves its layer as the
    // only reason to stay.
    sdk.SetActiveLayer(roof);
    const MCObjectHandle elsewhere = Instance(socket, {0, 1000});
    sdk.SetActiveLayer(Doc().Find("Design Layer-1"));
    Run();
    EXPECT_FALSE(Doc().Contains(converted));
    EXPECT_TRUE(Doc().Contains(unselected));
    EXPECT_TRUE(Doc().Contains(elsewhere)) << "only the layer being edited is converted";
    EXPECT_EQ(SymbolObjects().size(), 1u);
}

TEST_F(ConvertToSymbolObjectTest, TheMenuCommandConvertsWhicheverItemIsChosen) {
    const MCObjectHandle socket = DefineSymbol("Socket");
    // Each pass adds one instance and converts it, so two passes give two objects and two alerts,
    // whichever item was chosen.
    for (const int32_t item : {0, 1}) {
        Instance(socket, {item * 500.0, 0});
        ASSERT_TRUE(app.RunExtensionMenu("ConvertToSymbolObject", item));
    }
    EXPECT_EQ(SymbolObjects().size(), 2u);
    EXPECT_TRUE(Instances().empty());
    EXPECT_EQ(app.Alerts().size(), 2u);
    ExpectMenuCommand("ConvertToSymbolObject", "Convert To Symbol Object");
}

} // namespace
