// The command "InsertConnector" run as the host runs it: each item's connector kind in the selected
// objects' profile groups (made when missing), an object that refuses a profile group, and the items and
// selections that change nothing.

#include "equipment/EquipmentFixture.h"

#include <algorithm>

namespace {

using Standin::UndoRecordKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const TXString kInsertConnectorsEvent = "Insert Connectors";

class InsertConnectorCommand : public EquipmentFixture {
protected:
    bool Run(int32_t item) { return app.RunExtensionMenu("InsertConnector", item); }

    void Select(std::initializer_list<MCObjectHandle> objects) {
        sdk.DeselectAll();
        for (const MCObjectHandle object : objects)
            sdk.SetSelected(object, true);
    }

    std::vector<const Standin::UndoEvent*> CommandEvents() {
        std::vector<const Standin::UndoEvent*> events;
        for (const Standin::UndoEvent& event : Doc().Journal().Events())
            if (event.name == kInsertConnectorsEvent ||
                std::ranges::count(event.nestedNames, kInsertConnectorsEvent) > 0)
                events.push_back(&event);
        return events;
    }

    static std::vector<std::string> UniversalNames(const std::vector<MCObjectHandle>& objects) {
        std::vector<std::string> names;
        for (const MCObjectHandle object : objects)
            names.push_back(gSDK->GetParametricName(object).GetStdString());
        return names;
    }
};

struct ItemCase {
    int32_t item;
    const char* universalName;
};

TEST_F(InsertConnectorCommand, EachItemPutsItsConnectorIntoEverySelectedObjectsNewProfileGroup) {
    const ItemCase items[] = {
        {1, kPipe},
        {2, kDuct},
        {3, kElectrical},
        {4, kCableCarrier},
    };
    for (const ItemCase& item : items) {
        SCOPED_TRACE(item.item);
        const MCObjectHandle first = Equipment("QV_AirTerminal");
        const MCObjectHandle second = Equipment(kTestEquipment, {}, {2000, 0, 0});
        Select({first, second});
        const size_t layerObjects = LayerObjects().size();
        const size_t eventsBefore = CommandEvents().size();

        ASSERT_TRUE(Run(item.item));
        for (const MCObjectHandle object : {first, second}) {
            const std::vector<MCObjectHandle> members = ProfileMembers(object);
            ASSERT_EQ(members.size(), 1u);
            EXPECT_EQ(UniversalNames(members), std::vector<std::string>{item.universalName});
            EXPECT_FALSE(sdk.IsSelected(members.front()));
            EXPECT_FALSE(sdk.IsSelected(sdk.GetCustomObjectProfileGroup(object)));
            TransformMatrix matrix;
            ASSERT_TRUE(sdk.GetEntityMatrix(members.front(), matrix));
            EXPECT_EQ(matrix.offset, (WorldPt3{0, 0, 0}));
        }
        EXPECT_EQ(LayerObjects().size(), layerObjects) << "nothing is left beside the objects";
        EXPECT_EQ(CommandEvents().size(), eventsBefore + 1);
    }
}

TEST_F(InsertConnectorCommand, AConnectorJoinsAProfileGroupTheObjectHas) {
    const MCObjectHandle terminal = Equipment("QV_AirTerminal");
    const MCObjectHandle present = AddConnector(terminal, kDuct);
    const MCObjectHandle group = sdk.GetCustomObjectProfileGroup(terminal);
    Select({terminal});

    ASSERT_TRUE(Run(3));
    EXPECT_EQ(sdk.GetCustomObjectProfileGroup(terminal), group);
    const std::vector<MCObjectHandle> members = ProfileMembers(terminal);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members.front(), present);
    EXPECT_EQ(UniversalNames(members), (std::vector<std::string>{kDuct, kElectrical}));
}

// A plain line takes no profile group: the group made for it goes with its connector, inside the event.
TEST_F(InsertConnectorCommand, AnObjectThatRefusesAProfileGroupIsLeftWithoutAConnector) {
    const MCObjectHandle line = sdk.CreateLine({0, 0}, {1000, 0});
    const MCObjectHandle terminal = Equipment("QV_AirTerminal", {}, {3000, 0, 0});
    Select({line, terminal});
    const size_t layerObjects = LayerObjects().size();

    ASSERT_TRUE(Run(2));
    EXPECT_EQ(LayerObjects().size(), layerObjects);
    EXPECT_EQ(sdk.GetCustomObjectProfileGroup(line), nullptr);
    EXPECT_EQ(UniversalNames(ProfileMembers(terminal)), std::vector<std::string>{kDuct});
    ASSERT_EQ(CommandEvents().size(), 1u);
    EXPECT_TRUE(std::ranges::any_of(CommandEvents().front()->records, [](const Standin::UndoRecord& record) {
        return record.kind == UndoRecordKind::Delete && record.objectKind == ObjectKinds::Group;
    })) << "the refused group is deleted within the event";
    EXPECT_FALSE(Doc().Journal().IsOpen());
}

// A pump made and told of its creation but not yet regenerated: the command's reset is its first
// regeneration, which rebuilds it before it recalculates. Undone, the pump awaits that first regeneration
// again, so the command run once more draws what it drew the first time, snap loci and the reference
// numbers they took alike.
TEST_F(InsertConnectorCommand, UndoneOnAnObjectNotYetRegeneratedItDrawsTheSameAgain) {
    const MCObjectHandle pump = Equipment("QV_MechanicalEquipment");
    app.ObjectUpdates().ObjectAdded(pump);
    const auto drawn = [&] {
        std::vector<std::pair<ObjectKind, int32_t>> members;
        for (const MCObjectHandle member : Members(pump))
            members.emplace_back(member->kind, Doc().ReferenceNumber(member));
        members.emplace_back(0, Doc().NextReferenceNumber());
        return members;
    };
    Select({pump});
    ASSERT_TRUE(Run(1));
    const auto first = drawn();
    ASSERT_EQ(std::ranges::count(first, ObjectKinds::Locus, &std::pair<ObjectKind, int32_t>::first), 2)
        << "a snap locus at the connector and the origin's locus";

    ASSERT_TRUE(Doc().UndoLastEvent().has_value());
    Select({pump});
    ASSERT_TRUE(Run(1));
    EXPECT_EQ(drawn(), first);
}

TEST_F(InsertConnectorCommand, AnItemOutOfRangeOrNothingSelectedChangesNothing) {
    const MCObjectHandle terminal = Equipment("QV_AirTerminal");
    for (const int32_t item : {0, 5, -1}) {
        Select({terminal});
        ASSERT_TRUE(Run(item));
    }
    sdk.DeselectAll();
    ASSERT_TRUE(Run(2));
    EXPECT_THAT(ProfileMembers(terminal), IsEmpty());
    EXPECT_THAT(CommandEvents(), IsEmpty());
}

} // namespace
