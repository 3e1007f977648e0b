// Labels read at the scales plans are drawn at: a label placed with its tool on a layer at 1:20, 1:50,
// 1:100 or 1:200 shows the shipped label symbol with every text inside its frame, the frame growing with the
// scale as the texts' points do; a label far from the origin, or by a turned run, stands as at the origin.

#include "SegmentLabelFixture.h"
#include "services/UtilityResources.h"
#include "standin/document/LinkedText.h"
#include "standin/document/Placement.h"
#include "standin/document/SymbolScale.h"
#include "standin/document/TextExtent.h"
#include "support/CursorOnObject.h"

#include <sstream>

namespace {

constexpr const char* kVelocitySlope = "MEPLabel_Symbol_Velocity_Slope";

// The frames of the shipped symbols in millimetres on paper.
constexpr WorldPt kOuterFrame{20, 9};
constexpr WorldPt kVelocitySlopeFrame{20, 13.2};

WorldRect Grown(WorldRect box, const WorldPt3& point) {
    if (box.IsEmpty())
        return {point.x, point.y, point.x, point.y};
    return {std::min(box.left, point.x), std::max(box.top, point.y), std::max(box.right, point.x),
            std::min(box.bottom, point.y)};
}

std::string Shown(const WorldRect& box) {
    std::ostringstream text;
    text << "[" << box.left << ", " << box.bottom << "] - [" << box.right << ", " << box.top << "]";
    return text.str();
}

class SegmentLabelScaleTest : public SegmentLabelFixture {
protected:
    // The label takes the shipped label symbols, not the fixture's.
    void SetUp() override {
        SegmentLabelFixture::SetUp();
        sdk.DeleteObject(sdk.GetNamedObject(Label::kDefaultSymbol));
        InEvent([] {
            Utility::ImportResourceFromFolder(kResourceType_SymbolDefinition,
                                              VazavaZerev::Filing::eFolderSpecifier_PluginContent,
                                              "Zeruzid/MEP - Symbols/", kVelocitySlope);
        });
        ASSERT_NE(sdk.GetNamedObject(kVelocitySlope), nullptr) << "the shipped library holds it";
        ASSERT_TRUE(app.ChooseTool("qf_MEP Segment Label Tool"));
    }

    // A rectangular duct of 400 × 200 carrying 12000 m³/h on the vertices, placed by the matrix.
    MCObjectHandle Duct(const VWFC::Math::VWTransformMatrix& matrix) {
        Overrides values = kRectangularDuct400x200;
        values.push_back({"Flow", "3333333333.4"});
        const MCObjectHandle duct = Target(MEP::kDucting, MEP::kSegment, values);
        EXPECT_TRUE(sdk.SetEntityMatrix(duct, matrix));
        return duct;
    }

    // The label the tool places on the target, with the symbol.
    HostObject* LabelByTool(MCObjectHandle target, const char* symbol) {
        HoverOn(app, target);
        ClickOn(app, target);
        HostObject* label = sdk.GetNamedObject(Utility::GetUID(target) + Label::kNameSuffix);
        if (label && symbol != std::string(Label::kDefaultSymbol))
            Set(label, {{"LabelSymbol", symbol}});
        return label;
    }

