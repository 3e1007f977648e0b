// Transitions: the end point and control points, the end dimension, what a transition draws, the taper angle
// it reports and can be given, its taper length with the segment groups that meet it following, and the
// static helpers the drawing tools use.

#include "ComponentFixture.h"

#include "components/VWMEPTransitionObj.h"
#include "definitions/Insulation.h"
#include "host/VWRecordFormatObj.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/document/HostObject.h"
#include "support/PathExpectations.h"

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace VWFC::VWObjects;
using namespace VWFC::Definitions;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;

// 100 mm of width lost on each side at 20 degrees.
const double kLengthAt20 = 100 / std::tan(20 * std::numbers::pi / 180);

// Looks only at what Members(object) lists and does not call itself on a find, so a loft inside
// the insulation object is not counted as the transition's own. Members that hold another role
// than None are left out even when their kind matches, which keeps the counts to what was drawn.
std::vector<HostObject*> DrawnOfKind(MCObjectHandle object, ObjectKind kind) {
    std::vector<HostObject*> found;
    for (HostObject* member : Standin::Document::Members(object))
        if (member->role == Standin::MemberRole::None && member->kind == kind)
            found.push_back(member);
    return found;
}

// Tests build a duct with Duct, change it through a wrapper or a dragged control point, and read
// the result back with PathOf, ControlPoint and DrawnOfKind. Calls that change the document
// through a wrapper or a settings object mostly run inside InEvent; the undo test opens its own
// event instead.
class TransitionTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }

    // A rectangular duct transition from 400 x 200 to 200 x 200 unless the overrides say otherwise.
    MCObjectHandle Duct(const std::vector<WorldPt3>& vertices, const Overrides& more = {}) {
        // With these sizes each side moves in by (400 - 200) / 2 = 100 mm, the figure behind
        // kLengthAt20 and the expected angles and side points below.
        Overrides overrides{{"Material", "Galvanised rectangular duct"},
                            {"Shape", "1"},
                            {"EndShape", "1"},
                            {"Width", "400"},
                            {"Height", "200"},
                            {"EndWidth", "200"},
                            {"EndHeight", "200"}};
        // The caller's overrides go behind the defaults, so a name can occur twice and the later
        // entry has to win: {"EndHeight", "100"} leaves both 200 and 100 in the list, and the
        // tests expect 100.
        overrides.insert(overrides.end(), more.begin(), more.end());
        return Create(MEP::kDucting, MEP::kTransition, vertices, overrides);
    }
    // The vertices can run towards the transition or away from it; the taper length tests use both
    // directions.
    MCObjectHandle DuctGroup(const std::vector<WorldPt3>& vertices) {
        return Create(MEP::kDucting, MEP::kSegmentGroup, vertices,
                      {{"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", "200"}});
    }
    MCObjectHandle DuctElbow(const std::vector<WorldPt3>& vertices) {
        return Create(MEP::kDucting, MEP::kElbow, vertices,
                      {{"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", "200"}});
    }

    // The parameters of 30 mm of a new ducting insulation "Mineral wool".
    Overrides MineralWool30() {
        // The id is read from the insulation after Add has run, so the order matters: the lambda
        // captures it by reference, and the overrides must name the entry as it stands in the
        // document.
        sInsulation insulation;
        insulation.name = "Mineral wool";
        TInsulationRanges ranges;
        InEvent([&] { Insulation::Add(MEP::kDucting, insulation, ranges); });
        return {{"InsulationID", std::to_string(insulation.id)}, {"InsulationThickness", "30"}};
    }

    // Loads the ducting materials, which the sizes depend on: a wrapper built from the handle
    // alone reports 0 for the end's outer width. Each call makes a new wrapper, so nothing read by
    // an earlier one is carried over.
    VWDuctTransitionObj Wrapper(MCObjectHandle transition) {
        return VWDuctTransitionObj(transition, Materials(MEP::kDucting));
    }

    // Reads the path from the object anew on each call, so a test sees what a setter or an undo
    // left there rather than a copy taken before.
    static VWPolygon3D PathOf(MCObjectHandle object) {
        VWPolygon3D path;
        VWPathObj(object).GetPolygon(path, false);
        return path;
    }
    // A failed read is reported with its index and the test goes on with the point as it was
    // initialised, since an ASSERT cannot be used in a function that returns a value.
    VWPoint3D ControlPoint(MCObjectHandle object, int32_t index) {
        WorldPt3 point;
        int32_t id = 0;
        EXPECT_TRUE(sdk.GetCustomControlPoint(object, index, point, id)) << index;
        return point;
    }
    // Moves control point 0 as a user would and lets the host regenerate the object.
    void DragEnd(MCObjectHandle transition, const VWPoint3D& to) {
        // Setting the point alone only stores it. The reset makes the object regenerate, and it is
        // there that E is brought back to the end line of a level path.
        ASSERT_TRUE(sdk.SetCustomControlPoint(transition, 0, to.AsWorldPt3()));
        sdk.ResetObject(transition);
    }

    // Queues answers to the value question: a typed text (OK) each, or nullptr for Cancel. Each question
    // shown is recorded as its title and the value it showed first.
    void Answer(std::vector<const char*> answers) {
        // The answers are used up in the order given, one for each question. Each handler runs
        // later, when the dialog shows, so it holds its own copy of the typed pointer.
        for (const char* typed : answers)
            app.Dialogs().Respond([this, typed](Standin::DialogUser& user) {
                // Recorded before the answer is typed, so the entry holds the value the dialog
                // proposed, for example "Taper angle 0". A cancelled question is recorded too.
                asked.push_back(user.Title().GetStdString() + " " + user.Value(3));
                if (!typed) {
                    user.Cancel();
                    return;
                }
                user.SetValue(3, typed);
                user.OK();
            });
    }

    // The type is defined before its record format is opened, because the default is written to
    // the format and not to an object. Objects are not touched.
    void SetTaperAngleDefault(const TXString& typeName, double angle) {
        ASSERT_TRUE(sdk.DefineCustomObject(typeName, 2));
        ASSERT_TRUE(VWRecordFormatObj(typeName).SetParamReal("TaperAngle", angle));
    }

    // Filled by the handlers that Answer queues, in the order the questions appear. Answer does
    // not empty it, so a test that loops over cases clears it before each one.
    std::vector<std::string> asked;
};

