// The undo journal: undo-and-remove brings back what an event recorded, ended events stay inspectable,
// records outside events are accepted, and nested events fold into the enclosing one.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using Standin::UndoRecordKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Key shared by SetUp, which stores a tagged value under it, and the first test, which clears that
// value and reads it back after the undo.
constexpr OSType kUndoneTag = MakeOSType("QVSD");

// Puts three named objects on the active layer in the order Changed, Deleted, Last, which the
// tests compare to see that an undo restores places as well as objects. Changed carries points, a
// tagged value and a filled record, so that one undo has several sorts of state to bring back.
class Undo : public DocumentFixture {
protected:
    void SetUp() override {
        format = doc.CreateRecordFormat("Asset");
        doc.AddField(format, {"Tag", 4, "none", {}, {}, {}});
        changed = Named(ObjectKinds::Line, "Changed");
        changed->points = {{0, 0, 0}, {10, 0, 0}};
        changed->tagged[kUndoneTag][{0, 0}] = TVariableBlock(int32_t{7});
        // "P-1" differs from the "none" the field was defined with, so a record that an undo
        // merely made anew would not pass for the restored one.
        Standin::Document::SetFieldValue(doc.AttachRecord(changed, format), 0, "P-1");
        deleted = Named(ObjectKinds::Polygon, "Deleted");
        doc.AttachRecord(deleted, format);
        last = Named(ObjectKinds::Locus, "Last");
    }

    // Labels in member order, so a comparison with ElementsAre also fails when an object returns
    // to the wrong place.
    std::vector<std::string> LayerContents() const { return Labels(doc.Members(doc.ActiveLayer())); }

    HostObject* format = nullptr;
    HostObject* changed = nullptr;
    HostObject* deleted = nullptr;
    HostObject* last = nullptr;
};

// The event is never ended here: UndoAndRemove works on the open event, reverts it and discards
// it, so afterwards no event is open and none is listed among the ended ones.
TEST_F(Undo, AChangedACreatedAndADeletedObjectComeBackAsTheyWere) {
    sdk.SupportUndoAndRemove();
    sdk.SetUndoMethod(21);
    sdk.NameUndoEvent("Edit");

    // Recorded before the first change, since the record has to hold the object as it was. The
    // created object below is recorded only once it exists, and DeleteObject needs no call beside
    // it because it records the deletion itself.
    sdk.AddBothSwapObject(changed);
    doc.SetName(changed, "Renamed");
    changed->points.push_back({5, 5, 0});
    changed->tagged.clear();
    sdk.SetFieldValue(sdk.GetRecord(changed, 0), 0, "P-2");
    doc.SetObjectClass(changed, *doc.Classes().Add("Pipes"));

    HostObject* created = Named(ObjectKinds::Line, "Created");
    sdk.AddAfterSwapObject(created);
    sdk.DeleteObject(deleted);
    ASSERT_EQ(doc.Find("Deleted"), nullptr);

    sdk.UndoAndRemove();

    EXPECT_THAT(LayerContents(), ElementsAre("Changed", "Deleted", "Last"));
    EXPECT_EQ(doc.Find("Changed"), changed);
    EXPECT_EQ(doc.Find("Renamed"), nullptr);
    // Two points were set up and a third was pushed during the event, so two means the old list is
    // back.
    EXPECT_EQ(changed->points.size(), 2u);
    EXPECT_EQ(changed->classIndex, 0);
    TVariableBlock tagged;
    EXPECT_TRUE(sdk.GetTaggedValue(changed, kUndoneTag, 0, 0, tagged));
    EXPECT_EQ(tagged, TVariableBlock(int32_t{7}));
    // The record is looked up again by its format's name, which also checks that it is attached to
    // the object after the undo.
    TXString value;
    ASSERT_TRUE(sdk.GetFieldValue(sdk.GetRecordByName(changed, "Asset"), 0, value));
    EXPECT_EQ(value, "P-1");

    EXPECT_EQ(doc.Find("Created"), nullptr);
    EXPECT_EQ(doc.Find("Deleted"), deleted) << "the deleted object comes back under its old handle";
    EXPECT_NE(sdk.GetRecordByName(deleted, "Asset"), nullptr);
    EXPECT_THAT(doc.Journal().Events(), IsEmpty());
    EXPECT_FALSE(doc.Journal().IsOpen());
}