    // The box of the symbol's frame (its closed polygon) and of each of its texts as the label shows them
    // on its layer, in the label's own coordinates.
    struct Drawn {
        WorldRect frame;
        std::vector<std::pair<std::string, WorldRect>> texts;
    };
    static Drawn DrawnBoxes(const HostObject& label) {
        Drawn drawn;
        const HostObject* instance = Instance(const_cast<HostObject*>(&label));
        if (!instance)
            return drawn;
        const double layerScale = Standin::LayerScaleOf(label);
        const TransformMatrix placement = Standin::ContentsPlacement(*instance, layerScale);
        const double textScale = Standin::IsPageBasedInstance(*instance) ? 1 : layerScale;
        for (const HostObject* member : Standin::Document::Members(instance->symbolDefinition)) {
            const TransformMatrix matrix = Standin::Compose(placement, member->matrix);
            if (member->kind == ObjectKinds::Polygon && member->closed)
                for (const WorldPt3& point : member->points)
                    drawn.frame = Grown(drawn.frame, Standin::Apply(matrix, point));
            if (member->kind != ObjectKinds::Text)
                continue;
            const TXString shown = Standin::ShownText(*member, instance);
            const WorldRect box = Standin::TextExtent(*member, shown, textScale);
            WorldRect placed;
            for (const WorldPt3& corner :
                 {WorldPt3{box.left, box.top, 0}, WorldPt3{box.right, box.bottom, 0}})
                placed = Grown(placed, Standin::Apply(matrix, corner));
            drawn.texts.emplace_back(shown.GetStdString(), placed);
        }
        return drawn;
    }
};

TEST_F(SegmentLabelScaleTest, EveryTextStaysInsideItsFrameAtEveryScale) {
    VWFC::Math::VWTransformMatrix turnedFar;
    turnedFar.SetRotation(30, {0, 0, 1});
    turnedFar.SetOffset({412'345'678, 98'765'432, 0});
    VWFC::Math::VWTransformMatrix far;
    far.SetOffset({412'345'678, 98'765'432, 0});
    const struct {
        double scale;
        const char* symbol;
        WorldPt frame; // on paper
    } kSymbols[] = {
        {20, Label::kDefaultSymbol, kOuterFrame},   {50, Label::kDefaultSymbol, kOuterFrame},
        {100, Label::kDefaultSymbol, kOuterFrame},  {200, Label::kDefaultSymbol, kOuterFrame},
        {20, kVelocitySlope, kVelocitySlopeFrame},  {100, kVelocitySlope, kVelocitySlopeFrame},
        {200, kVelocitySlope, kVelocitySlopeFrame},
    };
    const struct {
        const char* what;
        VWFC::Math::VWTransformMatrix matrix;
    } kPlaces[] = {
        {"at the origin", {}}, {"far from the origin", far}, {"by a turned run far away", turnedFar}};
    for (const auto& s : kSymbols)
        for (const auto& p : kPlaces) {
            SCOPED_TRACE(std::string(s.symbol) + " at 1:" + std::to_string(int(s.scale)) + ", " + p.what);
            sdk.GetActiveLayer()->layer.scale = s.scale;
            HostObject* label = LabelByTool(Duct(p.matrix), s.symbol);
            ASSERT_NE(label, nullptr);
            const Drawn drawn = DrawnBoxes(*label);
            EXPECT_NEAR(drawn.frame.right - drawn.frame.left, s.frame.x * s.scale, 1e-6) << "the frame";
            EXPECT_NEAR(drawn.frame.top - drawn.frame.bottom, s.frame.y * s.scale, 1e-6);
            ASSERT_FALSE(drawn.texts.empty());
            for (const auto& [text, box] : drawn.texts) {
                EXPECT_TRUE(box.left > drawn.frame.left && box.right < drawn.frame.right &&
                            box.bottom > drawn.frame.bottom && box.top < drawn.frame.top)
                    << '"' << text << "\" " << Shown(box) << " runs out of its frame " << Shown(drawn.frame);
            }
            EXPECT_THAT(Field(label, "Size_Outer_Start"), ::testing::Eq("400x200"));
            // The host's own measure of the label on its layer: its frame, where the label stands.
            const WorldRect bounds = Doc().Bounds(label);
            const WorldPt3& at = label->matrix.offset;
            EXPECT_NEAR(bounds.left - at.x, drawn.frame.left, 1e-3) << Shown(bounds);
            EXPECT_NEAR(bounds.right - at.x, drawn.frame.right, 1e-3);
            EXPECT_NEAR(bounds.bottom - at.y, drawn.frame.bottom, 1e-3);
            EXPECT_NEAR(bounds.top - at.y, drawn.frame.top, 1e-3);
        }
}

// A label symbol drawn in world millimetres keeps its size while its texts grow with the scale: the host
// draws what the symbol's maker drew.
TEST_F(SegmentLabelScaleTest, AWorldBasedSymbolKeepsItsSizeOnEveryLayer) {
    ASSERT_NE(LabelByTool(Duct({}), Label::kDefaultSymbol), nullptr);
    HostObject* world = Doc().Find(TXString(Label::kDefaultSymbol));
    ASSERT_NE(world, nullptr) << "the label imported it";
    world->pageBased = false;
    for (const double scale : {50.0, 100.0}) {
        SCOPED_TRACE(scale);
        sdk.GetActiveLayer()->layer.scale = scale;
        HostObject* label = LabelByTool(Duct({}), Label::kDefaultSymbol);
        ASSERT_NE(label, nullptr);
        const Drawn drawn = DrawnBoxes(*label);
        EXPECT_NEAR(drawn.frame.right - drawn.frame.left, kOuterFrame.x, 1e-9);
        ASSERT_FALSE(drawn.texts.empty());
        EXPECT_NEAR(drawn.texts.front().second.top - drawn.texts.front().second.bottom,
                    8 * Standin::kMillimetresPerPoint * scale, 1e-9)
            << "8 points at the layer's scale";
    }
}

} // namespace