// ------------------------------------------------------------------------------------------------
// The end point and the control points.

TEST_F(TransitionTest, ANewTransitionEndsAtItsPathsEnd) {
    // The path rises by 100, so this also shows that E takes over the height of the path's end and
    // not just its place in plan.
    const MCObjectHandle transition = Duct({{0, 0, 0}, {300, 0, 100}});
    ExpectPoint(ControlPoint(transition, 0), {300, 0, 100}, "control point 0");
    const std::vector<VWPoint3D> spots = Wrapper(transition).GetConnectionSpots();
    ASSERT_EQ(spots.size(), 2u);
    ExpectPoint(spots[0], {0, 0, 0}, "spot 0");
    ExpectPoint(spots[1], {300, 0, 100}, "spot 1");
}

// On a level path the part of a drag along the path is dropped and the part beside it is kept.
// Along y, a drag to (40, 330) gives E (40, 300): y goes back to the end line and x stays. Facing
// along +y, left is towards -x, so the sides are at 40 - 100 = -60 and 40 + 100 = 140.
TEST_F(TransitionTest, TheEndStaysOnTheEndLineOfALevelPath) {
    struct Case {
        const char* name;
        std::vector<WorldPt3> path;
        VWPoint3D dragged;
        VWPoint3D end;   // E after the regeneration
        VWPoint3D left;  // control point 1
        VWPoint3D right; // control point 2
    };
    // The end is 200 wide: the sides lie 100 mm to either side of E.
    const Case cases[] = {
        {"along x: 30 mm beyond, 50 mm beside",
         {{0, 0, 0}, {200, 0, 0}},
         {230, 50, 0},
         {200, 50, 0},
         {200, 150, 0},
         {200, -50, 0}},
        {"along y", {{0, 0, 0}, {0, 300, 0}}, {40, 330, 0}, {40, 300, 0}, {-60, 300, 0}, {140, 300, 0}},
        {"sloped: the end is left where it is",
         {{0, 0, 0}, {200, 0, 100}},
         {230, 50, 100},
         {230, 50, 100},
         {230, 150, 100},
         {230, -50, 100}},
        {"vertical: the end takes the height of the path's end",
         {{0, 0, 0}, {0, 0, 300}},
         {20, 0, 100},
         {20, 0, 300},
         {20, 0, 300},
         {20, 0, 300}},
    };
    // The two side points are derived from E after the regeneration, so they follow the corrected
    // end and not the dragged position. On the vertical path there is no sideways direction in
    // plan, and both fall on E.
    for (const Case& c : cases) {
        const MCObjectHandle transition = Duct(c.path);
        DragEnd(transition, c.dragged);
        ExpectPoint(ControlPoint(transition, 0), c.end, std::string(c.name) + ": E");
        ExpectPoint(ControlPoint(transition, 1), c.left, std::string(c.name) + ": left side");
        ExpectPoint(ControlPoint(transition, 2), c.right, std::string(c.name) + ": right side");
        EXPECT_EQ(sdk.GetCustomControlPointCount(transition), 3) << c.name;
    }
}

// E is kept in the object's own coordinates, while the spots are given in the drawing. With the
// object moved by (1000, 2000, 300), E stays (200, 50, 0) and spot 1 becomes (1000 + 200, 2000 +
// 50, 300).
TEST_F(TransitionTest, TheSecondSpotIsTheEndPointPlacedInTheDrawing) {
    const MCObjectHandle transition = Duct({{0, 0, 0}, {200, 0, 0}});
    DragEnd(transition, {200, 50, 0});
    VWFC::Math::VWTransformMatrix move;
    move.SetOffset({1000, 2000, 300});
    ASSERT_TRUE(sdk.SetEntityMatrix(transition, move));

    const VWDuctTransitionObj wrapper = Wrapper(transition);
    ExpectPoint(wrapper.GetEndShift(), {200, 50, 0}, "E");
    const std::vector<VWPoint3D> spots = wrapper.GetConnectionSpots();
    ASSERT_EQ(spots.size(), 2u);
    ExpectPoint(spots[0], {1000, 2000, 300}, "spot 0");
    ExpectPoint(spots[1], {1200, 2050, 300}, "spot 1");
}

