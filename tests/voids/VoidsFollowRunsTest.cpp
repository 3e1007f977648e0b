// Voids follow their runs. After a duct, a riser or a wall moved, the next run stands each pending void, with
// its wall break, where a new void would stand; an accepted void stays where it was cut and the report names
// it when its crossing is elsewhere; a void whose run no longer crosses its host, or is gone, is named too,
// and the report is shown for it even when nothing was created or updated. A duct ending inside a wall gets
// its void's body where the duct is in the wall. Undoing the update gives back the drawing before it.

#include "VoidGenerationFixture.h"
#include "host/VWTransformMatrix.h"
#include "symbols/VWArrayObj.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <map>

namespace {

using ::testing::SizeIs;

// A box in the layer by its lowest and highest corners.
struct LayerBox {
    WorldPt3 lower;
    WorldPt3 upper;
};

// What the report names after the counts, and how.
enum class Named { kNothing, kAcceptedElsewhere, kNotCrossed };

class VoidsFollowRunsTest : public VoidGenerationFixture {
protected:
    void ClearDrawing() {
        for (HostObject* object : Doc().Traverse(TraversalOptions::AllDrawing))
            sdk.DeleteObject(object);
        app.ClearAlerts();
    }
    // Walls and slabs as hosts of ducts in one mapping "Building".
    void StoreBuilding() {
        const Definition walls = Walls(), slabs = Selecting("Slabs", ObjectKinds::Parametric, 5, "Slab"),
                         ducts = Ducts();
        Store({walls, slabs, ducts}, {Pairing("Building", {walls, slabs}, {ducts})});
    }
    // A 300 × 300 riser from 2,000 to 4,500 through the slab of PlaceSlab at (x, y).
    MCObjectHandle Riser(double x, double y) { return Duct({x, y, 2000}, {x, y, 4500}, 300, 300); }

    // As the manage-voids dialog accepts a void: an accepted void cuts its slab.
    void Accept(MCObjectHandle opening, MCObjectHandle host) {
        Void(opening).SetStatus(MEP::kAccepted, true);
        gSDK->ResetObject(opening);
        gSDK->ResetObject(host);
    }

    // Where the void stands in its layer (the drawing's layers stand at elevation 0).
    static WorldPt3 PlaceOf(MCObjectHandle opening) {
        TransformMatrix placed;
        EXPECT_TRUE(gSDK->GetObjectModelMatrix(opening, placed));
        return placed.offset;
    }
    // The box of the void's body in its layer, for a void that is not turned.
    static LayerBox BodyOf(MCObjectHandle opening) {
        const WorldCube body =
            gSDK->GetObjectCube(Standin::Document::RoleMember(opening, Standin::MemberRole::ProfileGroup));
        const WorldPt3 at = PlaceOf(opening);
        return {{at.x + body.lower.x, at.y + body.lower.y, at.z + body.lower.z},
                {at.x + body.upper.x, at.y + body.upper.y, at.z + body.upper.z}};
    }
    static void ExpectNear(const WorldPt3& actual, const WorldPt3& expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-6) << what;
    }

    // The report of the last run as it must read, the voids it names given by their numbers.
    static std::string ReportOf(const std::string& counts, Named named, const std::string& numbers) {
        switch (named) {
        case Named::kAcceptedElsewhere:
            return counts + "\nAccepted voids not moved, their run crossing their host elsewhere: " + numbers;
        case Named::kNotCrossed:
            return counts + "\nVoids no longer crossed by their run: " + numbers;
        case Named::kNothing:
            break;
        }
        return counts;
    }
};

// What the drawing of a row holds after the first run.
struct Crossed {
    MCObjectHandle host = nullptr;
    MCObjectHandle duct = nullptr;
};

struct FollowCase {
    const char* what;
    std::function<Crossed()> draw;
    bool accepted;                              // the void accepted after the first run
    std::function<void(const Crossed&)> change; // inside an undo event, after the first run
    int updated;                                // by the update run, which creates none
    Named named;
    WorldPt3 place;     // where the void stands in the layer after the update run
    double breakOffset; // -1: the host is no wall
    LayerBox body;      // its body in the layer
};

