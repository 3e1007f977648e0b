// The component data transfer: it wraps the two objects and calls every flow-transfer support of the host
// that serves their discipline, the module's own and those of another module.

#include "ConnectorFixture.h"

#include "definitions/MEPTransferSupport.h"
#include "frame/ExtensionRegistration.h"

#include <string>

namespace {

using ::testing::ElementsAreArray;
using VazavaZerev::Math::IMEPTransferSupport_Abstract;
using VWFC::VWObjects::VWMEPComponentObj;
using VWFC::VWObjects::VWMEPConnectorObj;

// What the other module's supports were called with, one line a call.
std::vector<std::string> gReceived;

// Puts into words which of the two wrappers one end of a transfer came with; "none" stands for two
// null pointers.
std::string EndText(const VWMEPComponentObj* component, const VWMEPConnectorObj* connector) {
    if (component)
        return connector ? "both" : "component";
    return connector ? "connector" : "none";
}

// A support of another module, named `name`, serving the disciplines listed.
template <const char* name, int64_t... served>
class ProbeTransfer : public VCOMImmediateImpl<IMEPTransferSupport_Abstract> {
public:
    // With no disciplines in the template arguments the list is empty, and such a support is
    // called for every discipline: that is how AnyProbe differs from the other two.
    std::vector<int64_t> OnDisciplines() override { return {served...}; }
    void OnTransfer(VWMEPComponentObj* fromComponent, VWMEPConnectorObj* fromConnector,
                    VWMEPComponentObj* toComponent, VWMEPConnectorObj* toConnector, uint64_t leg) override {
        // One line per call, in the form "piping: component -> connector 0", with the leg at the
        // end. The wrappers are only tested for null and not kept beyond the call.
        gReceived.push_back(std::string(name) + ": " + EndText(fromComponent, fromConnector) + " -> " +
                            EndText(toComponent, toConnector) + " " + std::to_string(leg));
    }
};

// Named arrays, because a string literal cannot be a template argument; their addresses also keep
// the probe types apart.
constexpr char kAny[] = "any";
constexpr char kPiping[] = "piping";
constexpr char kElectrical[] = "electrical";
using AnyProbe = ProbeTransfer<kAny>;
using PipingProbe = ProbeTransfer<kPiping, MEP::kPiping>;
using ElectricalProbe = ProbeTransfer<kElectrical, MEP::kElectrical>;
// Each probe needs an id of its own, since all three are registered in the same group.
constexpr VWIID kAnyIID = MakeVWIID("3C1F0B27-5E6A-4D2B-9C1E-7A8B9C0D1E01");
constexpr VWIID kPipingIID = MakeVWIID("3C1F0B27-5E6A-4D2B-9C1E-7A8B9C0D1E02");
constexpr VWIID kElectricalIID = MakeVWIID("3C1F0B27-5E6A-4D2B-9C1E-7A8B9C0D1E03");

// One entry point for the three probes: each call below passes on the same request with its own
// id, and they share one reply, which starts as no error.
VCOMError ProbeModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                          CallBackBlock* block) {
    using namespace Zeruzid::Registration;
    constexpr auto kDefault = MadeWith::DefaultConstructor;
    VCOMError reply = kVCOMError_NoError;
    GroupMemberEntry<AnyProbe, kDefault>(Zeruzid::GROUPID_TransferSupport, kAnyIID, action, moduleInfo, iid,
                                         inOut, block, reply);
    GroupMemberEntry<PipingProbe, kDefault>(Zeruzid::GROUPID_TransferSupport, kPipingIID, action, moduleInfo,
                                            iid, inOut, block, reply);
    GroupMemberEntry<ElectricalProbe, kDefault>(Zeruzid::GROUPID_TransferSupport, kElectricalIID, action,
                                                moduleInfo, iid, inOut, block, reply);
    return reply;
}
int32_t ProbeModuleVersion() {
    return 1;
}
void ProbeModuleDeinit() {}

// None gives a null handle, and Line a plain path that is neither a component nor a connector.
enum class Object { None, PipeGroup, DuctGroup, PipeConnector, CableCarrierConnector, Line };

// The value goes into TransferData as its last argument and comes out as the leg. The received
// lines are in the order in which the probes are registered: any, piping, electrical.
struct ReachCase {
    const char* what;
    Object from;
    Object to;
    bool withMaterials;
    uint32_t value;
    std::vector<std::string> received;
};

