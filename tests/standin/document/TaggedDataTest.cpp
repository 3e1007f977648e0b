// Tagged data: typed values by tag, group and index on objects and record formats.

#include "standin/DocumentFixture.h"

#include "host/SDKObjects.h"
#include "host/SDKTaggedData.h"

#include <nlohmann/json.hpp>

#include <set>

namespace {

// Two different tags, so that a test can change the data under one and check that what lies under
// the other stays.
constexpr OSType kSystems = MakeOSType("QVSD");
constexpr OSType kRanges = MakeOSType("QVIR");

// Each test starts with a new fixture and so with one new line that holds no tagged data. A test
// writes through `sdk` and reads back the same way, apart from a few that go to the stored entries
// themselves.
class TaggedData : public DocumentFixture {
protected:
    // The tests that save and load look the line up by this name in the second application,
    // because the handle `object` belongs to this one.
    void SetUp() override { object = Named(ObjectKinds::Line, "Object"); }
    MCObjectHandle object = nullptr;
};

// All ten values go to indexes 0 to 9 of one group before the first is read back. A write that
// spilled onto a neighbouring index would show in the second pass.
TEST_F(TaggedData, ValuesKeepTheirType) {
    // Several numbers lie at the edge of their type or beyond a smaller one: 70000 needs more than
    // 16 bits, and 4000000000 is above the largest signed 32-bit value, 2147483647. A store that
    // went through a narrower or signed type would change them.
    const TVariableBlock values[] = {TVariableBlock(true),         TVariableBlock(int16_t{-3}),
                                     TVariableBlock(2.5),          TVariableBlock(int32_t{70000}),
                                     TVariableBlock(uint8_t{255}), TVariableBlock(uint16_t{65535}),
                                     TVariableBlock(int8_t{-128}), TVariableBlock(uint32_t{4000000000u}),
                                     TVariableBlock("text"),       TVariableBlock(TRGBColor{1, 2, 3})};
    int32_t index = 0;
    for (const TVariableBlock& value : values)
        ASSERT_TRUE(sdk.SetTaggedValue(object, kSystems, 1, index++, value));
    // The second pass must start again at 0, so that each index meets the value written there.
    index = 0;
    for (const TVariableBlock& value : values) {
        // A new block in each round, so a value left from the round before cannot hide a read that
        // wrote nothing.
        TVariableBlock read;
        ASSERT_TRUE(sdk.GetTaggedValue(object, kSystems, 1, index++, read));
        // The type has its own check, so the test does not rest on how equality treats equal
        // numbers of different types.
        EXPECT_EQ(read.GetType(), value.GetType());
        EXPECT_EQ(read, value);
    }
}

// The count is the length of the unbroken run from index 0. With 0, 1, 2 and 4 written, index 3 is
// missing, so the answer is 3 and the value at 4 is not counted.
TEST_F(TaggedData, TheCountStopsAtTheFirstGapAndGroupsAndTagsAreApart) {
    for (const int32_t index : {0, 1, 2, 4})
        sdk.SetTaggedValue(object, kSystems, 0, index, TVariableBlock(int32_t{index}));
    // Index 0 is used again under another group and under another tag. Group 1 must then count its
    // own single value, and group 2, which nobody wrote, counts 0.
    sdk.SetTaggedValue(object, kSystems, 1, 0, TVariableBlock(int32_t{9}));
    sdk.SetTaggedValue(object, kRanges, 0, 0, TVariableBlock(int32_t{9}));
    EXPECT_EQ(sdk.GetTaggedValueCount(object, kSystems, 0), 3);
    EXPECT_EQ(sdk.GetTaggedValueCount(object, kSystems, 1), 1);
    EXPECT_EQ(sdk.GetTaggedValueCount(object, kSystems, 2), 0);

    // The call names a tag but no group. Group 0 is checked both by a read and by the count, as
    // either could still answer from old data.
    sdk.RemoveTaggedData(object, kSystems);
    TVariableBlock value;
    EXPECT_FALSE(sdk.GetTaggedValue(object, kSystems, 0, 0, value));
    EXPECT_EQ(sdk.GetTaggedValueCount(object, kSystems, 0), 0);
    EXPECT_TRUE(sdk.GetTaggedValue(object, kRanges, 0, 0, value)) << "other tags stay";
}

TEST_F(TaggedData, ARecordFormatCarriesTaggedDataThroughSaveAndLoad) {
    MCObjectHandle format = sdk.CreateRecordFormat("Systems_Piping", 1);
    sdk.SetTaggedValue(format, kSystems, 0, 0, TVariableBlock(int16_t{12}));
    sdk.SetTaggedValue(format, kSystems, 0, 1, TVariableBlock("Heating"));

    // The second application has its own document, so whatever is found in it can only have come
    // through the saved data.
    Standin::Application other;
    other.Doc().Load(doc.Save());
    MCObjectHandle loaded = other.SDK().GetNamedObject("Systems_Piping");
    TVariableBlock value;
    ASSERT_TRUE(other.SDK().GetTaggedValue(loaded, kSystems, 0, 0, value));
    // The number must come back as a 16-bit value, and the text at index 1 shows that one group
    // may mix types after a load too.
    EXPECT_EQ(value, TVariableBlock(int16_t{12}));
    ASSERT_TRUE(other.SDK().GetTaggedValue(loaded, kSystems, 0, 1, value));
    EXPECT_EQ(value, TVariableBlock("Heating"));
}

// What a plug-in read of an object's tagged data may be kept while the version stays: every change moves
// it, and no answer is ever given twice for different data, whether on this object or another.
TEST_F(TaggedData, TheVersionMovesWithEveryChangeAndNeverComesBack) {
    // Every version met so far is kept, from all objects and both applications. Inserting reports
    // false for a number already there, so each check is against the whole past and not just the
    // version before.
    std::set<uint64_t> seen{sdk.GetTaggedDataVersion(object)};
    const auto moved = [&](const char* what) {
        const uint64_t version = sdk.GetTaggedDataVersion(object);
        EXPECT_TRUE(seen.insert(version).second) << what;
    };
    // No object has the version 0, and asking for it is allowed.
    EXPECT_EQ(sdk.GetTaggedDataVersion(nullptr), 0u);
    TVariableBlock read;
    sdk.GetTaggedValue(object, kSystems, 0, 0, read);
    // The set holds only the starting version at this point, so its greatest element is that
    // version.
    EXPECT_EQ(sdk.GetTaggedDataVersion(object), *seen.rbegin()) << "a read changes nothing";

    doc.OpenUndoEvent();
    // The object is handed to the undo event before the write, so that the undo further down has a
    // state to put back. The event is closed before the entries are made.
    sdk.AddBothSwapObject(object);
    sdk.SetTaggedValue(object, kSystems, 0, 0, TVariableBlock(int32_t{1}));
    moved("a value written");
    doc.EndUndoEvent();
    sdk.CreateTaggedEntry(object, kRanges, 1, kTaggedValueType_Int32, 2);
    moved("an entry made");
    sdk.SetTaggedEntryValue(object, kRanges, 1, kTaggedValueType_Int32, 0, TVariableBlock(int32_t{5}));
    moved("an entry's value written");
    sdk.RemoveTaggedData(object, kRanges);
    moved("a tag removed");
    // The undo puts back earlier data, yet the version must be a new one. Returning to the number
    // that went with that data earlier would fail here.
    ASSERT_TRUE(doc.UndoLastEvent());
    moved("the object restored by an undo");

    const MCObjectHandle copy = sdk.DuplicateObject(object);
    // The copy holds the same data as its source and still needs a version of its own.
    EXPECT_TRUE(seen.insert(sdk.GetTaggedDataVersion(copy)).second) << "a copy";
    Standin::Application other;
    other.Doc().Load(doc.Save());
    // The loaded object's version goes into the same set although it comes from another
    // application. Numbering that started afresh in each application could repeat a number and
    // fail here.
    EXPECT_TRUE(seen.insert(other.SDK().GetTaggedDataVersion(other.SDK().GetNamedObject("Object"))).second)
        << "the object read from a file";
}

// An entry is made with a fixed type and number of values, here three under id 4. Only index 1 is
// written, so 0 and 2 show what a value not yet written reads as.
TEST_F(TaggedData, AnEntryHasItsTypeAndCountAndUnwrittenValuesReadZero) {
    ASSERT_TRUE(sdk.CreateTaggedEntry(object, kSystems, 4, kTaggedValueType_InternalIndex, 3));
    ASSERT_TRUE(sdk.SetTaggedEntryValue(object, kSystems, 4, kTaggedValueType_InternalIndex, 1,
                                        TVariableBlock(int32_t{27})));
    // Starts at a number no entry can have, so a call that succeeds without writing the count is
    // noticed.
    int32_t count = -1;
    ASSERT_TRUE(sdk.GetTaggedEntryCount(object, kSystems, 4, kTaggedValueType_InternalIndex, count));
    EXPECT_EQ(count, 3);
    TVariableBlock value;
    for (const auto& [index, expected] : {std::pair{0, 0}, {1, 27}, {2, 0}}) {
        ASSERT_TRUE(
            sdk.GetTaggedEntryValue(object, kSystems, 4, kTaggedValueType_InternalIndex, index, value));
        // Values of an internal index entry are exchanged as signed 32-bit numbers, the zero of an
        // unwritten one included.
        EXPECT_EQ(value, TVariableBlock(int32_t{expected})) << index;
    }
    // The zero follows the entry's type: an entry of reals gives 0.0 as a real, not an integer 0.
    ASSERT_TRUE(sdk.CreateTaggedEntry(object, kSystems, 5, kTaggedValueType_Real, 1));
    ASSERT_TRUE(sdk.GetTaggedEntryValue(object, kSystems, 5, kTaggedValueType_Real, 0, value));
    EXPECT_EQ(value, TVariableBlock(0.0));
}

TEST_F(TaggedData, EntryRequestsOutsideTheEntryOrOfAnotherTypeFail) {
    ASSERT_TRUE(sdk.CreateTaggedEntry(object, kSystems, 0, kTaggedValueType_InternalIndex, 2));
    // Written straight into the stored entry, past the type check of the SDK's setter. Index 1 is
    // thus inside the entry but holds text, which lets the loop below tell a refusal for the type
    // from one for the range.
    object->taggedEntries[{kSystems, 0}].values = {TVariableBlock(), TVariableBlock("damaged")};
    int32_t count = -1;
    TVariableBlock value;
    EXPECT_FALSE(sdk.GetTaggedEntryCount(object, kSystems, 0, kTaggedValueType_Int32, count)) << "other type";
    EXPECT_FALSE(sdk.GetTaggedEntryCount(object, kSystems, 1, kTaggedValueType_InternalIndex, count))
        << "no id";
    // Both refused calls must leave the caller's variable as it was.
    EXPECT_EQ(count, -1);
    for (const int32_t index : {-1, 1, 2}) // outside, not a number, outside
        EXPECT_FALSE(
            sdk.GetTaggedEntryValue(object, kSystems, 0, kTaggedValueType_InternalIndex, index, value))
            << index;
    // 2.0 is a whole number but a real, and the entry takes signed 32-bit values: the type
    // decides, not whether the number would fit.
    EXPECT_FALSE(
        sdk.SetTaggedEntryValue(object, kSystems, 0, kTaggedValueType_InternalIndex, 0, TVariableBlock(2.0)));
    // An entry of two values has the indexes 0 and 1, so 2 is the first one outside.
    EXPECT_FALSE(sdk.SetTaggedEntryValue(object, kSystems, 0, kTaggedValueType_InternalIndex, 2,
                                         TVariableBlock(int32_t{1})));
    EXPECT_FALSE(sdk.CreateTaggedEntry(object, kSystems, 1, 99, 1)) << "unknown value type";
    EXPECT_FALSE(sdk.CreateTaggedEntry(object, kSystems, 1, kTaggedValueType_Int32, -1));
    // 1 << 20 is 1048576, so this asks for 1048577 values and must be refused, as the negative
    // count above is.
    EXPECT_FALSE(sdk.CreateTaggedEntry(object, kSystems, 1, kTaggedValueType_Int32, (1 << 20) + 1));
    EXPECT_FALSE(sdk.CreateTaggedEntry(nullptr, kSystems, 1, kTaggedValueType_Int32, 1));
}

// The same tag and id are used throughout, so that a second creation and a removal meet data that
// is already there.
TEST_F(TaggedData, CreatingAnEntryAgainDropsItsValuesAndRemovingTheTagDropsItsEntries) {
    sdk.CreateTaggedEntry(object, kSystems, 0, kTaggedValueType_InternalIndex, 2);
    sdk.SetTaggedEntryValue(object, kSystems, 0, kTaggedValueType_InternalIndex, 0,
                            TVariableBlock(int32_t{8}));
    // Has the same id under the other tag. It must outlive both the second creation and the
    // removal below.
    sdk.CreateTaggedEntry(object, kRanges, 0, kTaggedValueType_InternalIndex, 1);
    // Same id and type, but one value instead of two. Index 0 held 8 and exists in the new entry
    // as well, so reading 0 there proves that the old values were dropped and not cut to the new
    // length.
    sdk.CreateTaggedEntry(object, kSystems, 0, kTaggedValueType_InternalIndex, 1);
    TVariableBlock value;
    ASSERT_TRUE(sdk.GetTaggedEntryValue(object, kSystems, 0, kTaggedValueType_InternalIndex, 0, value));
    EXPECT_EQ(value, TVariableBlock(int32_t{0}));

    // Tag, group 0 and index 0 are the same numbers as the entry's tag, id and index. The count of
    // 1 and the entry's unchanged 0 show that neither kind of data is reached through the other.
    sdk.SetTaggedValue(object, kSystems, 0, 0, TVariableBlock(int32_t{4}));
    EXPECT_EQ(sdk.GetTaggedValueCount(object, kSystems, 0), 1) << "single values are apart from entries";
    ASSERT_TRUE(sdk.GetTaggedEntryValue(object, kSystems, 0, kTaggedValueType_InternalIndex, 0, value));
    EXPECT_EQ(value, TVariableBlock(int32_t{0}));

    // One call removes both kinds of data under the tag, the entry and the single value, which the
    // next two checks ask for separately.
    sdk.RemoveTaggedData(object, kSystems);
    int32_t count = 0;
    EXPECT_FALSE(sdk.GetTaggedEntryCount(object, kSystems, 0, kTaggedValueType_InternalIndex, count));
    EXPECT_EQ(sdk.GetTaggedValueCount(object, kSystems, 0), 0);
    EXPECT_TRUE(sdk.GetTaggedEntryCount(object, kRanges, 0, kTaggedValueType_InternalIndex, count));
}

TEST_F(TaggedData, EntriesKeepTypeAndCountThroughSaveAndLoad) {
    sdk.CreateTaggedEntry(object, kSystems, 2, kTaggedValueType_InternalIndex, 4);
    // Only the last of the four values is written, so the three before it must be kept as places
    // for index 3 to come back at its position.
    sdk.SetTaggedEntryValue(object, kSystems, 2, kTaggedValueType_InternalIndex, 3,
                            TVariableBlock(int32_t{5}));

    Standin::Application other;
    other.Doc().Load(doc.Save());
    MCObjectHandle loaded = other.SDK().GetNamedObject("Object");
    int32_t count = 0;
    ASSERT_TRUE(other.SDK().GetTaggedEntryCount(loaded, kSystems, 2, kTaggedValueType_InternalIndex, count));
    EXPECT_EQ(count, 4);
    TVariableBlock value;
    ASSERT_TRUE(
        other.SDK().GetTaggedEntryValue(loaded, kSystems, 2, kTaggedValueType_InternalIndex, 3, value));
    EXPECT_EQ(value, TVariableBlock(int32_t{5}));
    // Compared in the stored form, since a read through the SDK gives 0 both for an unwritten
    // value and for a written 0.
    EXPECT_EQ(loaded->taggedEntries, object->taggedEntries) << "unwritten values stay unwritten";
}

// Entries of reals, signed bytes and unsigned 32-bit values: an unwritten value reads as the type's zero, a
// value of another type is refused, and the values come back from a saved drawing.
TEST_F(TaggedData, EntriesOfRealsBytesAndUnsigned32BitValues) {
    // In each row `zero` is what index 0 must read without having been written, and `value` is
    // what is written to index 1.
    struct Row {
        int16_t type;
        TVariableBlock zero;
        TVariableBlock value;
    };
    const Row rows[] = {
        {kTaggedValueType_Real, TVariableBlock(0.0), TVariableBlock(-2.25)},
        {kTaggedValueType_SInt8, TVariableBlock(int8_t{0}), TVariableBlock(int8_t{-7})},
        {kTaggedValueType_UInt32, TVariableBlock(uint32_t{0}), TVariableBlock(uint32_t{4000000000u})}};
    // The rows take the ids 10, 11 and 12 on one object, so a single save and load at the end
    // covers all three entries.
    int32_t id = 10;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        ASSERT_TRUE(sdk.CreateTaggedEntry(object, kSystems, id, row.type, 2));
        EXPECT_TRUE(sdk.SetTaggedEntryValue(object, kSystems, id, row.type, 1, row.value));
        // A signed 32-bit value is none of the three types, so every row refuses it. The read of
        // index 0 that follows also shows that the refused write left nothing behind.
        EXPECT_FALSE(sdk.SetTaggedEntryValue(object, kSystems, id, row.type, 0, TVariableBlock(int32_t{1})));
        TVariableBlock read;
        ASSERT_TRUE(sdk.GetTaggedEntryValue(object, kSystems, id, row.type, 0, read));
        EXPECT_EQ(read, row.zero);
        ++id;
    }
    Standin::Application other;
    other.Doc().Load(doc.Save());
    EXPECT_EQ(other.SDK().GetNamedObject("Object")->taggedEntries, object->taggedEntries);
}

// The host's internal kind number of its own plug-in objects is a 16-bit value of plug-in objects only.
TEST_F(TaggedData, TheInternalKindIsASixteenBitVariableOfPlugInObjects) {
    // The value has the right 16-bit type, so only the kind of object can be the reason for the
    // refusal.
    EXPECT_FALSE(sdk.SetObjectVariable(object, kObjectVariable_InternalKind, TVariableBlock(int16_t{531})))
        << "a line";
    doc.DefineParametricType({"QV_Probe", "Probe", {}});
    const MCObjectHandle parametric = doc.CreateParametric("QV_Probe");
    // The same number is refused as a 32-bit value and accepted as a 16-bit one just below, on the
    // same object: only the type differs.
    EXPECT_FALSE(
        sdk.SetObjectVariable(parametric, kObjectVariable_InternalKind, TVariableBlock(int32_t{531})));
    ASSERT_TRUE(
        sdk.SetObjectVariable(parametric, kObjectVariable_InternalKind, TVariableBlock(int16_t{531})));
    TVariableBlock kind;
    ASSERT_TRUE(sdk.GetObjectVariable(parametric, kObjectVariable_InternalKind, kind));
    EXPECT_EQ(kind, TVariableBlock(int16_t{531}));
}

} // namespace
