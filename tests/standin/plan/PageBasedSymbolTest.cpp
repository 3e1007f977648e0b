// A page-based symbol is drawn in millimetres on paper: on a layer its contents measure as much times the
// layer's scale, its texts once (their points already measure so), and a world-based symbol's texts grow
// with the scale while its lines keep their size. The plan, the host's bounds and its hit test agree; the
// flag is saved with the drawing and given back by undo.

#include "PictureReading.h"
#include "standin/DocumentFixture.h"
#include "standin/document/TextExtent.h"
#include "standin/plan/PlanSvg.h"
#include "standin/tools/ToolSession.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

class PageBasedSymbolTest : public DocumentFixture {
protected:
    // "Tag": a frame of 20 × 10 holding a text of 8 points at (1, 5) aligned by its middle, "A1"; placed at
    // (5000, 3000) on the active layer.
    void SetUp() override {
        definition = doc.CreateSymbolDefinition("Tag");
        HostObject* frame = Named(ObjectKinds::Polygon, "frame", definition);
        frame->points = {{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {0, 10, 0}};
        frame->closed = true;
        HostObject* text = Named(ObjectKinds::Text, "text", definition);
        text->text = "A1";
        text->points = {{1, 5, 0}};
        text->textVerticalAlignment = 3;
        ASSERT_TRUE(sdk.SetObjectVariable(text, Standin::kObjectVariable_TextSize, TVariableBlock(8.0)));
        instance = doc.CreateSymbolInstance(definition);
        instance->matrix.offset = {5000, 3000, 0};
    }

    // The text's font size over the frame's width, as the plan draws them.
    double PlannedTextOverFrame() {
        pugi::xml_document svg;
        std::string saved;
        const pugi::xml_node picture = ReadBack(Standin::BuildPlanSvg, doc, svg, saved);
        const double fontSize =
            picture.select_node("//text[@data-name='text']").node().attribute("font-size").as_double();
        std::istringstream points(
            picture.select_node("//polygon[@data-name='frame']").node().attribute("points").value());
        double low = 1e300, high = -1e300, x = 0, y = 0;
        char comma = 0;
        while (points >> x >> comma >> y) {
            low = std::min(low, x);
            high = std::max(high, x);
        }
        return fontSize / (high - low);
    }

    HostObject* definition = nullptr;
    HostObject* instance = nullptr;
};

TEST_F(PageBasedSymbolTest, APageBasedSymbolGrowsWithTheLayersScaleAsItsTextsDo) {
    const double row = 8 * Standin::kMillimetresPerPoint; // the text's height on paper
    const struct {
        bool pageBased;
        double scale;
    } cases[] = {{true, 1}, {true, 50}, {true, 100}, {false, 1}, {false, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pageBased ? "page" : "world") + "-based at 1:" + std::to_string(c.scale));
        definition->pageBased = c.pageBased;
        doc.ActiveLayer()->layer.scale = c.scale;
        // The definition's millimetres on the layer; the text's points at the layer's scale either way.
        const double unit = c.pageBased ? c.scale : 1;
        const double text = row * c.scale;
        const WorldRect bounds = doc.Bounds(instance);
        EXPECT_DOUBLE_EQ(bounds.left, 5000);
        EXPECT_DOUBLE_EQ(bounds.right, 5000 + std::max(20 * unit, unit + 2 * 0.6 * text));
        EXPECT_DOUBLE_EQ(bounds.bottom, 3000 + std::min(0.0, 5 * unit - text / 2));
        EXPECT_DOUBLE_EQ(bounds.top, 3000 + std::max(10 * unit, 5 * unit + text / 2));
        EXPECT_NEAR(PlannedTextOverFrame(), text / (20 * unit), 1e-6) << "the plan draws them alike";
    }
}

TEST_F(PageBasedSymbolTest, TheHitTestFindsTheFrameWhereThePlanDrawsIt) {
    definition->pageBased = true;
    doc.ActiveLayer()->layer.scale = 100;
    EXPECT_EQ(Standin::TopmostObjectAt(doc, {7000, 3000, 0}, {}), instance) << "on the frame's lower side";
    definition->pageBased = false;
    doc.Changed(definition); // as the host marks a definition it changes, which its instances' picks follow
    EXPECT_EQ(Standin::TopmostObjectAt(doc, {7000, 3000, 0}, {}), nullptr) << "20 wide, world-based";
}

TEST_F(PageBasedSymbolTest, ThePageBasedSymbolIsSavedAndUndoGivesItsFlagBack) {
    sdk.SupportUndoAndRemove();
    sdk.SetUndoMethod(21);
    sdk.NameUndoEvent("Page-based");
    sdk.AddBothSwapObject(definition);
    definition->pageBased = true;
    sdk.EndUndoEvent();
    EXPECT_EQ(doc.UndoLastEvent(), TXString("Page-based"));
    EXPECT_FALSE(definition->pageBased) << "undone";

    definition->pageBased = true;
    const nlohmann::json saved = doc.Save();
    doc.Load(saved);
    EXPECT_EQ(doc.Save(), saved);
    const HostObject* read = doc.Find("Tag");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->pageBased) << "saved and read back";
}

} // namespace
