// System membership of a connector: its parameters and the 'QVCO' links with the systems' settings records.

#include "connectors/SystemMembership.h"
#include "connectors/AssociationStoreFixture.h"
#include "connectors/MEPSystemConnected.h"
#include "connectors/SystemMembersBatch.h"
#include "definitions/Systems.h"
#include "host/VWParametricObj.h"
#include "support/DrawingChanges.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::PluginSupport::CMEPSystemConnected;
using VWFC::PluginSupport::SystemMembersBatch;
namespace Membership = VWFC::VWObjects::SystemMembership;

// Gives each test two piping systems with different families, 1 and 2, and a connector that
// belongs to neither, so that a changed family parameter shows which system it came from.
class SystemMembershipTest : public AssociationStoreFixture {
protected:
    void SetUp() override {
        AssociationStoreFixture::SetUp();
        systemA = Add("A", 1);
        systemB = Add("B", 2);
        connector = Connector();
    }
    // The system is returned after it has been added, because the tests go on to use its id.
    sSystem Add(const char* name, int32_t family) {
        sSystem system;
        system.name = name;
        system.family = family;
        system.familyType = 0;
        Systems::Add_(MEP::kPiping, system, {});
        return system;
    }
    // Makes the settings record if there is none yet, so a mere look through this helper can
    // change the drawing.
    HostObject* Settings(const sSystem& system) {
        return Systems::GetCreateRF_SystemSettings(MEP::kPiping, system.id);
    }
    // Builds a new store object for every call and so reads what is recorded now. While a batch is
    // open, this read also causes the pending list to be written.
    std::vector<int32_t> Listed(HostObject* holder) { return CMEPSystemConnected(holder).GetAttached(); }

    sSystem systemA;
    sSystem systemB;
    HostObject* connector = nullptr;
};

TEST_F(SystemMembershipTest, AssigningToAThenBMovesTheLinksOnBothSides) {
    ASSERT_TRUE(Membership::AssignToSystem(connector, MEP::kPiping, systemA));
    EXPECT_EQ(Parameter(connector, "__SystemIndex"), std::to_string(systemA.id));
    EXPECT_EQ(Parameter(connector, "__Family"), "1");
    EXPECT_THAT(Listed(Settings(systemA)), ElementsAre(Number(connector)));

    // A membership is held in three places: the connector's parameters, the list on the system's
    // settings record and the list on the connector. Moving from A to B must update each of them
    // and also clear A's list.
    ASSERT_TRUE(Membership::AssignToSystem(connector, MEP::kPiping, systemB));
    EXPECT_EQ(Parameter(connector, "__SystemIndex"), std::to_string(systemB.id));
    EXPECT_EQ(Parameter(connector, "__Family"), "2");
    EXPECT_THAT(Listed(Settings(systemA)), IsEmpty());
    EXPECT_THAT(Listed(Settings(systemB)), ElementsAre(Number(connector)));
    EXPECT_THAT(Listed(connector), ElementsAre(Number(Settings(systemB))));
    EXPECT_TRUE(Membership::IsAssignedToSystem(connector));

    // The lists themselves accept duplicates, so it is the assignment that has to prevent a second
    // entry when the system is unchanged.
    ASSERT_TRUE(Membership::AssignToSystem(connector, MEP::kPiping, systemB));
    EXPECT_THAT(Listed(Settings(systemB)), ElementsAre(Number(connector))) << "the same system again: once";
    EXPECT_THAT(Listed(connector), ElementsAre(Number(Settings(systemB))));
}

TEST_F(SystemMembershipTest, RemovingKeepsTheFamilyAndEmptiesTheSystemName) {
    Membership::AssignToSystem(connector, MEP::kPiping, systemA);
    // Filled in by hand, so that its emptying by the removal can be seen.
    VWFC::VWObjects::VWParametricObj(connector).SetParamString("System", "A");
    Membership::RemoveFromSystem(connector, MEP::kPiping);
    EXPECT_EQ(Parameter(connector, "__SystemIndex"), "-1");
    EXPECT_EQ(Parameter(connector, "System"), "");
    EXPECT_EQ(Parameter(connector, "__Family"), "1");
    EXPECT_THAT(Listed(Settings(systemA)), IsEmpty());
    // The connector's only link is gone, and with it the tag.
    EXPECT_FALSE(HasTag(connector, CMEPSystemConnected::kTag));
    EXPECT_FALSE(Membership::IsAssignedToSystem(connector));
}

