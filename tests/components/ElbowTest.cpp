// Elbows: angle and radius from the path, the curve through the corner and the bodies along it, the plan
// arc with its symbols and fitting lines, the custom control points, the radius question and changing the
// radius with the segment groups at the ends following.

#include "ComponentFixture.h"

#include "components/ElbowCurve.h"
#include "components/VWMEPElbowObj.h"
#include "host/CGenericParamProvider.h"
#include "host/TXResStr.h"
#include "host/VWClass.h"
#include "standin/application/UpdateSupports.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/document/HostObject.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "standin/object_info/ObjectInfoRows.h"
#include "support/PathExpectations.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using namespace VWFC::VWObjects;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;

// Passes false where PlacedPathVertices in CursorHandlesTest.cpp passes true. The expected paths
// below are written in the same coordinates as the vertices given to Create.
VWPolygon3D PathOf(MCObjectHandle object) {
    VWPolygon3D path;
    VWPathObj(object).GetPolygon(path, false);
    return path;
}

// The centre of the box around every point of the outline's pieces.
VWPoint3D Centre(const std::vector<NurbsPiece>& outline) {
    // The start values lie far outside the coordinates used here, so the first point replaces
    // both. An outline without points leaves them as they are, and they cancel out to (0, 0, 0).
    VWPoint3D low{1e100, 1e100, 1e100};
    VWPoint3D high{-1e100, -1e100, -1e100};
    for (const NurbsPiece& piece : outline)
        for (const WorldPt3& point : piece.points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
        }
    return (low + high) / 2;
}

class ElbowTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }

    // A round duct elbow, 100 mm wide, on the path.
    MCObjectHandle Elbow(const std::vector<WorldPt3>& vertices, Overrides overrides = {}) {
        // kSpiral100 is const and shared by the helpers, so a copy is extended, with the caller's
        // values after the common ones.
        Overrides all = kSpiral100;
        all.insert(all.end(), overrides.begin(), overrides.end());
        return Create(MEP::kDucting, MEP::kElbow, vertices, all);
    }
    // Has the same material, shape and width as the elbow from the helper above, so the two differ
    // in kind and path only.
    MCObjectHandle Group(const std::vector<WorldPt3>& vertices) {
        return Create(MEP::kDucting, MEP::kSegmentGroup, vertices, kSpiral100);
    }

    // SetRadius on a wrapper with the materials, inside an undo event.
    bool SetRadius(MCObjectHandle elbow, double radius) {
        bool done = false;
        // The result is carried out of the lambda by reference. It stays false if SetRadius
        // refuses, so the callers can test for a refusal directly.
        InEvent([&] { done = VWDuctElbowObj(elbow, Materials(MEP::kDucting)).SetRadius(radius); });
        return done;
    }

    // The one curve of the elbow's contents (kept there when no bodies are built).
    NurbsPiece PathCurve(MCObjectHandle elbow) {
        const std::vector<HostObject*> curves = Drawn(elbow, ObjectKinds::NurbsCurve);
        EXPECT_EQ(curves.size(), 1u);
        EXPECT_EQ(curves.empty() ? 0u : curves[0]->nurbs.size(), 1u);
        // The expectations above do not stop the function, so an empty piece is returned when
        // there is no curve, instead of indexing an empty list. The comparison in the test then
        // fails in the ordinary way.
        return curves.empty() || curves[0]->nurbs.empty() ? NurbsPiece{} : curves[0]->nurbs[0];
    }

    // The width of 100 sets the smallest radius in the tests below: half of it, 50.
    const Overrides kSpiral100{{"Material", "Galvanised spiral duct"}, {"Width", "100"}, {"Shape", "0"}};
};

// ------------------------------------------------------------------------------------------------
// Angle and radius.

