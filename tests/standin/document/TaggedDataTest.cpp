// Tagged data: typed values by tag, group and index on objects and record formats.

#include "standin/DocumentFixture.h"

#include <nlohmann/json.hpp>

namespace {

constexpr OSType kSystems = MakeOSType("QVSD");
constexpr OSType kRanges = MakeOSType("QVIR");

class TaggedData : public DocumentFixture {
protected:
    void SetUp() override { object = Named(ObjectKinds::Line, "Object"); }
    MCObjectHandle object = nullptr;
};

TEST_F(TaggedData, ValuesKeepTheirType) {
    const TVariableBlock values[] = {TVariableBlock(true),         TVariableBlock(int16_t{-3}),
                                     TVariableBlock(2.5),          TVariableBlock(int32_t{70000}),
                                     TVariableBlock(uint8_t{255}), TVariableBlock(uint16_t{65535}),
                                     TVariableBlock("text"),       TVariableBlock(TRGBColor{1, 2, 3})};
    int32_t index = 0;
    for (const TVariableBlock& value : values)
        ASSERT_TRUE(sdk.SetTaggedValue(object, kSystems, 1, index++, value));
    index = 0;
    for (const TVariableBlock& value : values) {
        TVariableBlock read;
        ASSERT_TRUE(sdk.GetTaggedValue(object, kSystems, 1, index++, read));
        EXPECT_EQ(read.GetType(), value.GetType());
        EXPECT_EQ(read, value);
    }
}

TEST_F(TaggedData, TheCountStopsAtTheFirstGapAndGroupsAndTagsAreApart) {
    for (const int32_t index : {0, 1, 2, 4})
        sdk.SetTaggedValue(object, kSystems, 0, index, TVariableBlock(int32_t{index}));
    sdk.SetTaggedValue(object, kSystems, 1, 0, TVariableBlock(int32_t{9}));
    sdk.SetTaggedValue(object, kRanges, 0, 0, TVariableBlock(int32_t{9}));
    EXPECT_EQ(sdk.GetTaggedValueCount(object, kSystems, 0), 3);
    EXPECT_EQ(sdk.GetTaggedValueCount(object, kSystems, 1), 1);
    EXPECT_EQ(sdk.GetTaggedValueCount(object, kSystems, 2), 0);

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

    Standin::Application other;
    other.Doc().Load(doc.Save());
    MCObjectHandle loaded = other.SDK().GetNamedObject("Systems_Piping");
    TVariableBlock value;
    ASSERT_TRUE(other.SDK().GetTaggedValue(loaded, kSystems, 0, 0, value));
    EXPECT_EQ(value, TVariableBlock(int16_t{12}));
    ASSERT_TRUE(other.SDK().GetTaggedValue(loaded, kSystems, 0, 1, value));
    EXPECT_EQ(value, TVariableBlock("Heating"));
}

} // namespace
