// The 'QVCO' and 'QVCA' stores: one list on a connector or a system's settings record, two lists of
// associated connectors.

#include "connectors/AssociationStoreFixture.h"
#include "connectors/ConnectorAssociation.h"
#include "connectors/MEPSystemConnected.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::PluginSupport::CConnectorAssociation;
using VWFC::PluginSupport::CMEPSystemConnected;

constexpr int32_t kQVCO = CMEPSystemConnected::kTag;
constexpr int32_t kQVCA = CConnectorAssociation::kTag;

class SystemConnectedTest : public AssociationStoreFixture {};

TEST_F(SystemConnectedTest, OneEntryWithoutTheHoldersNumberAndNoneWhenEmpty) {
    // Pins the tag's number to its four characters, 0x51 Q, 0x56 V, 0x43 C and 0x4F O, because
    // stored lists are found by it.
    EXPECT_EQ(uint32_t(kQVCO), 0x5156434Fu);
    HostObject* holder = Locus();
    HostObject* member = Locus();
    CMEPSystemConnected list(holder);
    // Attach keeps duplicates and order. The three calls store three values, with the holder's own
    // place written as 0; reading back drops that 0 and leaves the member twice.
    list.Attach(member);
    list.Attach(holder);
    list.Attach(member);
    list.Save();
    EXPECT_THAT(*Entry(holder, kQVCO, 0), ElementsAre(Number(member), 0, Number(member)));

    CMEPSystemConnected reloaded(holder);
    EXPECT_THAT(reloaded.GetAttached(), ElementsAre(Number(member), Number(member)));
    bool found = false;
    EXPECT_TRUE(reloaded.FindAttached(Number(member), found));
    EXPECT_TRUE(found);
    EXPECT_TRUE(reloaded.Detach(member));
    EXPECT_THAT(reloaded.GetAttached(), ElementsAre(Number(member))) << "one occurrence at a time";
    reloaded.Clear();
    // Set to true beforehand, so that a failed search which wrote false would be noticed.
    found = true;
    EXPECT_FALSE(reloaded.FindAttached(Number(member), found));
    EXPECT_TRUE(found) << "left as it was";
    // Saving an empty list takes the tag away instead of storing an empty entry.
    reloaded.Save();
    EXPECT_FALSE(HasTag(holder, kQVCO));
}

TEST_F(SystemConnectedTest, ACountPastTheValuesAndUnreadableValuesAreDropped) {
    HostObject* holder = Locus();
    HostObject* member = Locus();
    HostObject* gone = Locus();
    // The entry claims 6 values but has 3, and the first is text. Reading stops at the values
    // present and skips the text, which leaves two numbers.
    Store(holder, kQVCO, 0, 6,
          {TVariableBlock("x"), TVariableBlock(int32_t{Number(gone)}),
           TVariableBlock(int32_t{Number(member)})});
    // Read before the deletion, while the handle still stands for an object.
    const int32_t goneNumber = Number(gone);
    SDK().DeleteObject(gone);
    const CMEPSystemConnected list(Number(holder));
    EXPECT_EQ(list.GetInternalIndex(), Number(holder));
    EXPECT_THAT(list.GetAttached(), ElementsAre(goneNumber, Number(member)));
    // Starts with an unrelated handle to show that the call replaces the contents. The number of
    // the deleted object stays in the list of numbers but gives no handle.
    std::vector<MCObjectHandle> handles{holder};
    list.GetAttached(handles);
    EXPECT_THAT(handles, ElementsAre(member));
}

TEST_F(SystemConnectedTest, AnAssociationFromAToBIsEntryOneOnAAndEntryZeroOnB) {
    EXPECT_EQ(uint32_t(kQVCA), 0x51564341u);
    HostObject* a = Locus();
    HostObject* b = Locus();
    {
        // Each store writes only to its own object, so a complete association takes two saves, one
        // per end. Entry 0 is the list for true and entry 1 the list for false.
        CConnectorAssociation fromA(a);
        fromA.Attach(b, false);
        fromA.Save();
        CConnectorAssociation toB(b);
        toB.Attach(a, true);
        toB.Save();
    }
    // A list without members gets no entry at all, even when the other list on the same object has
    // one.
    EXPECT_EQ(Entry(a, kQVCA, 0), std::nullopt);
    EXPECT_THAT(*Entry(a, kQVCA, 1), ElementsAre(Number(b)));
    EXPECT_THAT(*Entry(b, kQVCA, 0), ElementsAre(Number(a)));
    EXPECT_EQ(Entry(b, kQVCA, 1), std::nullopt);

    CConnectorAssociation fromA(a);
    // Starts as true, the value that stands for list 0, so the false below must have been written
    // by the search.
    bool inListZero = true;
    EXPECT_TRUE(fromA.FindAttached(Number(b), inListZero));
    EXPECT_FALSE(inListZero);
    std::vector<MCObjectHandle> handles;
    fromA.GetAttached(handles, false);
    EXPECT_THAT(handles, ElementsAre(b));
    // Detaching looks only in the list named, so the wrong side returns false and the link stays
    // for the next call.
    EXPECT_FALSE(fromA.Detach(b, true)) << "not in list 0";
    EXPECT_TRUE(fromA.Detach(b, false));
    fromA.Save();
    EXPECT_FALSE(HasTag(a, kQVCA));
}

} // namespace
