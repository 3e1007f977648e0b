// The tagged association store: lists of attached objects per sub-tag, stored on the owner value by value.

#include "connectors/BaseAssociation.h"
#include "connectors/AssociationStoreFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::PluginSupport::CBaseAssociation;

// Held as int32_t because the fixture's Entry() and Store() take the tag in that form and cast it
// back to OSType before they ask the host.
constexpr int32_t kAssociationTag = int32_t(MakeOSType("QVTS"));
// The order matters: FindAttached searches the lists in this order, and a request by reference for
// an unknown sub-tag falls back to the first one, 0. The tests use 5, 7, 9 and 20 as sub-tags
// outside this set.
const std::vector<int32_t> kSubTags = {0, 1, 2};

class BaseAssociationTest : public AssociationStoreFixture {
protected:
    void SetUp() override {
        AssociationStoreFixture::SetUp();
        owner = Locus();
        a = Locus();
        b = Locus();
    }
    HostObject* owner = nullptr;
    HostObject* a = nullptr;
    HostObject* b = nullptr;
};

TEST_F(BaseAssociationTest, EachListIsOneEntryOfInternalIndexesWithoutTheOwnersNumber) {
    {
        // The block ends before the reload below, so what the second association lists can come
        // only from the entries that Save wrote on the owner.
        CBaseAssociation association(owner, kAssociationTag, kSubTags);
        association.Attach(a, 0);
        association.Attach(b, 0);
        // The owner takes position 0 of list 1. Save still counts two values but leaves that slot
        // unwritten, so the entry reads 0 and then the number of a.
        association.Attach(owner, 1);
        association.Attach(Number(a), 1);
        association.Save();
    }
    EXPECT_THAT(*Entry(owner, kAssociationTag, 0), ElementsAre(Number(a), Number(b)));
    EXPECT_THAT(*Entry(owner, kAssociationTag, 1), ElementsAre(0, Number(a)))
        << "the own number's slot stays unwritten";
    EXPECT_EQ(Entry(owner, kAssociationTag, 2), std::nullopt) << "an empty list has no entry";

    const CBaseAssociation reloaded(owner, kAssociationTag, kSubTags);
    EXPECT_EQ(reloaded.GetInternalIndex(), Number(owner));
    EXPECT_THAT(reloaded.GetAttached_Copy(0), ElementsAre(Number(a), Number(b)));
    // The unwritten slot loads as 0, and loading drops numbers that are not above zero, so the
    // list shrinks from two members to one.
    EXPECT_THAT(reloaded.GetAttached_Copy(1), ElementsAre(Number(a))) << "the owner is gone on reload";
}

TEST_F(BaseAssociationTest, LoadingKeepsOnlyReadableNumbersAboveZero) {
    // The count is 7 but six values follow: a, -3, an unwritten slot, a text, 2.5 and b. Each slot
    // is judged by itself, so a bad one does not stop the loading and b at position 5 still
    // arrives, after a.
    Store(owner, kAssociationTag, 0, 7,
          {TVariableBlock(int32_t{Number(a)}), TVariableBlock(int32_t{-3}), std::nullopt,
           TVariableBlock("unreadable"), TVariableBlock(2.5), TVariableBlock(int32_t{Number(b)})});
    // Values stored as single values are no list.
    SDK().SetTaggedValue(owner, OSType(kAssociationTag), 1, 0, TVariableBlock(int32_t{Number(a)}));

    const CBaseAssociation association(owner, kAssociationTag, kSubTags);
    EXPECT_THAT(association.GetAttached_Copy(0), ElementsAre(Number(a), Number(b)))
        << "the seventh value, past those written, reads 0";
    EXPECT_THAT(association.GetAttached_Copy(1), IsEmpty());
}

TEST_F(BaseAssociationTest, AttachingTwiceListsTwiceAndDetachTakesTheFirst) {
    CBaseAssociation association(owner, kAssociationTag, kSubTags);
    association.Attach(a, 1);
    association.Attach(b, 1);
    association.Attach(a, 1);
    // Sub-tag 7 has no list and Attach does not make one, as the empty copy at the end shows.
    association.Attach(a, 7);
    // List 1 holds a, b, a at this point. Taking out the first a leaves b, a; taking out the last
    // would leave a, b.
    EXPECT_TRUE(association.Detach(a, 1));
    EXPECT_THAT(association.GetAttached_Copy(1), ElementsAre(Number(b), Number(a)));
    EXPECT_FALSE(association.Detach(b, 7)) << "foreign sub-tag";
    EXPECT_FALSE(association.Detach(Number(owner), 1)) << "not listed";
    EXPECT_THAT(association.GetAttached_Copy(7), IsEmpty());
}