// No reset follows the write, so the value is read back exactly as given, both through the wrapper
// and from the host's control point.
TEST_F(TransitionTest, SetEndShiftWritesControlPoint0) {
    const MCObjectHandle transition = Duct({{0, 0, 0}, {200, 0, 100}});
    VWDuctTransitionObj wrapper = Wrapper(transition);
    wrapper.SetEndShift({180, -40, 100});
    ExpectPoint(wrapper.GetEndShift(), {180, -40, 100}, "E");
    ExpectPoint(ControlPoint(transition, 0), {180, -40, 100}, "control point 0");
}

// ------------------------------------------------------------------------------------------------
// The end dimension.

TEST_F(TransitionTest, TheEndSizesGoToTheInsulationAndTheLining) {
    // EndHeight 100 differs from the default height of 200, so a start size passed on as an end
    // size would show.
    const MCObjectHandle transition = Duct({{0, 0, 0}, {300, 0, 0}}, {{"EndHeight", "100"}});
    const sMEPComponentSettings settings = Wrapper(transition).GetComponentSettings();
    EXPECT_EQ(settings.endDimension.width.nominal, "200");
    EXPECT_EQ(settings.endDimension.height.nominal, "100");
    EXPECT_NEAR(settings.insulation.endWidth, 200, kGeometryTolerance);
    EXPECT_NEAR(settings.insulation.endHeight, 100, kGeometryTolerance);
    // The lining is measured from the inside: 1.2 mm less than the outer size each way, so 200
    // gives 198.8 and 100 gives 98.8. The insulation takes the outer size unchanged.
    EXPECT_NEAR(settings.lining.endWidth, 198.8, kGeometryTolerance);
    EXPECT_NEAR(settings.lining.endHeight, 98.8, kGeometryTolerance);
    EXPECT_NEAR(settings.insulation.width, 400, kGeometryTolerance) << "the start stays the base's";
    EXPECT_EQ(Wrapper(transition).GetEndDimension().width.outer, 200);

    // Built without materials on purpose: the end dimension and the insulation's end size then
    // stay 0, so code that needs sizes has to use a wrapper with materials.
    const sMEPComponentSettings unloaded = VWDuctTransitionObj(transition).GetComponentSettings();
    EXPECT_EQ(unloaded.endDimension.width.outer, 0) << "no sizes before the materials";
    EXPECT_EQ(unloaded.insulation.endWidth, 0);
}

// If the start or the end has shape 1, the end height is read even without materials. With shape 0
// at both ends it comes out empty until the materials are loaded, and then it is 150.
TEST_F(TransitionTest, TheEndHeightIsReadWhereAnEndCanHaveOne) {
    struct Case {
        const char* shape;
        const char* endShape;
        bool materials;
        const char* endHeight;
    };
    const Case cases[] = {
        {"0", "0", false, ""},    {"0", "0", true, "150"},  {"1", "0", false, "150"},
        {"0", "1", false, "150"}, {"1", "1", false, "150"},
    };
    for (const Case& c : cases) {
        const MCObjectHandle transition = Duct(
            {{0, 0, 0}, {300, 0, 0}}, {{"Shape", c.shape}, {"EndShape", c.endShape}, {"EndHeight", "150"}});
        const TXString endHeight = c.materials
                                       ? Wrapper(transition).GetComponentSettings().endHeight
                                       : VWDuctTransitionObj(transition).GetComponentSettings().endHeight;
        EXPECT_EQ(endHeight, c.endHeight) << c.shape << " to " << c.endShape << ", materials " << c.materials;
    }
}

// The expected text is not spelled out: a second transition starts with the size at which the
// first one ends, 200 x 100, and its Size must equal the first one's EndSize. This holds whatever
// form the size text has.
TEST_F(TransitionTest, EndSizeIsTheSizeTextOfTheEnd) {
    const MCObjectHandle transition = Duct({{0, 0, 0}, {300, 0, 0}}, {{"EndHeight", "100"}});
    const MCObjectHandle sameAsEnd =
        Duct({{0, 0, 0}, {300, 0, 0}}, {{"Width", "200"}, {"Height", "100"}, {"EndWidth", "400"}});
    EXPECT_EQ(Param(transition, "EndSize"), Param(sameAsEnd, "Size"));
    // Guards the comparison above, which would also pass if both texts were empty or did not
    // depend on the size.
    EXPECT_NE(Param(transition, "EndSize"), Param(transition, "Size"));

    const MCObjectHandle pipe =
        Create(MEP::kPiping, MEP::kTransition, {{0, 0, 0}, {300, 0, 0}},
               {{"Material", "Copper tube half hard"}, {"Width", "22"}, {"EndWidth", "15"}});
    // Starts at 15, where the pipe before it ends, so its Size is the text expected for that
    // pipe's EndSize.
    const MCObjectHandle pipeAsEnd = Create(MEP::kPiping, MEP::kTransition, {{0, 0, 0}, {300, 0, 0}},
                                            {{"Material", "Copper tube half hard"}, {"Width", "15"}});
    EXPECT_EQ(Param(pipe, "EndSize"), Param(pipeAsEnd, "Size"));
}

// ------------------------------------------------------------------------------------------------
// Drawing.

