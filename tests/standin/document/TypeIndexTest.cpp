// The host's question for the plug-in objects of some types, answered from its index of the layers' plug-in
// objects by type: after every kind of change (made, deleted, copied, moved into a group or to another layer,
// a layer deleted, a value set, undone, a drawing opened) it answers what a walk of the drawing answers, for
// every traversal option and in drawing order, and a parameter's values asked follow the objects' own
// however they were set.

#include "standin/ParametricTestModule.h"

#include <functional>

namespace {

using namespace ParametricTesting;

// Two types are asked for together, so an answer has to merge their objects into one drawing order
// and not list type after type.
const TXStringArray kTypes{"QV_TestRun", "QV_ElectricalCircuit"};

// Every question is answered twice, by `FindPluginObjects` and by a walk of the drawing with
// `Traverse`. The walk reads the objects as they are at that moment, so a difference means that
// the index has fallen behind.
class TypeIndexTest : public ParametricFixture {
protected:
    // What a walk of the top level of the layers finds for the option.
    std::vector<MCObjectHandle> Walked(int16_t option) {
        // Only objects lying directly on a layer count: one moved into a group drops out until it
        // is taken out again. The order of the walk is kept, because the comparison includes
        // order.
        std::vector<MCObjectHandle> found;
        for (HostObject* object : app.Doc().Traverse(option))
            if (object->container->kind == ObjectKinds::Layer && object->kind == ObjectKinds::Parametric &&
                kTypes.Find(object->universalName) != TXStringArray::npos)
                found.push_back(object);
        return found;
    }
    // What the walk finds whose "Width" holds 50 or 70, as a number.
    std::vector<MCObjectHandle> WalkedOfWidth(int16_t option) {
        // Narrows the walk without changing its order. A width that is not a number is dropped
        // before it is converted.
        std::vector<MCObjectHandle> found = Walked(option);
        std::erase_if(found, [this](MCObjectHandle object) {
            const TXString width = Parameter(object, "Width");
            return !width.IsNumber() || (width.atof() != 50 && width.atof() != 70);
        });
        return found;
    }
    // Run after each change, and also between a change and its undo. It asks for every option from
    // `AllSelected` to `AllObjects`, first without a parameter and then by width.
    void ExpectFoundAsWalked() {
        for (int16_t option = TraversalOptions::AllSelected; option <= TraversalOptions::AllObjects;
             ++option) {
            EXPECT_EQ(sdk.FindPluginObjects(option, kTypes, {}, {}), Walked(option)) << "option " << option;
            // "7e1" is 70 written another way, so this matches the widths 50 and 70 that the walk
            // looks for as numbers.
            EXPECT_EQ(sdk.FindPluginObjects(option, kTypes, "Width", {"50", "7e1"}), WalkedOfWidth(option))
                << "option " << option;
        }
        EXPECT_EQ(sdk.FindPluginObjects(TraversalOptions::AllDrawing, {"QV_TestRun", "QV_TestRun"}, {}, {}),
                  sdk.FindPluginObjects(TraversalOptions::AllDrawing, {"QV_TestRun"}, {}, {}))
            << "a type named twice is answered once";
    }
    MCObjectHandle Circuit() { return app.Doc().CreateParametric("QV_ElectricalCircuit"); }
    // Sets the width through the SDK. One of the changes below writes the same field past the SDK
    // instead.
    void SetWidth(MCObjectHandle object, const char* width) {
        const MCObjectHandle record = sdk.GetParametricRecord(object);
        ASSERT_TRUE(sdk.SetFieldValue(record, Standin::Document::FieldIndex(record, "Width"), width));
    }
    // Layers are looked up by name at the time of use, since a change further down loads the
    // drawing anew and the handles taken before it are not used after that.
    MCObjectHandle Layer(const char* name) { return app.Doc().Find(name); }
};

TEST_F(TypeIndexTest, TheObjectsOfTheTypesAreThoseAWalkFindsAfterEveryChange) {
    // The type has to exist before `Circuit` makes the first object of it.
    app.ParametricTypes().EnsureType("QV_ElectricalCircuit");
    const MCObjectHandle first = sdk.GetActiveLayer();
    Create("A");
    Circuit();
    // A locked object, a plain line, and a selected object on a second layer give the options
    // something to tell apart. Without them several options would have the same answer.
    const MCObjectHandle locked = Create("Locked");
    sdk.SetLocked(locked, true);
    sdk.CreateLine({0, 0}, {100, 0});
    const MCObjectHandle second = sdk.CreateLayer("Second");
    sdk.SetActiveLayer(second);
    sdk.SetSelected(Create("Selected"), true);
    sdk.SetLayerVisibility(second, -1);
    // The first layer is made active again, so that the changes do not work on the second one,
    // which is deleted later.
    sdk.SetActiveLayer(first);
    // The changes build on each other and their order matters: "B" must be made before values are
    // copied onto it, "Locked" must have its 70 before it is the source, and "A" must be in the
    // group before it is taken out.
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"made", [&] { Create("B"); }},

