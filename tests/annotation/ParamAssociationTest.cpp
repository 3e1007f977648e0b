// Parameter associations kept as tagged data 'TgLb': reading entries up to the first gap, passing over
// unusable ones, and writing both maps back.

#include "TagLabelFixture.h"
#include "annotation/CDataParamAssociation.h"

namespace {

using Zerazuzuro::Data::CDataParamAssociation;
using Zerazuzuro::Data::SParamAssociationData;
using Zerazuzuro::Data::SProviderKey;

// Taken from the class itself, so the entries written by hand here lie under the tag it reads.
constexpr OSType kTag = CDataParamAssociation::kTag;
constexpr int16_t kGeneral = 0x1000;
constexpr int16_t kKeyed = 0x2000;

// Writes raw tagged values straight to an object, so that loading can be tested without relying on
// Save.
class ParamAssociationTest : public TagLabelFixture {
protected:
    // The base set-up is called explicitly, and first, because an override replaces it and the
    // line is made through the sdk.
    void SetUp() override {
        TagLabelFixture::SetUp();
        holder = sdk.CreateLine({0, 0}, {10, 0});
    }
    static int32_t Group(int16_t group, int32_t entry) {
        // The entry number goes in the upper 16 bits and the group in the lower: entry 2 of kKeyed
        // is 0x00022000. The unsigned casts keep a sign bit of the group from spreading into the
        // entry number.
        return int32_t(uint32_t(entry) << 16 | uint16_t(group));
    }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void Put(int16_t group, int32_t entry, int32_t value, const TVariableBlock& block) {
        ASSERT_TRUE(sdk.SetTaggedValue(holder, kTag, Group(group, entry), value, block));
    }
    // A general entry with its id and first text only.
    void General(int32_t entry, int32_t id, const char* text) {
        Put(kGeneral, entry, 0, TVariableBlock(id));
        Put(kGeneral, entry, 2, TVariableBlock(text));
    }
    // The layout of a general entry shifted by two: type and subtype take values 0 and 1, so the
    // id moves to 2 and the first text to 4.
    void Keyed(int32_t entry, int32_t type, const char* subType, int32_t id, const char* text) {
        Put(kKeyed, entry, 0, TVariableBlock(type));
        Put(kKeyed, entry, 1, TVariableBlock(subType));
        Put(kKeyed, entry, 2, TVariableBlock(id));
        Put(kKeyed, entry, 4, TVariableBlock(text));
    }
    // Tells only whether a value exists; its content is dropped.
    bool Stored(int16_t group, int32_t entry, int32_t value) {
        TVariableBlock block;
        return sdk.GetTaggedValue(holder, kTag, Group(group, entry), value, block);
    }