TEST_F(SystemMembershipTest, AnInvalidSystemTakesTheConnectorOutAndLeavesItsFamily) {
    Membership::AssignToSystem(connector, MEP::kPiping, systemA);
    // Has a stored id but no name, which is enough to make a system invalid. The default-made
    // system in the loop covers the case without an id.
    sSystem unnamed = systemB;
    unnamed.name = "";
    for (const sSystem& invalid : {sSystem(), unnamed}) {
        // Set again in each pass, because the first pass already empties it. The second pass
        // starts with a connector that is in no system and must end in the same state.
        VWFC::VWObjects::VWParametricObj(connector).SetParamString("System", "A");
        EXPECT_FALSE(Membership::AssignToSystem(connector, MEP::kPiping, invalid));
        EXPECT_EQ(Parameter(connector, "__SystemIndex"), "-1");
        EXPECT_EQ(Parameter(connector, "System"), "");
        // Still the family of A; neither the 2 of the unnamed system nor a default replaces it.
        EXPECT_EQ(Parameter(connector, "__Family"), "1");
        EXPECT_THAT(Listed(Settings(systemA)), IsEmpty());
        EXPECT_THAT(Listed(Settings(systemB)), IsEmpty()) << "nothing attached";
        EXPECT_THAT(Listed(connector), IsEmpty());
    }
}

TEST_F(SystemMembershipTest, UndoBringsBothSidesBack) {
    Membership::AssignToSystem(connector, MEP::kPiping, systemA);
    // Opened after the first assignment, so that undo goes back to membership of A and not to no
    // system.
    SDK().SupportUndoAndRemove();
    Membership::AssignToSystem(connector, MEP::kPiping, systemB);
    SDK().UndoAndRemove();
    EXPECT_EQ(Parameter(connector, "__SystemIndex"), std::to_string(systemA.id));
    EXPECT_EQ(Parameter(connector, "__Family"), "1");
    EXPECT_THAT(Listed(Settings(systemA)), ElementsAre(Number(connector)));
    EXPECT_THAT(Listed(Settings(systemB)), IsEmpty());
    EXPECT_THAT(Listed(connector), ElementsAre(Number(Settings(systemA))));
}

// A connector in no system has no former system to record it: the assignment records it itself.
TEST_F(SystemMembershipTest, UndoOfAFirstAssignmentLeavesTheConnectorInNoSystem) {
    // Read from the connector instead of assumed, since undo must return whatever value it had
    // before.
    const std::string family = Parameter(connector, "__Family");
    SDK().SupportUndoAndRemove();
    Membership::AssignToSystem(connector, MEP::kPiping, systemB);
    SDK().UndoAndRemove();
    EXPECT_EQ(Parameter(connector, "__SystemIndex"), "-1");
    EXPECT_EQ(Parameter(connector, "__Family"), family);
    EXPECT_THAT(Listed(connector), IsEmpty());
    EXPECT_THAT(Listed(Settings(systemB)), IsEmpty());
}

TEST_F(SystemMembershipTest, ASystemThatNoLongerExistsIsNotDetached) {
    Membership::AssignToSystem(connector, MEP::kPiping, systemA);
    // Fetched while A still exists, as the test needs the same record after the system is removed.
    HostObject* oldSettings = Settings(systemA);
    Systems::Remove_(MEP::kPiping, systemA);
    Membership::AssignToSystem(connector, MEP::kPiping, systemB);
    // The removed system is not looked up again when the connector moves on, so its old list keeps
    // the connector while B's list gains it.
    EXPECT_THAT(Listed(oldSettings), ElementsAre(Number(connector)));
    EXPECT_THAT(Listed(Settings(systemB)), ElementsAre(Number(connector)));
}

TEST_F(SystemMembershipTest, OtherObjectsAreInNoSystemAndGetNothing) {
    HostObject* locus = Locus();
    // A parametric object without any of the system parameters, as opposed to the locus, which is
    // not parametric at all.
    Doc().DefineParametricType({"QV_TestPlain", "Plain", {{"Width", 4, "1", {}, {}, {}}}});
    HostObject* plain = Doc().CreateParametric("QV_TestPlain");
    // The cast gives the list one element type, which a bare nullptr would prevent.
    for (HostObject* object : {static_cast<HostObject*>(nullptr), locus, plain}) {
        EXPECT_EQ(Membership::GetAssignedSystemIndex(object), -1);
        EXPECT_FALSE(Membership::IsAssignedToSystem(object));
    }
    // Settings records would add to the members of the document header, so an unchanged count
    // shows that a null connector is turned away before a record is made.
    const size_t formats = Standin::Document::Members(Doc().Header()).size();
    Membership::AssignToSystem(nullptr, MEP::kPiping, systemA);
    Membership::AttachToSystem(nullptr, MEP::kPiping, systemA);
    EXPECT_EQ(Standin::Document::Members(Doc().Header()).size(), formats) << "no settings record made";
    Membership::AttachToSystem(connector, MEP::kDisciplineNone, systemA);
    EXPECT_FALSE(HasTag(connector, CMEPSystemConnected::kTag)) << "no settings record for no discipline";
}

