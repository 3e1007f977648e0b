// Flexible segments: the corrugated loft (sections, their sizes and axes, the step between them), what the
// segment draws by display mode and the switch for model bodies, and bad input.

#include "ComponentFixture.h"
#include "components/VWMEPFlexibleSegmentObj.h"
#include "definitions/Insulation.h"
#include "standin/document/HostObject.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using namespace VWFC::VWObjects;
using namespace VWFC::Definitions;
using VWFC::Math::VWPoint3D;

// A run straight up, as long as the 1000 of the run along x that the other loft tests measure, so
// a distance of 50 gives the same 21 sections on it.
const std::vector<WorldPt3> kAlongZ{{0, 0, 0}, {0, 0, 1000}};

// One loft section as drawn: its centre and its half extents along its own two axes.
struct Section {
    // Taken halfway between two opposite points of the outline, so it holds for an ellipse and a
    // rectangle alike.
    WorldPt3 centre;
    double halfWidth = 0;
    double halfHeight = 0;
};

class FlexibleSegmentTest : public ComponentFixture {
protected:
    // The base fixture comes first, since the settings live in the document it prepares. Model
    // bodies are switched on for each test because without them a segment draws a 3D path in place
    // of the loft, and nearly every test here measures the loft.
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
        SetExtrudeContent(true);
    }

    // Changes the ducting settings, not an object. Call it before making the duct: the tests look
    // at what was drawn when the duct was made and do not reset it after a change of the switch.
    void SetExtrudeContent(bool on) {
        ChangeSettings<DuctSettings>(
            [on](DuctSettings& settings) { settings.Performance_ExtrudeContent = on; });
    }

    // A cubic curve through the vertices, as the flexible tools make it.
    MCObjectHandle Curve(const std::vector<WorldPt3>& vertices) {
        // The creation already takes the first vertex, so the loop below starts at the second;
        // starting at 0 would double the first point. The list must hold at least one vertex.
        const MCObjectHandle curve = sdk.CreateNurbsCurve(vertices.front(), true, 3);
        for (size_t i = 1; i < vertices.size(); ++i)
            EXPECT_TRUE(sdk.Add3DVertex(curve, vertices[i], true));
        return curve;
    }

    // A round duct of 200 mm on the curve drawing its loft in model only, with the overrides after that.
    MCObjectHandle Flexible(const Overrides& overrides, const std::vector<WorldPt3>& vertices = kAlongX) {
        const MCObjectHandle object = sdk.CreateCustomObjectPath("QV_DuctComponent", Curve(vertices));
        EXPECT_NE(object, nullptr);
        Overrides all{{"ComponentType", "3"},  {"Material", "Galvanised spiral duct"},
                      {"Width", "200"},        {"Shape", "0"},
                      {"LoftSurface", "True"}, {"Display", "1"}};
        // Names may now occur twice, and the later pair has to win: a caller's Width of 400 stands
        // behind the 200 above and gives sections with a half width of 200. Putting the overrides
        // in front would undo them.
        all.insert(all.end(), overrides.begin(), overrides.end());
        Set(object, all);
        return object;
    }

    // Counts only members without a special role. A kind that was not drawn gets no entry rather
    // than a zero, so comparing the whole map with an expected one also fails on a kind nobody
    // expected.
    static std::map<ObjectKind, int> KindCounts(MCObjectHandle object) {
        std::map<ObjectKind, int> counts;
        for (const HostObject* member : Standin::Document::Members(object))
            if (member->role == Standin::MemberRole::None)
                ++counts[member->kind];
        return counts;
    }

    // The sections of the object's one loft, each measured in its own plane: an ellipse (degree 2, nine
    // control points) between its opposite points on either axis, a rectangle (degree 1, its four corners
    // and the first again) along its sides.
    static std::vector<Section> Sections(MCObjectHandle object) {
        const std::vector<HostObject*> lofts = Drawn(object, ObjectKinds::LoftSurface);
        EXPECT_EQ(lofts.size(), 1u);
        std::vector<Section> sections;
        // The check above does not stop the test, and a function that returns a value cannot use
        // the fatal form. The empty list makes the caller's own assertion on the number of
        // sections fail before it indexes anything.
        if (lofts.size() != 1)
            return sections;
        for (const std::vector<NurbsPiece>& curve : lofts[0]->loft.sections) {
            EXPECT_EQ(curve.size(), 1u);
            const std::vector<WorldPt3>& p = curve.front().points;
            // The degree alone tells the two outlines apart, and every index below depends on it.
            const bool ellipse = curve.front().degree == 2;
            EXPECT_EQ(p.size(), ellipse ? 9u : 5u);
            const auto half = [](const WorldPt3& a, const WorldPt3& b) {
                return VWPoint3D(a).DistanceTo(b) / 2;
            };
            const WorldPt3& a = p[0];
            // Point 4 lies opposite point 0 on the ellipse, and corner 2 lies diagonally opposite
            // corner 0 on the rectangle, so the midpoint is the centre in both cases. On the
            // ellipse only the even points lie on the curve; the odd ones are corners of the
            // control polygon outside it and would measure too large.
            const WorldPt3& b = ellipse ? p[4] : p[2];
            sections.push_back({{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2},
                                ellipse ? half(p[0], p[4]) : half(p[0], p[1]),
                                ellipse ? half(p[2], p[6]) : half(p[1], p[2])});
        }
        return sections;
    }
};

