// The module's flow transfer, reached through the host as another module reaches it: which pair of source
// and target decides, what each target takes, the junction legs, the link the source keeps, connectors of
// the wrong class, and undo.

#include "ConnectorFixture.h"

#include "components/JunctionLegs.h"
#include "components/VWMEPComponentObj.h"
#include "connectors/VWDuctConnectorObj.h"
#include "definitions/MEPTransferSupport.h"

#include <memory>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using VazavaZerev::Math::IMEPTransferSupport_Abstract;
using VWFC::VWObjects::VWDuctConnectorObj;
using VWFC::VWObjects::VWMEPComponentObj;
using VWFC::VWObjects::VWMEPConnectorObj;

// What a case passes as source or target.
enum class End {
    // Gives an element with neither object nor wrapper, which OnTransfer receives as null
    // pointers.
    None,
    PipeGroup,           // "__Flow" 100, "AdditionalFlow" 20 as source; 7 and 5 as target
    PipeJunction3,       // three legs of flow 1, 2, 3
    PipeJunction4,       // four legs of flow 1, 2, 3, 4
    PipeConnectorOut,    // "Flow" 50 as source, 9 as target, flowing out
    PipeConnectorIn,     // the same flowing in
    PipeConnectorAsDuct, // a pipe connector behind the duct connector's wrapper
    ElectricalConnector,
    CableCarrierConnector,
};

// The value the target holds afterwards in `parameter` (none: no value to check); legs for a junction. A
// junction's "Flow" is its own 7 + 5 and its legs'.
struct TransferCase {
    const char* what;
    End from;
    End to;
    // The junction leg to fill, counted from 2, so its position in the list is the number minus 2.
    // Cases without a leg pass 0.
    uint64_t leg;
    // The link is kept even where the target takes no flow, as with an incoming connector or a leg
    // that does not exist. It fails to appear only for a missing source or a refused pair.
    bool linked; // the source's "OnPrevious" names the target
    const char* parameter;
    double value;
    // Empty means that the legs are not checked, not that the junction has none.
    std::vector<double> legs;
};

// Leg 5 of four is position 3, so the last leg's 4 becomes 120 and "Flow" is 7 + 5 + 1 + 2 + 3 +
// 120 = 138. Leg 2 is position 0: 12 + 120 + 2 + 3 = 137. With three legs position 3 does not
// exist, so all stay: 12 + 6 = 18. A connector source passes its "Flow" of 50 to a group or an
// incoming connector, while an outgoing connector keeps its 9 against another connector.
const TransferCase kTransferCases[] = {
    {"a group passes 100 + 20 on", End::PipeGroup, End::PipeGroup, 0, true, "__Flow", 120, {}},
    {"leg 5 is position 3", End::PipeGroup, End::PipeJunction4, 5, true, "Flow", 138, {1, 2, 3, 120}},
    {"leg 2 is the first leg", End::PipeGroup, End::PipeJunction3, 2, true, "Flow", 137, {120, 2, 3}},
    {"three legs stay for leg 5", End::PipeGroup, End::PipeJunction3, 5, true, "Flow", 18, {1, 2, 3}},
    {"leg 1 is no leg", End::PipeGroup, End::PipeJunction3, 1, true, "Flow", 18, {1, 2, 3}},
    {"a leg of no junction", End::PipeGroup, End::PipeGroup, 3, true, "__Flow", 7, {}},
    {"outgoing connector takes __Flow", End::PipeGroup, End::PipeConnectorOut, 0, true, "Flow", 100, {}},
    {"incoming connector keeps its flow", End::PipeGroup, End::PipeConnectorIn, 0, true, "Flow", 9, {}},
    {"connector to group", End::PipeConnectorOut, End::PipeGroup, 0, true, "__Flow", 50, {}},
    {"connector to incoming connector", End::PipeConnectorOut, End::PipeConnectorIn, 0, true, "Flow", 50, {}},
    {"connector to outgoing connector", End::PipeConnectorIn, End::PipeConnectorOut, 0, true, "Flow", 9, {}},
    {"no source clears a group", End::None, End::PipeGroup, 0, false, "__Flow", 0, {}},
    {"no source clears a connector", End::None, End::PipeConnectorOut, 0, false, "Flow", 0, {}},
    {"target of another class", End::PipeGroup, End::PipeConnectorAsDuct, 0, false, "Flow", 9, {}},
    {"source of another class", End::PipeConnectorAsDuct, End::PipeGroup, 0, false, "__Flow", 7, {}},
    {"only target of another class", End::None, End::PipeConnectorAsDuct, 0, false, "Flow", 9, {}},
    {"electrical target", End::PipeGroup, End::ElectricalConnector, 0, false, nullptr, 0, {}},
    {"cable-carrier source", End::CableCarrierConnector, End::PipeGroup, 0, false, "__Flow", 7, {}},
};

