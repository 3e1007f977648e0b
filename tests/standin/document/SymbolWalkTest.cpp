// Symbols placed within symbols. The document makes no symbol definition that places itself, and the walks
// that look into instances (bounds, box in space, hit test, plan picture) end on definitions that place one
// another twice a level, as far as a SymbolWalk goes.

#include "standin/document/SymbolWalk.h"
#include "standin/DocumentFixture.h"
#include "standin/plan/PlanSvg.h"
#include "standin/tools/ToolSession.h"

#include <pugixml.hpp>

#include <string>

namespace {

using Standin::SymbolWalk;

class SymbolPlacing : public DocumentFixture {};

TEST_F(SymbolPlacing, NoSymbolIsMadeToPlaceItself) {
    HostObject* outer = doc.CreateSymbolDefinition("Outer");
    HostObject* inner = doc.CreateSymbolDefinition("Inner");
    HostObject* group = doc.CreateObject(ObjectKinds::Group, inner);
    ASSERT_NE(doc.CreateSymbolInstance(inner, outer), nullptr);
    EXPECT_EQ(doc.CreateSymbolInstance(outer, outer), nullptr);
    EXPECT_EQ(doc.CreateSymbolInstance(outer, group), nullptr) << "Outer places Inner";
    EXPECT_EQ(doc.CreateSymbolInstance(inner, group), nullptr);

    HostObject* onLayer = doc.CreateObject(ObjectKinds::Group);
    ASSERT_NE(doc.CreateSymbolInstance(outer, onLayer), nullptr);
    EXPECT_FALSE(doc.MoveToContainer(onLayer, inner)) << "its instance of Outer";
    EXPECT_TRUE(doc.MoveToContainer(doc.CreateSymbolInstance(inner), outer)) << "Outer places Inner twice";
}

class SymbolWalkTest : public DocumentFixture {
protected:
    // Definitions "Level 0" to "Level 39", each holding a line, a 3D polygon and, but the last, two
    // instances of the next level; an instance of "Level 0" on the layer. 2^40 placements in all.
    void SetUp() override {
        HostObject* below = nullptr;
        for (int level = kLevels - 1; level >= 0; --level) {
            HostObject* definition = doc.CreateSymbolDefinition(("Level " + std::to_string(level)).c_str());
            doc.CreateObject(ObjectKinds::Line, definition)->points = {{0, 0, 0}, {1, 0, 0}};
            doc.CreateObject(ObjectKinds::Polygon3D, definition)->points = {{0, 0, 5}, {0, 1, 5}, {1, 1, 6}};
            for (int copy = 0; below && copy < 2; ++copy)
                ASSERT_NE(doc.CreateSymbolInstance(below, definition), nullptr);
            below = definition;
        }
        instance = doc.CreateSymbolInstance(below);
    }

    static constexpr int kLevels = 40;
    HostObject* instance = nullptr;
};

TEST_F(SymbolWalkTest, BoundsAndBoxEndAndHoldTheContents) {
    const WorldRect bounds = doc.Bounds(instance);
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.right, 1);
    EXPECT_EQ(bounds.bottom, 0);
    EXPECT_EQ(bounds.top, 1);
    const WorldCube cube = doc.Cube(instance);
    EXPECT_EQ(cube.lower.z, 5);
    EXPECT_EQ(cube.upper.z, 6);
}

TEST_F(SymbolWalkTest, HitTestEndsOnAMissAsOnAHit) {
    EXPECT_EQ(Standin::TopmostObjectAt(doc, {0.5, 0, 0}, {}), instance);
    EXPECT_EQ(Standin::TopmostObjectAt(doc, {50, 50, 0}, {}), nullptr);
}

TEST_F(SymbolWalkTest, ThePlanDrawsAsManyPlacementsAsTheWalkAllows) {
    pugi::xml_document svg;
    Standin::BuildPlanSvg(doc, svg);
    EXPECT_EQ(svg.select_nodes("//*[@data-kind='line']").size(), SymbolWalk::kMaxPlacements);
}

// Depth and placements are counted per walk, and an instance left is no longer counted in the depth.
TEST(SymbolWalk, BoundsTheDepthAndThePlacementsOfOneWalk) {
    const HostObject instance{};
    SymbolWalk deep;
    {
        std::vector<SymbolWalk::Inside> nested;
        for (int level = 0; level < SymbolWalk::kMaxDepth; ++level)
            nested.push_back(deep.Enter(instance));
        EXPECT_FALSE(deep.Enter(instance));
    }
    EXPECT_TRUE(deep.Enter(instance));

    SymbolWalk wide;
    for (size_t placement = 0; placement < SymbolWalk::kMaxPlacements; ++placement)
        ASSERT_TRUE(wide.Enter(instance));
    EXPECT_FALSE(wide.Enter(instance));
}

} // namespace
