// VWDataSerializerSimple: typed values under a tag, written to the object only on Save, read back by type.

#include "host/VWDataSerializerSimple.h"
#include "support/HostFixture.h"

namespace {

using VWFC::Tools::GroupID;
using VWFC::Tools::VWDataSerializerSimple;

constexpr OSType kTag = MakeOSType("QVSD");

// Gives each test a fresh record format as the object that carries the stored values.
class VWDataSerializerSimpleTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        object = app.Doc().CreateRecordFormat("Systems_Piping");
    }

    // The document creates this object; the fixture holds a plain pointer and never deletes it.
    HostObject* object = nullptr;
};

TEST(GroupIDTest, GroupNumberLowSubGroupHigh) {
    // The sub-group fills the high 16 bits and the group number the low 16. A sub-group of -1
    // becomes 0xFFFF, so (1, -1) packs to 0xFFFF0001.
    EXPECT_EQ(GroupID(1, -1).value, 0xFFFF0001u);
    EXPECT_EQ(GroupID(0x1000, 3).value, 0x00031000u);
    EXPECT_EQ(GroupID(0xFFFF0009u).value, GroupID(9, -1).value);
}

TEST_F(VWDataSerializerSimpleTest, SavedValuesReadBackByTheirType) {
    VWDataSerializerSimple writer(object, kTag);
    writer.SetValueBool(GroupID(1, -1), 0, true);
    writer.SetValueSint16(GroupID(2, -1), 0, -3);
    writer.SetValueSint32(GroupID(3, -1), 0, 70000);
    writer.SetValueDouble(GroupID(4, -1), 5, 2.5);
    writer.SetValueTXString(GroupID(5, -1), 1, "Supply");
    ASSERT_TRUE(writer.Save());

    // A second serializer shares only the object and the tag with the writer, so what it reads
    // must have gone through Save.
    VWDataSerializerSimple reader(object, kTag);
    ASSERT_TRUE(reader.Load());
    bool flag = false;
    int16_t small = 0;
    int32_t large = 0;
    double real = 0;
    TXString text;
    // Each check needs both the success result and the value, since a failed read would leave the
    // starting value in place.
    EXPECT_TRUE(reader.GetValueOutBool(GroupID(1, -1), 0, flag) && flag);
    EXPECT_TRUE(reader.GetValueOutSint16(GroupID(2, -1), 0, small) && small == -3);
    EXPECT_TRUE(reader.GetValueOutSint32(GroupID(3, -1), 0, large) && large == 70000);
    EXPECT_TRUE(reader.GetValueOutDouble(GroupID(4, -1), 5, real) && real == 2.5);
    EXPECT_TRUE(reader.GetValueOutTXString(GroupID(5, -1), 1, text) && text == "Supply");
    EXPECT_FALSE(VWDataSerializerSimple(object, MakeOSType("QVIR")).HasValue(GroupID(1, -1), 0))
        << "another tag";
}

// The stored type must match the requested one exactly, with no widening from 16 to 32 bits. The
// starting values 99 and "kept" show at the end that none of the failed reads wrote to its target.
TEST_F(VWDataSerializerSimpleTest, AFailedReadLeavesTheTarget) {
    VWDataSerializerSimple store(object, kTag);
    // There is no Save here: reads are answered from the serializer's own pending values.
    store.SetValueSint16(GroupID(1, -1), 0, 4);
    int32_t wide = 99;
    TXString text = "kept";
    EXPECT_FALSE(store.GetValueOutSint32(GroupID(1, -1), 0, wide)) << "a 16-bit value is not a 32-bit one";
    EXPECT_FALSE(store.GetValueOutTXString(GroupID(1, -1), 0, text));
    EXPECT_FALSE(store.GetValueOutSint32(GroupID(1, -1), 1, wide)) << "nothing at that index";
    EXPECT_EQ(wide, 99);
    EXPECT_EQ(text, "kept");
}

TEST_F(VWDataSerializerSimpleTest, ChangesReachTheObjectOnlyOnSave) {
    VWDataSerializerSimple first(object, kTag);
    first.SetValueSint32(GroupID(1, -1), 0, 1);
    first.SetValueSint32(GroupID(1, -1), 1, 2);
    first.Save();

    VWDataSerializerSimple second(object, kTag);
    // Clear empties this serializer's view only. The object keeps both values until the Save
    // below.
    second.Clear();
    second.SetValueSint32(GroupID(1, -1), 0, 10);
    EXPECT_FALSE(second.HasValue(GroupID(1, -1), 1)) << "cleared for this serializer";
    // No Load is called on this temporary, so a newly made serializer already sees what the object
    // holds.
    EXPECT_TRUE(VWDataSerializerSimple(object, kTag).HasValue(GroupID(1, -1), 1)) << "not saved yet";

    // Save replaces what the tag held instead of merging into it: index 1 disappears although only
    // index 0 was set again.
    second.Save();
    VWDataSerializerSimple third(object, kTag);
    int32_t value = 0;
    EXPECT_TRUE(third.GetValueOutSint32(GroupID(1, -1), 0, value));
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(third.HasValue(GroupID(1, -1), 1)) << "the clearing was saved";
}

TEST_F(VWDataSerializerSimpleTest, LoadForgetsUnsavedChanges) {
    VWDataSerializerSimple store(object, kTag);
    store.SetValueSint32(GroupID(1, -1), 0, 1);
    store.Save();
    store.Clear();
    store.SetValueSint32(GroupID(2, -1), 0, 2);
    // Load drops both pending steps, the clearing and the new value of group 2, and brings back
    // group 1 as it was saved.
    store.Load();
    EXPECT_TRUE(store.HasValue(GroupID(1, -1), 0));
    EXPECT_FALSE(store.HasValue(GroupID(2, -1), 0));
}

TEST_F(VWDataSerializerSimpleTest, SaveWithUndoRecordsTheObject) {
    // The event is opened before the save so that the records end up in OpenEvents()[0], where
    // they are counted below.
    app.Doc().OpenUndoEvent();
    VWDataSerializerSimple store(object, kTag);
    store.SetValueBool(GroupID(1, -1), 0, true);
    store.Save(true);
    EXPECT_EQ(app.Doc().Journal().OpenEvents()[0].records.size(), 2u);
    // Undoing takes back the first save under this tag, so a fresh serializer finds no value.
    app.Doc().UndoAndRemove();
    EXPECT_FALSE(VWDataSerializerSimple(object, kTag).HasValue(GroupID(1, -1), 0));
}

// A null object is accepted on construction and when setting values; the failure shows only in the
// results of Save and Load.
TEST_F(VWDataSerializerSimpleTest, WithoutAnObjectNothingIsStored) {
    VWDataSerializerSimple store(nullptr, kTag);
    store.SetValueBool(GroupID(1, -1), 0, true);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Load());
    EXPECT_FALSE(store.HasValue(GroupID(1, -1), 0));
}

} // namespace
