// The further layers of a symbol object: the hidden record "SymbolObject_Layers" that keeps them, the list
// stored into it, and the layer references drawn from it.

#include "SymbolObjectDrawFixture.h"

#include "frame/UndoSupport.h"

namespace {

using VWFC::VWObjects::VWSymbolObjectObj;

// Objects come from the base fixture's SymbolObject(), and the tests here look up
// "SymbolObject_Layers" right after it, so they count on it to return an object that has already
// been regenerated. A list then goes in through VWSymbolObjectObj::SetLayerList, and the outcome
// is read from three places: the values in the object's record, the fields of the shared format,
// and the undo journal.
class SymbolObjectDrawLayers : public SymbolObjectDrawFixture {
protected:
    // Reads every field the record has, not just those a list filled, so values left behind past
    // the end of a shorter list show up in a comparison.
    std::vector<std::string> LayerValues(MCObjectHandle object) {
        std::vector<std::string> values;
        const VWFC::VWObjects::VWRecordObj record(sdk.GetRecordByName(object, "SymbolObject_Layers"));
        for (int16_t index = 0; index < record.GetParamCount(); ++index)
            values.push_back(record.GetParamString(index).GetStdString());
        return values;
    }
};

// Builds the field rows expected of the format. Names count from 1 while record indices count from
// 0, so a count of 2 gives "Layer1" and "Layer2", each with the default "-1", and "Layer1" is the
// record's field 0.
std::vector<FieldRow> SymbolDrawLayerFields(int count) {
    std::vector<FieldRow> fields;
    for (int n = 1; n <= count; ++n)
        fields.push_back({"Layer" + std::to_string(n), 1, "-1"});
    return fields;
}

TEST_F(SymbolObjectDrawLayers, TheFirstRegenerationMakesTheHiddenFormatAndAttachesIt) {
    const MCObjectHandle object = SymbolObject();
    HostObject* format = Doc().Find("SymbolObject_Layers");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->kind, ObjectKinds::RecordFormat);
    // Ten fields is the size before any list is stored. Later tests pick lists of 11 or 12 entries
    // to force the format to grow.
    EXPECT_EQ(FieldsOf(format), SymbolDrawLayerFields(10));
    EXPECT_EQ(VisibilityOf(Doc(), format), false);
    EXPECT_EQ(LayerValues(object), std::vector<std::string>(10, "-1"));
    EXPECT_NE(sdk.GetRecordByName(object, "SymbolObject_Fields"), nullptr);

    // A second object must share the format. The fields are compared again because the same format
    // could still have had ten more fields added to it.
    const MCObjectHandle second = SymbolObject();
    EXPECT_EQ(Doc().Find("SymbolObject_Layers"), format) << "made once";
    EXPECT_EQ(FieldsOf(format), SymbolDrawLayerFields(10));
    EXPECT_NE(sdk.GetRecordByName(second, "SymbolObject_Layers"), nullptr);
}

TEST_F(SymbolObjectDrawLayers, AnObjectThatBearsTheNameBlocksTheFormatWithoutHarm) {
    // The name has to be taken before the first object is made, as that is when the format would
    // be created. The object must then go without a layer record but still draw its symbol and
    // report no references.
    Doc().CreateSymbolDefinition("SymbolObject_Layers");
    const MCObjectHandle object = SymbolObject();
    EXPECT_EQ(sdk.GetRecordByName(object, "SymbolObject_Layers"), nullptr);
    EXPECT_EQ(Instances(object, kSocket).size(), 1u);
    EXPECT_EQ(Param(object, "numReferencedObjects"), "0");
}