        {"made and undone",
         [&] {
             sdk.SupportUndoAndRemove();
             Create("Undone");
             // Checked while the object exists and again after the undo: an index brought up to
             // date only at the end would pass the second check alone.
             ExpectFoundAsWalked();
             sdk.UndoAndRemove();
         }},
        {"deleted and undone",
         [&] {
             sdk.SupportUndoAndRemove();
             sdk.DeleteObject(app.Doc().Find("A"));
             ExpectFoundAsWalked();
             sdk.UndoAndRemove();
         }},
        {"deleted, and the user's undo after the event",
         [&] {
             sdk.SupportUndoAndRemove();
             sdk.DeleteObject(app.Doc().Find("A"));
             // Here the event is named and closed, and the document's own undo takes it back, a
             // different way from the `UndoAndRemove` of the case before.
             sdk.NameUndoEvent("Delete");
             sdk.EndUndoEvent();
             ExpectFoundAsWalked();
             EXPECT_TRUE(app.Doc().UndoLastEvent());
         }},
        {"copied", [&] { sdk.DuplicateObject(app.Doc().Find("A")); }},
        {"a value set", [&] { SetWidth(app.Doc().Find("A"), "70"); }},
        {"a value set and undone",
         [&] {
             sdk.SupportUndoAndRemove();
             sdk.AddBeforeSwapObject(app.Doc().Find("A"));
             // "A" had 70, which the width question finds, and 90 is not asked for. It must
             // therefore leave the answer here and come back with the undo.
             SetWidth(app.Doc().Find("A"), "90");
             ExpectFoundAsWalked();
             sdk.UndoAndRemove();
         }},
        {"a value set outside the host",
         [&] {
             HostObject* record = Standin::Document::ParametricRecord(app.Doc().Find("Locked"));
             // Written through the document's static function, so no SDK call sees the change. An
             // index kept up only by the SDK's own setters would miss it.
             Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, "Width"), "70");
         }},
        {"the values of one object copied onto another",
         [&] {
             // Replaces the values of "B" as a whole: it goes from its own width to the 70 that
             // "Locked" was given just before.
             sdk.AttachRecordCopy(app.Doc().Find("B"), sdk.GetParametricRecord(app.Doc().Find("Locked")));
         }},
        {"put before another", [&] { sdk.InsertObjectBefore(Circuit(), app.Doc().Find("A")); }},
        {"put into a group", [&] { sdk.AddObjectToContainer(app.Doc().Find("A"), sdk.CreateGroup()); }},
        {"taken out of the group", [&] { sdk.AddObjectToContainer(app.Doc().Find("A"), first); }},
        {"moved to another layer", [&] { sdk.AddObjectToContainer(app.Doc().Find("A"), second); }},
        {"deleted", [&] { sdk.DeleteObject(app.Doc().Find("B")); }},
        {"a layer deleted and undone",
         [&] {
             sdk.SupportUndoAndRemove();
             // Takes away every object on the layer in one step, though none of them is deleted by
             // name.
             sdk.DeleteObject(Layer("Second"));
             ExpectFoundAsWalked();
             sdk.UndoAndRemove();
         }},
        {"the drawing saved and opened", [&] { app.Doc().Load(app.Doc().Save()); }},
        {"a layer deleted", [&] { sdk.DeleteObject(Layer("Second")); }},
    };
    // A first check before any change, so that a later failure can be laid to the change named in
    // the trace.
    ExpectFoundAsWalked();
    for (const auto& each : changes) {
        SCOPED_TRACE(each.name);
        each.change();
        ExpectFoundAsWalked();
    }
    EXPECT_THAT(sdk.FindPluginObjects(TraversalOptions::AllDrawing, {"QV_None"}, {}, {}),
                ::testing::IsEmpty());
    EXPECT_THAT(sdk.FindPluginObjects(7, kTypes, {}, {}), ::testing::IsEmpty())
        << "an index that visits nothing";
}