TEST_F(TransitionTest, TaperAngleIsTheAngleOfEachSide) {
    // The angle is that of one side, atan((end width - width) / 2 / length), negative where the
    // duct narrows. From 400 to 200 over 100 mm it is atan(-100 / 100) = -45 degrees; equal widths
    // give 0, and a length of 0 gives -90 rather than a division error.
    struct Case {
        const char* width;
        const char* endWidth;
        double length;
        double angle;
    };
    const Case cases[] = {
        {"400", "200", kLengthAt20, -20}, {"200", "400", kLengthAt20, 20}, {"400", "200", 100, -45},
        {"400", "400", 300, 0},           {"400", "200", 0, -90},
    };
    for (const Case& c : cases) {
        const MCObjectHandle transition =
            Duct({{0, 0, 0}, {c.length, 0, 0}}, {{"Width", c.width}, {"EndWidth", c.endWidth}});
        EXPECT_NEAR(Real(transition, "TaperAngle"), c.angle, kGeometryTolerance)
            << c.width << " to " << c.endWidth;
        // The wrapper has no materials here, so the reported angle must not depend on them.
        EXPECT_NEAR(VWDuctTransitionObj(transition).GetTaperAngle(), c.angle, kGeometryTolerance);
    }
}

TEST_F(TransitionTest, ThePlanOutlineEndsAtTheEndPointWithAFittingLineAtEachEnd) {
    // The settings are written before the duct is created, because the fitting lines are drawn
    // when the object regenerates.
    InEvent([] {
        VWFC::Definitions::DuctSettings duct;
        duct.ShowFittingLines = true;
        duct.FittingLines_BySize = true;
        duct.Update();
    });
    const MCObjectHandle transition = Duct({{0, 0, 0}, {300, 0, 0}}, {{"Display", "2"}});
    // The drag is purely sideways, so E keeps its x of 300 and the plan graphics have to slant to
    // y = 60.
    DragEnd(transition, {300, 60, 0});

    const std::vector<HostObject*> plan = DrawnOfKind(transition, ObjectKinds::Polygon);
    ASSERT_EQ(plan.size(), 1u);
    ASSERT_EQ(plan[0]->points.size(), 2u);
    ExpectPoint(plan[0]->points[0], {0, 0, 0}, "outline start");
    ExpectPoint(plan[0]->points[1], {300, 60, 0}, "outline end at E");
    const std::vector<HostObject*> lines = DrawnOfKind(transition, ObjectKinds::Line);
    ASSERT_EQ(lines.size(), 2u);
    struct Line {
        VWPoint3D from, to;
    };
    // Each line spans the width at its own end, centred on the path's start or on E: 0 + 200 and 0
    // - 200 for the width of 400, then 60 + 100 = 160 and 60 - 100 = -40 for the width of 200.
    const Line expected[] = {{{0, 200, 0}, {0, -200, 0}}, {{300, 160, 0}, {300, -40, 0}}};
    for (size_t i = 0; i < 2; ++i) {
        ExpectPoint(lines[i]->points.at(0), expected[i].from, "line " + std::to_string(i) + " from");
        ExpectPoint(lines[i]->points.at(1), expected[i].to, "line " + std::to_string(i) + " to");
    }
}

// The setting chooses between two models. With extruding on there are one loft and one insulation
// object; with it off a 3D polygon stands for both, and no insulation is made although the duct
// has some. The two loci are drawn either way.
TEST_F(TransitionTest, TheModelIsALoftWithTaperedInsulationOrThePath) {
    const Overrides insulated = MineralWool30();
    for (const bool extrude : {true, false}) {
        SCOPED_TRACE(extrude);
        // A new duct is made after each change of the setting, so each one is drawn under the
        // value being tested.
        InEvent([extrude] {
            VWFC::Definitions::DuctSettings duct;
            duct.Performance_ExtrudeContent = extrude;
            duct.Update();
        });
        const MCObjectHandle transition = Duct({{0, 0, 0}, {300, 0, 0}}, insulated);
        EXPECT_EQ(DrawnOfKind(transition, ObjectKinds::Locus).size(), 2u);
        EXPECT_EQ(DrawnOfKind(transition, ObjectKinds::LoftSurface).size(), extrude ? 1u : 0u);
        EXPECT_EQ(DrawnOfKind(transition, ObjectKinds::Polygon3D).size(), extrude ? 0u : 1u);
        const std::vector<HostObject*> made = DrawnOfKind(transition, ObjectKinds::Parametric);
        ASSERT_EQ(made.size(), extrude ? 1u : 0u);
        if (extrude) {
            // The insulation object receives the duct's own sizes, 400 and 200, not sizes enlarged
            // by its thickness; the 30 mm are added when it draws its loft.
            EXPECT_TRUE(VWParametricObj(made[0]).GetParamBool("IsTransition"));
            EXPECT_NEAR(Real(made[0], "Width"), 400, kGeometryTolerance);
            EXPECT_NEAR(Real(made[0], "EndWidth"), 200, kGeometryTolerance);
        }
        EXPECT_TRUE(DrawnOfKind(transition, ObjectKinds::Polygon).empty()) << "no plan graphics in 3D only";
    }
}

// Every control point of a loft's section, in the coordinates of the object that drew the loft.
std::vector<VWPoint3D> SectionPoints(const std::vector<NurbsPiece>& section) {
    // A point shared by two neighbouring pieces appears twice, which does not matter to a caller
    // that only takes extents and distances.
    std::vector<VWPoint3D> points;
    for (const NurbsPiece& piece : section)
        points.insert(points.end(), piece.points.begin(), piece.points.end());
    return points;
}