    MCObjectHandle holder = nullptr;
};

// Entry 1 is missing, so reading stops there and id 9 in entry 2 is not reached.
TEST_F(ParamAssociationTest, TheGeneralListEndsAtTheFirstMissingEntry) {
    General(0, 7, "Flow");
    General(2, 9, "Size");
    CDataParamAssociation data(holder);
    const auto& general = data.GetParamAssociationData();
    ASSERT_EQ(general.size(), 1u);
    EXPECT_EQ(general.at(7).text1, "Flow");
}

TEST_F(ParamAssociationTest, MissingValuesTakeTheEntryDefaults) {
    General(0, 7, "Flow");
    CDataParamAssociation data(holder);
    SParamAssociationData expected;
    expected.text1 = "Flow";
    EXPECT_EQ(data.GetParamAssociationData().at(7), expected);
    // The defaults are also checked by value, since the comparison above would still pass if the
    // struct's own defaults changed on both sides.
    EXPECT_EQ(expected.number, 2);
    EXPECT_TRUE(expected.flag1);
    EXPECT_FALSE(expected.flag2);
}

// Unlike a gap, an entry with id 0 does not end the list: entry 0 is skipped and entries 1 and 2
// are still read.
TEST_F(ParamAssociationTest, UnusableEntriesArePassedOverAndMakeNoKey) {
    General(0, 0, "no id");
    General(1, 4, "first");
    General(2, 4, "second"); // the same id again replaces the first
    Keyed(0, 0, "QV_PipeComponent", 5, "type 0");
    Keyed(1, 86, "QV_DuctComponent", 0, "id 0");
    Keyed(2, 86, "QV_PipeComponent", 5, "kept");
    CDataParamAssociation data(holder);
    EXPECT_EQ(data.GetParamAssociationData().size(), 1u);
    EXPECT_EQ(data.GetParamAssociationData().at(4).text1, "second");
    ASSERT_EQ(data.GetKeyedData().size(), 1u) << "neither type 0 nor id 0 makes a key";
    const auto& [key, items] = *data.GetKeyedData().begin();
    EXPECT_EQ(key.type, 86);
    EXPECT_EQ(key.subType, "QV_PipeComponent");
    EXPECT_EQ(items.at(5).text1, "kept");
    // Asked after the key count, because this overload also hands out a map for a key not yet
    // present, as the round-trip test uses it.
    EXPECT_EQ(data.GetParamAssociationData(SProviderKey{86, "qv_pipecomponent"}).size(), 1u)
        << "subtypes ignore letter case";
}

// Four general entries shrink to ids 3 and 9, and three keyed ones to two keys.
TEST_F(ParamAssociationTest, SaveAfterLoadRenumbersAndDropsWhatWasPassedOver) {
    General(0, 9, "nine");
    General(1, 0, "no id");
    General(2, 3, "three");
    General(3, 9, "nine again");
    Keyed(0, 86, "QV_PipeComponent", 2, "pipe");
    Keyed(1, 0, "QV_PipeComponent", 6, "type 0");
    Keyed(2, 86, "QV_DuctComponent", 1, "duct");
    {
        // The inner scope ends this object before the reload, so what is checked below comes from
        // the stored data.
        CDataParamAssociation data(holder);
        data.Save();
    }
    CDataParamAssociation reloaded(holder);
    const auto& general = reloaded.GetParamAssociationData();
    ASSERT_EQ(general.size(), 2u);
    EXPECT_EQ(general.at(3).text1, "three");
    EXPECT_EQ(general.at(9).text1, "nine again");
    EXPECT_TRUE(Stored(kGeneral, 1, 0));
    // Entries 2 and 3 existed before the save. Left behind, they would follow entry 1 without a
    // gap and be read again.
    EXPECT_FALSE(Stored(kGeneral, 2, 0)) << "two general entries, from 0";
    // Keys in order (type, then subtype): the duct's entry comes first.
    TVariableBlock subType;
    ASSERT_TRUE(sdk.GetTaggedValue(holder, kTag, Group(kKeyed, 0), 1, subType));
    EXPECT_EQ(subType.GetTXString(), "QV_DuctComponent");
    EXPECT_TRUE(Stored(kKeyed, 1, 0));
    EXPECT_FALSE(Stored(kKeyed, 2, 0));
    EXPECT_EQ(reloaded.GetKeyedData().size(), 2u);
}

TEST_F(ParamAssociationTest, EveryValueSurvivesARoundTrip) {
    // The number and both flags differ from their defaults, and the five texts from one another,
    // so a lost or swapped value shows.
    SParamAssociationData item{-12, "a", "b", "c", false, true, "d", "e"};
    {
        CDataParamAssociation data(holder);
        // An id above 65535: cut to 16 bits, 70000 would come back as 4464.
        data.GetParamAssociationData()[70000] = item;
        data.GetParamAssociationData(SProviderKey{86, "QV_PipeComponent"})[11] = item;
        data.Save();
    }
    CDataParamAssociation reloaded(holder);
    EXPECT_EQ(reloaded.GetParamAssociationData().at(70000), item);
    EXPECT_EQ(reloaded.GetParamAssociationData(SProviderKey{86, "QV_PipeComponent"}).at(11), item);
}

} // namespace
