// A building far from the origin, as a georeferenced drawing in millimetres stands at national-grid
// coordinates, and turned: every crossing makes its void there as at the origin, of the same size, body and
// stored form, moved and turned as the building.

#include "VoidRunCrossingFixture.h"

#include <map>
#include <string>

namespace {

using ::testing::IsEmpty;

using VoidFarOriginTest = VoidRunCrossingFixture;

// What a void is, apart from where its building stands.
struct FarVoid {
    double netWidth = 0, netHeight = 0, length = 0, grossWidth = 0, grossHeight = 0;
    WorldPt3 offset;       // from the building's origin, in the building's axes
    TransformMatrix turn;  // in the building's axes
    double volume = 0;     // of its body
    ObjectKind stored = 0; // the kind of object its body is kept as
};

struct FarPlace {
    const char* what;
    WorldPt3 origin;
    double degrees = 0; // the building's turn about its origin
};

class FarBuilding : public VoidFarOriginTest {
protected:
    // The building drawn with its origin at the point, turned by the angle about it: a 400 × 200 duct square
    // through a wall along x and one at 45° in plan through it, a round duct through a wall at 30°, a DN50
    // riser and a DN50 pipe sloped by 30° through a slab; its voids by "host/run", each as FarVoid tells it.
    std::map<std::string, FarVoid> VoidsOfBuildingAt(const WorldPt3& at, double degrees = 0) {
        ClearDrawing();
        const double degree = std::numbers::pi / 180;
        const double turnCos = std::cos(degrees * degree), turnSin = std::sin(degrees * degree);
        const auto place = [&](double x, double y, double z) {
            return WorldPt3{at.x + x * turnCos - y * turnSin, at.y + x * turnSin + y * turnCos, at.z + z};
        };
        const double c30 = std::cos(30 * degree), s30 = std::sin(30 * degree);
        Overrides rectangularDuct = kRectangularDuct400x200;
        rectangularDuct.emplace_back("Display", "1");
        std::map<std::string, std::string> labels;
        const auto label = [&labels](MCObjectHandle object, const char* name) {
            labels[Reference(object)] = name;
        };
        label(Wall(place(0, 0, 0), place(8000, 0, 0)), "W1");
        label(Run(MEP::kDucting, place(3000, -1000, 2500), place(3000, 1000, 2500), rectangularDuct),
              "square");
        label(Run(MEP::kDucting, place(5000, -1000, 1500), place(7000, 1000, 1500), rectangularDuct),
              "at 45");
        label(Wall(place(10000, 0, 0), place(10000 + 6000 * c30, 6000 * s30, 0)), "W3");
        label(Run(MEP::kDucting, place(12000, -1000, 1500), place(12000, 4000, 1500), kSpiralDuct250),
              "round");
        label(PlaceTurnedSlab(degrees, place(0, 6000, 3000)), "slab");
        label(Run(MEP::kPiping, place(2000, 7500, 2000), place(2000, 7500, 4500), kSteelPipeDN50), "riser");
        label(Run(MEP::kPiping, place(2000 - 1000 * c30, 6500, 3150 - 1000 * s30),
                  place(2000 + 1000 * c30, 6500, 3150 + 1000 * s30), kSteelPipeDN50),
              "sloped");
        StoreBuilding();
        Generate();
        // From the drawing back into the building's axes: less its origin, turned back.
        VWFC::Math::VWTransformMatrix back;
        back.SetRotation(-degrees, {0, 0, 1});
        back.SetOffset(back.VectorTransform(VWFC::Math::VWPoint3D(at) * -1));
        std::map<std::string, FarVoid> voids;
        for (MCObjectHandle made : AllVoids()) {
            FarVoid& found = voids[labels[Param(made, "__Host")] + "/" + labels[Param(made, "__Source")]];
            found.netWidth = Real(made, "NetWidth");
            found.netHeight = Real(made, "NetHeight");
            found.length = Real(made, "Length");
            found.grossWidth = Real(made, "GrossWidth");
            found.grossHeight = Real(made, "GrossHeight");
            TransformMatrix placed;
            EXPECT_TRUE(sdk.GetObjectModelMatrix(made, placed));
            found.turn = VWFC::Math::VWTransformMatrix(placed) * back;
            found.offset = found.turn.offset;
            HostObject* body = Standin::Document::RoleMember(made, Standin::MemberRole::ProfileGroup);
            found.volume = body ? sdk.GetObjectVolume(body) : 0;
            found.stored = body && body->firstMember ? body->firstMember->kind : 0;
        }
        EXPECT_THAT(LooseSolids(), IsEmpty());
        return voids;
    }
};

// Sizes and places to a ten-thousandth of a millimetre: coordinates of 5.8e9 carry about a millionth.
constexpr double kFarTolerance = 1e-4;

TEST_F(FarBuilding, EveryCrossingFarFromTheOriginMakesTheVoidItMakesAtTheOrigin) {
    const std::map<std::string, FarVoid> atOrigin = VoidsOfBuildingAt({0, 0, 0});
    ASSERT_EQ(atOrigin.size(), 5u);
    ASSERT_EQ(Counts(), "5/0");
    // The square crossings keep their section and depth, the others the polyhedron of their cut.
    const std::map<std::string, ObjectKind> stored = {{"W1/square", ObjectKinds::Extrude},
                                                      {"W1/at 45", ObjectKinds::GenericSolid},
                                                      {"W3/round", ObjectKinds::GenericSolid},
                                                      {"slab/riser", ObjectKinds::Extrude},
                                                      {"slab/sloped", ObjectKinds::GenericSolid}};
    for (const auto& [key, kind] : stored)
        EXPECT_EQ(atOrigin.at(key).stored, kind) << key;
    const FarPlace places[] = {
        {"500 km east, 5,800 km north", {1e8, 5.8e9, 0}},
        {"300 km east, 5,800 km north", {3e8, 5.8e9, 0}},
        {"650 km east, 5,300 km north", {6.5e8, 5.3e9, 0}},
        {"1,000 km east and north", {1e9, 1e9, 0}},
        {"south-west of the origin", {-2.5e8, -4.1e9, 0}},
        {"at the origin, turned by 45°", {0, 0, 0}, 45},
        {"2,500 km east, 5,800 km north, turned by 45°", {2.5e9, 5.8e9, 0}, 45},
        {"2,500 km east, 5,800 km north, turned by -90°", {2.5e9, 5.8e9, 0}, -90},
    };
    for (const FarPlace& row : places) {
        SCOPED_TRACE(row.what);
        const std::map<std::string, FarVoid> far = VoidsOfBuildingAt(row.origin, row.degrees);
        EXPECT_EQ(Counts(), "5/0");
        for (const auto& [key, expected] : atOrigin) {
            SCOPED_TRACE(key);
            const auto found = far.find(key);
            ASSERT_NE(found, far.end());
            const FarVoid& made = found->second;
            EXPECT_NEAR(made.netWidth, expected.netWidth, kFarTolerance);
            EXPECT_NEAR(made.netHeight, expected.netHeight, kFarTolerance);
            EXPECT_NEAR(made.length, expected.length, kFarTolerance);
            EXPECT_NEAR(made.grossWidth, expected.grossWidth, kFarTolerance);
            EXPECT_NEAR(made.grossHeight, expected.grossHeight, kFarTolerance);
            EXPECT_NEAR(made.offset.x, expected.offset.x, kFarTolerance);
            EXPECT_NEAR(made.offset.y, expected.offset.y, kFarTolerance);
            EXPECT_NEAR(made.offset.z, expected.offset.z, kFarTolerance);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    EXPECT_NEAR(made.turn.v[i][j], expected.turn.v[i][j], 1e-9);
            EXPECT_NEAR(made.volume, expected.volume, 1e-6 * expected.volume);
            EXPECT_EQ(made.stored, expected.stored);
        }
    }
}

} // namespace