// ------------------------------------------------------------------------------------------------
// The loft's sections.

struct LoftCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> overrides;
    size_t sections;
    // The expected radius of sections 0, 2, 4 and so on, the first section included; the field
    // below holds the one for those between them.
    double even;
    double odd;
};

TEST_F(FlexibleSegmentTest, RoundSectionsEverySegmentDistanceAlternateByTheDepth) {
    sInsulation insulation;
    insulation.name = "Mineral wool";
    TInsulationRanges ranges;
    InEvent([&] { Insulation::Add(MEP::kDucting, insulation, ranges); });
    // Read only after the insulation has been added, so that the duct refers to the stored entry.
    const std::string wool = std::to_string(insulation.id);
    // The duct's radius is 200 / 2 = 100. A depth of -25 makes the odd sections 75, and 25 mm of
    // insulation lifts both to 125 and 100. A depth of -150 would leave -50, so it is not applied.
    // Over a length of 1000 a distance of 50 gives 20 steps and 21 sections, the fallback step of
    // 0.02 gives 51, and 250 gives 5, with the end counted once.
    const LoftCase cases[] = {
        {"distance 50, depth -25", {}, 21, 100, 75},
        {"25 mm insulation", {{"InsulationID", wool}, {"InsulationThickness", "25"}}, 21, 125, 100},
        {"a depth beyond the radius keeps it", {{"SegmentDepth", "-150"}}, 21, 100, 100},
        {"distance 0 steps 0.02", {{"SegmentDistance", "0"}}, 51, 100, 75},
        {"the end on the last sample is not doubled", {{"SegmentDistance", "250"}}, 5, 100, 75},
    };
    for (const LoftCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle duct = Flexible(c.overrides);
        const std::vector<Section> sections = Sections(duct);
        ASSERT_EQ(sections.size(), c.sections);
        for (size_t k = 0; k < sections.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(sections[k].halfWidth, k % 2 == 0 ? c.even : c.odd, 1e-6);
            EXPECT_NEAR(sections[k].halfHeight, sections[k].halfWidth, 1e-6) << "a circle";
            EXPECT_NEAR(sections[k].centre.y, 0, 1e-6);
            EXPECT_NEAR(sections[k].centre.z, 0, 1e-6);
        }
        EXPECT_NEAR(sections.front().centre.x, 0, 1e-6);
        EXPECT_NEAR(sections.back().centre.x, 1000, 1e-6);
        // Only the cases with a distance of 50 have 21 sections, and there section 7 stands at 7 x
        // 50 = 350. This checks the spacing between the ends, which the first and last centre
        // cannot show.
        if (c.sections == 21) {
            EXPECT_NEAR(sections[7].centre.x, 350, 1e-6);
        }
        EXPECT_EQ(Drawn(duct, ObjectKinds::Group).size(), 0u) << "the sections went into the loft";
    }
}

TEST_F(FlexibleSegmentTest, InsulationIsDrawnAlongTheCurve) {
    sInsulation insulation;
    insulation.name = "Mineral wool";
    TInsulationRanges ranges;
    InEvent([&] { Insulation::Add(MEP::kDucting, insulation, ranges); });
    const MCObjectHandle duct =
        Flexible({{"InsulationID", std::to_string(insulation.id)}, {"InsulationThickness", "25"}});
    // The insulation is an object of its own inside the duct, besides the larger loft sections
    // that the test above measures.
    const std::vector<HostObject*> made = Drawn(duct, ObjectKinds::Parametric);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->universalName, "QV_Insulation");
}