TEST_F(Undo, AnEndedEventKeepsItsNameMethodAndRecords) {
    sdk.SupportUndoAndRemove();
    sdk.SetUndoMethod(21);
    sdk.NameUndoEvent("Create MEP Component");
    sdk.AddBothSwapObject(changed);
    sdk.AddAfterSwapObject(last);
    sdk.DeleteObject(deleted);
    sdk.EndUndoEvent();

    ASSERT_EQ(doc.Journal().Events().size(), 1u);
    const Standin::UndoEvent& event = doc.Journal().Events()[0];
    EXPECT_EQ(event.name, "Create MEP Component");
    EXPECT_EQ(event.method, 21);
    // Each record is flattened to its kind, the object's name and the number of the object's kind:
    // the changed line gives "BothSwap Changed 2". The third record comes from DeleteObject alone.
    std::vector<std::string> records;
    for (const auto& record : event.records)
        records.push_back(Standin::UndoRecordKindName(record.kind) + " " + record.objectName.GetStdString() +
                          " " + std::to_string(record.objectKind));
    EXPECT_THAT(records, ElementsAre("BothSwap Changed 2", "AfterSwap Last 9", "Delete Deleted 5"));
    // The match is exact, so it also relies on SetUp working through doc: the log begins with this
    // test's own first call.
    EXPECT_THAT(app.CallLog(),
                ElementsAre("SupportUndoAndRemove", "SetUndoMethod(21)",
                            "NameUndoEvent(Create MEP Component)", "AddBothSwapObject(Changed)",
                            "AddAfterSwapObject(Last)", "DeleteObject(Deleted)", "EndUndoEvent"));
    EXPECT_FALSE(doc.Contains(deleted)) << "a deletion stays once its event has ended";
}

// vzhost keeps no call log: the calls act as before, and nothing grows with them.
TEST_F(Undo, WithoutACallLogTheEventIsRecordedAndNothingIsLogged) {
    sdk.SupportUndoAndRemove();
    // Turned off while the event is open, which must not disturb it: the swap record and the
    // deletion that follow still make two records.
    app.KeepCallLog(false);
    sdk.NameUndoEvent("Create MEP Component");
    sdk.AddBothSwapObject(changed);
    sdk.DeleteObject(deleted);
    sdk.EndUndoEvent();

    ASSERT_EQ(doc.Journal().Events().size(), 1u);
    EXPECT_EQ(doc.Journal().Events()[0].records.size(), 2u);
    EXPECT_FALSE(doc.Contains(deleted));
    EXPECT_THAT(app.CallLog(), ::testing::IsEmpty()) << "the call made before it was turned off is gone too";
}

TEST_F(Undo, ARecordOutsideAnEventIsAcceptedAndBelongsToNoEvent) {
    EXPECT_TRUE(sdk.AddBothSwapObject(changed));
    EXPECT_FALSE(sdk.AddBothSwapObject(nullptr));
    doc.SetName(changed, "Renamed");
    sdk.UndoAndRemove(); // nothing is open: nothing to undo

    // The new name stays although the object was recorded before the renaming, because a record
    // outside an event is nothing UndoAndRemove goes back to.
    EXPECT_EQ(changed->name, "Renamed");
    EXPECT_THAT(doc.Journal().Events(), IsEmpty());
    // One loose record, not two: the null handle was refused and left none. The record keeps the
    // name from the moment it was made, "Changed", while the object is now called "Renamed".
    ASSERT_EQ(doc.Journal().LooseRecords().size(), 1u);
    EXPECT_EQ(doc.Journal().LooseRecords()[0].objectName, "Changed");
}

TEST_F(Undo, ANestedEventFoldsIntoTheEnclosingOne) {
    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Outer");
    sdk.AddBothSwapObject(changed);
    doc.SetName(changed, "Outer change");

    sdk.SupportUndoAndRemove();
    sdk.NameUndoEvent("Inner");
    sdk.AddBothSwapObject(last);
    last->points = {{1, 1, 0}};
    // Ends the inner event only. The outer one stays open and takes over the inner records, and
    // the inner name survives in nestedNames.
    sdk.EndUndoEvent();
    ASSERT_EQ(doc.Journal().OpenEvents().size(), 1u);
    EXPECT_THAT(doc.Journal().OpenEvents()[0].nestedNames, ElementsAre("Inner"));

    sdk.UndoAndRemove();
    EXPECT_EQ(changed->name, "Changed");
    EXPECT_TRUE(last->points.empty()) << "what the inner event recorded is undone with the outer one";
}