// W1 runs along x from the origin, 200 thick; the 400 × 200 duct crosses it along y at x 1,000, 2.5 m up, so
// their common box spans x 800 to 1,200, y -100 to 100 and z 2,400 to 2,600. The slab lies from 3,000 to
// 3,300, 4,000 × 3,000 from the origin; the riser's common box with it is 300 × 300 in plan. Turned 30°
// about the origin, the slab leaves the riser at (3,000, 500) outside it.
TEST_F(VoidsFollowRunsTest, AnUpdateRunPlacesEachVoidOrNamesIt) {
    const auto wallAndDuct = [this](const WorldPt3& ductEnd) {
        return [this, ductEnd] { return Crossed{Wall(), Duct({1000, -1000, 2500}, ductEnd)}; };
    };
    const auto acrossWall = wallAndDuct({1000, 1000, 2500});
    const auto move = [](double x, double y) {
        return [x, y](const Crossed& drawn) { gSDK->MoveObject(drawn.duct, {x, y, 0}); };
    };
    const LayerBox atThousand{{800, -100, 2400}, {1200, 100, 2600}};
    // An accepted void in a slab is judged by the opening the slab carries, not where the void stands.
    const auto riserInSlab = [this] { return Crossed{PlaceSlab(), Riser(3000, 500)}; };
    const auto moveHost = [](double x, double y) {
        return [x, y](const Crossed& drawn) { gSDK->MoveObject(drawn.host, {x, y, 0}); };
    };
    const WorldPt3 atRiser{3000, 500, 3150};
    const LayerBox aroundRiser{{2850, 350, 3000}, {3150, 650, 3300}};
    const FollowCase cases[] = {
        {"a duct moved 1,000 along its wall",
         acrossWall,
         false,
         move(1000, 0),
         1,
         Named::kNothing,
         {2000, 0, 2500},
         2000,
         {{1800, -100, 2400}, {2200, 100, 2600}}},
        {"the wall moved 500 back along its line",
         acrossWall,
         false,
         [](const Crossed& drawn) {
             gSDK->MoveObject(drawn.host, {-500, 0, 0});
         },
         1,
         Named::kNothing,
         {1000, 0, 2500},
         1500,
         atThousand},
        {"a riser moved by (500, 500) in the slab",
         [this] {
             return Crossed{PlaceSlab(), Riser(1000, 1000)};
         },
         false,
         move(500, 500),
         1,
         Named::kNothing,
         {1500, 1500, 3150},
         -1,
         {{1350, 1350, 3000}, {1650, 1650, 3300}}},
        {"a duct ending inside its wall, 50 past its line",
         wallAndDuct({1000, 50, 2500}),
         false,
         [](const Crossed&) {},
         1,
         Named::kNothing,
         {1000, 0, 2500},
         1000,
         {{800, -100, 2400}, {1200, 50, 2600}}},
        {"a duct moved out of its wall",
         acrossWall,
         false,
         move(0, 2000),
         0,
         Named::kNotCrossed,
         {1000, 0, 2500},
         1000,
         atThousand},
        {"a duct deleted",
         acrossWall,
         false,
         [](const Crossed& drawn) { gSDK->DeleteObject(drawn.duct); },
         0,
         Named::kNotCrossed,
         {1000, 0, 2500},
         1000,
         atThousand},
        {"an accepted void whose duct still passes through it",
         acrossWall,
         true,
         [](const Crossed&) {},
         0,
         Named::kNothing,
         {1000, 0, 2500},
         1000,
         atThousand},
        {"an accepted void whose duct moved 1,000 along the wall",
         acrossWall,
         true,
         move(1000, 0),
         0,
         Named::kAcceptedElsewhere,
         {1000, 0, 2500},
         1000,
         atThousand},
        {"an accepted void whose duct moved out of the wall",
         acrossWall,
         true,
         move(0, 2000),
         0,
         Named::kNotCrossed,
         {1000, 0, 2500},
         1000,
         atThousand},
        {"an accepted void whose slab moved 10 m away from its riser", riserInSlab, true, moveHost(10000, 0),
         0, Named::kNotCrossed, atRiser, -1, aroundRiser},
        {"an accepted void whose slab moved 500, its riser crossing the slab beside the opening", riserInSlab,
         true, moveHost(500, 0), 0, Named::kAcceptedElsewhere, atRiser, -1, aroundRiser},
        {"an accepted void whose slab turned 30° about its corner, the riser now outside it", riserInSlab,
         true,
         [](const Crossed& drawn) {
             VWFC::Math::VWTransformMatrix turn;
             turn.SetRotation(30, {0, 0, 1});
             gSDK->TransformObject(drawn.host, turn);
         },
         0, Named::kNotCrossed, atRiser, -1, aroundRiser},
        {"an accepted void whose slab and riser moved 500 together, the riser through the opening",
         riserInSlab, true,
         [](const Crossed& drawn) {
             for (const MCObjectHandle object : {drawn.host, drawn.duct})
                 gSDK->MoveObject(object, {500, 0, 0});
         },
         0, Named::kNothing, atRiser, -1, aroundRiser},
    };
    for (const FollowCase& row : cases) {
        SCOPED_TRACE(row.what);
        ClearDrawing();
        StoreBuilding();
        const Crossed drawn = row.draw();
        Generate();
        ASSERT_THAT(AllVoids(), SizeIs(1));
        const MCObjectHandle opening = AllVoids().front();
        if (row.accepted)
            InEvent([&] { Accept(opening, drawn.host); });
        if (row.accepted && row.breakOffset < 0)
            ASSERT_THAT(ClipsOf(drawn.host), SizeIs(1)) << "the accepted void cuts its slab";
        InEvent([&] { row.change(drawn); });
        app.ClearAlerts();
        const nlohmann::json before = Doc().Save()["layers"];
        Generate();
        EXPECT_EQ(Counts(), "0/" + std::to_string(row.updated));
        ASSERT_THAT(AllVoids(), SizeIs(1));
        ASSERT_EQ(AllVoids().front(), opening);
        const std::string counts = "0 created, " + std::to_string(row.updated) + " updated";
        const std::vector<std::string> expected =
            row.named == Named::kNothing && row.updated == 0
                ? std::vector<std::string>{}
                : std::vector<std::string>{ReportOf(counts, row.named, Param(opening, "ID"))};
        EXPECT_EQ(Reports(), expected);
        ExpectNear(PlaceOf(opening), row.place, "place");
        if (row.breakOffset >= 0) {
            EXPECT_EQ(sdk.GetNumBreaks(drawn.host), 1);
            EXPECT_NEAR(BreakOffset(drawn.host), row.breakOffset, 1e-6);
        }
        const LayerBox body = BodyOf(opening);
        ExpectNear(body.lower, row.body.lower, "the body's lowest corner");
        ExpectNear(body.upper, row.body.upper, "the body's highest corner");
        EXPECT_THAT(LooseSolids(), SizeIs(0));
        ASSERT_TRUE(Doc().UndoLastEvent());
        EXPECT_EQ(Doc().Save()["layers"], before) << "undoing the update run";
    }
}