TEST_F(BaseAssociationTest, FindAttachedReportsTheFirstListInSubTagOrder) {
    CBaseAssociation association(owner, kAssociationTag, kSubTags);
    association.Attach(a, 1);
    association.Attach(a, 2);
    association.Attach(b, 2);
    struct Case {
        HostObject* object;
        int32_t asked;
        bool found;
        bool inAsked;
        int32_t subTagAfter;
    } cases[] = {
        {a, 1, true, true, 1},  {a, 2, true, false, 1}, {a, 0, true, false, 1},
        {b, 0, true, false, 2}, {b, 2, true, true, 2},  {owner, 2, false, false, 2},
    };
    // The sub-tag goes in as the list asked for and comes out as the list found. Object a is in
    // lists 1 and 2, so asking for 2 still answers 1 with inAsked false. An object that is not
    // found leaves the sub-tag as it was.
    for (const Case& c : cases) {
        // Starts as true so that each expected false must have been written by the call, also when
        // nothing is found.
        bool inAsked = true;
        int32_t subTag = c.asked;
        EXPECT_EQ(association.FindAttached(Number(c.object), inAsked, subTag), c.found);
        EXPECT_EQ(inAsked, c.inAsked) << c.asked;
        EXPECT_EQ(subTag, c.subTagAfter) << c.asked;
    }
}

TEST_F(BaseAssociationTest, AForeignSubTagAlertsOnlyWhenItsListIsAskedForByReference) {
    CBaseAssociation association(owner, kAssociationTag, kSubTags);
    association.Attach(a, 0);
    // Filled beforehand, so the empty result shows that the call clears the vector even for an
    // unknown sub-tag.
    std::vector<MCObjectHandle> handles{b};
    association.GetAttached(handles, 5);
    EXPECT_THAT(handles, IsEmpty());
    EXPECT_THAT(association.GetAttached_Copy(5), IsEmpty());
    // Checked before the call by reference, so the single alert counted below must come from that
    // call.
    EXPECT_THAT(app.Alerts(), IsEmpty());

    EXPECT_THAT(association.GetAttached(5), ElementsAre(Number(a))) << "the first sub-tag's list";
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    EXPECT_EQ(app.Alerts()[0].text, "Base association corrupt");
    EXPECT_EQ(app.Alerts()[0].advice, "");
}

TEST_F(BaseAssociationTest, HandlesSkipMembersThatNoLongerResolve) {
    CBaseAssociation association(owner, kAssociationTag, kSubTags);
    association.Attach(a, 0);
    association.Attach(b, 0);
    association.Attach(987654, 0);
    association.Attach(a, 0);
    // Deleted after it was attached, so its number is still listed but leads to no object. The
    // number 987654 stands for no object from the start. Of a, b, 987654, a the handles keep both
    // entries of a.
    SDK().DeleteObject(b);
    std::vector<MCObjectHandle> handles;
    association.GetAttached(handles, 0);
    EXPECT_THAT(handles, ElementsAre(a, a));
    EXPECT_EQ(association.GetAttached(0).size(), 4u) << "the numbers stay";
}

TEST_F(BaseAssociationTest, SavingReplacesEverythingUnderTheTag) {
    Store(owner, kAssociationTag, 9, 1, {TVariableBlock(int32_t{Number(a)})});
    SDK().SetTaggedValue(owner, OSType(kAssociationTag), 20, 0, TVariableBlock(int32_t{1}));
    const int32_t otherTag = int32_t(MakeOSType("QVOT"));
    // The same kind of entry under another tag shows that Save clears by tag and not everything on
    // the object.
    Store(owner, otherTag, 0, 1, {TVariableBlock(int32_t{Number(a)})});

    // Nothing is attached, so Save has no list to write and its one visible effect is the removal
    // of what was stored.
    CBaseAssociation(owner, kAssociationTag, kSubTags).Save();
    EXPECT_FALSE(HasTag(owner, kAssociationTag)) << "empty lists leave nothing, unknown sub-tags included";
    EXPECT_TRUE(HasTag(owner, otherTag));
}

TEST_F(BaseAssociationTest, MadeFromAnInternalIndexItTakesThatNumber) {
    CBaseAssociation association(owner, kAssociationTag, kSubTags);
    association.Attach(a, 0);
    association.Save();

    CBaseAssociation byNumber(Number(owner), kAssociationTag, kSubTags);
    EXPECT_EQ(byNumber.GetThisObject(), owner);
    EXPECT_THAT(byNumber.GetAttached_Copy(0), ElementsAre(Number(a)));
    // A number without an object is accepted and kept as given; the object is then null.
    const CBaseAssociation unresolved(424242, kAssociationTag, kSubTags);
    EXPECT_EQ(unresolved.GetInternalIndex(), 424242);
    EXPECT_EQ(unresolved.GetThisObject(), nullptr);
}

TEST_F(BaseAssociationTest, SaveRecordsTheOwnerIntoTheOpenUndoEvent) {
    CBaseAssociation first(owner, kAssociationTag, kSubTags);
    first.Attach(a, 0);
    first.Save();

    // The event opens after the first save, so undoing must lead back to exactly that state: a in
    // list 0 and no list 2.
    SDK().SupportUndoAndRemove();
    CBaseAssociation second(owner, kAssociationTag, kSubTags);
    second.Attach(b, 2);
    second.Save();
    // Makes sure the second save did write list 2; otherwise its absence after the undo would
    // prove nothing.
    ASSERT_TRUE(Entry(owner, kAssociationTag, 2));
    SDK().UndoAndRemove();
    EXPECT_THAT(*Entry(owner, kAssociationTag, 0), ElementsAre(Number(a)));
    EXPECT_EQ(Entry(owner, kAssociationTag, 2), std::nullopt);
}

} // namespace