TEST_F(Undo, UndoingANestedEventUndoesOnlyWhatItRecorded) {
    sdk.SupportUndoAndRemove();
    sdk.AddBothSwapObject(changed);
    doc.SetName(changed, "Outer change");

    sdk.SupportUndoAndRemove();
    sdk.AddAfterSwapObject(changed); // recorded by the enclosing event: not a new object
    HostObject* created = Named(ObjectKinds::Line, "Inner object");
    sdk.AddAfterSwapObject(created);
    // Reverts and closes the inner event alone. The outer event stays open with its renaming in
    // place, and once ended it is the only event in the journal.
    sdk.UndoAndRemove();

    EXPECT_EQ(doc.Find("Inner object"), nullptr);
    EXPECT_EQ(doc.Find("Outer change"), changed);
    ASSERT_TRUE(doc.Journal().IsOpen());
    sdk.EndUndoEvent();
    EXPECT_EQ(doc.Journal().Events().size(), 1u);
    EXPECT_EQ(doc.Find("Outer change"), changed);
}

// An object moved into a group comes back to its place whichever of the two was recorded first.
TEST_F(Undo, AnObjectMovedIntoAGroupComesBackToItsPlace) {
    // The move alters both the object's place and the group's members, so both recording orders
    // are tried. Each round makes its group before its event begins; the undo therefore empties
    // the group but leaves it on the layer, and the second round needs another name.
    for (const bool groupFirst : {false, true}) {
        SCOPED_TRACE(groupFirst ? "group recorded first" : "object recorded first");
        HostObject* group = Named(ObjectKinds::Group, groupFirst ? "Group A" : "Group B");
        sdk.SupportUndoAndRemove();
        sdk.AddBothSwapObject(groupFirst ? group : changed);
        sdk.AddBothSwapObject(groupFirst ? changed : group);
        ASSERT_TRUE(sdk.AddObjectToContainer(changed, group));
        sdk.UndoAndRemove();

        EXPECT_EQ(sdk.ParentObject(changed), doc.ActiveLayer());
        // Only the front is compared, because the groups made by the rounds stay on the layer
        // behind the set-up objects.
        EXPECT_EQ(LayerContents().front(), "Changed");
        EXPECT_EQ(group->firstMember, nullptr);
        EXPECT_EQ(doc.Find("Changed"), changed);
    }
}

TEST_F(Undo, DeletingARecordFormatTakesItsRecordsAndUndoBringsThemBack) {
    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(format);
    // Nothing but the format is deleted, yet the record attached to the line goes with it. The
    // undo has to restore both, with the value "P-1" the record held.
    EXPECT_EQ(sdk.GetNumRecords(changed), 0);
    EXPECT_EQ(doc.Find("Asset"), nullptr);
    sdk.UndoAndRemove();

    EXPECT_EQ(doc.Find("Asset"), format);
    HostObject* record = sdk.GetRecordByName(changed, "Asset");
    ASSERT_NE(record, nullptr);
    TXString value;
    sdk.GetFieldValue(record, 0, value);
    EXPECT_EQ(value, "P-1");
}

TEST_F(Undo, SelectionRecordsAreReverted) {
    sdk.SupportUndoAndRemove();
    sdk.SetSelected(changed, true);
    // Recorded after the selection changed: the record says what was done, and undoing it does the
    // opposite, so the selected object ends up deselected and the deselected one selected.
    sdk.AddUndoSelect(changed);
    // Written straight to the field as a starting state, so that the deselection below has
    // something to change.
    last->selected = true;
    sdk.SetSelected(last, false);
    sdk.AddUndoDeselect(last);
    sdk.UndoAndRemove();

    EXPECT_FALSE(sdk.IsSelected(changed));
    EXPECT_TRUE(sdk.IsSelected(last));
}