TEST_F(SymbolObjectDrawLayers, StoringALongerListAddsFieldsAndAShorterOneClearsTheRest) {
    const MCObjectHandle object = SymbolObject();
    // Holds 101 to 112, two more values than the ten fields, so storing the list has to add
    // "Layer11" and "Layer12" as well as write values.
    std::vector<int32_t> twelve;
    for (int32_t n = 1; n <= 12; ++n)
        twelve.push_back(100 + n);

    // The event is opened by hand so that its records can be copied from the open events before
    // EndUndoEvent closes it.
    Doc().OpenUndoEvent();
    VWSymbolObjectObj wrapper(object);
    wrapper.SetLayerList(twelve);
    const std::vector<Standin::UndoRecord> records = Doc().Journal().OpenEvents()[0].records;
    Doc().EndUndoEvent();
    EXPECT_EQ(wrapper.GetLayerList(), twelve);
    EXPECT_EQ(FieldsOf(Doc().Find("SymbolObject_Layers")), SymbolDrawLayerFields(12));
    std::vector<std::string> expected;
    for (int32_t layer : twelve)
        expected.push_back(std::to_string(layer));
    EXPECT_EQ(LayerValues(object), expected);
    // One record covers the object's values and one the format, in that order. The two added
    // fields must not bring further undo records of their own.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, Standin::UndoRecordKind::BothSwap);
    EXPECT_EQ(records[0].object, sdk.GetRecordByName(object, "SymbolObject_Layers"));
    EXPECT_EQ(records[1].kind, Standin::UndoRecordKind::BothSwap);
    EXPECT_EQ(records[1].object, Doc().Find("SymbolObject_Layers"));

    // Only the first two fields take values; the other ten go back to "-1", so 103 to 112 do not
    // survive from the longer list. The format is shared between objects, and it keeps its twelve
    // fields.
    VWSymbolObjectObj(object).SetLayerList({7, 8});
    expected.assign(12, "-1");
    expected[0] = "7";
    expected[1] = "8";
    EXPECT_EQ(LayerValues(object), expected);
    EXPECT_EQ(FieldsOf(Doc().Find("SymbolObject_Layers")), SymbolDrawLayerFields(12))
        << "no field is taken away";
}