// The section is centred on `end` (its outlines are symmetric about their centre, so the centre of its
// extent is that centre), lies in the plane square to `axis` there and reaches `halfDiagonal` from it.
void ExpectSectionAt(const std::vector<NurbsPiece>& section, const VWPoint3D& end, const VWPoint3D& axis,
                     double halfDiagonal, const std::string& what) {
    // The points are taken as they are, without a transformation, so `end` and `axis` must be in
    // the same coordinates as the loft.
    const std::vector<VWPoint3D> points = SectionPoints(section);
    ASSERT_FALSE(points.empty()) << what;
    // Starting from the first point and not from 0 keeps the extent right for sections far from
    // the origin or entirely on its negative side. The check for an empty section has to come
    // before this.
    VWPoint3D low = points.front(), high = points.front();
    double reach = 0;
    for (const VWPoint3D& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        const VWPoint3D off = p - end;
        // The dot product is the distance from the plane through `end` square to the path. It is
        // in millimetres only because the callers pass an axis of length 1.
        EXPECT_NEAR(off.DotProduct(axis), 0, 1e-6) << what << ": square to the path";
        // The largest distance is that of the outline's corners. For a section of 400 x 200 it is
        // the length of (200, 100), about 223.6.
        reach = std::max(reach, off.Magnitude());
    }
    ExpectPoint((low + high) / 2, end, what + ": centre");
    EXPECT_NEAR(reach, halfDiagonal, 1e-6) << what;
}

TEST_F(TransitionTest, TheBodyAndItsInsulationStandBetweenTheTransitionsTwoEnds) {
    // Transitions from 400 x 200 to 200 x 200 at the origin, where the demo's Transition-1 stands (87 mm long
    // from (8000, 6000, 2800)) and at other places, turned in plan and sloped. Each loft runs from a section
    // at the path's start to one at its end, square to the path, the insulation's 30 mm larger all round.
    const Overrides insulated = MineralWool30();
    // `rise` is the height gained for each millimetre in plan, while `length` is measured along
    // the slope, so the plan length is shortened first. For a rise of 0.25 and a length of 300 the
    // plan length is about 291.0 and the height about 72.8, which together give 300 again.
    const auto along = [](const VWPoint3D& from, double planDegrees, double rise, double length) {
        const double turn = planDegrees * std::numbers::pi / 180;
        const double plan = length * std::cos(std::atan(rise));
        return std::vector<WorldPt3>{
            from.AsWorldPt3(),
            (from + VWPoint3D(plan * std::cos(turn), plan * std::sin(turn), plan * rise)).AsWorldPt3()};
    };
    struct Case {
        const char* what;
        std::vector<WorldPt3> path;
    };
    const Case cases[] = {
        {"at the origin along x", along({0, 0, 0}, 0, 0, 300)},
        {"the demo's, 87 mm along x", along({8000, 6000, 2800}, 0, 0, 87)},
        {"turned 15 degrees", along({-2500, 4000, 0}, 15, 0, 300)},
        {"turned 90 degrees, below the ground", along({3000, -7000, -1200}, 90, 0, 300)},
        {"turned 120 degrees and rising", along({12000, 500, 3000}, 120, 0.25, 300)},
        {"turned 179 degrees and falling", along({-6000, -6000, 900}, 179, -0.5, 300)},
    };
    // Half diagonals at the start and the end: half of 400 x 200 gives about 223.6, half of 200 x
    // 200 about 141.4.
    const double body[] = {std::hypot(200, 100), std::hypot(100, 100)};
    // The insulation adds its 30 mm to each half size, so 200 and 100 become 230 and 130 at the
    // start, and 100 becomes 130 at the end.
    const double insulating[] = {std::hypot(230, 130), std::hypot(130, 130)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle transition = Duct(c.path, insulated);
        // The sections are compared with the path read back from the object and not with the
        // case's vertices, so both sides of the comparison are in the object's own terms.
        const VWPolygon3D path = PathOf(transition);
        ASSERT_EQ(path.GetVertexCount(), 2u);
        const VWPoint3D ends[] = {path.GetVertexAt(0), path.GetVertexAt(1)};
        ExpectPoint(ends[1], ControlPoint(transition, 0), "the end point is the path's end");
        // Divided by the length to make a unit vector, which ExpectSectionAt needs for its
        // distances. The body and the insulation share the axis.
        const VWPoint3D axis = (ends[1] - ends[0]) / ends[0].DistanceTo(ends[1]);

        const std::vector<HostObject*> lofts = DrawnOfKind(transition, ObjectKinds::LoftSurface);
        ASSERT_EQ(lofts.size(), 1u);
        const std::vector<HostObject*> made = DrawnOfKind(transition, ObjectKinds::Parametric);
        ASSERT_EQ(made.size(), 1u);
        std::vector<HostObject*> insulationLofts;
        // The insulation's loft is a member of the insulation object. Its points are compared
        // directly with the transition's ends, so the insulation must be drawn in the same
        // coordinates as the transition.
        for (HostObject* member : Standin::Document::Members(made[0]))
            if (member->kind == ObjectKinds::LoftSurface)
                insulationLofts.push_back(member);
        ASSERT_EQ(insulationLofts.size(), 1u);
        // Both tuples have the same type although the arrays and the texts differ: std::tuple
        // turns each array into a pointer, which lets them stand in one braced list.
        for (const auto& [loft, reach, what] :
             {std::tuple{lofts[0], body, "body"}, std::tuple{insulationLofts[0], insulating, "insulation"}}) {
            ASSERT_EQ(loft->loft.sections.size(), 2u) << what;
            for (size_t i = 0; i < 2; ++i)
                ExpectSectionAt(loft->loft.sections[i], ends[i], axis, reach[i],
                                std::string(what) + " section " + std::to_string(i));
        }
    }
}

