// One opening per crossing: a run drawn out through a wall and back crosses it twice, and each crossing is a
// void of its own, each followed by the next run; a straight run through the wall keeps its one void. A void
// made when both crossings made one void goes to the nearer crossing, and the other gets a void of its own.
// A run's opening is solid: the void of a pipe or a duct drawn of hollow sections is the crossing of its
// outer section, one closed body without an inner loop.

#include "VoidRunCrossingFixture.h"

#include "standin/solids/ObjectBodies.h"

#include <numbers>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

class VoidCrossingPiecesTest : public VoidRunCrossingFixture {
protected:
    // A 400 × 200 duct swept along the points at 2,500 (an extrusion along a path).
    MCObjectHandle SweptDuct(const std::vector<WorldPt3>& points) {
        const MCObjectHandle path = sdk.ConvertToNurbs(Path(points), false);
        const MCObjectHandle section = sdk.CreateRectangle({-200, 100}, {200, -100});
        const MCObjectHandle sweep = sdk.ExtrudeAlongPath(path, section);
        sdk.DeleteObject(path);
        sdk.DeleteObject(section);
        return sweep;
    }
    void StoreWallsAndSweeps() {
        const Definition walls = Walls(),
                         sweeps = Selecting("Sweeps", ObjectKinds::ExtrudeAlongPath, MEP::kDucting);
        Store({walls, sweeps}, {Pairing("Building", {walls}, {sweeps})});
    }
    // The offsets of the wall's breaks, in break order, and the net width of the void each holds.
    std::vector<std::pair<double, double>> Breaks(MCObjectHandle wall) {
        std::vector<std::pair<double, double>> breaks;
        for (int32_t index = 0; index < sdk.GetNumBreaks(wall); ++index)
            breaks.emplace_back(BreakOffset(wall, index), Real(HeldVoid(wall, index), "NetWidth"));
        std::ranges::sort(breaks);
        return breaks;
    }
    void ExpectBreaks(MCObjectHandle wall, const std::vector<std::pair<double, double>>& expected) {
        const std::vector<std::pair<double, double>> breaks = Breaks(wall);
        ASSERT_THAT(breaks, SizeIs(expected.size()));
        for (size_t k = 0; k < breaks.size(); ++k) {
            EXPECT_NEAR(breaks[k].first, expected[k].first, 1e-6) << "break " << k;
            EXPECT_NEAR(breaks[k].second, expected[k].second, 1e-6) << "break " << k;
        }
    }
};

// 2,000 out through the wall, 3,000 along it and 2,000 back through it; or straight through.
struct PiecesCase {
    const char* what;
    std::vector<WorldPt3> points;
    std::vector<std::pair<double, double>> breaks; // offset along the wall, net width
};

TEST_F(VoidCrossingPiecesTest, EachCrossingOfARunIsAVoidOfItsOwnFollowedByTheNextRun) {
    const PiecesCase cases[] = {
        {"a run out through the wall and back",
         {{1000, -1000, 2500}, {1000, 1000, 2500}, {4000, 1000, 2500}, {4000, -1000, 2500}},
         {{1000, 400}, {4000, 400}}},
        {"a straight run through the wall", {{1000, -1000, 2500}, {1000, 1000, 2500}}, {{1000, 400}}},
    };
    for (const PiecesCase& row : cases) {
        SCOPED_TRACE(row.what);
        ClearDrawing();
        const MCObjectHandle wall = Wall({0, 0, 0}, {8000, 0, 0});
        SweptDuct(row.points);
        StoreWallsAndSweeps();
        Generate();
        const std::string made = std::to_string(row.breaks.size());
        EXPECT_EQ(Counts(), made + "/0");
        ASSERT_THAT(AllVoids(), SizeIs(row.breaks.size()));
        for (MCObjectHandle opening : AllVoids()) {
            EXPECT_NEAR(Real(opening, "NetHeight"), 200, 1e-6);
            EXPECT_NEAR(Real(opening, "Length"), 200, 1e-6);
        }
        ExpectBreaks(wall, row.breaks);

        Generate();
        EXPECT_EQ(Counts(), "0/" + made) << "every void followed";
        ExpectBreaks(wall, row.breaks);
        EXPECT_THAT(Reports(), ElementsAre(made + " created, 0 updated", "0 created, " + made + " updated"));
    }
}

