// The further layers of a symbol object: the hidden record "SymbolObject_Layers" that keeps them, the list
// stored into it, and the layer references drawn from it.

#include "SymbolObjectDrawFixture.h"

#include "frame/UndoSupport.h"

namespace {

using VWFC::VWObjects::VWSymbolObjectObj;

class SymbolObjectDrawLayers : public SymbolObjectDrawFixture {
protected:
    std::vector<std::string> LayerValues(MCObjectHandle object) {
        std::vector<std::string> values;
        const VWFC::VWObjects::VWRecordObj record(sdk.GetRecordByName(object, "SymbolObject_Layers"));
        for (int16_t index = 0; index < record.GetParamCount(); ++index)
            values.push_back(record.GetParamString(index).GetStdString());
        return values;
    }
};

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
    EXPECT_EQ(FieldsOf(format), SymbolDrawLayerFields(10));
    EXPECT_EQ(VisibilityOf(Doc(), format), false);
    EXPECT_EQ(LayerValues(object), std::vector<std::string>(10, "-1"));
    EXPECT_NE(sdk.GetRecordByName(object, "SymbolObject_Fields"), nullptr);

    const MCObjectHandle second = SymbolObject();
    EXPECT_EQ(Doc().Find("SymbolObject_Layers"), format) << "made once";
    EXPECT_EQ(FieldsOf(format), SymbolDrawLayerFields(10));
    EXPECT_NE(sdk.GetRecordByName(second, "SymbolObject_Layers"), nullptr);
}

TEST_F(SymbolObjectDrawLayers, AnObjectThatBearsTheNameBlocksTheFormatWithoutHarm) {
    Doc().CreateSymbolDefinition("SymbolObject_Layers");
    const MCObjectHandle object = SymbolObject();
    EXPECT_EQ(sdk.GetRecordByName(object, "SymbolObject_Layers"), nullptr);
    EXPECT_EQ(Instances(object, kSocket).size(), 1u);
    EXPECT_EQ(Param(object, "numReferencedObjects"), "0");
}

TEST_F(SymbolObjectDrawLayers, StoringALongerListAddsFieldsAndAShorterOneClearsTheRest) {
    const MCObjectHandle object = SymbolObject();
    std::vector<int32_t> twelve;
    for (int32_t n = 1; n <= 12; ++n)
        twelve.push_back(100 + n);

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
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, Standin::UndoRecordKind::BothSwap);
    EXPECT_EQ(records[0].object, sdk.GetRecordByName(object, "SymbolObject_Layers"));
    EXPECT_EQ(records[1].kind, Standin::UndoRecordKind::BothSwap);
    EXPECT_EQ(records[1].object, Doc().Find("SymbolObject_Layers"));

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
    const MCObjectHandle bare = SymbolObject();
    sdk.DetachRecord(bare, sdk.GetRecordByName(bare, "SymbolObject_Layers"));
    ASSERT_EQ(sdk.GetRecordByName(bare, "SymbolObject_Layers"), nullptr);
    std::vector<int32_t> eleven(11, 3);
    VWSymbolObjectObj wrapper(bare);
    wrapper.SetLayerList(eleven);
    EXPECT_EQ(wrapper.GetLayerList(), eleven);
    EXPECT_EQ(FieldsOf(Doc().Find("SymbolObject_Layers")), SymbolDrawLayerFields(11));
}

} // namespace
