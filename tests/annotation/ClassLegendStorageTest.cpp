// Where a class legend keeps its classes: the 'QVCL' values written and read back, blocks that are missing,
// empty, cut short or of another value type, the old record "ClassLegend_Classes", and a wrapper made on
// something that is no plug-in object.

#include "ClassLegendFixture.h"

namespace {

constexpr int32_t kLegendGroup = int32_t(VWFC::VWObjects::VWClassLegendObj::kClassListGroup);

class ClassLegendStorageTest : public ClassLegendFixture {
protected:
    void SetUp() override {
        ClassLegendFixture::SetUp();
        ducts = AddClass("M-Supply air");
        pipes = AddClass("H-Heating flow");
        spare = AddClass("Z-Spare");
        legend = sdk.CreateCustomObject(Legend::kUniversalName, {}, 0);
    }

    void Store(MCObjectHandle object, int32_t index, const TVariableBlock& value,
               int32_t group = kLegendGroup) {
        ASSERT_TRUE(sdk.SetTaggedValue(object, Legend::kClassListTag, group, index, value));
    }
    InternalIndex None() { return sdk.ClassNameToIndex("None"); }

    InternalIndex ducts = 0;
    InternalIndex pipes = 0;
    InternalIndex spare = 0;
    MCObjectHandle legend = nullptr;
};

TEST_F(ClassLegendStorageTest, StoredListsReadBackInTheirOrderAndReplaceWhatWasStored) {
    const ClassList lists[] = {{spare, ducts, pipes}, {pipes}, {}};
    for (const ClassList& list : lists) {
        InEvent([&] { Legend(legend).SetClasses(list); });
        EXPECT_EQ(StoredClasses(legend), list);
        EXPECT_EQ(sdk.GetTaggedValueCount(legend, Legend::kClassListTag, kLegendGroup), int32_t(list.size()));
    }
}

// Value i of the one group is the class of row i.
TEST_F(ClassLegendStorageTest, EachClassIsOneSigned32BitValueOfTheGroup) {
    InEvent([&] { Legend(legend).SetClasses({pipes, ducts}); });
    const InternalIndex expected[] = {pipes, ducts};
    for (int32_t i = 0; i < 2; ++i) {
        TVariableBlock value;
        int32_t stored = 0;
        ASSERT_TRUE(sdk.GetTaggedValue(legend, Legend::kClassListTag, kLegendGroup, i, value));
        EXPECT_TRUE(value.GetInt32(stored));
        EXPECT_EQ(stored, expected[i]);
    }
}

TEST_F(ClassLegendStorageTest, StoringIsRecordedInTheOpenEventAndUndone) {
    InEvent([&] { Legend(legend).SetClasses({ducts}); });
    InEvent([&] { Legend(legend).SetClasses({pipes, spare}); });
    ASSERT_TRUE(Doc().UndoLastEvent().has_value());
    EXPECT_EQ(StoredClasses(legend), ClassList{ducts});
}

struct StoredBlockCase {
    const char* name;
    // Value index and value; a 32-bit value n stands for the class of row n of ducts, pipes, spare.
    std::vector<std::pair<int32_t, TVariableBlock>> values;
    bool otherGroup = false; // the values in group 2 instead of the legend's
    std::vector<int> expectedRows;
};

class ClassLegendStoredBlocks : public ClassLegendStorageTest,
                                public ::testing::WithParamInterface<StoredBlockCase> {};

// What reads as no list shows the None class.
TEST_P(ClassLegendStoredBlocks, ReadUpToTheFirstUnreadableValue) {
    const StoredBlockCase& c = GetParam();
    const InternalIndex classes[] = {ducts, pipes, spare};
    for (const auto& [index, value] : c.values) {
        int32_t row = 0;
        Store(legend, index, value.GetInt32(row) ? TVariableBlock(classes[row]) : value,
              c.otherGroup ? 2 : kLegendGroup);
    }
    ClassList expected;
    for (const int row : c.expectedRows)
        expected.push_back(classes[row]);
    EXPECT_EQ(StoredClasses(legend), expected);
    EXPECT_EQ(Legend(legend).GetDrawnClasses(), expected.empty() ? ClassList{None()} : expected);
    sdk.ResetObject(legend);
    EXPECT_EQ(RowTexts(legend).size(), std::max<size_t>(expected.size(), 1));
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, ClassLegendStoredBlocks,
    ::testing::Values(StoredBlockCase{"Missing", {}, false, {}},
                      StoredBlockCase{"OnlyAnotherGroup", {{0, int32_t(1)}}, true, {}},
                      StoredBlockCase{"Whole", {{0, int32_t(2)}, {1, int32_t(0)}}, false, {2, 0}},
                      StoredBlockCase{"CutShort", {{0, int32_t(1)}, {2, int32_t(2)}}, false, {1}},
                      StoredBlockCase{
                          "AText", {{0, int32_t(0)}, {1, TXString("2")}, {2, int32_t(1)}}, false, {0}},
                      StoredBlockCase{"ADouble", {{0, 1.0}, {1, int32_t(1)}}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassLegendStorageTest, TheOldRecordEndsAtMinus1AndSkipsWhatIsNoClass) {
    const struct {
        const char* name;
        std::vector<int32_t> fields;
        ClassList expected;
    } cases[] = {
        {"an unknown index, the end, a class after it", {ducts, 999, -1, pipes}, {ducts}},
        {"no end, the None class among them", {spare, 0, pipes, 999}, {spare, 0, pipes}},
        {"the end first", {-1, ducts, pipes, spare}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle old = sdk.CreateCustomObject(Legend::kUniversalName, {}, 0);
        AttachOldRecord(old, c.fields);
        EXPECT_EQ(Legend(old).deprecated_GetClassList(), c.expected);
    }
    EXPECT_THAT(Legend(legend).deprecated_GetClassList(), ::testing::IsEmpty()) << "without the record";
}

// Its numbers are 0, its flags off and its filters empty; its list still comes from its tagged data.
TEST_F(ClassLegendStorageTest, AWrapperOnSomethingElseReadsOnlyTheTaggedList) {
    const MCObjectHandle line = sdk.CreateLine({0, 0}, {100, 0});
    const Legend empty(line);
    EXPECT_FALSE(Legend::IsClassLegendObj(line));
    EXPECT_TRUE(empty.GetFilterTexts().IsEmpty());
    EXPECT_EQ(empty.GetDrawnClasses(), ClassList{None()});
    Store(line, 0, TVariableBlock(pipes));
    EXPECT_EQ(Legend(line).GetDrawnClasses(), ClassList{pipes});
    EXPECT_TRUE(Legend::IsClassLegendObj(legend));
}

} // namespace
