// The circle and polyline tool sinks as the host drives them. No tool of the module is built on them, so a
// test module registers one tool on each.

#include "frame/VWToolDefault3DCircle_EventSink.h"
#include "frame/VWToolDefault3DPolyline_EventSink.h"
#include "host/HostIdentifiers.h"
#include "standin/document/Placement.h"
#include "support/HostFixture.h"
#include "support/SingleExtensionModule.h"
#include "support/TestToolDefinition.h"
#include "support/ToolRun.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

using namespace VWFC::PluginSupport;
using ::testing::ElementsAre;

// Builds two small tools on the circle and polyline sinks, registers each through a module of its
// own and plays them as a host would: choose the tool, pick a mode, move and click, complete. The
// results are read from three places: the active layer for the objects made, the undo journal for
// the recorded events, and the tool session for mode bar, help texts and feedback. Choosing must
// come before picking the mode, because a freshly chosen tool starts in mode 0. The table-driven
// tests release the tool after each case, while the objects of earlier cases stay in the document.
template <class Sink> class ShapeTool : public VWExtensionTool {
public:
    explicit ShapeTool(CallBackBlock* block) : VWExtensionTool(block, TestToolDefinition()) {}
    static const VWIID& _GetIID();
    TXString GetUniversalName() override;
    int16_t GetVersion() override { return 1; }

protected:
    // The template parameter decides which sink the tool gets; apart from identifier and name, the
    // two tools are the same.
    VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override { return new Sink(parent); }
};

using CircleTool = ShapeTool<VWToolDefault3DCircle_EventSink>;
using PolylineTool = ShapeTool<VWToolDefault3DPolyline_EventSink>;

// Both tools live in one host, so each instantiation needs its own identifier. The static local
// keeps the returned reference valid after the call.
template <> const VWIID& CircleTool::_GetIID() {
    static constexpr VWIID iid = MakeVWIID("5C0E8F21-6B4D-4C7A-9E13-2A8D5F0B6C41");
    return iid;
}
// The tests pass this exact text to ChooseTool, so a change here must be made there too.
template <> TXString CircleTool::GetUniversalName() {
    return "qf_Test Circle Tool";
}
template <> const VWIID& PolylineTool::_GetIID() {
    static constexpr VWIID iid = MakeVWIID("A41F3B96-0D72-4E58-8C2B-7F6E19D3A0B5");
    return iid;
}
template <> TXString PolylineTool::GetUniversalName() {
    return "qf_Test Polyline Tool";
}

// Used for failure messages only: %g rounds to six significant digits, so the text can look exact
// where the comparison was not. Three such numbers with their punctuation fit easily into 96
// characters.
std::string Text(const WorldPt3& point) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", point.x, point.y, point.z);
    return text;
}

