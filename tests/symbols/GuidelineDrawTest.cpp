// What a guideline draws: the origin loci, the plan and 3D lines of its axis choice in their axes' classes,
// its half length made 1000 when not above 0, the classes it names made, and nothing drawn from a length
// that is no legal drawing distance.

#include "components/ComponentFixture.h"
#include "symbols/VWGuidelineObj.h"

#include <sstream>

namespace {

using VWFC::VWObjects::VWGuidelineObj;

class GuidelineDrawTest : public ComponentFixture {
protected:
    // A guideline placed as the host places one, the values written and regenerated.
    MCObjectHandle PlaceGuideline(const Overrides& values) {
        const MCObjectHandle object = sdk.CreateCustomObject(VWGuidelineObj::kUniversalName, {}, 0);
        EXPECT_NE(object, nullptr);
        Set(object, values);
        return object;
    }

    // Each drawn member: "locus", "locus 3D", or "plan" or "3D", its class and its two ends.
    std::vector<std::string> Drawing(MCObjectHandle object) {
        std::vector<std::string> members;
        for (HostObject* member : Standin::Document::Members(object)) {
            if (member->role != Standin::MemberRole::None)
                continue;
            if (member->kind == ObjectKinds::Locus2D || member->kind == ObjectKinds::Locus) {
                members.push_back(member->kind == ObjectKinds::Locus ? "locus 3D" : "locus");
                EXPECT_EQ(member->matrix.offset, (WorldPt3{0, 0, 0}));
                continue;
            }
            std::ostringstream text;
            text << (member->kind == ObjectKinds::Line        ? "plan "
                     : member->kind == ObjectKinds::Polygon3D ? "3D "
                                                              : "other ")
                 << sdk.ClassIndexToName(member->classIndex).GetStdString();
            for (const WorldPt3& point : member->points)
                text << " (" << point.x << ' ' << point.y << ' ' << point.z << ')';
            members.push_back(text.str());
        }
        return members;
    }

    static inline const Overrides kGridClasses{
        {"XClass", "Grid-X"}, {"YClass", "Grid-Y"}, {"ZClass", "Grid-Z"}};
};

using GuidelineMembers = std::vector<std::string>;

const GuidelineMembers kGuidelineOrigin{"locus", "locus 3D"};

GuidelineMembers OriginAnd(const GuidelineMembers& lines) {
    GuidelineMembers all = kGuidelineOrigin;
    all.insert(all.end(), lines.begin(), lines.end());
    return all;
}

TEST_F(GuidelineDrawTest, EachAxisChoiceDrawsItsPlanLinesThenItsThreeDLines) {
    const struct {
        const char* axis;
        GuidelineMembers lines;
    } cases[] = {
        {"0",
         {"plan Grid-X (-500 0 0) (500 0 0)", "plan Grid-Y (0 -500 0) (0 500 0)",
          "3D Grid-X (-500 0 0) (500 0 0)", "3D Grid-Y (0 -500 0) (0 500 0)",
          "3D Grid-Z (0 0 -500) (0 0 500)"}},
        {"1",
         {"plan Grid-X (-500 0 0) (500 0 0)", "plan Grid-Y (0 -500 0) (0 500 0)",
          "3D Grid-X (-500 0 0) (500 0 0)", "3D Grid-Y (0 -500 0) (0 500 0)"}},
        {"2", {"plan Grid-X (-500 0 0) (500 0 0)", "3D Grid-X (-500 0 0) (500 0 0)"}},
        {"3", {"plan Grid-Y (0 -500 0) (0 500 0)", "3D Grid-Y (0 -500 0) (0 500 0)"}},
        {"4", {"3D Grid-Z (0 0 -500) (0 0 500)"}},
        {"5", {}},
        {"7", {}},
        {"-1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Axis ") + c.axis);
        Overrides values = kGridClasses;
        values.insert(values.end(), {{"Axis", c.axis}, {"AxisLength", "500"}});
        const MCObjectHandle guideline = PlaceGuideline(values);
        EXPECT_EQ(Drawing(guideline), OriginAnd(c.lines));
        EXPECT_EQ(Param(guideline, "AxisLength"), "500");
    }
}

