// The placeholder connection store: 'QVME' lists at the start, at the end and on the body, cleared from
// both sides.

#include "connectors/MEPAssociation.h"
#include "connectors/AssociationStoreFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::PluginSupport::CMEPAssociation;

constexpr int32_t kQVME = CMEPAssociation::kTag;

// Tests build an association on a host object, attach partners and call Save to store the lists. A
// later association made on the same object starts from what was saved, so the raw entries read by
// the fixture show what a call really wrote.
class MEPAssociationTest : public AssociationStoreFixture {};

// The tag's four bytes are the characters of its name: 51 is Q, 56 is V, 4D is M and 45 is E. The
// sub-tags number the lists, and the later tests rely on 1 being the end and 2 the body.
TEST_F(MEPAssociationTest, TheTagAndItsSubTags) {
    EXPECT_EQ(uint32_t(kQVME), 0x51564D45u);
    EXPECT_THAT(CMEPAssociation::GetAvailableTags(), ElementsAre(0, 1, 2));
}

TEST_F(MEPAssociationTest, ClearingTakesOneOccurrencePerListingFromEachPartner) {
    HostObject* owner = Locus();
    HostObject* twice = Locus();
    HostObject* once = Locus();
    {
        // The inner scope ends these three associations before clearing starts, so
        // ClearConnections works from the saved lists alone.
        CMEPAssociation association(owner);
        association.Attach(twice, CMEPAssociation::kAtStart);
        association.Attach(once, CMEPAssociation::kOnBody);
        association.Save();
        CMEPAssociation partner(twice);
        partner.Attach(owner, CMEPAssociation::kAtEnd);
        partner.Attach(owner, CMEPAssociation::kOnBody);
        partner.Attach(once, CMEPAssociation::kOnBody);
        partner.Save();
        CMEPAssociation other(once);
        other.Attach(owner, CMEPAssociation::kAtStart);
        other.Save();
    }
    CMEPAssociation(owner).ClearConnections();

    EXPECT_FALSE(HasTag(owner, kQVME));
    EXPECT_FALSE(HasTag(once, kQVME));
    // The owner lists this partner once, so one mention of the owner goes. It is taken from the
    // end list, sub-tag 1, which is then empty and disappears, while the body list keeps its
    // mention.
    EXPECT_EQ(Entry(twice, kQVME, 1), std::nullopt);
    EXPECT_THAT(*Entry(twice, kQVME, 2), ElementsAre(Number(owner), Number(once)))
        << "listed twice there, once here: one entry for the owner stays";
}

TEST_F(MEPAssociationTest, PartnersThatDoNotListTheOwnerOrAreGoneAreLeftAlone) {
    HostObject* owner = Locus();
    HostObject* stranger = Locus();
    HostObject* gone = Locus();
    // The stranger's end list names only the object deleted below, never the owner, so clearing
    // finds nothing to take out of it.
    Store(stranger, kQVME, 1, 2, {TVariableBlock(int32_t{Number(gone)})});
    {
        CMEPAssociation association(owner);
        association.Attach(stranger, CMEPAssociation::kAtEnd);
        association.Attach(gone, CMEPAssociation::kAtEnd);
        association.Save();
    }
    // The number is read while the object still exists, because the stored lists go on naming it
    // after the deletion.
    const int32_t goneNumber = Number(gone);
    SDK().DeleteObject(gone);

    // An open undo event makes a needless write visible: a changed stranger would appear among the
    // event's before-states. That is why the journal is checked before the event is ended.
    SDK().SupportUndoAndRemove();
    CMEPAssociation(owner).ClearConnections();
    EXPECT_EQ(Doc().Journal().OpenEvents().back().beforeIndex.count(stranger), 0u) << "not recorded";
    SDK().EndUndoEvent();
    EXPECT_THAT(*Entry(stranger, kQVME, 1), ElementsAre(goneNumber, 0)) << "unchanged, not saved";
    EXPECT_FALSE(HasTag(owner, kQVME));
}

TEST_F(MEPAssociationTest, FindAttachedMovesTheTagToWhereTheObjectIs) {
    HostObject* owner = Locus();
    HostObject* body = Locus();
    CMEPAssociation association(owner);
    association.Attach(body, CMEPAssociation::kOnBody);
    // Both arguments go in as a request and come back as the answer. The search asks for the start
    // list, finds the object on the body, and so returns true with inTag false and the tag
    // replaced.
    bool inTag = true;
    CMEPAssociation::eTags tag = CMEPAssociation::kAtStart;
    EXPECT_TRUE(association.FindAttached(Number(body), inTag, tag));
    EXPECT_FALSE(inTag);
    EXPECT_EQ(tag, CMEPAssociation::kOnBody);
    EXPECT_TRUE(association.ContainsConnection());
    EXPECT_TRUE(association.ContainsConnection(CMEPAssociation::kOnBody));
    EXPECT_FALSE(association.ContainsConnection(CMEPAssociation::kAtEnd));
    association.Clear();
    EXPECT_FALSE(association.ContainsConnection());
    EXPECT_THAT(association.GetAttached(CMEPAssociation::kOnBody), IsEmpty());
}

} // namespace