TEST_F(TypeIndexTest, AParametersValuesAskedFollowTheObjectsOwn) {
    const MCObjectHandle wide = Create("Wide");
    const MCObjectHandle narrow = Create("Narrow");
    const auto withWidth = [&](const TXStringArray& widths) {
        return sdk.FindPluginObjects(TraversalOptions::AllDrawing, {"QV_TestRun"}, "Width", widths);
    };
    SetWidth(wide, "70");
    // "narrow" is never given a width before this point; the questions below rely on it starting
    // at 50.
    ASSERT_EQ(Parameter(narrow, "Width"), "50");
    EXPECT_THAT(withWidth({"70"}), ::testing::ElementsAre(wide));
    EXPECT_THAT(withWidth({"70.0"}), ::testing::ElementsAre(wide)) << "the same number written otherwise";
    EXPECT_THAT(withWidth({"7e1"}), ::testing::ElementsAre(wide)) << "the same number written otherwise";
    // Numbers are compared as a whole, so 7 does not find 70 as a beginning of its text would.
    EXPECT_THAT(withWidth({"7"}), ::testing::IsEmpty());
    // The answer follows the drawing, not the list of values: "wide" with 70 comes before "narrow"
    // with 50. The repeated "70" does not bring "wide" twice, and "90" matches nothing.
    EXPECT_THAT(withWidth({"50", "70", "90", "70"}), ::testing::ElementsAre(wide, narrow));
    // With a parameter named, an empty list of values matches no object. This differs from naming
    // no parameter, which leaves the answer unfiltered.
    EXPECT_THAT(withWidth({}), ::testing::IsEmpty());
    EXPECT_THAT(sdk.FindPluginObjects(TraversalOptions::AllDrawing, {"QV_TestRun"}, "NoSuchField", {"70"}),
                ::testing::IsEmpty());

    sdk.SupportUndoAndRemove();
    // The object has to be recorded before its width is set, or the undo would have no earlier
    // value to give back.
    sdk.AddBeforeSwapObject(narrow);
    SetWidth(narrow, "70");
    EXPECT_THAT(withWidth({"70"}), ::testing::ElementsAre(wide, narrow)) << "changed";
    sdk.UndoAndRemove();
    EXPECT_THAT(withWidth({"70"}), ::testing::ElementsAre(wide)) << "undone";
    EXPECT_THAT(withWidth({"50"}), ::testing::ElementsAre(narrow)) << "undone";

    // A field added to the type: the objects hold no value of it and follow its default.
    const MCObjectHandle format = Standin::Document::FormatOf(sdk.GetParametricRecord(wide));
    const auto inZone = [&](const char* zone) {
        return sdk.FindPluginObjects(TraversalOptions::AllDrawing, {"QV_TestRun"}, "Zone", {zone});
    };
    // Asked before the field exists on purpose: an empty answer kept from here must not survive
    // the adding of the field.
    EXPECT_THAT(inZone("North"), ::testing::IsEmpty()) << "no such field yet";
    const int16_t zone = sdk.AddField(format, "Zone", 4, "North", false);
    ASSERT_GE(zone, 0);
    EXPECT_THAT(inZone("North"), ::testing::ElementsAre(wide, narrow)) << "the field added";
    sdk.SupportUndoAndRemove();
    // The value is set on the format, so neither object is touched, yet the answer for both has to
    // change from "North" to "South".
    ASSERT_TRUE(sdk.SetFieldValue(format, zone, "South"));
    EXPECT_THAT(inZone("South"), ::testing::ElementsAre(wide, narrow)) << "its default changed";
    sdk.UndoAndRemove();
    EXPECT_THAT(inZone("North"), ::testing::ElementsAre(wide, narrow)) << "its default given back";
}

} // namespace