// The host's dimension field takes no text that is no finite number, but a drawing's record may hold one:
// text that reads as no number reads as 0, one too large reads as infinite. A length beyond the drawing's
// range is the user's to mend: it stays, and no line reaches out of the drawing.
TEST_F(GuidelineDrawTest, AHalfLengthNotAbove0Becomes1000AndOneOutOfRangeDrawsNoAxis) {
    const struct {
        const char* length;
        std::string stored;
        GuidelineMembers lines;
    } cases[] = {
        {"0", "1000", {"3D Grid-Z (0 0 -1000) (0 0 1000)"}},
        {"-250", "1000", {"3D Grid-Z (0 0 -1000) (0 0 1000)"}},
        {"nan", "1000", {"3D Grid-Z (0 0 -1000) (0 0 1000)"}},
        {"0.5", "0.5", {"3D Grid-Z (0 0 -0.5) (0 0 0.5)"}},
        {"1e999", "1e999", {}},
        {"1e150", "1e150", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("AxisLength ") + c.length);
        Overrides values = kGridClasses;
        values.emplace_back("Axis", "4");
        const MCObjectHandle guideline = PlaceGuideline(values);
        const VWFC::VWObjects::VWParametricObj parametric(guideline);
        parametric.GetParametricRecord()->recordValues.Write()[parametric.GetParamIndex("AxisLength")] =
            c.length;
        sdk.ResetObject(guideline);
        EXPECT_EQ(Param(guideline, "AxisLength"), c.stored);
        EXPECT_EQ(Drawing(guideline), OriginAnd(c.lines));
    }
}

TEST_F(GuidelineDrawTest, ANewGuidelineStoresAndDrawsAHalfLengthOf1000InItsOwnCoordinates) {
    const MCObjectHandle guideline =
        sdk.CreateCustomObject(VWGuidelineObj::kUniversalName, {3000, 2000, 0}, 0);
    ASSERT_NE(guideline, nullptr);
    sdk.ResetObject(guideline);
    EXPECT_EQ(Param(guideline, "AxisLength"), "1000");
    EXPECT_EQ(Drawing(guideline), OriginAnd({"plan 0 (-1000 0 0) (1000 0 0)", "plan 0 (0 -1000 0) (0 1000 0)",
                                             "3D 0 (-1000 0 0) (1000 0 0)", "3D 0 (0 -1000 0) (0 1000 0)",
                                             "3D 0 (0 0 -1000) (0 0 1000)"}));
    EXPECT_EQ(sdk.ClassIndexToName(sdk.GetObjectClass(guideline)), "\x02@SFB,8");
}

// All three classes are made whatever the choice draws; the object goes into its own "Class". An empty name
// gives the host's "None".
TEST_F(GuidelineDrawTest, TheClassesItNamesAreMadeByItsDrawing) {
    ASSERT_EQ(sdk.ClassNameToIndex("Grid-X"), 0);
    const MCObjectHandle guideline = PlaceGuideline(
        {{"Class", "Guides"}, {"Axis", "2"}, {"XClass", "Grid-X"}, {"YClass", "Grid-Y"}, {"ZClass", ""}});
    for (const char* name : {"Guides", "Grid-X", "Grid-Y"})
        EXPECT_NE(sdk.ClassNameToIndex(name), 0) << name;
    EXPECT_EQ(sdk.ClassIndexToName(sdk.GetObjectClass(guideline)), "Guides");

    const MCObjectHandle zOnly = PlaceGuideline({{"Axis", "4"}, {"AxisLength", "10"}, {"ZClass", ""}});
    EXPECT_EQ(Drawing(zOnly), OriginAnd({"3D None (0 0 -10) (0 0 10)"}));
}

} // namespace
