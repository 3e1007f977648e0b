// Crossings at an angle, drawn as a user draws them: a duct crossing a wall at an angle in plan, a round duct
// through a turned wall and a sloped pipe through a slab each make their void; the run ends without a crash
// and leaves nothing behind.

#include "VoidGenerationFixture.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class VoidAngledCrossingTest : public VoidGenerationFixture {
protected:
    // An empty drawing whose runs are drawn with their bodies; the settings are kept in the drawing.
    void ClearDrawing() {
        for (HostObject* object : Doc().Traverse(TraversalOptions::AllDrawing))
            sdk.DeleteObject(object);
        app.ClearAlerts();
        VerifyDisciplineSettings();
        ChangeSettings<VWFC::Definitions::DuctSettings>(
            [](auto& settings) { settings.Performance_ExtrudeContent = true; });
        ChangeSettings<VWFC::Definitions::PipingSettings>(
            [](auto& settings) { settings.Performance_ExtrudeContent = true; });
    }

    static inline const Overrides kSpiralDuct250{
        {"Material", "Galvanised spiral duct"}, {"Shape", "0"}, {"Width", "250"}, {"Display", "1"}};
    static inline const Overrides kSteelPipeDN50{
        {"Material", "Steel tube medium series"}, {"Width", "DN50"}, {"Display", "1"}};

    // A straight run of the discipline drawn between the two points, shown in 3D.
    MCObjectHandle Run(MEP::eDiscipline discipline, const WorldPt3& from, const WorldPt3& to,
                       const Overrides& overrides) {
        const MCObjectHandle run = Create(discipline, MEP::kSegment, {from, to}, overrides);
        EXPECT_NE(run, nullptr);
        return run;
    }
    // Walls and slabs as hosts of duct and pipe runs, in one mapping "Building".
    void StoreBuilding() {
        const Definition walls = Walls(), slabs = Selecting("Slabs", ObjectKinds::Parametric, 5, "Slab"),
                         ducts =
                             Selecting("Ducts", ObjectKinds::Parametric, MEP::kDucting, "QV_DuctComponent"),
                         pipes =
                             Selecting("Pipes", ObjectKinds::Parametric, MEP::kPiping, "QV_PipeComponent");
        Store({walls, slabs, ducts, pipes}, {Pairing("Building", {walls, slabs}, {ducts, pipes})});
    }
};

struct AngledCrossingCase {
    const char* what;
    // Draws the host and its collider and answers both.
    std::function<std::pair<MCObjectHandle, MCObjectHandle>()> draw;
    bool level; // the collider passes level through a wall, whole in height; else it rises through a slab
};

TEST_F(VoidAngledCrossingTest, ACrossingAtAnAngleMakesItsVoidWithoutACrash) {
    const double degree = std::numbers::pi / 180;
    Overrides rectangularDuct = kRectangularDuct400x200;
    rectangularDuct.emplace_back("Display", "1");
    const AngledCrossingCase cases[] = {
        {"a 400 × 200 duct crossing a wall at 45 degrees in plan",
         [&] {
             return std::pair(Wall({0, 0, 0}, {10000, 0, 0}),
                              Run(MEP::kDucting, {4000, -1500, 1500}, {7000, 1500, 1500}, rectangularDuct));
         },
         true},
        {"a round duct along y through a wall turned by 30 degrees",
         [&] {
             return std::pair(
                 Wall({0, 0, 0}, {10000 * std::cos(30 * degree), 10000 * std::sin(30 * degree), 0}),
                 Run(MEP::kDucting, {2500, 0, 1500}, {2500, 3000, 1500}, kSpiralDuct250));
         },
         true},
        {"a pipe sloped by 30 degrees through a slab",
         [&] {
             const double run = 1000 * std::cos(30 * degree), rise = 1000 * std::sin(30 * degree);
             return std::pair(PlaceSlab(), Run(MEP::kPiping, {2000 - run, 1500, 3150 - rise},
                                               {2000 + run, 1500, 3150 + rise}, kSteelPipeDN50));
         },
         false},
    };
    for (const AngledCrossingCase& row : cases) {
        SCOPED_TRACE(row.what);
        ClearDrawing();
        const auto [host, collider] = row.draw();
        StoreBuilding();
        const WorldCube colliderCube = sdk.GetObjectCube(collider);
        // Level through a wall 3,000 high, the collider's height is whole in it; a slab holds its 300.
        const double netHeight = row.level ? colliderCube.upper.z - colliderCube.lower.z : 300;
        Generate();
        EXPECT_EQ(Counts(), "1/0");
        ASSERT_THAT(AllVoids(), SizeIs(1));
        EXPECT_NEAR(Real(AllVoids().front(), "NetHeight"), netHeight, 1e-6);
        EXPECT_EQ(Param(AllVoids().front(), "__Host"), Reference(host));
        EXPECT_THAT(Reports(), ElementsAre("1 created, 0 updated"));
        EXPECT_THAT(LooseSolids(), IsEmpty());
        EXPECT_FALSE(app.Doc().Journal().IsOpen());
    }
}

} // namespace