TEST_F(SystemMembershipTest, MembersThatNoLongerResolveAreSkipped) {
    HostObject* other = Connector();
    Membership::AssignToSystem(connector, MEP::kPiping, systemA);
    Membership::AssignToSystem(other, MEP::kPiping, systemA);
    // The connector is deleted without leaving its system first, so the system's list is left to
    // cope with a number that leads nowhere.
    SDK().DeleteObject(connector);
    std::vector<MCObjectHandle> members;
    CMEPSystemConnected(Settings(systemA)).GetAttached(members);
    EXPECT_THAT(members, ElementsAre(other));
}

// Four connectors join and leave A and B; in a batch (an inner one closing first) the stored lists stay as
// they were until a list is read or the outermost batch closes, a read sees every change made so far, and
// the drawing ends as with the changes made one at a time. Undo gives back the drawing before the batch.
TEST_F(SystemMembershipTest, ABatchWritesEachListWhenReadOrClosedAndEndsAsTheChangesMadeOneAtATime) {
    const std::vector<HostObject*> members = {connector, Connector(), Connector(), Connector()};
    // After this half A lists members 0 and 2 and B lists 1: the first three join A in turn, then
    // 1 moves to B.
    const auto firstHalf = [&] {
        for (HostObject* member : {members[0], members[1], members[2]})
            Membership::AssignToSystem(member, MEP::kPiping, systemA);
        Membership::AssignToSystem(members[1], MEP::kPiping, systemB);
    };
    // Taking 0 out leaves A with 2; 3 joins behind it, giving 2, 3. Then 0 joins B behind 1,
    // giving 1, 0. The order counts, because new members go to the end.
    const auto secondHalf = [&] {
        Membership::RemoveFromSystem(members[0], MEP::kPiping);
        Membership::AssignToSystem(members[3], MEP::kPiping, systemA);
        Membership::AssignToSystem(members[0], MEP::kPiping, systemB);
    };
    // Numbered before the runs, so that both number them alike.
    for (HostObject* object :
         {members[0], members[1], members[2], members[3], Settings(systemA), Settings(systemB)})
        Number(object);
    // The run without a batch is the reference. It is undone once its result is saved, so the
    // batched run starts from the same drawing.
    Doc().OpenUndoEvent();
    firstHalf();
    secondHalf();
    const nlohmann::json oneAtATime = Doc().Save();
    EXPECT_THAT(Listed(Settings(systemA)), ElementsAre(Number(members[2]), Number(members[3])));
    EXPECT_THAT(Listed(Settings(systemB)), ElementsAre(Number(members[1]), Number(members[0])));
    Doc().UndoAndRemove();

    Doc().OpenUndoEvent();
    {
        const SystemMembersBatch outer;
        {
            const SystemMembersBatch inner;
            firstHalf();
        }
        // Entry() looks at the stored data directly and does not cause a write. These checks must
        // come before the call to Listed() below, which does. They also show that closing the
        // inner batch wrote nothing.
        EXPECT_EQ(Entry(Settings(systemA), CMEPSystemConnected::kTag, 0), std::nullopt) << "not written yet";
        EXPECT_EQ(Entry(Settings(systemB), CMEPSystemConnected::kTag, 0), std::nullopt);
        EXPECT_THAT(Listed(Settings(systemA)), ElementsAre(Number(members[0]), Number(members[2])));
        EXPECT_EQ(Entry(Settings(systemA), CMEPSystemConnected::kTag, 0),
                  (std::vector<int32_t>{Number(members[0]), Number(members[2])}))
            << "written when read";
        // Makes further changes to a list that has already been written once, so the outer batch
        // must write it again when it closes.
        secondHalf();
    }
    // Compares the two complete saved drawings, not just the lists, and prints the difference if
    // they are unequal.
    EXPECT_EQ(Doc().Save(), oneAtATime) << nlohmann::json::diff(oneAtATime, Doc().Save()).dump(1);
    Doc().UndoAndRemove();

    EXPECT_EQ(ChangesLeftAfterUndo(Doc(),
                                   [&] {
                                       // Declared inside the function so that the batch closes,
                                       // and writes its lists, before the undo takes place.
                                       const SystemMembersBatch batch;
                                       firstHalf();
                                       secondHalf();
                                   }),
              "");
}

// A settings record deleted while the batch keeps its list is not written when the batch closes.
TEST_F(SystemMembershipTest, ABatchDoesNotWriteTheListOfARecordDeletedMeanwhile) {
    HostObject* settings = Settings(systemA);
    const int32_t number = Number(settings);
    {
        const SystemMembersBatch batch;
        Membership::AssignToSystem(connector, MEP::kPiping, systemA);
        // The list for this record is still pending at this point; closing the batch must cope
        // with a holder that is gone.
        SDK().DeleteObject(settings);
    }
    EXPECT_EQ(Doc().FindByReferenceNumber(number), nullptr);
    // The connector's own list is unaffected by the deletion and still names the number of the
    // deleted record.
    EXPECT_THAT(Listed(connector), ElementsAre(number));
}

} // namespace
