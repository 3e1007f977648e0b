// An accessory dragged onto a routing placeholder of its discipline turns its connector axis along the
// placeholder on the drop; onto a placeholder of another discipline it is only moved.

#include "equipment/EquipmentFixture.h"
#include "host/VWTransformMatrix.h"

namespace {

using VWFC::Math::VWPoint3D;

class AccessoryOnPlaceholder : public EquipmentFixture {
protected:
    // An accessory of the type with two connectors of the kind on its x axis, the first primary.
    MCObjectHandle Accessory(const char* universalName, const char* connectorKind) {
        const MCObjectHandle accessory = sdk.CreateCustomObject(universalName, {0, 0, 0}, 0);
        AddConnector(accessory, connectorKind, {{"Primary", "true"}}, {-100, 0, 0});
        AddConnector(accessory, connectorKind, {}, {100, 0, 0});
        return accessory;
    }

    // The unit x axis of the object's matrix after the drag across the placeholder along y at x = 500.
    VWPoint3D AxisAfterDragAcrossPlaceholder(MCObjectHandle accessory, MEP::eDiscipline discipline) {
        CreatePlaceholder(discipline, {{500, 0, 0}, {500, 1000, 0}}, {{"Display", "2"}});
        EXPECT_TRUE(app.Drag().Run(accessory, {0, 0, 0}, {{500, 300, 0}}));
        TransformMatrix matrix;
        EXPECT_TRUE(sdk.GetEntityMatrix(accessory, matrix));
        EXPECT_EQ(matrix.offset, (WorldPt3{500, 300, 0}));
        return VWFC::Math::VWTransformMatrix(matrix).GetUVector();
    }
};

TEST_F(AccessoryOnPlaceholder, ADuctAccessoryTurnsAlongADuctPlaceholder) {
    const VWPoint3D axis =
        AxisAfterDragAcrossPlaceholder(Accessory("QV_DuctAccessory", kDuct), MEP::kDucting);
    EXPECT_NEAR(axis.x, 0, 1e-9);
    EXPECT_NEAR(std::abs(axis.y), 1, 1e-9);
}

TEST_F(AccessoryOnPlaceholder, APipeAccessoryIsNotTurnedByADuctPlaceholder) {
    const VWPoint3D axis =
        AxisAfterDragAcrossPlaceholder(Accessory("QV_PipeAccessory", kPipe), MEP::kDucting);
    EXPECT_EQ(axis, (VWPoint3D{1, 0, 0}));
}

} // namespace