TEST_F(TransitionTest, APathWithoutTwoVerticesIsNotDrawnNorChanged) {
    const MCObjectHandle transition = Duct({{0, 0, 0}, {200, 0, 0}, {200, 200, 0}});
    VWDuctTransitionObj wrapper = Wrapper(transition);
    // The marker shows how far a redraw gets. It returns -2 for the three vertices, yet EndSize is
    // overwritten, so the size texts are written even when nothing is drawn.
    ASSERT_TRUE(VWParametricObj(transition).SetParamString("EndSize", "stale"));
    EXPECT_EQ(wrapper.ReDrawObject(), -2);
    EXPECT_NE(Param(transition, "EndSize"), "stale");
    EXPECT_TRUE(wrapper.GetConnectionSpots().empty());
    // Both setters refuse before they ask or change anything: the values are valid, no dialog
    // appears and the path keeps its three vertices.
    EXPECT_FALSE(wrapper.SetTaperLength(300));
    EXPECT_FALSE(wrapper.SetTaperAngle(20));
    EXPECT_TRUE(app.Dialogs().Shown().empty());
    ExpectPath(PathOf(transition), {{0, 0, 0}, {200, 0, 0}, {200, 200, 0}}, "path");
}

// ------------------------------------------------------------------------------------------------
// Taper angle and taper length.

TEST_F(TransitionTest, SetTaperAngleGivesTheLengthTheWidthsNeed) {
    // Each side has to move in by 100 mm, so 20 degrees need 100 / tan(20°), about 274.7 mm. The
    // angle is given without a sign and is reported as -20 because the duct narrows.
    const MCObjectHandle transition = Duct({{0, 0, 0}, {200, 0, 0}});
    bool changed = false;
    InEvent([&] { changed = Wrapper(transition).SetTaperAngle(20); });
    EXPECT_TRUE(changed);
    EXPECT_TRUE(app.Dialogs().Shown().empty());
    ExpectPath(PathOf(transition), {{0, 0, 0}, {kLengthAt20, 0, 0}}, "lengthened");
    EXPECT_NEAR(Real(transition, "TaperAngle"), -20, kGeometryTolerance);
}

// Only angles between 0 and 90, both excluded, are accepted. A refused answer leads to another
// question, so "95" and then "20" takes two dialogs, and a cancel ends the call with the path
// unchanged.
TEST_F(TransitionTest, AnAngleOutsideTheOpenRightAngleIsAskedForAgain) {
    struct Case {
        const char* name;
        double given;
        std::vector<const char*> answers;
        bool changed;
    };
    const Case cases[] = {
        {"0, then 95, then 20", 0, {"95", "20"}, true},
        {"90, then 0, then 20", 90, {"0", "20"}, true},
        {"-10, then cancel", -10, {nullptr}, false},
    };
    for (const Case& c : cases) {
        asked.clear();
        const MCObjectHandle transition = Duct({{0, 0, 0}, {200, 0, 0}});
        Answer(c.answers);
        // Starts as the opposite of what is expected, so the check fails if the lambda is not run.
        bool changed = !c.changed;
        InEvent([&] { changed = Wrapper(transition).SetTaperAngle(c.given); });
        EXPECT_EQ(changed, c.changed) << c.name;
        // There must be exactly one question for each answer. Each shows 0 at first, whatever
        // angle was given or refused before.
        EXPECT_EQ(asked, std::vector<std::string>(c.answers.size(), "Taper angle 0")) << c.name;
        const double length = c.changed ? kLengthAt20 : 200;
        ExpectPath(PathOf(transition), {{0, 0, 0}, {length, 0, 0}}, c.name);
    }
}

