// Many crossings in one run: three ducts through one wall, two through a second wall along y and two risers
// through a slab. Each void stands where its own crossing puts it, whatever the voids made before it in its
// wall: at the centre of the common box of its duct and its host's own body, measured in its host's frame,
// in a wall as a break at its distance along the wall. The update run finds every void again, with the same
// sizes and places and no second break; undoing either run gives back the drawing before it.

#include "VoidGenerationFixture.h"

#include <nlohmann/json.hpp>

#include <map>

namespace {

using ::testing::SizeIs;

// What one crossing must make, worked out from the drawing below.
struct ExpectedVoid {
    const char* what;
    MCObjectHandle host = nullptr;
    MCObjectHandle duct = nullptr;
    WorldPt3 centre;
    double netWidth = 0, netHeight = 0, length = 0;
    double breakOffset = -1; // -1: the host is no wall and holds no break
};

class VoidCrossingsManyHostsTest : public VoidGenerationFixture {
protected:
    // W1 along x from (10,000, 0), crossed by 400 × 200 ducts at x 11,000, 12,500 and 14,000, 2.5 m up: the
    // common box of each is 400 along the wall, 200 (the wall's thickness) across it and 200 high. W2 along
    // y from (10,000, 5,000), crossed by 300 × 300 ducts along x at y 6,000 and 8,000. The slab covers 4 ×
    // 3 m from 3,000 to 3,300 up, crossed by 300 × 300 risers from 2,000 to 4,500: their voids are 300 × 300
    // in plan and as long as the slab is thick.
    void DrawBuilding() {
        const MCObjectHandle w1 = Wall({10000, 0, 0}, {16000, 0, 0});
        for (const double x : {11000.0, 12500.0, 14000.0})
            expected.push_back(
                {"W1", w1, Duct({x, -1000, 2500}, {x, 1000, 2500}), {x, 0, 2500}, 400, 200, 200, x - 10000});
        const MCObjectHandle w2 = Wall({10000, 5000, 0}, {10000, 9000, 0});
        for (const double y : {6000.0, 8000.0})
            expected.push_back({"W2",
                                w2,
                                Duct({9000, y, 2500}, {11000, y, 2500}, 300, 300),
                                {10000, y, 2500},
                                300,
                                300,
                                200,
                                y - 5000});
        const MCObjectHandle slab = PlaceSlab();
        for (const auto& [x, y] : {std::pair(1000.0, 1000.0), std::pair(3000.0, 2000.0)})
            expected.push_back(
                {"the slab", slab, Duct({x, y, 2000}, {x, y, 4500}, 300, 300), {x, y, 3150}, 300, 300, 300});
        const Definition walls = Walls(), slabs = Selecting("Slabs", ObjectKinds::Parametric, 5, "Slab"),
                         ducts = Ducts();
        Store({walls, slabs, ducts}, {Pairing("Building", {walls, slabs}, {ducts})});
    }

    // The voids of the drawing by the reference number of their duct.
    static std::map<std::string, MCObjectHandle> VoidsByDuct() {
        std::map<std::string, MCObjectHandle> voids;
        for (MCObjectHandle made : AllVoids())
            voids.emplace(Param(made, "__Source"), made);
        return voids;
    }

    // Offset of the break that holds the void of the duct; -1 when no break of the host holds it.
    double BreakOffsetOf(MCObjectHandle host, const std::string& duct) {
        for (int32_t index = 0; index < sdk.GetNumBreaks(host); ++index)
            if (Param(HeldVoid(host, index), "__Source") == duct)
                return BreakOffset(host, index);
        return -1;
    }