// An array at (1,000, 0) repeats a 400 × 200 duct across a wall 6 m long: five copies 1,000 apart over a
// frame 4,000 long. Cut to two copies over the same frame, the second copy stands 4,000 from the first: its
// void follows it, the first copy's void stays, and the voids of the three copies that are gone are named.
TEST_F(VoidsFollowRunsTest, AnArrayCutFromFiveCopiesToTwoLeavesTwoVoidsAtTheirCopiesAndNamesTheRest) {
    using VWFC::VWObjects::VWArrayObj;
    const MCObjectHandle wall = Wall({0, 0, 0}, {6000, 0, 0});
    MCObjectHandle array = nullptr;
    InEvent([&] {
        array = sdk.CreateCustomObject(VWArrayObj::kUniversalName, {1000, 0, 0}, 0);
        ASSERT_NE(array, nullptr);
        VWArrayObj(array).AddObjectToProfileGroup(Duct({0, -1000, 2500}, {0, 1000, 2500}));
        Set(array, {{"Configuration", "0"},
                    {"Boundary", "1"},
                    {"Length", "4000"},
                    {"Iterations_X", "5"},
                    {"Iterations_Y", "1"},
                    {"Iterations_Z", "1"}});
    });
    StoreBuilding();
    Generate();
    ASSERT_EQ(Counts(), "5/0");
    // The void of each copy by the copy's place along x.
    std::map<long, MCObjectHandle> voidsAt;
    for (const MCObjectHandle opening : AllVoids())
        voidsAt.emplace(std::lround(PlaceOf(opening).x), opening);
    ASSERT_THAT(voidsAt, SizeIs(5));
    InEvent([&] { Set(array, {{"Iterations_X", "2"}}); });
    app.ClearAlerts();
    const nlohmann::json before = Doc().Save()["layers"];
    Generate();
    EXPECT_EQ(Counts(), "0/2");
    const std::string gone =
        Param(voidsAt[3000], "ID") + ", " + Param(voidsAt[4000], "ID") + ", " + Param(voidsAt[5000], "ID");
    EXPECT_EQ(Reports(),
              std::vector<std::string>{ReportOf("0 created, 2 updated", Named::kNotCrossed, gone)});
    EXPECT_THAT(AllVoids(), SizeIs(5)) << "a void whose run is gone stays until the user removes it";
    ExpectNear(PlaceOf(voidsAt[1000]), {1000, 0, 2500}, "the first copy's void");
    ExpectNear(PlaceOf(voidsAt[2000]), {5000, 0, 2500}, "the second copy's void");
    for (const long x : {3000, 4000, 5000})
        ExpectNear(PlaceOf(voidsAt[x]), {double(x), 0, 2500}, "a void named");
    EXPECT_EQ(sdk.GetNumBreaks(wall), 5);
    ASSERT_TRUE(Doc().UndoLastEvent());
    EXPECT_EQ(Doc().Save()["layers"], before) << "undoing the update run";
}

} // namespace
