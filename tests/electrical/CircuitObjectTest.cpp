// Circuit objects made for a circuit: none while the host knows no circuit object type, and with one, a
// single unselected object at the origin of the active layer naming its circuit.

#include "electrical/VWCircuitObj.h"
#include "host/ISDK.h"
#include "host/VWParametricObj.h"
#include "support/CircuitProbe.h"
#include "support/HostFixture.h"

namespace {

using VWFC::VWObjects::VWCircuitObj;

class CircuitObject : public HostFixture {};

TEST_F(CircuitObject, IsNoneWithoutACircuitObjectType) {
    EXPECT_EQ(VWCircuitObj::Create(4), nullptr);
    EXPECT_TRUE(CircuitObjects().empty());
}

TEST_F(CircuitObject, IsMadeAtTheOriginOfTheActiveLayerNamingItsCircuit) {
    DefineCircuitProbe(app.Doc());
    const MCObjectHandle level = gSDK->CreateLayer("Level 2");
    gSDK->SetActiveLayer(level);
    const MCObjectHandle circuit = VWCircuitObj::Create(4);
    ASSERT_NE(circuit, nullptr);
    EXPECT_EQ(CircuitObjects(), std::vector<MCObjectHandle>{circuit});
    EXPECT_EQ(VWFC::VWObjects::VWParametricObj(circuit).GetParamLong("SystemID"), 4);
    EXPECT_FALSE(gSDK->IsSelected(circuit));
    EXPECT_EQ(gSDK->ParentObject(circuit), level);
    TransformMatrix matrix;
    gSDK->GetEntityMatrix(circuit, matrix);
    EXPECT_EQ(matrix.offset, (WorldPt3{0, 0, 0}));
}

} // namespace