// The path's end moves if it can, otherwise its start. An elbow at an end holds it, and so does a
// group too short to give up the difference: going from 200 to 300 takes 100 mm, so a group of 50
// blocks, one of exactly 100 is used up and deleted, and one of 1000 is left with 900. If both
// ends are held, or the length is already right, the call returns false.
TEST_F(TransitionTest, SetTaperLengthMovesAnEndAndTheGroupMetThere) {
    struct Case {
        const char* name;
        std::vector<std::vector<WorldPt3>> groups; // paths of segment groups around the transition
        std::vector<std::vector<WorldPt3>> elbows;
        double length;
        bool changed;
        std::vector<VWPoint3D> transition;               // its path afterwards
        std::vector<std::vector<VWPoint3D>> groupsAfter; // empty for a deleted group
    };
    // The elbows touch the transition at (200, 0, 0) and (0, 0, 0) with their first vertex.
    const std::vector<WorldPt3> elbowAtEnd{{200, 0, 0}, {400, 0, 0}, {400, 200, 0}};
    const std::vector<WorldPt3> elbowAtStart{{0, 0, 0}, {-200, 0, 0}, {-200, 200, 0}};
    const Case cases[] = {
        {"a free end", {}, {}, 300, true, {{0, 0, 0}, {300, 0, 0}}, {}},
        {"a group of 1000 at the end",
         {{{200, 0, 0}, {1200, 0, 0}}},
         {},
         300,
         true,
         {{0, 0, 0}, {300, 0, 0}},
         {{{300, 0, 0}, {1200, 0, 0}}}},
        {"a group of exactly 100 at the end is used up",
         {{{200, 0, 0}, {300, 0, 0}}},
         {},
         300,
         true,
         {{0, 0, 0}, {300, 0, 0}},
         {{}}},
        {"a group with a corner moves only its meeting vertex",
         {{{200, 0, 0}, {700, 0, 0}, {700, 500, 0}}},
         {},
         300,
         true,
         {{0, 0, 0}, {300, 0, 0}},
         {{{300, 0, 0}, {700, 0, 0}, {700, 500, 0}}}},
        {"a group met with its last vertex at the end",
         {{{1200, 0, 0}, {200, 0, 0}}},
         {},
         300,
         true,
         {{0, 0, 0}, {300, 0, 0}},
         {{{1200, 0, 0}, {300, 0, 0}}}},
        {"shortening lengthens the group",
         {{{200, 0, 0}, {1200, 0, 0}}},
         {},
         150,
         true,
         {{0, 0, 0}, {150, 0, 0}},
         {{{150, 0, 0}, {1200, 0, 0}}}},
        {"an elbow at the end: the start and its group move back",
         {{{-1000, 0, 0}, {0, 0, 0}}},
         {elbowAtEnd},
         300,
         true,
         {{-100, 0, 0}, {200, 0, 0}},
         {{{-1000, 0, 0}, {-100, 0, 0}}}},
        {"a group too short at the end holds it",
         {{{200, 0, 0}, {250, 0, 0}}},
         {},
         300,
         true,
         {{-100, 0, 0}, {200, 0, 0}},
         {{{200, 0, 0}, {250, 0, 0}}}},
        {"elbows at both ends", {}, {elbowAtEnd, elbowAtStart}, 300, false, {{0, 0, 0}, {200, 0, 0}}, {}},
        {"the present length",
         {{{200, 0, 0}, {1200, 0, 0}}},
         {},
         200,
         false,
         {{0, 0, 0}, {200, 0, 0}},
         {{{200, 0, 0}, {1200, 0, 0}}}},
    };
    for (const Case& c : cases) {
        // The neighbours must all be in place before the length is set, since the call finds out
        // what meets each end at that moment.
        const MCObjectHandle transition = Duct({{0, 0, 0}, {200, 0, 0}});
        std::vector<MCObjectHandle> groups;
        for (const auto& path : c.groups)
            groups.push_back(DuctGroup(path));
        std::vector<MCObjectHandle> elbows;
        for (const auto& path : c.elbows)
            elbows.push_back(DuctElbow(path));

        bool changed = !c.changed;
        InEvent([&] { changed = Wrapper(transition).SetTaperLength(c.length); });

        EXPECT_EQ(changed, c.changed) << c.name;
        ExpectPath(PathOf(transition), c.transition, std::string(c.name) + ": transition");
        for (size_t i = 0; i < groups.size(); ++i) {
            // `at` throws if a case lists a group without its expected path, so the two lists in a
            // case must have the same length. An empty path means that the group must be gone from
            // the document.
            const std::vector<VWPoint3D>& after = c.groupsAfter.at(i);
            EXPECT_EQ(Doc().Contains(groups[i]), !after.empty()) << c.name << ": group " << i;
            if (!after.empty())
                ExpectPath(PathOf(groups[i]), after, std::string(c.name) + ": group " + std::to_string(i));
        }
        for (size_t i = 0; i < elbows.size(); ++i)
            EXPECT_EQ(PathOf(elbows[i]),
                      VWPolygon3D(std::vector<VWPoint3D>(c.elbows[i].begin(), c.elbows[i].end())))
                << c.name << ": elbows never move";
        // The next case starts from an empty drawing.
        groups.push_back(transition);
        groups.insert(groups.end(), elbows.begin(), elbows.end());
        // Anything left behind would meet the next transition at the same points and change which
        // end can move. A group that was used up is already deleted, so each handle is checked
        // first.
        for (const MCObjectHandle object : groups)
            if (Doc().Contains(object))
                sdk.DeleteObject(object);
    }
}

// The path from (0, 0, 0) to (300, 0, 400) is 500 long, so a length of 1000 doubles it to (600, 0,
// 800) along the same slope. E was dragged 40 along x and 20 along y from the path's end, and
// keeps that offset: (640, 20, 800).
TEST_F(TransitionTest, TheEndPointFollowsTheEndOfASlopedTransition) {
    const MCObjectHandle transition = Duct({{0, 0, 0}, {300, 0, 400}});
    DragEnd(transition, {340, 20, 400});
    InEvent([&] { EXPECT_TRUE(Wrapper(transition).SetTaperLength(1000)); });
    ExpectPath(PathOf(transition), {{0, 0, 0}, {600, 0, 800}}, "path");
    ExpectPoint(ControlPoint(transition, 0), {640, 20, 800}, "E moved with the path's end");
    ExpectPoint(Wrapper(transition).GetConnectionSpots().at(1), {640, 20, 800}, "spot 1");
}

