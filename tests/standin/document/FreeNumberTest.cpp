// The host's free number of a type's parameter, answered from its index of the types' values: after every
// kind of change (made, deleted, copied, a value set by the host or outside it, undone, put into a group,
// a drawing opened) it is the number a walk of the drawing finds, for every object asking and for none.

#include "standin/ParametricTestModule.h"

#include <functional>
#include <set>

namespace {

using namespace ParametricTesting;

// Holds two independent answers against each other: sdk.FindFreeNumber, and Walked, which collects
// the widths afresh from the drawing on each call. The helpers make runs and set their widths
// through the host; the test applies a table of changes one after another to a single drawing and
// has ExpectFreeAsWalked compare both answers after each. The rows build on one another: a row
// finds its objects by the names and widths the earlier ones left, so moving a row changes what
// the later ones exercise.
class FreeNumberTest : public ParametricFixture {
protected:
    // The smallest number from 1 that no run of the layers' top level but `except` holds in "Width".
    int32_t Walked(MCObjectHandle except) {
        // Kept as doubles so that 6.5 matches no whole number and 3000000000, too large for
        // int32_t, is held without overflowing.
        std::set<double> held;
        for (HostObject* object : app.Doc().Traverse(TraversalOptions::AllDrawing))
            if (object != except && object->container->kind == ObjectKinds::Layer &&
                object->universalName == "QV_TestRun" && Parameter(object, "Width").IsNumber())
                held.insert(Parameter(object, "Width").atof());
        // With widths 1, 2, 3 and 5 held the loop stops at 4; if the run holding 3 is left out it
        // stops at 3, so an object may keep its own number.
        int32_t number = 1;
        while (held.contains(number))
            ++number;
        return number;
    }
    void ExpectFreeAsWalked() {
        EXPECT_EQ(sdk.FindFreeNumber("QV_TestRun", "Width", nullptr), Walked(nullptr)) << "for none";
        for (HostObject* object : app.Doc().Traverse(TraversalOptions::AllDrawing))
            if (object->universalName == "QV_TestRun")
                EXPECT_EQ(sdk.FindFreeNumber("QV_TestRun", "Width", object), Walked(object))
                    << "for " << object->name.GetStdString() << " holding "
                    << Parameter(object, "Width").GetStdString();
    }
    MCObjectHandle Run(const char* name, const char* width) {
        const MCObjectHandle run = Create(name);
        SetWidth(run, width);
        return run;
    }
    void SetWidth(MCObjectHandle object, const char* width) {
        const MCObjectHandle record = sdk.GetParametricRecord(object);
        // The fatal assertion leaves only this helper; the calling row goes on to its comparison.
        ASSERT_TRUE(sdk.SetFieldValue(record, Standin::Document::FieldIndex(record, "Width"), width));
    }
};

TEST_F(FreeNumberTest, TheFreeNumberIsTheOneAWalkFindsAfterEveryChange) {
    const MCObjectHandle first = sdk.GetActiveLayer();
    Run("One", "1");
    Run("Two", "2");
    Run("Three", "3");
    Run("Five", "5");
    const auto find = [this](const char* name) { return app.Doc().Find(name); };
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"made", [&] { Run("Four", "4"); }},
        {"one of them deleted", [&] { sdk.DeleteObject(find("Two")); }},
        {"made and undone",
         [&] {
             sdk.SupportUndoAndRemove();
             Run("Undone", "2");
             // Compared before the undo as well: were the new run and its undo both missed, the
             // answers after it would still agree.
             ExpectFreeAsWalked();
             sdk.UndoAndRemove();
         }},
        {"deleted, and the user's undo after the event",
         [&] {
             sdk.SupportUndoAndRemove();
             sdk.DeleteObject(find("One"));
             sdk.NameUndoEvent("Delete");
             sdk.EndUndoEvent();
             ExpectFreeAsWalked();
             EXPECT_TRUE(app.Doc().UndoLastEvent());
         }},
        {"copied, the copy holding the same number", [&] { sdk.DuplicateObject(find("Three")); }},
        {"a value set twice over", [&] { SetWidth(find("Five"), "1"); }},
        {"a value set and undone",
         [&] {
             sdk.SupportUndoAndRemove();
             // The object must be recorded before its width changes, or the undo has no earlier
             // value to bring back.
             sdk.AddBeforeSwapObject(find("One"));
             SetWidth(find("One"), "2");
             ExpectFreeAsWalked();
             sdk.UndoAndRemove();
         }},
        {"a value set outside the host",
         [&] {
             // Goes past the sdk object: the static setter is given only the record, field and
             // value.
             HostObject* record = Standin::Document::ParametricRecord(find("Four"));
             Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, "Width"), "2");
         }},
        {"values that are no whole number from 1",
         [&] {
             Run("Zero", "0");
             Run("Negative", "-2");
             Run("Fraction", "6.5");
             Run("Beyond", "3000000000");
             Run("Written otherwise", "6e0");
         }},
        {"put into a group", [&] { sdk.AddObjectToContainer(find("One"), sdk.CreateGroup()); }},
        {"taken out of the group", [&] { sdk.AddObjectToContainer(find("One"), first); }},
        {"the drawing saved and opened", [&] { app.Doc().Load(app.Doc().Save()); }},
    };
    ExpectFreeAsWalked();
    for (const auto& each : changes) {
        SCOPED_TRACE(each.name);
        each.change();
        ExpectFreeAsWalked();
    }
    // With no object of the type, or no such field as below, nothing is held and 1 is free.
    EXPECT_EQ(sdk.FindFreeNumber("QV_None", "Width", nullptr), 1);
    EXPECT_EQ(sdk.FindFreeNumber("QV_TestRun", "NoSuchField", nullptr), 1);
}

} // namespace