    void ExpectEveryVoid(const char* run) {
        SCOPED_TRACE(run);
        const std::map<std::string, MCObjectHandle> voids = VoidsByDuct();
        EXPECT_THAT(voids, SizeIs(expected.size()));
        for (const ExpectedVoid& crossing : expected) {
            SCOPED_TRACE(crossing.what);
            const auto found = voids.find(Reference(crossing.duct));
            ASSERT_NE(found, voids.end());
            const MCObjectHandle made = found->second;
            EXPECT_EQ(Param(made, "__Host"), Reference(crossing.host));
            EXPECT_NEAR(Real(made, "NetWidth"), crossing.netWidth, 1e-6);
            EXPECT_NEAR(Real(made, "NetHeight"), crossing.netHeight, 1e-6);
            EXPECT_NEAR(Real(made, "Length"), crossing.length, 1e-6);
            TransformMatrix placed;
            ASSERT_TRUE(sdk.GetObjectModelMatrix(made, placed));
            EXPECT_NEAR(placed.offset.x, crossing.centre.x, 1e-6);
            EXPECT_NEAR(placed.offset.y, crossing.centre.y, 1e-6);
            EXPECT_NEAR(placed.offset.z, crossing.centre.z, 1e-6);
            EXPECT_NEAR(BreakOffsetOf(crossing.host, Reference(crossing.duct)), crossing.breakOffset, 1e-6);
        }
        EXPECT_EQ(sdk.GetNumBreaks(expected.front().host), 3);
        EXPECT_EQ(sdk.GetNumBreaks(expected[3].host), 2);
        EXPECT_THAT(LooseSolids(), SizeIs(0));
    }

    std::vector<ExpectedVoid> expected;
};

TEST_F(VoidCrossingsManyHostsTest, EveryCrossingMakesAndUpdatesItsOwnVoid) {
    DrawBuilding();
    Generate();
    EXPECT_EQ(Counts(), "7/0");
    ExpectEveryVoid("the first run");
    Generate();
    EXPECT_EQ(Counts(), "0/7");
    ExpectEveryVoid("the update run");
}

// The objects of the layers as saved; the host's own counters and the object format it defines at the first
// run are no part of what undo gives back.
TEST_F(VoidCrossingsManyHostsTest, UndoingEitherRunGivesTheDrawingBeforeIt) {
    DrawBuilding();
    // The host keeps a reference number once it has given it, undone or not: numbered as after a run.
    for (const ExpectedVoid& crossing : expected) {
        Reference(crossing.host);
        Reference(crossing.duct);
    }
    for (const char* run : {"the first run", "the update run"}) {
        SCOPED_TRACE(run);
        const nlohmann::json before = Doc().Save()["layers"];
        Generate();
        ASSERT_NE(Doc().Save()["layers"], before);
        ASSERT_TRUE(Doc().UndoLastEvent());
        EXPECT_EQ(Doc().Save()["layers"], before);
        Generate();
    }
}

// An accepted void opens its wall by its gross outline, wider than the duct: the duct no longer meets the
// wall, and the next run leaves the void as it is, though the run's body of the wall is made only once.
TEST_F(VoidCrossingsManyHostsTest, AnAcceptedVoidThatOpensItsWallIsLeftAsItIs) {
    const MCObjectHandle wall = Wall();
    const MCObjectHandle duct = Duct();
    Duct({3000, -1000, 2500}, {3000, 1000, 2500});
    StoreWallsAndDucts();
    Generate();
    MCObjectHandle accepted = nullptr;
    for (int32_t index = 0; index < sdk.GetNumBreaks(wall); ++index)
        if (Param(HeldVoid(wall, index), "__Source") == Reference(duct))
            accepted = HeldVoid(wall, index);
    ASSERT_NE(accepted, nullptr);
    InEvent([&] { Set(accepted, {{"Status", "1"}}); });
    sdk.ResetObject(wall);
    const auto latestComment = [&accepted] {
        return VWFC::Definitions::CVoidSettings::GetLatestComment(accepted).text.GetStdString();
    };
    const std::string commentBefore = latestComment();
    Generate();
    EXPECT_EQ(Counts(), "0/1") << "only the pending void of the duct at x 3,000";
    EXPECT_EQ(latestComment(), commentBefore);
    EXPECT_EQ(sdk.GetNumBreaks(wall), 2);
}

// The bodies a run intersects are generic solids in the drawing while it uses them: a second collider
// definition that selects generic solids must not find those of the first.
TEST_F(VoidCrossingsManyHostsTest, TheBodiesOfOneColliderDefinitionAreNoCollidersOfTheNext) {
    Wall();
    Duct();
    const Definition walls = Walls(), ducts = Ducts(),
                     solids = Selecting("Generic solids", ObjectKinds::GenericSolid, 0);
    Store({walls, ducts, solids}, {Pairing("Building", {walls}, {ducts, solids})});
    Generate();
    EXPECT_EQ(Counts(), "1/0");
    EXPECT_THAT(AllVoids(), SizeIs(1));
}

} // namespace