class FlowTransfer : public ConnectorFixture {
protected:
    void SetUp() override {
        ConnectorFixture::SetUp();
        VerifyDisciplineSettings();
    }

    // An object and its wrapper.
    struct Element {
        // At most one of the two wrappers is set, by what the object is. The element owns it, so
        // it has to outlive the transfer that uses its pointer.
        MCObjectHandle object = nullptr;
        std::unique_ptr<VWMEPComponentObj> component;
        std::unique_ptr<VWMEPConnectorObj> connector;
    };

    MCObjectHandle Group(const char* flow, const char* additional) {
        return Create(MEP::kPiping, MEP::kSegmentGroup, {{0, 0, 0}, {1000, 0, 0}},
                      {{"Material", "Copper tube half hard"},
                       {"Width", "22"},
                       {"__Flow", flow},
                       {"AdditionalFlow", additional}});
    }
    // A junction is made from a pipe group by changing its "ComponentType", so it keeps the
    // group's flows of 7 and 5, which are part of each expected "Flow".
    MCObjectHandle Junction(std::vector<double> flows) {
        const MCObjectHandle junction = Group("7", "5");
        Set(junction, {{"ComponentType", std::to_string(MEP::kJunction)}}, false);
        std::vector<sUserData_JunctionLeg> legs;
        for (double flow : flows) {
            sUserData_JunctionLeg leg;
            // All legs share direction and width; only the flow tells them apart, and LegFlows
            // reads them back in the stored order.
            leg.direction = {0, 1, 0};
            leg.widthText = "22";
            leg.flow = flow;
            legs.push_back(leg);
        }
        InEvent([&] { JunctionLegs::Write(junction, legs); });
        // The reset comes after the legs are written, because it recalculates "Flow" from them.
        // Without it the total would not yet include the legs.
        sdk.ResetObject(junction);
        return junction;
    }
    MCObjectHandle PipeConnector(const char* direction, bool source) {
        // The two flows differ so that a check can tell a passed flow, 50, from one the target
        // kept, 9.
        return Place("QV_PipeConnector", {{"Flow", source ? "50" : "9"}, {"FlowDirection", direction}});
    }

    // The element, as a source (true) or a target.
    Element Make(End end, bool source) {
        Element element;
        switch (end) {
        case End::None:
            return element;
        case End::PipeGroup:
            // As a source the group passes on 100 + 20 = 120; as a target its own 7 and 5 show
            // what was replaced and what was added.
            element.object = source ? Group("100", "20") : Group("7", "5");
            break;
        case End::PipeJunction3:
            element.object = Junction({1, 2, 3});
            break;
        case End::PipeJunction4:
            element.object = Junction({1, 2, 3, 4});
            break;
        case End::PipeConnectorOut:
            element.object = PipeConnector("1", source);
            break;
        case End::PipeConnectorIn:
            element.object = PipeConnector("0", source);
            break;
        case End::PipeConnectorAsDuct:
            element.object = PipeConnector("0", source);
            element.connector = std::make_unique<VWDuctConnectorObj>(element.object);
            // Returning here keeps the duct wrapper. The general code below would choose the
            // wrapper by the object's real kind and so undo the mismatch this case needs.
            return element;
        case End::ElectricalConnector:
            element.object = Place("QV_ElectricalConnector");
            break;
        case End::CableCarrierConnector:
            element.object = Place("QV_CableCarrierConnector");
            break;
        }
        if (VWMEPConnectorObj::IsConnectorObj(element.object)) {
            // The factory's raw pointer is handed to the element, which deletes it.
            element.connector.reset(VWMEPConnectorObj::GetConnectorPointer(element.object));
        } else {
            MEP::eDiscipline discipline;
            MEP::eComponentType kind;
            element.component.reset(
                VWMEPComponentObj::NEW_GetMEPComponentPointer(element.object, discipline, kind));
            // The discipline is an output of the factory call above, so the materials can be
            // chosen only after it.
            element.component->SetMaterials(Materials(discipline));
        }
        return element;
    }

