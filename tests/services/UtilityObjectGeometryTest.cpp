// Points in polygon objects, plug-in objects near a point, control points and snap loci.

#include "services/UtilityObjectGeometry.h"
#include "services/UtilitySnapLoci.h"
#include "support/HostFixture.h"

namespace {

using ::testing::ElementsAre;
using VWFC::Math::VWPoint3D;

class UtilityObjectGeometryTest : public HostFixture {
protected:
    // Both objects stand on a layer raised to 1000. The slab's path runs from 0 to 50 in its own
    // coordinates and the slab stands at (100, 100), so it covers 100 to 150 both ways. The pump
    // at (110, 120) is within it. The pump is of the slab's type too; only its position and its
    // lack of a path set it apart.
    void SetUp() override {
        HostFixture::SetUp();
        app.Doc().DefineParametricType(
            {"QV_Slab",
             "Slab",
             {{"ControlPoint01X", 3, "7", {}, {}, {}}, {"ControlPoint01Y", 3, "8", {}, {}, {}}}});
        MCObjectHandle level = app.Doc().CreateLayer("Level 1");
        app.SDK().SetLayerElevation(level, 1000, 0);
        slab = app.Doc().CreateParametric("QV_Slab", level);
        slab->matrix.offset = {100, 100, 0};
        app.SDK().SetCustomObjectPath(slab, Square(0, 50));
        pump = app.Doc().CreateParametric("QV_Slab", level);
        pump->matrix.offset = {110, 120, 0};
    }

    // Builds an axis-parallel square from its low and high coordinate, used both for the same x
    // and y range.
    MCObjectHandle Square(double low, double high) {
        MCObjectHandle square = app.SDK().CreatePolygon();
        for (const WorldPt3& v :
             std::vector<WorldPt3>{{low, low, 0}, {high, low, 0}, {high, high, 0}, {low, high, 0}})
            app.SDK().AddVertex(square, v);
        return square;
    }

    MCObjectHandle slab = nullptr;
    MCObjectHandle pump = nullptr;
};

TEST_F(UtilityObjectGeometryTest, APointAboveASlabIsInsideButNotOnItsLevel) {
    bool onLevel = false;
    // The point is given in the pump's coordinates, so the origin means (110, 120) in plan, inside
    // the slab. Height does not affect the answer, only the flag: 0.5 is more than the tolerance
    // of 0.01, and 0.005 further down is less.
    EXPECT_TRUE(Utility::IsPtInPolyObject(pump, {0, 0, 0.5}, slab, onLevel, 0.01));
    EXPECT_FALSE(onLevel) << "0.5 above the slab";
    EXPECT_TRUE(Utility::IsPtInPolyObject(pump, {0, 0, 0.005}, slab, onLevel, 0.01));
    EXPECT_TRUE(onLevel);
    // In plan this is x = 110 + 100 = 210, past the slab's edge at 150. The flag still holds the
    // true of the call before, so a caller has to reset it between calls.
    EXPECT_FALSE(Utility::IsPtInPolyObject(pump, {100, 0, 0}, slab, onLevel, 0.01)) << "beside it";
    EXPECT_TRUE(onLevel) << "the flag is never cleared";
}

TEST_F(UtilityObjectGeometryTest, PlanPolygonsAreTestedAtTheirOwnOffsetAndOtherKindsNever) {
    MCObjectHandle outline = Square(100, 200);
    bool onLevel = false;
    MCObjectHandle marker = app.Doc().CreateObject(ObjectKinds::Locus);
    // The marker stands at the origin, so the point is taken as it is and lies inside the outline
    // from 100 to 200. Both are at the same height, which satisfies even a tolerance of 0.
    EXPECT_TRUE(Utility::IsPtInPolyObject(marker, {150, 150, 0}, outline, onLevel, 0));
    EXPECT_TRUE(onLevel);
    // Reset by hand, since the function only ever raises the flag.
    onLevel = false;
    EXPECT_TRUE(Utility::IsPtInPolyObject(pump, {0, 0, 0}, outline, onLevel, 0));
    EXPECT_FALSE(onLevel) << "the pump's layer raises it by 1000";
    EXPECT_FALSE(Utility::IsPtInPolyObject(marker, {150, 150, 0},
                                           app.SDK().CreateRectangle({100, 100}, {200, 200}), onLevel, 0))
        << "a rectangle is no polygon object";
}

TEST_F(UtilityObjectGeometryTest, NearObjectsControlPointsAndSnapLoci) {
    // Only the unlocked objects of the active layer count: not a locked one, nor one of another layer.
    HostObject* otherLayer = app.Doc().CreateParametric("QV_Slab", app.Doc().CreateLayer("Level 2"));
    // This object stands exactly at the point searched for, and the locked one below is only 2
    // away. Distance would let both in, so their absence is due to the layer and the lock.
    otherLayer->matrix.offset = {100, 110, 0};
    HostObject* level = app.SDK().ParentObject(slab);
    HostObject* locked = app.Doc().CreateParametric("QV_Slab", level);
    locked->matrix.offset = {100, 112, 0};
    app.SDK().SetLocked(locked, true);
    app.SDK().SetActiveLayer(level);
    // The slab is exactly 10 away, so the radius itself still counts. The pump is 10 off in both x
    // and y, about 14.1 away, and appears only with the radius of 20. The layer's height of 1000
    // plays no part.
    EXPECT_THAT(Utility::ParametricObjectsNearPt3({100, 110, 0}, 10), ElementsAre(slab));
    EXPECT_THAT(Utility::ParametricObjectsNearPt3({100, 110, 0}, 20), ElementsAre(slab, pump));

    // The point comes from the parameters ControlPoint01X and ControlPoint01Y, whose defaults are
    // 7 and 8. It is in the slab's own coordinates, so its offset of 100 is not added. A polygon
    // has no such parameters and gives an empty list.
    EXPECT_THAT(Utility::GetCustomControlPoints(slab), ElementsAre(VWPoint3D(7, 8, 0)));
    EXPECT_TRUE(Utility::GetCustomControlPoints(Square(0, 1)).empty());

    for (const bool flag : {false, true}) {
        // The type of the point selects the overload: a WorldPt3 makes a Locus and a WorldPt a
        // Locus2D.
        MCObjectHandle space = Utility::CreateMasterSnapLocus(WorldPt3{1, 2, 3}, flag);
        MCObjectHandle plan = Utility::CreateMasterSnapLocus(WorldPt{1, 2}, flag);
        EXPECT_EQ(app.SDK().GetObjectType(space), ObjectKinds::Locus);
        EXPECT_EQ(app.SDK().GetObjectType(plan), ObjectKinds::Locus2D);
        struct Mark {
            MCObjectHandle locus;
            int16_t selector;
            int16_t value;
        };
        // Each kind of locus has its own pair of selectors. The first of a pair reads 1 whatever
        // the flag, the second follows the flag.
        for (const Mark& mark : {Mark{space, 1402, 1}, Mark{space, 1403, int16_t(flag)}, Mark{plan, 1400, 1},
                                 Mark{plan, 1401, int16_t(flag)}}) {
            TVariableBlock value;
            ASSERT_TRUE(app.SDK().GetObjectVariable(mark.locus, mark.selector, value)) << mark.selector;
            EXPECT_EQ(value, TVariableBlock(mark.value)) << mark.selector;
        }
        EXPECT_EQ(space->matrix.offset, (WorldPt3{1, 2, 3}));
    }
}

} // namespace
