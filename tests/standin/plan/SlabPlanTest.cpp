// A slab seen from above: the outline of its body with the holes cut into it.

#include "PictureReading.h"
#include "standin/DocumentFixture.h"
#include "standin/plan/PlanSvg.h"

#include <pugixml.hpp>

namespace {

// Gives a slab a path and one hole in its profile group, resets it, then reads the plan picture
// back and checks that outline and hole share a single path element.
class SlabPlanTest : public DocumentFixture {};

TEST_F(SlabPlanTest, TheSlabIsDrawnWithItsHoles) {
    HostObject* slab = app.ParametricTypes().Create("Slab");
    Standin::Document::PathOf(slab)->points = {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}};
    HostObject* hole = doc.CreateObject(ObjectKinds::Polygon, sdk.GetCustomObjectProfileGroup(slab));
    hole->points = {{1000, 1000, 0}, {1400, 1000, 0}, {1400, 1400, 0}, {1000, 1400, 0}};
    // The reset comes after both the path and the hole are in place, since the body is drawn from
    // what it finds there.
    sdk.ResetObject(slab);

    pugi::xml_document svg;
    std::string text;
    const pugi::xml_node picture = ReadBack(Standin::BuildPlanSvg, doc, svg, text);
    const pugi::xpath_node_set drawn = picture.select_nodes("//*[@id='drawing']//*[@data-type='Slab']//path");
    ASSERT_EQ(drawn.size(), 1u) << text;
    const pugi::xml_node outline = drawn.first().node();
    // A point in the hole, such as (1200, 1200), lies within both rings; two is even, so it stays
    // unfilled whichever way the rings run.
    EXPECT_STREQ(outline.attribute("fill-rule").value(), "evenodd");
    const std::string d = outline.attribute("d").value();
    // Each M starts a ring and each Z closes one.
    EXPECT_EQ(std::count(d.begin(), d.end(), 'M'), 2) << "the outline and its hole: " << d;
    EXPECT_EQ(std::count(d.begin(), d.end(), 'Z'), 2) << d;
}

} // namespace