TEST_F(FlexibleSegmentTest, RectangularSectionsGrowByAPositiveDepth) {
    const MCObjectHandle duct = Flexible({{"Material", "Galvanised rectangular duct"},
                                          {"Width", "400"},
                                          {"Height", "200"},
                                          {"Shape", "1"},
                                          {"SegmentDepth", "10"}},
                                         kAlongZ);
    const std::vector<Section> sections = Sections(duct);
    ASSERT_EQ(sections.size(), 21u);
    for (size_t k = 0; k < sections.size(); ++k) {
        SCOPED_TRACE(k);
        // The depth is added to each half extent, not to the full size: 200 + 10 and 100 + 10, so
        // an odd section measures 420 by 220 where an even one is 400 by 200.
        EXPECT_NEAR(sections[k].halfWidth, k % 2 == 0 ? 200 : 210, 1e-6);
        EXPECT_NEAR(sections[k].halfHeight, k % 2 == 0 ? 100 : 110, 1e-6);
        EXPECT_NEAR(sections[k].centre.z, k == 20 ? 1000 : 50.0 * double(k), 1e-6);
    }
}

// ------------------------------------------------------------------------------------------------
// The section axes.

struct AxesCase {
    const char* name;
    // Must have length 1, since the test compares the third axis with its negative component by
    // component.
    VWPoint3D direction;
    VWPoint3D firstAxis;
};

TEST_F(FlexibleSegmentTest, SectionsStandSquareToTheRunWithTheTiltedUpWhereNeeded) {
    // Each component of a unit vector at 45 degrees between two axes, about 0.7071.
    const double h = std::sqrt(0.5);
    const AxesCase cases[] = {
        {"along y: the tilted up", {0, 1, 0}, {-h, 0, h}},
        {"along x: the quaternion turns negative, the tilted up", {1, 0, 0}, {0, h, -h}},
        {"along z: the y up", {0, 0, 1}, {1, 0, 0}},
    };
    for (const AxesCase& c : cases) {
        SCOPED_TRACE(c.name);
        // glm stores matrices by column, so axes[0], axes[1] and axes[2] are the section's three
        // axes, not the rows.
        const glm::dmat3 axes = VWMEPFlexibleSegmentObj::SectionOrientation(c.direction);
        EXPECT_NEAR(axes[0].x, c.firstAxis.x, 1e-12);
        EXPECT_NEAR(axes[0].y, c.firstAxis.y, 1e-12);
        EXPECT_NEAR(axes[0].z, c.firstAxis.z, 1e-12);
        EXPECT_NEAR(axes[2].x, -c.direction.x, 1e-12);
        EXPECT_NEAR(axes[2].y, -c.direction.y, 1e-12);
        EXPECT_NEAR(axes[2].z, -c.direction.z, 1e-12);
        // Fixes the handedness, which the first and third axis leave open. For the run along z the
        // third axis is (0, 0, -1) and the first (1, 0, 0), so the second must be (0, -1, 0).
        const glm::dvec3 second = glm::cross(axes[2], axes[0]);
        EXPECT_NEAR(glm::length(axes[1] - second), 0, 1e-12) << "the second axis is (-d) x the first";
    }
}

TEST_F(FlexibleSegmentTest, StepIsTheDistanceOverTheLengthAndNeverTiny) {
    // The step is a fraction of the whole path: 50 / 1000 = 0.05. A distance of zero or less falls
    // back to 0.02 whatever the length, and 0.001 / 10000 = 0.0000001 is raised to 0.0001.
    EXPECT_DOUBLE_EQ(VWMEPFlexibleSegmentObj::SectionStep(50, 1000), 0.05);
    EXPECT_DOUBLE_EQ(VWMEPFlexibleSegmentObj::SectionStep(0, 1000), 0.02);
    EXPECT_DOUBLE_EQ(VWMEPFlexibleSegmentObj::SectionStep(-5, 10), 0.02);
    EXPECT_DOUBLE_EQ(VWMEPFlexibleSegmentObj::SectionStep(0.001, 10000), 0.0001) << "at most 10,000 sections";
}

