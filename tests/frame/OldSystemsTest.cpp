// Opening a drawing of an older version: equipment whose connectors kept their system only in
// "__SystemIndex" joins its systems again when the host reports the document upgraded ("PObj").

#include "connectors/MEPSystemConnected.h"
#include "connectors/SystemMembership.h"
#include "equipment/EquipmentFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::PluginSupport::CMEPSystemConnected;

// Places air terminals as an old drawing holds them, sends the host's notification and compares
// both ends of the link: the system's settings object lists its connectors, and each connector
// lists the settings object, all by reference number.
class OldSystemsTest : public EquipmentFixture {
protected:
    void SetUp() override {
        EquipmentFixture::SetUp();
        supplyId = AddSystem(MEP::kDucting, "Supply", 0, 0);
        settings = VWFC::Definitions::Systems::GetCreateRF_SystemSettings(MEP::kDucting, supplyId);
        // The update passes over a document without a file, so every test starts with one; the
        // last test takes it away again.
        Doc().SetDocumentFile("/projects/Office.vwx");
        app.SavedSettings()[{"Zeruzid", "DefaultProfile"}] = "0";
    }
    // An air terminal of the version whose duct connector names the system by id only.
    MCObjectHandle Terminal(const char* version, int32_t systemId) {
        // The version is written on the terminal, while the system id goes on its connector.
        const MCObjectHandle terminal = Equipment("QV_AirTerminal", {{"__Version", version}});
        Set(AddConnector(terminal, kDuct), {{"__SystemIndex", std::to_string(systemId)}}, false);
        return terminal;
    }
    void Upgraded() { app.ObjectUpdates().SendNotification(MakeOSType("PObj"), 0); }
    std::vector<int32_t> Listed(MCObjectHandle holder) { return CMEPSystemConnected(holder).GetAttached(); }
    int32_t Number(MCObjectHandle object) { return Doc().ReferenceNumber(object); }
    // Takes the first profile member, so the terminal must already have its connector.
    static MCObjectHandle Connector(MCObjectHandle terminal) { return ProfileMembers(terminal).front(); }

    int32_t supplyId = -1;
    MCObjectHandle settings = nullptr;
};

TEST_F(OldSystemsTest, EquipmentOfTheThreeOldVersionsJoinsItsSystemsAgain) {
    std::vector<MCObjectHandle> old;
    for (const char* version : {"2017.00", "2017.01", "2017.02"})
        old.push_back(Terminal(version, supplyId));
    // Two terminals that must not join: one of a later version with a valid system id, and one of
    // an old version whose id 999 names no system.
    const MCObjectHandle newer = Terminal("2018.00", supplyId);
    const MCObjectHandle gone = Terminal("2017.01", 999);

    // A single notification has to deal with all five terminals.
    Upgraded();
    // Exactly three entries, in the order the terminals were made; the newer one and the one with
    // id 999 add none.
    EXPECT_THAT(Listed(settings),
                ElementsAre(Number(Connector(old[0])), Number(Connector(old[1])), Number(Connector(old[2]))));
    for (MCObjectHandle terminal : old) {
        EXPECT_THAT(Listed(Connector(terminal)), ElementsAre(Number(settings)));
        EXPECT_EQ(Param(terminal, "__Version"), "2023.04.01");
    }
    EXPECT_THAT(Listed(Connector(newer)), IsEmpty());
    EXPECT_EQ(Param(newer, "__Version"), "2018.00");
    // Without a system to join, the connector keeps its "999", yet the terminal's version is
    // raised like the others, so the version alone does not show that a system was joined.
    EXPECT_THAT(Listed(Connector(gone)), IsEmpty()) << "no system of that id";
    EXPECT_EQ(Param(Connector(gone), "__SystemIndex"), "999");
    EXPECT_EQ(Param(gone, "__Version"), "2023.04.01");

    // Looks at the last event of the journal, so the update must record its own after those of the
    // set-up.
    const auto& event = Doc().Journal().Events().back();
    EXPECT_EQ(event.name, "Update old systems");
    EXPECT_EQ(event.method, 26);
}

TEST_F(OldSystemsTest, AConnectorWithItsListIsLeftAsItIs) {
    const MCObjectHandle terminal = Equipment("QV_AirTerminal", {{"__Version", "2017.01"}});
    const MCObjectHandle connector = AddConnector(terminal, kDuct);
    VWFC::Definitions::sSystem supply;
    VWFC::Definitions::Systems::Get(MEP::kDucting, uint32_t(supplyId), supply);
    // Assigning through `SystemMembership` fills the lists at both ends before the update runs,
    // unlike `Terminal`, which writes only the id.
    InEvent([&] { VWFC::VWObjects::SystemMembership::AssignToSystem(connector, MEP::kDucting, supply); });

    Upgraded();
    // One entry at each end, as before: the update must not list the pair a second time, though it
    // still raises the terminal's version.
    EXPECT_THAT(Listed(settings), ElementsAre(Number(connector)));
    EXPECT_THAT(Listed(connector), ElementsAre(Number(settings)));
    EXPECT_EQ(Param(terminal, "__Version"), "2023.04.01");
}

TEST_F(OldSystemsTest, ADocumentWithoutAFileIsLeftAlone) {
    Doc().SetDocumentFile(std::nullopt);
    // The same version and system id that join in the first test, so the absent file is what makes
    // the difference here.
    const MCObjectHandle terminal = Terminal("2017.01", supplyId);
    Upgraded();
    EXPECT_THAT(Listed(settings), IsEmpty());
    EXPECT_EQ(Param(terminal, "__Version"), "2017.01");
}

} // namespace
