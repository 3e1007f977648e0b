// A duct or pipe read with a size its material does not list (written by another copy of the program, or
// before its sizes were removed from the material) shows that size, so it is drawn, computed and voided at
// that size: its body, its section and velocity, and the void its wall crossing makes all follow the size it
// states, with the wall of the material's nearest size.

#include "VoidRunCrossingFixture.h"
#include "definitions/DefinitionsIdentifiers.h"

#include <numbers>

namespace {

using ::testing::SizeIs;

using VoidUnlistedSizeTest = VoidRunCrossingFixture;

struct UnlistedSizeCase {
    const char* what;
    MEP::eDiscipline discipline;
    int32_t family;
    std::vector<std::pair<std::string, std::string>> component;
    double width, height;           // outer, as stated
    double innerWidth, innerHeight; // inside the wall of the nearest listed size
    bool round;
};

TEST_F(VoidUnlistedSizeTest, AComponentIsDrawnComputedAndVoidedAtTheSizeItStates) {
    const UnlistedSizeCase cases[] = {
        {"a 2500 × 1000 main",
         MEP::kDucting,
         1,
         {{"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", "2500"}, {"Height", "1000"}},
         2500,
         1000,
         2498,
         998.4,
         false},
        {"a round duct of Ø1200",
         MEP::kDucting,
         1,
         {{"Material", "Galvanised spiral duct"}, {"Shape", "0"}, {"Width", "1200"}},
         1200,
         1200,
         1198,
         1198,
         true},
        {"a steel pipe DN200",
         MEP::kPiping,
         0,
         {{"Material", "Steel tube medium series"}, {"Width", "DN200"}},
         200,
         200,
         190,
         190,
         true},
    };
    const double flow = 20000e9 / 3600; // 20,000 m³/h in mm³/s
    for (const UnlistedSizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearDrawing();
        Overrides overrides = c.component;
        const VWIID method = c.discipline == MEP::kDucting ? Zeruzid::IID_IDuctSizingSupport_AltshulTsal
                                                           : Zeruzid::IID_IPipeSizingSupport_Haaland;
        const int32_t type =
            AddFamilyType(c.discipline, c.family, "MAIN", TXString(VWIIDToText(method, false)));
        overrides.insert(overrides.end(), {{"Display", "1"},
                                           {"Family", std::to_string(c.family)},
                                           {"FamilyType", std::to_string(type)},
                                           {"__Flow", std::to_string(flow)}});
        Wall({0, 0, 0}, {6000, 0, 0});
        const MCObjectHandle run = Run(c.discipline, {3000, -1500, 1500}, {3000, 1500, 1500}, overrides);
        ASSERT_NE(run, nullptr);

        const WorldCube body = sdk.GetObjectCube(run);
        EXPECT_NEAR(body.upper.x - body.lower.x, c.width, 1e-6) << "body across the run";
        EXPECT_NEAR(body.upper.z - body.lower.z, c.height, 1e-6) << "body in height";

        const double section =
            c.round ? std::numbers::pi * c.innerWidth * c.innerWidth / 4 : c.innerWidth * c.innerHeight;
        EXPECT_NEAR(Real(run, "Section"), section, section * 1e-9);
        EXPECT_NEAR(Real(run, "Velocity"), flow / section, flow / section * 1e-9);

        StoreBuilding();
        Generate();
        ASSERT_THAT(AllVoids(), SizeIs(1));
        EXPECT_NEAR(Real(AllVoids().front(), "NetWidth"), c.width, 1e-6);
        EXPECT_NEAR(Real(AllVoids().front(), "NetHeight"), c.height, 1e-6);
    }
}

} // namespace