TEST_F(FlexibleSegmentTest, ATinyDistanceMakesAtMostAboutTenThousandSections) {
    const MCObjectHandle duct = Flexible({{"SegmentDistance", "0.001"}}, {{0, 0, 0}, {10000, 0, 0}});
    const std::vector<HostObject*> lofts = Drawn(duct, ObjectKinds::LoftSurface);
    ASSERT_EQ(lofts.size(), 1u);
    // The smallest step of 0.0001 gives 10,000 steps and, with both ends, 10,001 sections. The
    // bounds leave room for rounding when the steps are summed up to the end.
    EXPECT_LE(lofts[0]->loft.sections.size(), 10002u);
    EXPECT_GE(lofts[0]->loft.sections.size(), 9999u);
    EXPECT_THAT(app.Regenerations().Errors(), ::testing::IsEmpty()) << "resetting the outlines is no loop";
}

// ------------------------------------------------------------------------------------------------
// Contents by display mode and the switch for model bodies.

struct FlexibleContentsCase {
    const char* name;
    const char* display;
    bool extrude;
    // The complete contents, not a minimum, as the counts are compared as a whole map.
    std::map<ObjectKind, int> kinds;
};

TEST_F(FlexibleSegmentTest, ContentsFollowDisplayModeAndModelSwitch) {
    using namespace ObjectKinds;
    const FlexibleContentsCase cases[] = {
        {"plan only: the curve", "0", true, {{Locus, 2}, {NurbsCurve, 1}}},
        {"model only: the loft", "1", true, {{Locus, 2}, {LoftSurface, 1}}},
        {"hybrid: two loci at each end", "2", true, {{Locus, 4}, {NurbsCurve, 1}, {LoftSurface, 1}}},
        {"no model bodies: the 3D path", "1", false, {{Locus, 2}, {Polygon3D, 1}}},
    };
    for (const FlexibleContentsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case and before the duct is made, so that no case depends on the
        // switch the previous one left behind.
        SetExtrudeContent(c.extrude);
        EXPECT_EQ(KindCounts(Flexible({{"Display", c.display}})), c.kinds);
    }
}

TEST_F(FlexibleSegmentTest, WithoutLoftTheProfileIsExtruded) {
    const MCObjectHandle duct = Flexible({{"LoftSurface", "False"}});
    // The map holds no loft and no curve, so the group has to replace the loft, not join it.
    EXPECT_EQ(KindCounts(duct), (std::map<ObjectKind, int>{{ObjectKinds::Locus, 2}, {ObjectKinds::Group, 1}}))
        << "the extrusion, as a segment draws it";
}

// ------------------------------------------------------------------------------------------------
// Bad input.

// On a path that is no curve the host gives no point along it: the path's end is the one section, of which
// the host makes no loft, so the group of sections stays as the body.
TEST_F(FlexibleSegmentTest, WithoutALoftTheGroupOfSectionsStays) {
    // Made through Create with the plain path, because Flexible would turn the points into a NURBS
    // curve and the host could then give points along it.
    const MCObjectHandle duct = Create(MEP::kDucting, MEP::kFlexibleSegment, kAlongX,
                                       {{"Material", "Galvanised spiral duct"},
                                        {"Width", "200"},
                                        {"Shape", "0"},
                                        {"LoftSurface", "True"},
                                        {"Display", "1"}});
    const std::vector<HostObject*> groups = Drawn(duct, ObjectKinds::Group);
    ASSERT_EQ(groups.size(), 1u);
    const std::vector<HostObject*> sections = Standin::Document::Members(groups[0]);
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0]->kind, ObjectKinds::NurbsCurve);
    EXPECT_TRUE(Drawn(duct, ObjectKinds::LoftSurface).empty());
}

// A shape without profile makes no section; no empty group of sections is left.
TEST_F(FlexibleSegmentTest, AnUnknownShapeMakesNoSectionAndNoGroup) {
    // Drawn with a valid shape first, so a loft exists that the later reset has to remove.
    const MCObjectHandle duct = Flexible({});
    const VWParametricObj parametric(duct);
    HostObject* record = parametric.GetParametricRecord();
    ASSERT_NE(record, nullptr);
    // Written straight into the record, past the helper that sets parameters, so nothing is
    // redrawn until the reset below.
    record->recordValues.Write()[parametric.GetParamIndex("Shape")] = "3";
    sdk.ResetObject(duct);
    // Only the two end loci may remain: neither the loft of the first drawing nor an empty group.
    EXPECT_EQ(KindCounts(duct), (std::map<ObjectKind, int>{{ObjectKinds::Locus, 2}}));
}

} // namespace