// Only the probes write to gReceived, so the module's own support does not appear in these lists
// even where it is called too.
const ReachCase kReach[] = {
    {"a pipe group to a pipe connector reaches piping and every discipline",
     Object::PipeGroup,
     Object::PipeConnector,
     true,
     0,
     {"any: component -> connector 0", "piping: component -> connector 0"}},
    {"the leg reaches the supports",
     Object::PipeConnector,
     Object::PipeGroup,
     true,
     4,
     {"any: connector -> component 4", "piping: connector -> component 4"}},
    {"the target's discipline decides",
     Object::DuctGroup,
     Object::CableCarrierConnector,
     true,
     0,
     {"any: component -> connector 0", "electrical: component -> connector 0"}},
    {"a target that is no connector nor component reaches them as none",
     Object::DuctGroup,
     Object::Line,
     true,
     0,
     {"any: component -> none 0"}},
    {"no objects are discipline 0, which every support serves",
     Object::None,
     Object::None,
     true,
     0,
     {"any: none -> none 0", "piping: none -> none 0", "electrical: none -> none 0"}},
    {"without materials nothing is wrapped",
     Object::PipeGroup,
     Object::PipeConnector,
     false,
     2,
     {"any: none -> none 2", "piping: none -> none 2", "electrical: none -> none 2"}},
};

class TransferData : public ConnectorFixture {
protected:
    // The probes are loaded after the base set-up, which provides the application they register
    // with. The list is global and outlives a test, so it is emptied here.
    void SetUp() override {
        ConnectorFixture::SetUp();
        VerifyDisciplineSettings();
        app.Register(
            app.LoadLinked("TransferProbes", &ProbeModuleMain, &ProbeModuleVersion, &ProbeModuleDeinit));
        gReceived.clear();
    }

    MCObjectHandle Make(Object object) {
        switch (object) {
        case Object::None:
            return nullptr;
        case Object::PipeGroup:
            // The group's flow of 30 differs from the connector's 50 below, so a test can tell
            // whether the flow was really carried over.
            return Create(MEP::kPiping, MEP::kSegmentGroup, {{0, 0, 0}, {1000, 0, 0}},
                          {{"Material", "Copper tube half hard"}, {"Width", "22"}, {"__Flow", "30"}});
        case Object::DuctGroup:
            return Create(MEP::kDucting, MEP::kSegmentGroup, {{0, 0, 0}, {1000, 0, 0}});
        case Object::PipeConnector:
            return Place("QV_PipeConnector", {{"Flow", "50"}, {"FlowDirection", "1"}});
        case Object::CableCarrierConnector:
            return Place("QV_CableCarrierConnector");
        case Object::Line:
            return Path({{0, 0, 0}, {1000, 0, 0}});
        }
        return nullptr;
    }
};

TEST_F(TransferData, ReachesTheSupportsOfTheDiscipline) {
    for (const ReachCase& c : kReach) {
        SCOPED_TRACE(c.what);
        // Emptied before the two objects are made, so a transfer set off by making them would also
        // show up in the comparison.
        gReceived.clear();
        const MCObjectHandle from = Make(c.from);
        const MCObjectHandle to = Make(c.to);
        // Piping materials serve all the rows, those with ducts and cable carriers included: the
        // supports reached depend on the objects, and the materials matter only by being there or
        // null.
        const std::vector<sMEPMaterial> materials = Materials(MEP::kPiping);
        InEvent([&] {
            VWMEPComponentObj::TransferData(c.withMaterials ? &materials : nullptr, from, to, c.value);
        });
        // Compares the order as well as the lines, so a support called twice or out of turn fails
        // the row.
        EXPECT_THAT(gReceived, ElementsAreArray(c.received));
    }
}

// The module's own support is among those reached: an outgoing pipe connector takes the group's flow.
TEST_F(TransferData, ReachesTheModulesOwnSupport) {
    const MCObjectHandle group = Make(Object::PipeGroup);
    const MCObjectHandle connector = Make(Object::PipeConnector);
    const std::vector<sMEPMaterial> materials = Materials(MEP::kPiping);
    InEvent([&] { VWMEPComponentObj::TransferData(&materials, group, connector, 0); });
    // The connector was placed with a flow of 50, so 30 can only have come from the group.
    EXPECT_DOUBLE_EQ(Real(connector, "Flow"), 30);
    // The transfer also writes to the source: the group notes the connector's object name as its
    // neighbour at that end.
    EXPECT_EQ(Param(group, "OnPrevious"),
              VWFC::VWObjects::VWObject(connector).GetObjectName().GetStdString());
}

} // namespace