TEST_F(ElbowTest, AngleAndRadiusComeFromThePathAndAreWritten) {
    struct Case {
        const char* name;
        std::vector<WorldPt3> path;
        double angle;
        double radius;
        int32_t redraw; // the result of drawing
    };
    // The angle is the one between the legs at the corner, so going straight on is 180 and not 0.
    // The radius is the length of the first leg alone: 250 for the rising elbow, whose second leg
    // is 900 long. A path without exactly three vertices gives 0 for both and -2 from drawing.
    const Case cases[] = {
        {"right angle", kRightAngle, 90, 300, 0},
        {"straight on", {{0, 0, 0}, {300, 0, 0}, {700, 0, 0}}, 180, 300, 0},
        {"sharp turn back", {{0, 0, 0}, {400, 0, 0}, {0, 400, 0}}, 45, 400, 0},
        {"rising", {{0, 0, 0}, {250, 0, 0}, {250, 0, 900}}, 90, 250, 0},
        {"two vertices", {{0, 0, 0}, {300, 0, 0}}, 0, 0, -2},
        {"four vertices", {{0, 0, 0}, {300, 0, 0}, {300, 300, 0}, {0, 300, 0}}, 0, 0, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle elbow = Elbow(c.path);
        VWDuctElbowObj wrapper(elbow, Materials(MEP::kDucting));
        EXPECT_NEAR(wrapper.GetAngle(), c.angle, kGeometryTolerance);
        EXPECT_NEAR(wrapper.GetRadius(), c.radius, kGeometryTolerance);
        EXPECT_EQ(wrapper.GetComponentSettings().componentType, MEP::kElbow);
        EXPECT_NEAR(Real(elbow, "Angle"), c.angle, kGeometryTolerance);
        EXPECT_NEAR(Real(elbow, "Radius"), c.radius, kGeometryTolerance);
        // Drawn once more through the wrapper, inside an undo event, because Create does not hand
        // back the result of the drawing it caused.
        InEvent([&] { EXPECT_EQ(wrapper.RecalculateObject(true), c.redraw); });
        // A refused path must leave no plan polygon behind.
        if (c.redraw != 0) {
            EXPECT_TRUE(Drawn(elbow, ObjectKinds::Polygon).empty());
        }
    }
}

TEST_F(ElbowTest, AnElbowHasItsPathEndsAsConnectionSpots) {
    // The wrapper is made without materials here, which is enough for the spots. They come in path
    // order, start then end, and the corner is not one of them.
    const VWDuctElbowObj elbow(Elbow(kRightAngle));
    const std::vector<VWPoint3D> spots = elbow.GetConnectionSpots();
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_TRUE(spots[0].Equal({0, 0, 0}, kGeometryTolerance));
    EXPECT_TRUE(spots[1].Equal({300, 300, 0}, kGeometryTolerance));
}

// ------------------------------------------------------------------------------------------------
// The curve through the corner and the bodies.

TEST_F(ElbowTest, ThePathCurveIsAConicArcOrTheSharpCorner) {
    // With extrusion off the curve stays among the elbow's contents, where PathCurve can read it.
    // With it on, the curve is deleted, as the next test expects.
    ChangeSettings<VWFC::Definitions::DuctSettings>(
        [](auto& settings) { settings.Performance_ExtrudeContent = false; });
    struct Case {
        const char* name;
        Overrides style;
        NurbsPiece piece;
    };
    const std::vector<WorldPt3> points{{0, 0, 0}, {300, 0, 0}, {300, 300, 0}};
    // A curve of degree 2 through three control points with the middle weight cos 45 degrees is an
    // exact quarter circle, up to the rounding of that weight. The knots number points + degree +
    // 1 = 6, three at each end, so the curve is one span that touches the first and last point.
    const NurbsPiece curved{2, points, {1, 0.7071067690849304, 1}, {0, 0, 0, 1, 1, 1}};
    // Degree 1 gives two straight lines through the corner. It needs 3 + 1 + 1 = 5 knots, and the
    // corner sits at parameter 1.
    const NurbsPiece sharp{1, points, {1, 1, 1}, {0, 0, 1, 2, 2}};
    // The sharp corner needs both an elbow that is not round and a count of exactly 1. In the
    // other rows the arc is used, even for counts that make no sense.
    const Case cases[] = {
        {"round", {{"RoundElbow", "True"}, {"numElbowSegments", "1"}}, curved},
        {"one straight piece", {{"RoundElbow", "False"}, {"numElbowSegments", "1"}}, sharp},
        {"no pieces counts as round", {{"RoundElbow", "False"}, {"numElbowSegments", "0"}}, curved},
        {"a negative count counts as round", {{"RoundElbow", "False"}, {"numElbowSegments", "-3"}}, curved},
        {"three straight pieces follow the arc",
         {{"RoundElbow", "False"}, {"numElbowSegments", "3"}},
         curved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Overrides overrides = c.style;
        overrides.emplace_back("Display", "1");
        // The pieces are compared as a whole and without a tolerance, so the weight has to match
        // to the last digit.
        EXPECT_EQ(PathCurve(Elbow(kRightAngle, overrides)), c.piece);
    }
    // The single-precision weight differs from the double one.
    EXPECT_NE(ElbowCurve::kMiddleWeight, std::sqrt(0.5));
}

TEST_F(ElbowTest, ARoundBodyIsExtrudedAlongTheCurve) {
    ChangeSettings<VWFC::Definitions::DuctSettings>(
        [](auto& settings) { settings.Performance_ExtrudeContent = true; });
    struct Case {
        const char* name;
        Overrides style;
        int16_t degree;
    };
    const Case cases[] = {
        {"round", {{"RoundElbow", "True"}}, 2},
        {"one straight piece: along the sharp corner",
         {{"RoundElbow", "False"}, {"numElbowSegments", "1"}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle elbow = Elbow(kRightAngle, c.style);
        // The curve may no longer lie beside the body. The one found below belongs to the
        // extrusion, as its path.
        EXPECT_TRUE(Drawn(elbow, ObjectKinds::NurbsCurve).empty()) << "the curve is deleted";
        EXPECT_TRUE(Drawn(elbow, ObjectKinds::LoftSurface).empty());
        const std::vector<HostObject*> groups = Drawn(elbow, ObjectKinds::Group);
        ASSERT_EQ(groups.size(), 1u);
        // Walks down the containers: the group's first member is the extrusion, and the
        // extrusion's first member is the curve it follows.
        const HostObject* extrusion = groups[0]->firstMember;
        ASSERT_NE(extrusion, nullptr);
        ASSERT_EQ(extrusion->kind, ObjectKinds::ExtrudeAlongPath);
        const HostObject* path = extrusion->firstMember;
        ASSERT_EQ(path->kind, ObjectKinds::NurbsCurve);
        ASSERT_EQ(path->nurbs.size(), 1u);
        // The degree alone tells the two cases apart: 2 for the arc, 1 for the two straight lines.
        EXPECT_EQ(path->nurbs[0].degree, c.degree);
        EXPECT_EQ(Drawn(elbow, ObjectKinds::Locus).size(), 2u);
    }
}

TEST_F(ElbowTest, ASegmentedBodyLoftsThroughSectionsAtFractionsOfTheCurve) {
    ChangeSettings<VWFC::Definitions::DuctSettings>(
        [](auto& settings) { settings.Performance_ExtrudeContent = true; });
    struct Case {
        const char* name;
        const char* segments;
        std::vector<double> fractions;
    };
    // An end section is followed by half a piece, inner sections are a whole piece apart. With
    // three pieces a whole one is 1/3 and a half one 1/6, which gives 0, 1/6, 1/6 + 1/3 = 1/2, 5/6
    // and 1. With two pieces there are just the ends and the middle.
    const Case cases[] = {
        {"two pieces", "2", {0, 0.5, 1}},
        {"three pieces: halves at the ends", "3", {0, 1.0 / 6, 0.5, 5.0 / 6, 1}},
    };
    // Width and height differ, so a section lying on its side would stand 200 high above the path
    // instead of 100 and fail the check of its top.
    const Overrides rectangular{{"Material", "Galvanised rectangular duct"},
                                {"Shape", "1"},
                                {"Width", "400"},
                                {"Height", "200"},
                                {"RoundElbow", "False"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Overrides overrides = rectangular;
        overrides.emplace_back("numElbowSegments", c.segments);
        const MCObjectHandle elbow = Create(MEP::kDucting, MEP::kElbow, kRightAngle, overrides);
        EXPECT_TRUE(Drawn(elbow, ObjectKinds::NurbsCurve).empty()) << "the curve is deleted";
        const std::vector<HostObject*> lofts = Drawn(elbow, ObjectKinds::LoftSurface);
        ASSERT_EQ(lofts.size(), 1u);
        const std::vector<std::vector<NurbsPiece>>& sections = lofts[0]->loft.sections;
        ASSERT_EQ(sections.size(), c.fractions.size());
        EXPECT_TRUE(lofts[0]->loft.ruled && lofts[0]->loft.capped && !lofts[0]->loft.solid);
        // Equal legs make the curve a quarter circle about (0, 300). The end sections are square to the
        // legs, the others to the chord between the points before and after them.
        std::vector<VWPoint3D> on;
        for (const double fraction : c.fractions) {
            // Maps the fraction to an angle about the centre: 0 gives -90 degrees and the point
            // (0, 0), 0.5 gives -45 degrees and about (212.1, 87.9), 1 gives 0 degrees and (300,
            // 300).
            const double angle = std::numbers::pi * (fraction / 2 - 0.5);
            on.emplace_back(300 * std::cos(angle), 300 + 300 * std::sin(angle), 0);
        }
        for (size_t k = 0; k < sections.size(); ++k) {
            // The chord is not the same as the tangent. For the section at 1/6 the neighbours are
            // at 0 and 1/2, headings of 0 and 45 degrees, so the chord heads at 22.5 degrees while
            // the tangent there is at 15. In the middle the neighbours are symmetrical and both
            // give 45.
            const VWPoint3D normal = k == 0               ? VWPoint3D(1, 0, 0)
                                     : k + 1 == on.size() ? VWPoint3D(0, 1, 0)
                                                          : (on[k + 1] - on[k - 1]).GetNormalized();
            EXPECT_TRUE(Centre(sections[k]).Equal(on[k], 1e-3)) << "section " << k;
            // Collects the highest point of the section while its points are checked. The path
            // lies at z 0, so half the height of 200 must come out on top.
            double top = -1e100;
            for (const NurbsPiece& piece : sections[k])
                for (const WorldPt3& point : piece.points) {
                    // The product is the distance of the point from the plane through the
                    // section's centre, so 0 for each point means that the whole section is flat
                    // and square to the given direction.
                    EXPECT_NEAR((VWPoint3D(point) - on[k]).DotProduct(normal), 0, 1e-3)
                        << "square to the curve, section " << k;
                    top = std::max(top, point.z);
                }
            EXPECT_NEAR(top, 100, 1e-6) << "the height stands upright, section " << k;
        }
    }
}

// ------------------------------------------------------------------------------------------------
// Plan graphics.

TEST_F(ElbowTest, ThePlanIsAnOpenPolygonRoundedAtTheCornerByTheFirstLeg) {
    const SMarkerStyle arrow{2, 4.5, 15};
    // The marker is set on the class before the elbow is made, since the elbow has no marker of
    // its own among its values and is expected to show the one of its class.
    Doc().Classes().SetMarker(VWClass("Ducts").GetClassIndex(), arrow);
    const MCObjectHandle elbow = Elbow({{0, 0, 0}, {300, 0, 400}, {300, 200, 400}},
                                       {{"Display", "0"}, {"ShowDirection", "True"}, {"Class", "Ducts"}});
    const std::vector<HostObject*> plans = Drawn(elbow, ObjectKinds::Polygon);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_FALSE(plans[0]->closed);
    ASSERT_EQ(plans[0]->points.size(), 3u);
    // The corner of the path is at z 400, but the plan lies flat at z 0.
    EXPECT_EQ(plans[0]->points[1], (WorldPt3{300, 0, 0}));
    double radius = 0;
    ASSERT_TRUE(sdk.GetVertexArcRadius(plans[0], 1, radius));
    // The first leg runs 300 along x and 400 up, so its length is 500. In plan only 300 of it
    // shows, and a radius taken from the plan would come out too small.
    EXPECT_NEAR(radius, 500, kGeometryTolerance) << "the 3D length of the first leg";
    EXPECT_EQ(plans[0]->classIndex, VWClass::Find("Ducts").GetClassIndex());
    EXPECT_EQ(plans[0]->endMarker, (Standin::LineEndMarker{arrow, true}));
    EXPECT_FALSE(plans[0]->beginMarker.visible);
    EXPECT_TRUE(Drawn(elbow, ObjectKinds::Locus).empty()) << "plan only";
}

TEST_F(ElbowTest, ARisingElbowShowsTheUpSymbolADroppingOneTheDownSymbol) {
    for (const char* name : {"Up", "Down"}) {
        const MCObjectHandle definition = Doc().CreateSymbolDefinition(name);
        sdk.AddObjectToContainer(sdk.CreateOval({-50, 50}, {50, -50}), definition);
    }
    // The settings refer to the symbols by name, so the definitions are created first, under the
    // same two names.
    ChangeSettings<VWFC::Definitions::DuctSettings>([](auto& settings) {
        settings.Symbol_EllUp.Name = "Up";
        settings.Symbol_EllDown.Name = "Down";
    });
    struct Case {
        const char* name;
        std::vector<WorldPt3> path;
        const char* symbol; // "" for none
    };
    // The second leg decides. An elbow that comes down along its first leg and goes on level has
    // no symbol, and neither does a rise of 0.09, which stays within the tolerance of 0.1.
    const Case cases[] = {
        {"rising", {{0, 0, 0}, {300, 0, 0}, {300, 0, 300}}, "Up"},
        {"dropping", {{0, 0, 0}, {300, 0, 0}, {300, 0, -300}}, "Down"},
        {"level", kRightAngle, ""},
        {"from above onto a level leg", {{0, 0, 300}, {0, 0, 0}, {300, 0, 0}}, ""},
        {"rising within 0.1 mm", {{0, 0, 0}, {300, 0, 0}, {300, 300, 0.09}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<HostObject*> symbols =
            Drawn(Elbow(c.path, {{"Display", "2"}}), ObjectKinds::SymbolInstance);
        if (*c.symbol == '\0') {
            EXPECT_TRUE(symbols.empty());
            continue;
        }
        ASSERT_EQ(symbols.size(), 1u);
        EXPECT_EQ(symbols[0]->symbolDefinition->name, c.symbol);
        // The offset has z 0 in both cases, although the path ends at 300 or -300.
        EXPECT_EQ(symbols[0]->matrix.offset, (WorldPt3{300, 0, 0})) << "at the plan position of the end";
    }
}

TEST_F(ElbowTest, FittingLinesCrossTheEndsByWidthOrLength) {
    struct Case {
        const char* name;
        bool bySize;
        double length;
        std::vector<WorldPt3> path;
        std::vector<std::vector<WorldPt3>> lines;
    };
    // By size, the width of 100 gives 50 to each side and the length of 25 plays no part. By
    // length, 50 is taken to each side, so the first two rows expect the same lines. A leg that
    // runs straight up has no direction in plan to cross, so its end gets no line.
    const Case cases[] = {
        {"by size: the outer width",
         true,
         25,
         kRightAngle,
         {{{0, 50, 0}, {0, -50, 0}}, {{250, 300, 0}, {350, 300, 0}}}},
        {"by length: twice the length",
         false,
         50,
         kRightAngle,
         {{{0, 50, 0}, {0, -50, 0}}, {{250, 300, 0}, {350, 300, 0}}}},
        {"length 0: none", false, 0, kRightAngle, {}},
        {"rising: only the end of the level leg",
         true,
         25,
         {{0, 0, 0}, {300, 0, 0}, {300, 0, 300}},
         {{{0, 50, 0}, {0, -50, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings have to be changed before the elbow is made below, because the lines are
        // drawn with it.
        ChangeSettings<VWFC::Definitions::DuctSettings>([&c](auto& settings) {
            settings.ShowFittingLines = true;
            settings.FittingLines_BySize = c.bySize;
            settings.FittingLines_Length = c.length;
        });
        std::vector<std::vector<WorldPt3>> lines;
        for (const HostObject* line : Drawn(Elbow(c.path, {{"Display", "2"}}), ObjectKinds::Line))
            lines.push_back(line->points);
        EXPECT_EQ(lines, c.lines);
    }
    // The last row left the lines set to go by size, which would give this elbow two. Their
    // absence is therefore due to this switch alone.
    ChangeSettings<VWFC::Definitions::DuctSettings>(
        [](auto& settings) { settings.ShowFittingLines = false; });
    EXPECT_TRUE(Drawn(Elbow(kRightAngle, {{"Display", "2"}}), ObjectKinds::Line).empty());
}

// ------------------------------------------------------------------------------------------------
// Control points.

TEST_F(ElbowTest, ControlPointsMarkTheCornerAndMirrorTheEndsOfALevelRightAngle) {
    struct Case {
        const char* name;
        std::vector<WorldPt3> path;
        std::vector<WorldPt3> points;
    };
    // Each of the first two points is an end mirrored through the corner, 2 * corner - end. With
    // unequal legs that is 2 * 200 - 0 = 400 in x for the start and 2 * 0 - 500 = -500 in y for
    // the end. Points that are not placed are expected at the end of the path.
    const Case cases[] = {
        {"level right angle", kRightAngle, {{600, 0, 0}, {300, -300, 0}, {300, 0, 0}}},
        {"unequal legs", {{0, 0, 0}, {200, 0, 0}, {200, 500, 0}}, {{400, 0, 0}, {200, -500, 0}, {200, 0, 0}}},
        {"level, not a right angle: only the corner",
         {{0, 0, 0}, {300, 0, 0}, {600, 300, 0}},
         {{600, 300, 0}, {600, 300, 0}, {300, 0, 0}}},
        {"rising: none placed",
         {{0, 0, 0}, {300, 0, 0}, {300, 0, 300}},
         {{300, 0, 300}, {300, 0, 300}, {300, 0, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle elbow = Elbow(c.path);
        ASSERT_EQ(sdk.GetCustomControlPointCount(elbow), 3);
        for (int32_t i = 0; i < 3; ++i) {
            WorldPt3 point;
            int32_t id = -1;
            ASSERT_TRUE(sdk.GetCustomControlPoint(elbow, i, point, id));
            EXPECT_TRUE(VWPoint3D(point).Equal(c.points[size_t(i)], kGeometryTolerance)) << "point " << i;
        }
        // Drawing the elbow again must reuse the three points, not add three more.
        sdk.ResetObject(elbow);
        EXPECT_EQ(sdk.GetCustomControlPointCount(elbow), 3) << "made once";
    }
}

// ------------------------------------------------------------------------------------------------
// The radius question.

TEST_F(ElbowTest, AValidRadiusIsNotAskedFor) {
    double radius = 80;
    // False means that the caller may go on, true that the user cancelled. With 80 above the
    // minimum of 50 the value passes through unchanged and no dialog opens.
    EXPECT_FALSE(VWMEPElbowObj::GetElbowRadius(50, radius));
    EXPECT_EQ(radius, 80);
    EXPECT_TRUE(app.Dialogs().Shown().empty());
}

TEST_F(ElbowTest, TheRadiusIsAskedForUntilValidOrCancelled) {
    struct Case {
        const char* name;
        std::vector<const char*> answers; // nullptr cancels
        bool cancelled;
        double radius;
    };
    const Case cases[] = {
        {"below the minimum, then enough", {"30", "60"}, false, 60},
        {"the minimum itself", {"50"}, false, 50},
        {"cancelled", {"-5", nullptr}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> shown;
        // One responder is queued for each dialog expected. The answer is captured by value
        // because the loop variable is gone when the dialog opens, while the list of dialogs
        // outlives them all and is captured by reference.
        for (const char* answer : c.answers)
            app.Dialogs().Respond([&shown, answer](Standin::DialogUser& user) {
                // Title and proposed value are noted before the reply overwrites the field.
                shown.push_back(user.Title().GetStdString() + " " + user.Value(3));
                if (!answer)
                    return void(user.Cancel());
                user.SetValue(3, answer);
                user.OK();
            });
        // Starts below the minimum, which is what makes the question appear.
        double radius = 0;
        EXPECT_EQ(VWMEPElbowObj::GetElbowRadius(50, radius), c.cancelled);
        // After a cancel the radius is of no use to the caller, so its value is not fixed here.
        if (!c.cancelled) {
            EXPECT_EQ(radius, c.radius);
        }
        // Each dialog opens with the minimum of 50, also the one that follows a rejected answer of
        // 30.
        EXPECT_EQ(shown, std::vector<std::string>(c.answers.size(), "Elbow radius 50"));
        // No responder may be left over: together with the list above this shows that the question
        // came exactly as often as expected.
        EXPECT_EQ(app.Dialogs().WaitingResponders(), 0u);
    }
}

// ------------------------------------------------------------------------------------------------
// Changing the radius.

TEST_F(ElbowTest, SetRadiusMovesBothEndsAndTheGroupsThere) {
    struct Case {
        const char* name;
        double radius;
        std::vector<VWPoint3D> elbow, before, after;
    };
    // The corner stays at (300, 0) and the ends slide along the legs. A radius of 400 puts the
    // start at 300 - 400 = -100 and the end at y 400. The far ends of the groups, at x -1000 and y
    // 1300, do not move.
    const Case cases[] = {
        {"larger: the groups shorten",
         400,
         {{-100, 0, 0}, {300, 0, 0}, {300, 400, 0}},
         {{-1000, 0, 0}, {-100, 0, 0}},
         {{300, 400, 0}, {300, 1300, 0}}},
        {"smaller: the groups lengthen",
         200,
         {{100, 0, 0}, {300, 0, 0}, {300, 200, 0}},
         {{-1000, 0, 0}, {100, 0, 0}},
         {{300, 200, 0}, {300, 1300, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle before = Group({{-1000, 0, 0}, {0, 0, 0}});
        const MCObjectHandle elbow = Elbow(kRightAngle);
        const MCObjectHandle after = Group({{300, 300, 0}, {300, 1300, 0}});
        ASSERT_TRUE(SetRadius(elbow, c.radius));
        ExpectPath(PathOf(elbow), c.elbow, "elbow");
        ExpectPath(PathOf(before), c.before, "group before");
        ExpectPath(PathOf(after), c.after, "group after");
        EXPECT_NEAR(Real(elbow, "Radius"), c.radius, kGeometryTolerance);
        // What the elbow gains the group loses: 1000 + 300 - 400 = 900 for the larger radius and
        // 1100 for the smaller one.
        EXPECT_NEAR(Real(before, "Length"), 1000 + 300 - c.radius, kGeometryTolerance);
        EXPECT_NEAR(Real(after, "Length"), 1000 + 300 - c.radius, kGeometryTolerance);
        // The next row builds at the same places, and leftovers would be met there as neighbours.
        for (const MCObjectHandle object : {before, elbow, after})
            sdk.DeleteObject(object);
    }
}

TEST_F(ElbowTest, AGroupUsedUpIsDeletedAndAGroupWithCornersKeepsThem) {
    // Exactly as long as the growth of 400 - 300 = 100, so nothing is left of it. This still
    // counts as enough room, while a group shorter than the growth makes the change fail, as
    // tested below.
    const MCObjectHandle used = Group({{-100, 0, 0}, {0, 0, 0}});
    const MCObjectHandle elbow = Elbow(kRightAngle);
    const MCObjectHandle corners = Group({{300, 300, 0}, {300, 800, 0}, {800, 800, 0}});
    ASSERT_TRUE(SetRadius(elbow, 400));
    EXPECT_FALSE(Doc().Contains(used));
    // Only the vertex at the elbow moves, from y 300 to y 400. The corner at (300, 800) and the
    // part behind it stay.
    ExpectPath(PathOf(corners), {{300, 400, 0}, {300, 800, 0}, {800, 800, 0}}, "group with corners");
    ExpectPath(PathOf(elbow), {{-100, 0, 0}, {300, 0, 0}, {300, 400, 0}}, "elbow");
}

TEST_F(ElbowTest, AGroupMetWithItsEndKeepsItsStartAndCorners) {
    const MCObjectHandle elbow = Elbow(kRightAngle);
    // Drawn towards the elbow, so it is the group's last vertex that meets the elbow's end and has
    // to move, not its first.
    const MCObjectHandle reversed = Group({{800, 800, 0}, {300, 800, 0}, {300, 300, 0}});
    ASSERT_TRUE(SetRadius(elbow, 350));
    ExpectPath(PathOf(reversed), {{800, 800, 0}, {300, 800, 0}, {300, 350, 0}}, "group");
}

// A radius the neighbours leave no room for is refused with an alert: the largest radius a segment group
// makes room for, or that a fitting met does not move.
TEST_F(ElbowTest, SetRadiusRefusesAndChangesNothing) {
    struct Case {
        const char* name;
        MEP::eComponentType neighbourKind; // 0: none
        std::vector<WorldPt3> neighbour;
        double radius;
        std::vector<const char*> answers; // to the radius question; nullptr cancels
        TXString told;                    // the alert's reason; empty: none
    };
    // The piece is 300 long, ample for a growth of 100. The refusal of a transition or a junction
    // on it is therefore due to the kind of component, not to missing room.
    const std::vector<WorldPt3> atEnd{{300, 300, 0}, {300, 600, 0}};
    const TXString meetsFitting = GlobalText("Radius_MeetsFitting");
    // The limit is the current radius plus the length of the group in the way: 300 + 50 = 350.
    const TXString atMost350 =
        FillResourceText(GlobalText("Limits_AtMost"), sdk.MeasureToText(350, EMeasureKind::Dimension));
    // The last two rows are refused without an alert: 300 is the radius the elbow already has, and
    // 40 is below the minimum of 50, so the question opens and is cancelled.
    const Case cases[] = {
        {"a transition at the end", MEP::kTransition, atEnd, 400, {}, meetsFitting},
        {"a junction at the end", MEP::kJunction, atEnd, 400, {}, meetsFitting},
        {"another elbow at the end",
         MEP::kElbow,
         {{300, 300, 0}, {300, 600, 0}, {0, 600, 0}},
         400,
         {},
         meetsFitting},
        {"a group shorter than the growth",
         MEP::kSegmentGroup,
         {{300, 300, 0}, {300, 350, 0}},
         400,
         {},
         atMost350},
        {"the current radius", MEP::kComponentNone, {}, 300, {}, ""},
        {"below half the width: cancelled", MEP::kComponentNone, {}, 40, {nullptr}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Alerts add up over the rows, and each row expects at most one of its own.
        app.ClearAlerts();
        for (const char* answer : c.answers)
            app.Dialogs().Respond([answer](Standin::DialogUser& user) {
                if (!answer)
                    return void(user.Cancel());
                user.SetValue(3, answer);
                user.OK();
            });
        const MCObjectHandle elbow = Elbow(kRightAngle);
        const MCObjectHandle neighbour =
            c.neighbourKind == MEP::kComponentNone
                ? nullptr
                : Create(MEP::kDucting, c.neighbourKind, c.neighbour, kSpiral100);
        // Kept before the attempt, so that the neighbour can be compared with itself afterwards,
        // whatever path the row gave it.
        const VWPolygon3D neighbourPath = neighbour ? PathOf(neighbour) : VWPolygon3D();
        EXPECT_FALSE(SetRadius(elbow, c.radius));
        ExpectPath(PathOf(elbow), {{0, 0, 0}, {300, 0, 0}, {300, 300, 0}}, "elbow");
        if (c.told.IsEmpty()) {
            EXPECT_TRUE(app.Alerts().empty());
        } else {
            ASSERT_EQ(app.Alerts().size(), 1u);
            EXPECT_EQ(app.Alerts()[0].text, GlobalText("Alert_RadiusNoRoom_Title"));
            EXPECT_EQ(app.Alerts()[0].advice, GlobalText("param_ElbowRadius") + ": " + c.told);
        }
        // Removing the neighbour, and the elbow after it, keeps the next row's components from
        // meeting them at the same points.
        if (neighbour) {
            EXPECT_TRUE(Doc().Contains(neighbour));
            EXPECT_EQ(PathOf(neighbour), neighbourPath);
            sdk.DeleteObject(neighbour);
        }
        sdk.DeleteObject(elbow);
    }
}

// A radius a script writes goes to the path as one typed in the pane: the elbow and the group at its end
// follow it, or it is refused with the pane's alert and the former radius stays. The pane's own edit is
// refused once, not again when its value reaches the update support.
TEST_F(ElbowTest, ARadiusSetByAScriptIsTakenOrRefusedAsInThePane) {
    struct Case {
        const char* name;
        const char* radius;
        bool byPane;
        std::vector<VWPoint3D> elbow;     // the path afterwards
        std::vector<VWPoint3D> neighbour; // the group's path afterwards
        TXString title;                   // the alert's; empty: none
        TXString told;
    };
    const TXString noRoom = GlobalText("Alert_RadiusNoRoom_Title");
    // Builds the expected text the way the alert does, with the number written in the document's
    // units by MeasureToText.
    const auto atMost = [this](double radius) {
        return FillResourceText(GlobalText("Limits_AtMost"),
                                sdk.MeasureToText(radius, EMeasureKind::Dimension));
    };
    const std::vector<VWPoint3D> unchanged{{0, 0, 0}, {300, 0, 0}, {300, 300, 0}};
    const std::vector<VWPoint3D> group{{300, 300, 0}, {300, 600, 0}};
    // The group is 300 long, so the radius can grow from 300 to at most 600: 400 fits and 1000
    // does not. The third row repeats the second through the pane and must end the same way. The
    // value 30 fails on the minimum of 50 and leads to an alert, not to the radius question.
    const Case cases[] = {
        {"within the room",
         "400",
         false,
         {{-100, 0, 0}, {300, 0, 0}, {300, 400, 0}},
         {{300, 400, 0}, {300, 600, 0}},
         "",
         ""},
        {"beyond the group's piece", "1000", false, unchanged, group, noRoom, atMost(600)},
        {"beyond the group's piece, typed in the pane", "1000", true, unchanged, group, noRoom, atMost(600)},
        {"below half the width", "30", false, unchanged, group, GlobalText("Alert_ValueOutsideLimits_Title"),
         FillResourceText(GlobalText("Limits_AtLeast"), sdk.MeasureToText(50, EMeasureKind::Dimension))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle elbow = Elbow(kRightAngle);
        const MCObjectHandle neighbour = Group({{300, 300, 0}, {300, 600, 0}});
        app.ClearAlerts();
        if (c.byPane) {
            ASSERT_TRUE(app.ObjectInfo().Show(elbow));
            // The row is looked up by the parameter it is bound to, so the test does not depend on
            // its place in the pane.
            for (const Standin::ObjectInfoRow* row : app.ObjectInfo().Rows())
                if (row->IsBound() && row->Parameter() == "Radius")
                    app.ObjectInfo().TypeText(row->Record().fWidgetID, c.radius);
            app.ObjectInfo().Hide();
        } else {
            // The values must be read before the new radius is written, because ParametersChanged
            // is handed them as the former state.
            const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(elbow);
            InEvent([&] {
                VWFC::Tools::CGenericParamProvider(elbow).SetParamString("Radius", c.radius);
                // Writing the parameter alone does not report the change, so it is reported here,
                // and the reset follows once the radius has been taken or refused.
                app.ObjectUpdates().ParametersChanged(elbow, before);
                sdk.ResetObject(elbow);
            });
        }
        ExpectPath(PathOf(elbow), c.elbow, "elbow");
        ExpectPath(PathOf(neighbour), c.neighbour, "group");
        // The parameter must agree with the first leg as it ended up: 300 - (-100) = 400 where the
        // radius was taken, 300 - 0 = 300 where the former one was restored.
        EXPECT_NEAR(Real(elbow, "Radius"), c.elbow[1].x - c.elbow[0].x, kGeometryTolerance);
        if (c.title.IsEmpty()) {
            EXPECT_TRUE(app.Alerts().empty());
        } else {
            // Exactly one alert is allowed, which for the row typed in the pane also rules out a
            // second refusal of the same value.
            ASSERT_EQ(app.Alerts().size(), 1u);
            EXPECT_EQ(app.Alerts()[0].text, c.title);
            EXPECT_EQ(app.Alerts()[0].advice, GlobalText("param_ElbowRadius") + ": " + c.told);
        }
        sdk.DeleteObject(neighbour);
        sdk.DeleteObject(elbow);
    }
}

TEST_F(ElbowTest, SetRadiusNeedsThreeVertices) {
    const MCObjectHandle elbow = Elbow({{0, 0, 0}, {300, 0, 0}});
    // With two vertices there is no corner to hold fixed and no second leg to move along, so the
    // change is refused and the path stays.
    EXPECT_FALSE(SetRadius(elbow, 400));
    ExpectPath(PathOf(elbow), {{0, 0, 0}, {300, 0, 0}}, "elbow");
}

TEST_F(ElbowTest, UndoingARadiusChangeBringsBackTheElbowAndItsGroups) {
    const MCObjectHandle used = Group({{-100, 0, 0}, {0, 0, 0}});
    const MCObjectHandle elbow = Elbow(kRightAngle);
    const MCObjectHandle after = Group({{300, 300, 0}, {300, 1300, 0}});
    // The event is opened by hand instead of through the SetRadius helper, because it has to be
    // still at hand for the undo below.
    Doc().OpenUndoEvent();
    ASSERT_TRUE(VWDuctElbowObj(elbow, Materials(MEP::kDucting)).SetRadius(400));
    Doc().UndoAndRemove();
    // The growth of 100 used up this group and deleted it, so the undo has to bring back a whole
    // object under its old handle as well as the changed paths.
    EXPECT_TRUE(Doc().Contains(used));
    ExpectPath(PathOf(elbow), {{0, 0, 0}, {300, 0, 0}, {300, 300, 0}}, "elbow");
    ExpectPath(PathOf(after), {{300, 300, 0}, {300, 1300, 0}}, "group after");
    EXPECT_NEAR(Real(elbow, "Radius"), 300, kGeometryTolerance);
}

} // namespace
