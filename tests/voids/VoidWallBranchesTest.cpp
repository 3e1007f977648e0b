// A void held by its host wall as a break: accepted, a void on a path shows its body only through its
// selection group and gives the wall a cutting body three path lengths long; an accepted generated void
// opens its wall by its gross outline where it stands.

#include "VoidGenerationFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VoidWallBranchesTest : public VoidGenerationFixture {
protected:
    Zeruzid::CMenu_ProvisionForVoids_EventSink* CommandSink() {
        IExtensionMenu* menu = app.FindExtensionMenu("ProvisionForVoids");
        return menu ? dynamic_cast<Zeruzid::CMenu_ProvisionForVoids_EventSink*>(menu->GetMenuEventSink())
                    : nullptr;
    }
    static std::vector<ObjectKind> SelectionKinds(MCObjectHandle opening) {
        std::vector<ObjectKind> kinds;
        for (const HostObject* member : Standin::Document::Members(SelectionGroupOf(opening)))
            kinds.push_back(member->kind);
        return kinds;
    }
    // Whether the wall's body fills a 10 mm cube about the point: the intersection of copies of both is a
    // solid.
    bool WallFills(MCObjectHandle wall, const WorldPt3& point) {
        const MCObjectHandle probe =
            Duct({point.x, point.y - 5, point.z}, {point.x, point.y + 5, point.z}, 10, 10);
        const MCObjectHandle wallCopy = sdk.DuplicateObject(wall);
        MCObjectHandle solid = nullptr;
        const bool filled = sdk.IntersectSolids(wallCopy, probe, solid) == 0 && solid;
        sdk.DeleteObjectNoUndo(solid);
        sdk.DeleteObjectNoUndo(wallCopy);
        sdk.DeleteObjectNoUndo(probe);
        return filled;
    }
};

// A void on a path of 600 across W1 at x 1,000, 2.5 m up, taken into the wall and accepted.
TEST_F(VoidWallBranchesTest, AnAcceptedPathVoidInItsWallIsPickedByItsBodyAndCutsThreeLengths) {
    const MCObjectHandle wall = Wall();
    const MCObjectHandle opening = PlaceVoid({{"Shape", "1"},
                                              {"NetWidth", "200"},
                                              {"NetHeight", "100"},
                                              {"Discipline", "2"},
                                              {"__Host", Reference(wall)}},
                                             {{1000, -300, 2500}, {1000, 300, 2500}});
    auto* sink = CommandSink();
    ASSERT_NE(sink, nullptr);
    InEvent([&] { EXPECT_TRUE(sink->AddWallBreak(1000, 2500, wall, opening, 0)); });
    EXPECT_FALSE(Doc().Contains(opening)) << "the free void is deleted";
    const MCObjectHandle held = HeldVoid(wall);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(sdk.ParentObject(held), wall);
    Set(held, {{"Status", "1"}});
    EXPECT_THAT(DrawnOf(held, ObjectKinds::Group), IsEmpty()) << "the body moved into the selection group";
    EXPECT_THAT(SelectionKinds(held), ElementsAre(ObjectKinds::Group, ObjectKinds::Locus));
    const MCObjectHandle cut = sdk.GetCustomObjectWallHoleGeometry(held);
    ASSERT_TRUE(VWFC::VWObjects::VWExtrudeObj::IsExtrudeObject(cut));
    EXPECT_DOUBLE_EQ(std::abs(VWFC::VWObjects::VWExtrudeObj(cut).GetThickness()), 1800);
}

TEST_F(VoidWallBranchesTest, AnAcceptedGeneratedVoidOpensItsWall) {
    const MCObjectHandle wall = GenerateWallCrossing();
    const MCObjectHandle held = HeldVoid(wall);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(sdk.GetCustomObjectWallHoleGeometry(held), nullptr) << "a pending void cuts nothing";
    EXPECT_TRUE(WallFills(wall, {1000, 0, 2500}));
    InEvent([&] { Set(held, {{"Status", "1"}}); });
    EXPECT_NE(sdk.GetCustomObjectWallHoleGeometry(held), nullptr);
    EXPECT_THAT(SelectionKinds(held), ElementsAre(ObjectKinds::Extrude, ObjectKinds::Locus));
    sdk.ResetObject(wall);
    EXPECT_FALSE(WallFills(wall, {1000, 0, 2500})) << "the wall opens where the void stands";
    EXPECT_TRUE(WallFills(wall, {2000, 0, 2500})) << "and nowhere else";
}

// The 400 × 200 duct's void, accepted, with the clearances of 50 around and above: the wall opens by the
// gross outline, 500 wide from x 750 to 1,250 and 300 high from z 2,350 to 2,650, not by the bare 400 × 200.
TEST_F(VoidWallBranchesTest, AnAcceptedGeneratedVoidOpensItsWallByItsGrossOutline) {
    const MCObjectHandle wall = GenerateWallCrossing();
    const MCObjectHandle held = HeldVoid(wall);
    ASSERT_NE(held, nullptr);
    InEvent([&] { Set(held, {{"Status", "1"}}); });
    sdk.ResetObject(wall);
    const struct {
        const char* what;
        WorldPt3 point;
        bool filled;
    } cases[] = {
        {"the clearance beside the duct", {1225, 0, 2500}, false},
        {"the clearance on the other side", {775, 0, 2500}, false},
        {"the clearance above", {1000, 0, 2625}, false},
        {"the clearance below", {1000, 0, 2375}, false},
        {"beyond the gross width", {1275, 0, 2500}, true},
        {"above the gross height", {1000, 0, 2675}, true},
        {"below the gross height", {1000, 0, 2325}, true},
    };
    for (const auto& row : cases)
        EXPECT_EQ(WallFills(wall, row.point), row.filled) << row.what;
}

} // namespace