WorldPt3 Minus(const WorldPt3& a, const WorldPt3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Length(const WorldPt3& v) {
    return std::hypot(v.x, v.y, v.z);
}

class ShapeToolSinksTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // A module main is instantiated for a single extension class, hence one load and one
        // registration per tool.
        app.Register(app.LoadLinked("CircleTool",
                                    &SingleExtensionModuleMain<CircleTool, GROUPID_ExtensionTool>,
                                    &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
        app.Register(app.LoadLinked("PolylineTool",
                                    &SingleExtensionModuleMain<PolylineTool, GROUPID_ExtensionTool>,
                                    &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
    }

    // Chooses the tool, picks the mode, clicks the points and completes the run.
    void Run(const TXString& tool, size_t mode, const std::vector<WorldPt3>& points) {
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // check the number of objects themselves before they look at the last one.
        ASSERT_TRUE(app.ChooseTool(tool));
        ASSERT_TRUE(app.ToolModeEvent(1, mode));
        PlayToolRun(app, points);
    }

    // Lists everything on the active layer, not only what the current run made, so the table tests
    // compare the count before and after a run and take the last member as the new one.
    std::vector<HostObject*> Made() { return Standin::Document::Members(app.Doc().ActiveLayer()); }
    // Gives one name per journal event, in journal order, so comparing the whole list also catches
    // surplus events.
    std::vector<TXString> UndoNames() {
        std::vector<TXString> names;
        for (const auto& event : app.Doc().Journal().Events())
            names.push_back(event.name);
        return names;
    }
    void SetElevation(double elevation) { sdk.SetLayerElevation(sdk.GetActiveLayer(), elevation, 0); }

    // Both references are bound while the fixture is constructed, before SetUp registers the
    // tools.
    Standin::HostSDK& sdk = app.SDK();
    Standin::ToolSession& session = app.Tools();
};

TEST_F(ShapeToolSinksTest, TheCircleToolOffersThreeModesWithTheHostsHelpTexts) {
    ASSERT_TRUE(app.ChooseTool("qf_Test Circle Tool"));
    // An ASSERT rather than an EXPECT, because the next lines index the first group.
    ASSERT_EQ(session.ModeBar().size(), 1u);
    EXPECT_THAT(session.ModeBar()[0].images, ElementsAre("Zeruzid/Images/ModeViewBar/Circle_Mode1.png",
                                                         "Zeruzid/Images/ModeViewBar/Circle_Mode2.png",
                                                         "Zeruzid/Images/ModeViewBar/Circle_Mode5.png"));
    EXPECT_EQ(session.ModeBar()[0].item, 0u);
    EXPECT_THAT(session.HelpTexts(),
                ElementsAre("Centre and radius: click the centre, then a point on the circle.",
                            "Diameter: click both ends of a diameter.",
                            "Point and centre: click a point on the circle, then its centre."));
    // The cast to a reference throws std::bad_cast if the chosen tool runs on another sink, which
    // fails the test at this point.
    auto& sink = dynamic_cast<VWToolDefault3DCircle_EventSink&>(*session.Sink());
    EXPECT_EQ(sink.GetStatus(), kToolStatus_TwoPoint);
    ASSERT_TRUE(app.ToolModeEvent(1, 2));
    EXPECT_EQ(sink.GetMode(), 2u);

    // Emptying the help texts first makes the effect of DoSetUp visible: the three texts counted
    // afterwards can only have been set again by that call.
    session.SetHelpTexts({});
    EXPECT_TRUE(sink.DoSetUp(true, false));
    EXPECT_EQ(session.ModeBar().size(), 1u) << "restored without a mode bar: no group is added";
    EXPECT_EQ(session.HelpTexts().size(), 3u) << "the help texts are set in any case";

    // The sink reference taken earlier is read again after this call, so the test relies on the
    // tool keeping the same sink when it is chosen a second time.
    ASSERT_TRUE(app.ChooseTool("qf_Test Circle Tool"));
    EXPECT_EQ(sink.GetMode(), 0u) << "the tool starts in mode 0 again";
    EXPECT_EQ(session.ModeBar()[0].item, 0u);
}

TEST_F(ShapeToolSinksTest, ThePolylineToolIsTwoPointOnlyForRectangles) {
    ASSERT_TRUE(app.ChooseTool("qf_Test Polyline Tool"));
    ASSERT_EQ(session.ModeBar().size(), 1u);
    EXPECT_THAT(session.ModeBar()[0].images, ElementsAre("Zeruzid/Images/ModeViewBar/Poly_Mode1.png",
                                                         "Zeruzid/Images/ModeViewBar/Poly_Mode2.png"));
    EXPECT_THAT(session.HelpTexts(), ElementsAre("Polygon: click each vertex, then complete.",
                                                 "Rectangle: click two opposite corners."));
    // The interface is enough here, as only the status is asked. It must follow the mode:
    // multi-point in mode 0, two-point once mode 1 is picked.
    IToolEventSink& sink = *session.Sink();
    EXPECT_EQ(sink.GetStatus(), kToolStatus_MultiPoint);
    ASSERT_TRUE(app.ToolModeEvent(1, 1));
    EXPECT_EQ(sink.GetStatus(), kToolStatus_TwoPoint);
}

TEST_F(ShapeToolSinksTest, StartingAndClickingClearTheSelection) {
    MCObjectHandle line = sdk.CreateLine({0, 0}, {10, 0});
    sdk.SetSelected(line, true);
    ASSERT_TRUE(app.ChooseTool("qf_Test Polyline Tool"));
    EXPECT_FALSE(sdk.IsSelected(line));
    // Choosing the tool has already cleared the selection, so the line is selected again to give
    // the click something to clear.
    sdk.SetSelected(line, true);
    app.ToolClick({0, 0, 0});
    EXPECT_FALSE(sdk.IsSelected(line));
}

// One circle run: the two clicks and the centre and radius expected from them. In mode 1 the
// clicks (400, 0, 0) and (100, 400, 0) lie 500 apart, which gives the radius 250 and the midpoint
// (250, 200, 0). In modes 0 and 2 the radius is the full distance, and the centre is the first or
// the second click.
struct CircleCase {
    const char* what;
    size_t mode;
    WorldPt3 first;
    WorldPt3 second;
    WorldPt3 center;
    double radius;
};

// Every case's circle stands upright in the vertical plane through both points, with the centre and
// radius of its mode, whichever way the second point lies.
const CircleCase kCircles[] = {
    {"mode 0 towards +x", 0, {0, 0, 0}, {300, 0, 0}, {0, 0, 0}, 300},
    {"mode 0 towards -x and -y", 0, {100, 100, 0}, {-200, -300, 0}, {100, 100, 0}, 500},
    {"mode 1 towards +y", 1, {0, 0, 0}, {0, 800, 0}, {0, 400, 0}, 400},
    {"mode 1 towards -x, +y", 1, {400, 0, 0}, {100, 400, 0}, {250, 200, 0}, 250},
    {"mode 2 towards -y", 2, {0, 0, 0}, {0, -600, 0}, {0, -600, 0}, 600},
    {"mode 2 towards +x, -y", 2, {0, 0, 0}, {300, -400, 0}, {300, -400, 0}, 500},
    {"mode 0 above the layer plane", 0, {1000, 0, 2500}, {1000, 400, 2500}, {1000, 0, 2500}, 400},
    {"mode 1 rising", 1, {0, 0, 0}, {600, 0, 800}, {300, 0, 400}, 500},
};

// The oval is stored flat, as two corners plus a matrix that places it. The test therefore samples
// the flat circle, sends each sample through the matrix and checks distance, plane and height of
// the placed points.
TEST_F(ShapeToolSinksTest, ACircleStandsUprightThroughBothPoints) {
    for (const CircleCase& c : kCircles) {
        SCOPED_TRACE(c.what);
        const size_t before = Made().size();
        Run("qf_Test Circle Tool", c.mode, {c.first, c.second});
        ASSERT_EQ(Made().size(), before + 1);
        const HostObject& oval = *Made().back();
        ASSERT_EQ(oval.kind, ObjectKinds::Oval);
        ASSERT_EQ(oval.points.size(), 2u);
        // The corners may be stored in either order, hence the absolute value. Both extents must
        // equal the diameter, or the oval would be an ellipse.
        EXPECT_NEAR(std::abs(oval.points[1].x - oval.points[0].x), 2 * c.radius, 1e-9) << "a circle";
        EXPECT_NEAR(std::abs(oval.points[1].y - oval.points[0].y), 2 * c.radius, 1e-9);

        // The plan direction across the plane through both points.
        const WorldPt3 normal{-(c.second.y - c.first.y), c.second.x - c.first.x, 0};
        // The middle of the two corners is the centre in the oval's own flat coordinates, before
        // the matrix is applied; it need not match the expected centre in space.
        const WorldPt3 planCenter{(oval.points[0].x + oval.points[1].x) / 2,
                                  (oval.points[0].y + oval.points[1].y) / 2, 0};
        double highest = -1e300;
        // Steps of 30 degrees include 0, 90, 180 and 270, so the topmost point is sampled
        // whichever flat axis the matrix turns upright.
        for (int step = 0; step < 12; ++step) {
            const double angle = step * std::numbers::pi / 6;
            const WorldPt3 placed =
                Standin::Apply(oval.matrix, {planCenter.x + c.radius * std::cos(angle),
                                             planCenter.y + c.radius * std::sin(angle), 0});
            const WorldPt3 fromCenter = Minus(placed, c.center);
            EXPECT_NEAR(Length(fromCenter), c.radius, 1e-6) << Text(placed);
            const WorldPt3 fromFirst = Minus(placed, c.first);
            // The normal is horizontal, so z drops out of the product. It is not scaled to unit
            // length: for the clicks (100, 100, 0) and (-200, -300, 0) it is (400, -300, 0) with
            // length 500, which makes the tolerance that much stricter as a distance.
            EXPECT_NEAR(fromFirst.x * normal.x + fromFirst.y * normal.y, 0, 1e-6)
                << Text(placed) << " lies in the plane of both points";
            highest = std::max(highest, placed.z);
        }
        // A circle lying flat would pass the distance check but reach only the height of its
        // centre. For the rising case the top must be at 400 + 500 = 900.
        EXPECT_NEAR(highest, c.center.z + c.radius, 1e-6) << "upright";
        app.ReleaseTool();
    }
    // Eight cases must leave exactly eight events of this name, so picking modes and releasing the
    // tool may not record any of their own.
    EXPECT_EQ(UndoNames(), std::vector<TXString>(std::size(kCircles), "Create Circle"));
}

TEST_F(ShapeToolSinksTest, WhileTheCursorMovesTheCircleIsShownAsFeedback) {
    // With the layer raised, a point clicked at height 0 and its height in the world differ, so
    // the check of the centre's z can tell them apart.
    SetElevation(1000);
    ASSERT_TRUE(app.ChooseTool("qf_Test Circle Tool"));
    ASSERT_TRUE(app.ToolModeEvent(1, 1));
    app.ToolMoveCursor({0, 0, 0});
    EXPECT_TRUE(session.FeedbackCircles().empty()) << "nothing before the first click";
    app.ToolClick({0, 0, 0});
    // This first circle has another centre and radius than the next one, so a leftover would show
    // up in the count.
    app.ToolMoveCursor({0, 600, 200});
    app.ToolMoveCursor({0, -600, 0});
    ASSERT_EQ(session.FeedbackCircles().size(), 1u) << "each move replaces the last circle";
    // In mode 1 the points (0, 0, 0) and (0, -600, 0) are the ends of a diameter: centre y is
    // -300, the radius 300, and the height 0 plus the elevation 1000.
    const Standin::FeedbackCircle& circle = session.FeedbackCircles()[0];
    EXPECT_NEAR(circle.center.x, 0, 1e-9);
    EXPECT_NEAR(circle.center.y, -300, 1e-9);
    EXPECT_NEAR(circle.center.z, 1000, 1e-9) << "feedback is drawn at world height";
    EXPECT_NEAR(circle.radius, 300, 1e-9);
    // The points lie along y, so the normal runs along x. Either direction is right, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(circle.normal.x), 1, 1e-9) << "across the plane of both points";
    EXPECT_NEAR(circle.normal.y, 0, 1e-9);
    EXPECT_NEAR(circle.normal.z, 0, 1e-9);

    app.ToolMoveCursor({0, 0, 0});
    EXPECT_TRUE(session.FeedbackCircles().empty()) << "no circle through one point twice";
    app.ToolComplete();
    EXPECT_TRUE(Made().empty()) << "one point makes no circle";
}

// Two clicks at one spot give the radius 0. The run must end without an object and without an undo
// event.
TEST_F(ShapeToolSinksTest, TwoEqualPointsMakeNoCircle) {
    Run("qf_Test Circle Tool", 0, {{50, 50, 0}, {50, 50, 0}});
    EXPECT_TRUE(Made().empty());
    EXPECT_TRUE(app.Doc().Journal().Events().empty());
}

// One polyline run: the clicks, and the vertices and closed flag expected from them. A rectangle
// lists five vertices, as its first corner is repeated at the end, and is closed as well; a
// polygon keeps just the clicks and stays open.
struct PolylineCase {
    const char* what;
    size_t mode;
    std::vector<WorldPt3> clicks;
    std::vector<WorldPt3> vertices;
    bool closed;
};

// Every rectangle starts at the first click. With equal heights it goes along x first: (0, 0, 100)
// to (400, 300, 100) passes (400, 0, 100). With different heights it stands upright, and the
// second vertex takes the plan position of the second click at the height of the first, as in
// (600, 200, 0).
const PolylineCase kPolylines[] = {
    {"a polygon through the clicks",
     0,
     {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 300}},
     {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 300}},
     false},
    {"a flat rectangle dragged towards +x, +y",
     1,
     {{0, 0, 100}, {400, 300, 100}},
     {{0, 0, 100}, {400, 0, 100}, {400, 300, 100}, {0, 300, 100}, {0, 0, 100}},
     true},
    {"a flat rectangle dragged towards -x, -y",
     1,
     {{400, 300, 0}, {0, 0, 0}},
     {{400, 300, 0}, {0, 300, 0}, {0, 0, 0}, {400, 0, 0}, {400, 300, 0}},
     true},
    {"a flat rectangle dragged towards -x, +y",
     1,
     {{400, 0, 0}, {0, 300, 0}},
     {{400, 0, 0}, {0, 0, 0}, {0, 300, 0}, {400, 300, 0}, {400, 0, 0}},
     true},
    {"an upright rectangle dragged up towards +x",
     1,
     {{0, 0, 0}, {600, 200, 500}},
     {{0, 0, 0}, {600, 200, 0}, {600, 200, 500}, {0, 0, 500}, {0, 0, 0}},
     true},
    {"an upright rectangle dragged down towards -x",
     1,
     {{600, 200, 500}, {0, 0, 0}},
     {{600, 200, 500}, {0, 0, 500}, {0, 0, 0}, {600, 200, 0}, {600, 200, 500}},
     true},
};

TEST_F(ShapeToolSinksTest, APolylineFollowsTheClicksOrSpansARectangle) {
    for (const PolylineCase& c : kPolylines) {
        SCOPED_TRACE(c.what);
        const size_t before = Made().size();
        Run("qf_Test Polyline Tool", c.mode, c.clicks);
        ASSERT_EQ(Made().size(), before + 1);
        const HostObject& polygon = *Made().back();
        EXPECT_EQ(polygon.kind, ObjectKinds::Polygon3D);
        // Exact comparison is possible because each expected coordinate is taken unchanged from
        // one of the clicks.
        EXPECT_EQ(polygon.points, c.vertices);
        EXPECT_EQ(polygon.closed, c.closed);
        app.ReleaseTool();
    }
    EXPECT_EQ(UndoNames(), std::vector<TXString>(std::size(kPolylines), "Create Polyline"));
}

TEST_F(ShapeToolSinksTest, EveryRedrawDrawsThePolylineThatCompletingWouldMake) {
    // The pen is part of every expected line, so the drawing must use the document's current pen.
    const Standin::FeedbackPen pen = Standin::CurrentPen(app.Doc());
    ASSERT_TRUE(app.ChooseTool("qf_Test Polyline Tool"));
    app.ToolMoveCursor({0, 0, 0});
    EXPECT_TRUE(session.Drawn().empty()) << "nothing before the first click";
    app.ToolClick({0, 0, 0});
    EXPECT_TRUE(session.Drawn().empty()) << "the cursor still rests on the only point";
    app.ToolClick({1000, 0, 0});
    // Two clicks and the cursor give two segments, as the cursor counts as the next vertex.
    // ElementsAre also fixes their order and direction.
    app.ToolMoveCursor({1000, 800, 0});
    EXPECT_THAT(session.Drawn(), ElementsAre(Standin::DrawnLine{{0, 0, 0}, {1000, 0, 0}, 2, 1, pen},
                                             Standin::DrawnLine{{1000, 0, 0}, {1000, 800, 0}, 2, 1, pen}));

    // The mode changes in the middle of the run. The rectangle then spans the first click and the
    // cursor; the second click at (1000, 0, 0) plays no part, and the two polygon segments must be
    // gone.
    ASSERT_TRUE(app.ToolModeEvent(1, 1));
    app.ToolMoveCursor({-200, -100, 0});
    EXPECT_THAT(session.Drawn(), ElementsAre(Standin::DrawnLine{{0, 0, 0}, {-200, 0, 0}, 2, 1, pen},
                                             Standin::DrawnLine{{-200, 0, 0}, {-200, -100, 0}, 2, 1, pen},
                                             Standin::DrawnLine{{-200, -100, 0}, {0, -100, 0}, 2, 1, pen},
                                             Standin::DrawnLine{{0, -100, 0}, {0, 0, 0}, 2, 1, pen}));
    EXPECT_TRUE(Made().empty()) << "drawing makes nothing";
}

TEST_F(ShapeToolSinksTest, ARunOfOnePointMakesNoPolyline) {
    Run("qf_Test Polyline Tool", 0, {{10, 10, 0}});
    app.ReleaseTool();
    ASSERT_TRUE(app.ChooseTool("qf_Test Polyline Tool"));
    // Here the run is completed without any click, so both one point and no point are covered.
    app.ToolComplete();
    EXPECT_TRUE(Made().empty());
    EXPECT_TRUE(app.Doc().Journal().Events().empty());
}

} // namespace