TEST_F(Undo, DeletedNeighboursComeBackInTheirOrder) {
    std::vector<HostObject*> order{changed, deleted, last};
    // next_permutation stops after the last ordering, so the handles must start sorted for the
    // loop to run through all 6 orders of three objects. Each round deletes the same handles again
    // and so depends on the undo before it having brought them back.
    std::sort(order.begin(), order.end());
    do {
        sdk.SupportUndoAndRemove();
        for (HostObject* object : order)
            sdk.DeleteObject(object);
        ASSERT_THAT(LayerContents(), IsEmpty());
        sdk.UndoAndRemove();
        EXPECT_THAT(LayerContents(), ElementsAre("Changed", "Deleted", "Last"))
            << "deleted " << Labels(order)[0] << ", " << Labels(order)[1] << ", " << Labels(order)[2];
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Undo, ADeletedObjectGetsBackTheNameThatANewObjectTook) {
    sdk.SupportUndoAndRemove();
    sdk.DeleteObject(deleted);
    // Takes the name while its owner is deleted. Recorded as created, this object is removed by
    // the undo, which leaves the name to the old owner.
    HostObject* successor = Named(ObjectKinds::Polygon, "Deleted");
    sdk.AddAfterSwapObject(successor);
    ASSERT_EQ(doc.Find("Deleted"), successor);
    sdk.UndoAndRemove();
    EXPECT_EQ(doc.Find("Deleted"), deleted);
    EXPECT_EQ(deleted->name, "Deleted");
    EXPECT_FALSE(doc.Contains(successor));
}

TEST_F(Undo, ADeletionOutsideAnEventIsFinal) {
    sdk.DeleteObject(deleted);
    EXPECT_FALSE(doc.Contains(deleted));
    EXPECT_THAT(LayerContents(), ElementsAre("Changed", "Last"));
}

// While the host keeps no created objects (a tool's temporary run), only what is made where the tool
// draws is temporary and goes unrecorded; a record format, definition, layer or worksheet made meanwhile,
// and a record given to a kept object, are the drawing's as at any other time.
TEST_F(Undo, WhileCreatedObjectsAreNotKeptOnlyWhatIsMadeWhereAToolDrawsIsTemporary) {
    // Off only while the objects are made. An object is marked temporary or not at its creation,
    // and the mark still holds when the loop runs with the setting on again.
    doc.SetKeepCreatedObjects(false);
    HostObject* preview = doc.CreateObject(ObjectKinds::Group);
    HostObject* previewMember = doc.CreateObject(ObjectKinds::Polygon3D, preview);
    HostObject* made = doc.CreateRecordFormat("Made");
    HostObject* definition = doc.CreateSymbolDefinition("Symbol");
    // The initializers create objects too, in the order listed, so the array has to be filled
    // before the setting is turned back on. The two record cases show that the owner decides: a
    // record of the temporary group is temporary although its format is not, while one given to
    // the kept locus is not.
    const struct {
        const char* what;
        HostObject* object;
        bool temporary;
    } cases[] = {
        {"object of a layer", preview, true},
        {"member of a temporary object", previewMember, true},
        {"record of a temporary object", doc.AttachRecord(preview, format), true},
        {"interactive object", doc.CreateObject(ObjectKinds::Line, doc.InteractiveObjects()), true},
        {"record format", made, false},
        {"symbol definition", definition, false},
        {"member of a symbol definition", doc.CreateObject(ObjectKinds::Line, definition), false},
        {"record of a kept object", doc.AttachRecord(last, made), false},
        {"layer", doc.CreateLayer("Made layer"), false},
        {"worksheet", doc.CreateWorksheet("Made worksheet", 2, 2), false},
    };
    doc.SetKeepCreatedObjects(true);
    for (const auto& c : cases) {
        ASSERT_NE(c.object, nullptr) << c.what;
        EXPECT_EQ(c.object->temporary, c.temporary) << c.what;
        // Each case gets an event of its own, discarded at once, so no record carries over to the
        // next. RecordUndo returns false for a temporary object even though an event is open.
        sdk.SupportUndoAndRemove();
        EXPECT_EQ(doc.RecordUndo(UndoRecordKind::BeforeSwap, c.object), !c.temporary) << c.what;
        sdk.UndoAndRemove();
    }
}

} // namespace