TEST_F(TransitionTest, ALengthNotAbove0IsAskedForAndUndoBringsTheOldPathBack) {
    const MCObjectHandle transition = Duct({{0, 0, 0}, {200, 0, 0}});
    const MCObjectHandle group = DuctGroup({{200, 0, 0}, {1200, 0, 0}});
    // -5 is refused like the 0 passed in, and 350 is taken. That moves the end by 150 mm and
    // shortens the group, so the undo has two objects to restore.
    Answer({"-5", "350"});
    // Opened by hand and not through InEvent, because the test itself undoes the event afterwards.
    Doc().OpenUndoEvent();
    EXPECT_TRUE(Wrapper(transition).SetTaperLength(0));
    Doc().UndoAndRemove();

    // Both questions propose 100, not the present length of 200 and not the refused -5.
    EXPECT_EQ(asked, (std::vector<std::string>{"Taper length 100", "Taper length 100"}));
    ExpectPath(PathOf(transition), {{0, 0, 0}, {200, 0, 0}}, "transition after undo");
    ExpectPath(PathOf(group), {{200, 0, 0}, {1200, 0, 0}}, "group after undo");
    // The control point moved along with the path's end, so it has to come back with it.
    ExpectPoint(ControlPoint(transition, 0), {200, 0, 0}, "E after undo");
}

// A cancel ends the call after one question. `changed` starts as true, so the false must come from
// the call.
TEST_F(TransitionTest, ACancelledLengthChangesNothing) {
    const MCObjectHandle transition = Duct({{0, 0, 0}, {200, 0, 0}});
    Answer({nullptr});
    bool changed = true;
    InEvent([&] { changed = Wrapper(transition).SetTaperLength(-1); });
    EXPECT_FALSE(changed);
    EXPECT_EQ(asked.size(), 1u);
    ExpectPath(PathOf(transition), {{0, 0, 0}, {200, 0, 0}}, "path");
}

// ------------------------------------------------------------------------------------------------
// The helpers of the drawing tools.

TEST_F(TransitionTest, GetTaperAngleTakesTheGivenOrTheDefaultAngle) {
    struct Case {
        const char* name;
        MEP::eDiscipline discipline;
        double preset; // the component type's default, 0 to leave it
        double given;
        double angle;
    };
    const Case cases[] = {
        {"the default", MEP::kDucting, 15, 0, 15},
        {"the given angle", MEP::kDucting, 15, 25, 25},
        {"a given angle of 95 counts as none", MEP::kDucting, 15, 95, 15},
        {"a negative given angle counts as none", MEP::kPiping, 12, -30, 12},
        {"without a type: the caller's angle", MEP::kDisciplineNone, 0, 0, 35},
    };
    for (const Case& c : cases) {
        if (c.preset != 0)
            SetTaperAngleDefault(VWMEPComponentObj::GetComponentName(c.discipline), c.preset);
        // 35 matches no preset or given angle, so a result of 35 can only mean that the caller's
        // value was kept.
        double angle = 35;
        // The return value tells whether the user cancelled, not whether an angle was found, so
        // false is the good result.
        EXPECT_FALSE(VWMEPTransitionObj::GetTaperAngle(c.discipline, c.given, angle)) << c.name;
        EXPECT_EQ(angle, c.angle) << c.name;
    }
    EXPECT_TRUE(app.Dialogs().Shown().empty());
}

// With no valid candidate the user is asked until an angle between 0 and 90 is typed. A default of
// 90 or -5 is no better than none, and the presets here are chosen so that each case reaches the
// dialog.
TEST_F(TransitionTest, GetTaperAngleAsksWhenThereIsNoValidAngle) {
    struct Case {
        const char* name;
        MEP::eDiscipline discipline;
        double preset;
        std::vector<const char*> answers;
        bool cancelled;
        double angle;
    };
    const Case cases[] = {
        {"no type and no angle: 0 and 95 are refused", MEP::kDisciplineNone, 0, {"0", "95", "30"}, false, 30},
        {"a default of 90 counts as none", MEP::kDucting, 90, {"45"}, false, 45},
        {"cancelled", MEP::kElectrical, -5, {nullptr}, true, 0},
    };
    for (const Case& c : cases) {
        asked.clear();
        if (c.preset != 0)
            SetTaperAngleDefault(VWMEPComponentObj::GetComponentName(c.discipline), c.preset);
        Answer(c.answers);
        // 0 is not a valid angle, so the caller's value cannot serve as the last resort and the
        // question has to come.
        double angle = 0;
        EXPECT_EQ(VWMEPTransitionObj::GetTaperAngle(c.discipline, 0, angle), c.cancelled) << c.name;
        // After a cancel the angle is not checked, so a caller should look at the return value
        // before using it.
        if (!c.cancelled) {
            EXPECT_EQ(angle, c.angle) << c.name;
        }
        // These questions propose 20 at first, unlike those of SetTaperAngle, which show 0.
        EXPECT_EQ(asked, std::vector<std::string>(c.answers.size(), "Taper angle 20")) << c.name;
    }
}

TEST_F(TransitionTest, SetEndDimensionsWritesTheHeightWhereThereIsOne) {
    const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kTransition, {{0, 0, 0}, {300, 0, 0}});
    const MCObjectHandle duct = Duct({{0, 0, 0}, {300, 0, 0}});
    const MCObjectHandle polygon = Path({{0, 0, 0}, {300, 0, 0}});
    for (const MCObjectHandle object : {pipe, duct, polygon})
        VWMEPTransitionObj::SetEndDimensions(object, "250", "150");
    EXPECT_EQ(Param(pipe, "EndWidth"), "250");
    EXPECT_EQ(Param(pipe, "EndHeight"), "<none>");
    EXPECT_EQ(Param(duct, "EndWidth"), "250");
    EXPECT_EQ(Param(duct, "EndHeight"), "150");
    EXPECT_EQ(Param(polygon, "EndWidth"), "<none>");
}

} // namespace