TEST_F(SymbolObjectDrawLayers, StoringTheListIsUndoneWithTheEvent) {
    const MCObjectHandle object = SymbolObject();
    {
        // Eleven values need one field more than the format has, so the undo must take back a
        // change to the format as well as the values. The block ends the life of the undo object
        // before the checks run.
        CUndoSupport undo(kUndoMethod, "Layers");
        VWSymbolObjectObj(object).SetLayerList({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        undo.SetState(false);
    }
    EXPECT_EQ(LayerValues(object), std::vector<std::string>(10, "-1"));
    EXPECT_EQ(FieldsOf(Doc().Find("SymbolObject_Layers")), SymbolDrawLayerFields(10));
}

// An object that carries no record of its own still gets the fields its list needs, after those the format
// has: never a second "Layer1".
TEST_F(SymbolObjectDrawLayers, AListForAnObjectWithoutRecordOnlyExtendsTheFormat) {
    // Detaching the record leaves the format in the document with its ten fields. Storing eleven
    // entries must then add "Layer11" alone. The list reads back in full, with its equal entries
    // kept and not merged.
    const MCObjectHandle bare = SymbolObject();
    sdk.DetachRecord(bare, sdk.GetRecordByName(bare, "SymbolObject_Layers"));
    ASSERT_EQ(sdk.GetRecordByName(bare, "SymbolObject_Layers"), nullptr);
    std::vector<int32_t> eleven(11, 3);
    VWSymbolObjectObj wrapper(bare);
    wrapper.SetLayerList(eleven);
    EXPECT_EQ(wrapper.GetLayerList(), eleven);
    EXPECT_EQ(FieldsOf(Doc().Find("SymbolObject_Layers")), SymbolDrawLayerFields(11));
}

// Adds layers of both kinds and helpers that go the whole way from stored indices to drawn
// references. The tests write a list, regenerate the object, and then search the document's layers
// for members whose reference source is that object.
class SymbolObjectDrawReferences : public SymbolObjectDrawLayers {
protected:
    void SetUp() override {
        SymbolObjectDrawLayers::SetUp();
        // Taken before the further layers are made, so it is the layer that was active at the
        // start, on which the tests expect their objects to lie.
        own = Doc().ActiveLayer();
        first = Layer("First floor");
        second = Layer("Second floor");
        sheet = Layer("Sheet", eLayerType_Sheet);
    }

    // Writes the indices into the object's layer record, field by field from "Layer1", and regenerates it.
    void List(MCObjectHandle object, const std::vector<int32_t>& indices) {
        VWFC::VWObjects::VWRecordObj record(sdk.GetRecordByName(object, "SymbolObject_Layers"));
        // Fields past the end of the list are set to -1, so nothing remains of a longer list
        // written earlier. The loop is bound by the record's fields, so indices beyond them would
        // be dropped without notice.
        for (int16_t field = 0; field < record.GetParamCount(); ++field)
            record.SetParamLong(field, size_t(field) < indices.size() ? indices[size_t(field)] : -1);
        sdk.ResetObject(object);
    }

    // The layers that hold a reference of the object, in layer order.
    std::vector<MCObjectHandle> ReferencedOn(MCObjectHandle object) {
        // A layer is added once for each reference found on it, so a doubled reference shows as a
        // repeated layer and fails the comparison.
        std::vector<MCObjectHandle> layers;
        for (HostObject* layer : Doc().Layers())
            for (HostObject* member : Standin::Document::Members(layer))
                if (sdk.GetLayerReferenceSource(member) == object)
                    layers.push_back(layer);
        return layers;
    }

    MCObjectHandle own = nullptr;
    MCObjectHandle first = nullptr;
    MCObjectHandle second = nullptr;
    MCObjectHandle sheet = nullptr;
};

TEST_F(SymbolObjectDrawReferences, ReferencesAreMadeOnListedLayersOfTheObjectsKind) {
    // The index is read while the layer still exists, as it is needed afterwards to list a layer
    // that has been deleted.
    const MCObjectHandle gone = Layer("Gone");
    const int32_t goneIndex = IndexOf(gone);
    sdk.DeleteObject(gone);
    // A -1 ends the list, so the second floor behind it is not reached. An entry that cannot be
    // used is merely skipped: with the object's own layer first and the second floor next, the
    // second floor still gets its reference.
    const struct {
        const char* what;
        std::vector<int32_t> listed;
        std::vector<MCObjectHandle> expected;
    } cases[] = {
        {"two layers", {IndexOf(first), IndexOf(second)}, {first, second}},
        {"the list ends at -1", {IndexOf(first), -1, IndexOf(second)}, {first}},
        {"never on its own layer", {IndexOf(own), IndexOf(second)}, {second}},
        {"no sheet layer for an object on a design layer", {IndexOf(sheet), IndexOf(first)}, {first}},
        {"a layer that is gone", {goneIndex, IndexOf(first)}, {first}},
        {"an index that is no layer", {IndexOf(Doc().Find(kSocket)), IndexOf(second)}, {second}},
        {"nothing listed", {}, {}},
    };
    // Each case has a fresh object and deletes it afterwards, so no reference from an earlier list
    // can count towards the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle object = SymbolObject();
        List(object, c.listed);
        EXPECT_EQ(ReferencedOn(object), c.expected);
        EXPECT_EQ(Param(object, "numReferencedObjects"), std::to_string(c.expected.size()));
        sdk.DeleteObject(object);
    }
}

TEST_F(SymbolObjectDrawReferences, AnObjectInAContainerIsShownOnOtherLayersOfEveryKind) {
    const MCObjectHandle object = SymbolObject();
    // Inside a group the limit to the object's own kind of layer no longer applies, so the sheet
    // layer is accepted. The result follows the order of the document's layers, not that of the
    // list, which names the sheet first.
    const MCObjectHandle group = sdk.CreateGroup();
    ASSERT_TRUE(sdk.AddObjectToContainer(object, group));
    List(object, {IndexOf(sheet), IndexOf(first), IndexOf(own)});
    EXPECT_EQ(ReferencedOn(object), (std::vector<MCObjectHandle>{first, sheet}))
        << "not on the layer that holds its container";
    EXPECT_EQ(Param(object, "numReferencedObjects"), "2");
}

TEST_F(SymbolObjectDrawReferences, AReferenceNoLongerListedGoes) {
    const MCObjectHandle object = SymbolObject();
    List(object, {IndexOf(first), IndexOf(second)});
    ASSERT_EQ(ReferencedOn(object), (std::vector<MCObjectHandle>{first, second}));
    // The regeneration inside List must remove the reference on the first floor, keep a single one
    // on the second, and bring the count down from 2 to 1.
    List(object, {IndexOf(second)});
    EXPECT_EQ(ReferencedOn(object), (std::vector<MCObjectHandle>{second}));
    EXPECT_EQ(Param(object, "numReferencedObjects"), "1");
}

} // namespace