// A drawing stored when both crossings made one void, 3,400 wide midway between them: the next run moves
// it to the nearer crossing (the first, both lying as near) and gives the other a void of its own.
TEST_F(VoidCrossingPiecesTest, AStoredVoidOfBothCrossingsIsUpdatedPieceByPiece) {
    ClearDrawing();
    const MCObjectHandle wall = Wall({0, 0, 0}, {8000, 0, 0});
    SweptDuct({{1000, -1000, 2500}, {1000, 1000, 2500}, {4000, 1000, 2500}, {4000, -1000, 2500}});
    StoreWallsAndSweeps();
    Generate();
    ASSERT_EQ(sdk.GetNumBreaks(wall), 2);
    InEvent([&] {
        const MCObjectHandle kept = HeldVoid(wall, 0), gone = HeldVoid(wall, 1);
        sdk.DeleteObject(gone);
        double offset = 0;
        int16_t kind = 0;
        WallBreakRecord record;
        ASSERT_TRUE(sdk.GetBreak(wall, 0, offset, kind, record));
        ASSERT_EQ(record.object, kept);
        ASSERT_TRUE(sdk.SetBreak(wall, 0, 2500, record));
        Set(kept, {{"NetWidth", "3400"}});
        sdk.ResetObject(wall);
    });
    ASSERT_THAT(AllVoids(), SizeIs(1));
    const MCObjectHandle stored = AllVoids().front();
    const std::string id = Param(stored, "ID");

    Generate();
    EXPECT_EQ(Counts(), "1/1");
    ExpectBreaks(wall, {{1000, 400}, {4000, 400}});
    ASSERT_EQ(sdk.GetNumBreaks(wall), 2);
    EXPECT_TRUE(Param(HeldVoid(wall, 0), "ID") == id || Param(HeldVoid(wall, 1), "ID") == id)
        << "the stored void is one of the two";
}

// The crossing of a DN50 steel pipe (60.3 across, a polygon of 64 sides) and of a 400 × 200 duct component,
// both drawn of hollow sections, through a wall 200 thick: one closed body each (corners less edges plus
// triangles 2, not the ring's 0), as large as the outer section's crossing.
TEST_F(VoidCrossingPiecesTest, TheVoidOfAHollowRunIsTheSolidCrossingOfItsOuterSection) {
    Overrides rectangularDuct = kRectangularDuct400x200;
    rectangularDuct.emplace_back("Display", "1");
    const double r = 60.3 / 2;
    struct SolidCase {
        const char* what;
        MEP::eDiscipline discipline;
        Overrides overrides;
        double lowestVolume, highestVolume; // of the body
        size_t corners;
    };
    const double polygon = 0.5 * 64 * r * r * std::sin(2 * std::numbers::pi / 64);
    const SolidCase cases[] = {
        {"a DN50 pipe", MEP::kPiping, kSteelPipeDN50, polygon * 200 * (1 - 1e-9),
         std::numbers::pi * r * r * 200 * 1.001, 128},
        {"a 400 × 200 duct", MEP::kDucting, rectangularDuct, 400 * 200 * 200 * (1 - 1e-9),
         400 * 200 * 200 * (1 + 1e-9), 8},
    };
    for (const SolidCase& row : cases) {
        SCOPED_TRACE(row.what);
        ClearDrawing();
        Wall({0, 0, 0}, {4000, 0, 0});
        Run(row.discipline, {1000, -1000, 1500}, {1000, 1000, 1500}, row.overrides);
        StoreBuilding();
        Generate();
        ASSERT_THAT(AllVoids(), SizeIs(1));
        const HostObject* group =
            Standin::Document::RoleMember(AllVoids().front(), Standin::MemberRole::ProfileGroup);
        ASSERT_NE(group, nullptr);
        ASSERT_NE(group->firstMember, nullptr);
        const HostObject* body = group->firstMember;
        ASSERT_EQ(body->kind, ObjectKinds::Extrude) << "kept as its section over its depth";
        ASSERT_EQ(body->next, nullptr);
        const std::optional<Standin::TriangleMesh> built = Standin::ObjectBodies::Body(*body);
        ASSERT_TRUE(built);
        const Standin::TriangleMesh& mesh = *built;
        EXPECT_EQ(mesh.points.size(), row.corners);
        const int64_t corners = int64_t(mesh.points.size()), triangles = int64_t(mesh.triangles.size());
        EXPECT_EQ(corners - triangles * 3 / 2 + triangles, 2) << "one closed body without an inner loop";
        const double volume = Standin::VolumeOf(mesh);
        EXPECT_GE(volume, row.lowestVolume);
        EXPECT_LE(volume, row.highestVolume);
    }
}

} // namespace