    // The transfer through the host's instance of the module's support, inside an undo event.
    void Transfer(Element& from, Element& to, uint64_t leg) {
        VCOMPtr<IMEPTransferSupport_Abstract> support(Zeruzid::IID_IMEPTransferSupport);
        ASSERT_TRUE(support);
        // The transfer writes to the objects, so an undo event is open around it and closed before
        // any result is read.
        Doc().OpenUndoEvent();
        support->OnTransfer(from.component.get(), from.connector.get(), to.component.get(),
                            to.connector.get(), leg);
        Doc().EndUndoEvent();
    }

    static std::vector<double> LegFlows(MCObjectHandle junction) {
        std::vector<double> flows;
        for (const sUserData_JunctionLeg& leg : JunctionLegs::Read(junction))
            flows.push_back(leg.flow);
        return flows;
    }
};

TEST_F(FlowTransfer, ServesDuctingThenPiping) {
    VCOMPtr<IMEPTransferSupport_Abstract> support(Zeruzid::IID_IMEPTransferSupport);
    ASSERT_TRUE(support);
    // The order is part of the check: ElementsAre accepts neither 1, 2 nor further entries.
    EXPECT_THAT(support->OnDisciplines(), ElementsAre(2, 1));
}

TEST_F(FlowTransfer, EachPairPassesItsFlow) {
    for (const TransferCase& c : kTransferCases) {
        SCOPED_TRACE(c.what);
        Element from = Make(c.from, true);
        Element to = Make(c.to, false);
        // Read before the transfer, since that may write the parameter. Refused pairs must leave
        // exactly this value.
        const std::string previousBefore = from.object ? Param(from.object, "OnPrevious") : "";
        Transfer(from, to, c.leg);

        if (c.parameter) {
            EXPECT_DOUBLE_EQ(Real(to.object, c.parameter), c.value);
        }
        if (!c.legs.empty()) {
            EXPECT_THAT(LegFlows(to.object), ElementsAreArray(c.legs));
        }
        // Without a source there is no link to check, and the remaining lines would read a null
        // object.
        if (!from.object)
            continue;
        const std::string targetName = VWFC::VWObjects::VWObject(to.object).GetObjectName().GetStdString();
        // The link is kept by object name. With an empty name a link that was set could not be
        // told from one never written, so the test stops here.
        ASSERT_FALSE(targetName.empty());
        EXPECT_EQ(Param(from.object, "OnPrevious"), c.linked ? targetName : previousBefore);
    }
}

TEST_F(FlowTransfer, TheNextGroupsFlowAddsItsOwnAdditionalFlow) {
    Element from = Make(End::PipeGroup, true);
    Element to = Make(End::PipeGroup, false);
    Transfer(from, to, 0);
    EXPECT_DOUBLE_EQ(Real(to.object, "__Flow"), 120);
    // The target adds its own additional flow to what it received: 120 + 5 = 125. The received
    // part stays apart in "__Flow", so the next transfer can replace it.
    EXPECT_DOUBLE_EQ(Real(to.object, "Flow"), 125);
}

TEST_F(FlowTransfer, ClearingWithoutSourceDoesNotRecalculate) {
    Element none;
    Element to = Make(End::PipeGroup, false);
    Transfer(none, to, 0);
    EXPECT_DOUBLE_EQ(Real(to.object, "__Flow"), 0);
    // "__Flow" is already 0, but "Flow" still shows the former 7 + 5 = 12, since clearing writes
    // the one value without recalculating the total.
    EXPECT_DOUBLE_EQ(Real(to.object, "Flow"), 12);
}

TEST_F(FlowTransfer, UndoRestoresTargetAndSourceLink) {
    Element from = Make(End::PipeGroup, true);
    Element to = Make(End::PipeJunction4, false);
    // Undo support starts only after both elements are made, so undoing takes back the transfer
    // and not the objects. The support is called directly here because Transfer would open and
    // close an event of its own.
    sdk.SupportUndoAndRemove();
    VCOMPtr<IMEPTransferSupport_Abstract> support(Zeruzid::IID_IMEPTransferSupport);
    support->OnTransfer(from.component.get(), nullptr, to.component.get(), nullptr, 5);
    ASSERT_THAT(LegFlows(to.object), ElementsAre(1, 2, 3, 120));
    sdk.UndoAndRemove();
    EXPECT_THAT(LegFlows(to.object), ElementsAre(1, 2, 3, 4));
    // The total must return together with the legs: 7 + 5 + 10 = 22, where the transfer had made
    // it 138.
    EXPECT_DOUBLE_EQ(Real(to.object, "Flow"), 7 + 5 + 1 + 2 + 3 + 4);
    EXPECT_EQ(Param(from.object, "OnPrevious"), "");
}

} // namespace
