// Drawing segments: what pipe, duct and cable-carrier segments put into their contents by display mode and
// by the discipline's switch for model bodies, the rise and drop symbols, the cable ladder's rails and
// rungs, the elevations read from the drawn members, and bad input.

#include "ComponentFixture.h"
#include "components/VWMEPSegmentObj.h"
#include "definitions/Insulation.h"
#include "definitions/RecordedSettings.h"
#include "host/VWClass.h"
#include "host/VWObjectAttr.h"
#include "standin/document/HostObject.h"
#include "support/FiniteGeometry.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace {

using namespace VWFC::VWObjects;
using namespace VWFC::Definitions;

// Selector of the object variable the end test looks for on a locus; it checks whether the
// variable is set at all, not what it holds.
constexpr int16_t kMasterSnap = 1402;

// Parameter values, as the fixture writes them.
using Overrides = std::vector<std::pair<std::string, std::string>>;

// The drawn members of a plug-in object (its path and profile group left out).
std::vector<HostObject*> Drawn(MCObjectHandle object) {
    std::vector<HostObject*> drawn;
    for (HostObject* member : Standin::Document::Members(object))
        if (member->role == Standin::MemberRole::None)
            drawn.push_back(member);
    return drawn;
}

// Keeps the member order, which the end test needs: it reads the first locus as the start of the
// path and the second as its end.
std::vector<HostObject*> OfKind(MCObjectHandle object, ObjectKind kind) {
    std::vector<HostObject*> found;
    for (HostObject* member : Drawn(object))
        if (member->kind == kind)
            found.push_back(member);
    return found;
}

// Counts of the drawn members by kind.
std::map<ObjectKind, int> KindCounts(MCObjectHandle object) {
    // A kind with no member gets no entry, so comparing the whole map also fails on a kind the
    // test did not expect.
    std::map<ObjectKind, int> counts;
    for (const HostObject* member : Drawn(object))
        ++counts[member->kind];
    return counts;
}

class SegmentDrawingTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
        ChangeDisciplineSettings([](MEPSettings& settings) { settings.Performance_ExtrudeContent = true; });
    }

    // Changes the settings of all three disciplines.
    void ChangeDisciplineSettings(const std::function<void(MEPSettings&)>& change) {
        // Runs change three times, once per discipline, and hands it the settings as MEPSettings,
        // so it must be repeatable and keep to the fields the disciplines share. Update follows it
        // in each round, because until then the change lives in a local object.
        InEvent([&] {
            PipingSettings piping;
            DuctSettings duct;
            ElectricalSettings electrical;
            for (MEPSettings* settings : std::initializer_list<MEPSettings*>{&piping, &duct, &electrical}) {
                change(*settings);
                settings->Update();
            }
        });
    }

    void SetExtrudeContent(bool on) {
        ChangeDisciplineSettings([on](MEPSettings& settings) { settings.Performance_ExtrudeContent = on; });
    }

    // A symbol definition holding, in order, the given members.
    MCObjectHandle SymbolDefinition(const char* name, const std::vector<MCObjectHandle>& members) {
        // Members go in one after another, since a placed symbol is scaled by its first circle and
        // their order therefore decides the factor.
        const MCObjectHandle definition = Doc().CreateSymbolDefinition(name);
        for (const MCObjectHandle member : members)
            EXPECT_TRUE(sdk.AddObjectToContainer(member, definition));
        return definition;
    }
    // Centred on the origin and given by the top left and bottom right of its box: a diameter of
    // 50 spans (-25, 25) to (25, -25).
    MCObjectHandle Circle(double diameter) {
        return sdk.CreateOval({-diameter / 2, diameter / 2}, {diameter / 2, -diameter / 2});
    }

    // The component's drawing, made by the wrapper with the discipline's materials; answers its result.
    int32_t Redraw(MCObjectHandle object) {
        // The factory takes these two by reference, and the discipline it sets then picks the
        // materials, which have to be in place before the recalculation. The object must be a
        // component the factory recognises, as its answer is used at once. The caller runs this
        // inside InEvent.
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        MEP::eComponentType kind = MEP::kComponentNone;
        std::unique_ptr<VWMEPComponentObj> wrapper(
            VWMEPComponentObj::NEW_GetMEPComponentPointer(object, discipline, kind));
        wrapper->SetMaterials(Materials(discipline));
        return wrapper->RecalculateObject(true);
    }

    // Display 2 draws the plan and the model contents together. Tests append further pairs to this
    // list and the next, and count on a later pair replacing an earlier one of the same name, as
    // with Display and Width.
    const Overrides kCopper22{{"Material", "Copper tube half hard"}, {"Width", "22"}, {"Display", "2"}};
    const Overrides kLadder300{{"Material", "Cable ladder"},
                               {"Width", "300"},
                               {"Height", "60"},
                               {"Shape", "1"},
                               {"Type", "1"},
                               {"Display", "2"}};
};

// ------------------------------------------------------------------------------------------------
// Contents by kind, display mode and the switch for model bodies.

struct ContentsCase {
    const char* name;
    MEP::eDiscipline discipline;
    Overrides overrides;
    bool extrude;
    std::map<ObjectKind, int> kinds;
};

TEST_F(SegmentDrawingTest, ContentsFollowDisplayModeAndModelSwitch) {
    using namespace ObjectKinds;
    const Overrides pipe{{"Material", "Copper tube half hard"}, {"Width", "22"}};
    const Overrides duct{
        {"Material", "Galvanised rectangular duct"}, {"Width", "400"}, {"Height", "200"}, {"Shape", "1"}};
    const Overrides tray{{"Material", "Cable tray perforated"},
                         {"Width", "300"},
                         {"Height", "60"},
                         {"Shape", "1"},
                         {"Type", "0"}};
    // Takes the list by value, so the shared lists stay as they are and can serve several display
    // modes.
    const auto with = [](Overrides overrides, const char* display) {
        overrides.emplace_back("Display", display);
        return overrides;
    };
    // Display 0 gives the plan polygon, 1 the two end loci and the body, 2 both. Switching bodies
    // off swaps the group for one 3D polygon and leaves plan and loci alone, so a 2D segment still
    // has just its polygon.
    const ContentsCase cases[] = {
        {"pipe 2D", MEP::kPiping, with(pipe, "0"), true, {{Polygon, 1}}},
        {"pipe 3D", MEP::kPiping, with(pipe, "1"), true, {{Locus, 2}, {Group, 1}}},
        {"pipe hybrid", MEP::kPiping, with(pipe, "2"), true, {{Polygon, 1}, {Locus, 2}, {Group, 1}}},
        {"pipe hybrid without bodies",
         MEP::kPiping,
         with(pipe, "2"),
         false,
         {{Polygon, 1}, {Locus, 2}, {Polygon3D, 1}}},
        {"duct 3D", MEP::kDucting, with(duct, "1"), true, {{Locus, 2}, {Group, 1}}},
        {"duct 2D without bodies", MEP::kDucting, with(duct, "0"), false, {{Polygon, 1}}},
        {"cable tray hybrid",
         MEP::kElectrical,
         with(tray, "2"),
         true,
         {{Polygon, 1}, {Locus, 2}, {Group, 1}}},
        {"cable tray 3D without bodies",
         MEP::kElectrical,
         with(tray, "1"),
         false,
         {{Locus, 2}, {Polygon3D, 1}}},
        {"cable ladder 3D without bodies",
         MEP::kElectrical,
         with(kLadder300, "1"),
         false,
         {{Locus, 2}, {Polygon3D, 1}}},
    };
    for (const ContentsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch is set before Create, because the segment is drawn as it is made.
        SetExtrudeContent(c.extrude);
        const MCObjectHandle segment = Create(c.discipline, MEP::kSegment, kAlongX, c.overrides);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(KindCounts(segment), c.kinds);
        for (HostObject* polygon : OfKind(segment, Polygon)) {
            EXPECT_EQ(polygon->classIndex, VWObject(segment).GetObjectClass());
            EXPECT_TRUE(VWObjectAttr(polygon).IsFillNone());
        }
        for (HostObject* line : OfKind(segment, Polygon3D)) {
            EXPECT_TRUE(VWObjectAttr(line).IsFillNone());
            // The ladder is recognised by the value of its first override, so Material has to stay
            // the first pair in these lists. Its 3D line is expected to have no pen, while those
            // of pipe and tray have one.
            EXPECT_EQ(VWObjectAttr(line).IsPenNone(),
                      c.discipline == MEP::kElectrical && c.overrides.front().second == "Cable ladder");
        }
    }
}

TEST_F(SegmentDrawingTest, SegmentEndsAreMasterSnapLociLadderEndsPlainLoci) {
    SetExtrudeContent(false);
    const MCObjectHandle pipe =
        Create(MEP::kPiping, MEP::kSegment, {{0, 0, 0}, {500, 0, 0}, {500, 300, 200}}, kCopper22);
    const MCObjectHandle ladder = Create(MEP::kElectrical, MEP::kSegment, kAlongX, kLadder300);
    for (const auto& [object, master] : {std::pair{pipe, true}, std::pair{ladder, false}}) {
        const std::vector<HostObject*> loci = OfKind(object, ObjectKinds::Locus);
        // The pipe turns and climbs on its way, yet just two loci are expected: the vertex in the
        // middle gets none.
        ASSERT_EQ(loci.size(), 2u);
        VWFC::Math::VWPolygon3D path;
        VWPathObj(object).GetPolygon(path, false);
        EXPECT_EQ(loci[0]->matrix.offset, path.GetVertexAt(0).AsWorldPt3());
        EXPECT_EQ(loci[1]->matrix.offset, path.GetVertexAt(path.GetVertexCount() - 1).AsWorldPt3());
        for (const HostObject* locus : loci)
            EXPECT_EQ(locus->variables.contains(kMasterSnap), master);
    }
}

TEST_F(SegmentDrawingTest, ShowDirectionPutsTheClassArrowAtThePlanPathsEnd) {
    const SMarkerStyle arrow{2, 4.5, 15};
    // The arrow belongs to the class and not to the pipe, so it is set before the pipe is drawn,
    // and the plan polygon is expected to lie in that class.
    Doc().Classes().SetMarker(VWClass("Pipes").GetClassIndex(), arrow);
    for (const bool show : {true, false}) {
        SCOPED_TRACE(show);
        Overrides overrides = kCopper22;
        overrides.insert(overrides.end(), {{"Class", "Pipes"}, {"ShowDirection", show ? "1" : "0"}});
        const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegment, kAlongX, overrides);
        const std::vector<HostObject*> plan = OfKind(pipe, ObjectKinds::Polygon);
        ASSERT_EQ(plan.size(), 1u);
        EXPECT_EQ(plan[0]->classIndex, VWClass::Find("Pipes").GetClassIndex());
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments. With ShowDirection off the marker must equal a default-made one, although the
        // class still has its arrow.
        EXPECT_EQ(plan[0]->endMarker,
                  (show ? Standin::LineEndMarker{arrow, true} : Standin::LineEndMarker{}));
        EXPECT_FALSE(plan[0]->beginMarker.visible);
    }
}

TEST_F(SegmentDrawingTest, PipeBodyWithInsulationTheLiningNeedsAThickness) {
    sInsulation insulation;
    insulation.name = "Mineral wool";
    TInsulationRanges ranges;
    InEvent([&] { Insulation::Add(MEP::kPiping, insulation, ranges); });
    Overrides overrides = kCopper22;
    overrides.insert(overrides.end(),
                     {{"InsulationID", std::to_string(insulation.id)}, {"InsulationThickness", "20"}});
    const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegment, kAlongX, overrides);

    const std::vector<HostObject*> made = OfKind(pipe, ObjectKinds::Parametric);
    // One object and not two: the overrides give a thickness for the insulation but none for a
    // lining, so no lining object is made.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->universalName, "QV_Insulation");
    EXPECT_TRUE(OfKind(pipe, ObjectKinds::Polygon3D).empty()) << "the path the body followed is deleted";
}

// ------------------------------------------------------------------------------------------------
// Rise and drop symbols.

struct RiseCase {
    const char* name;
    std::vector<WorldPt3> path;
    const char* display;
    const char* symbol; // the definition placed, "" for none
    WorldPt at;
};

TEST_F(SegmentDrawingTest, RiseOrDropSymbolWhenTheLastPathSegmentIsVertical) {
    SymbolDefinition("Rise", {Circle(50)});
    SymbolDefinition("Drop", {Circle(50)});
    ChangeDisciplineSettings([](MEPSettings& settings) {
        settings.Symbol_Rise.Name = "Rise";
        settings.Symbol_Down.Name = "Drop";
    });
    // The last path segment decides. A sideways step of 1 over 1000 is atan(0.001) = 0.057 degrees
    // from vertical and still gets a symbol; a step of 2 is 0.115 degrees and does not. In the
    // case that goes across first, the symbol sits at the path's start (0, 0) and not at the riser
    // at (500, 0).
    const RiseCase cases[] = {
        {"up", {{100, 200, 0}, {100, 200, 3000}}, "2", "Rise", {100, 200}},
        {"down", {{100, 200, 3000}, {100, 200, 0}}, "0", "Drop", {100, 200}},
        {"across then up: at the first plan vertex",
         {{0, 0, 0}, {500, 0, 0}, {500, 0, 900}},
         "2",
         "Rise",
         {0, 0}},
        {"up then across", {{0, 0, 0}, {0, 0, 900}, {500, 0, 900}}, "2", "", {}},
        {"within 0.1 degree", {{0, 0, 0}, {1, 0, 1000}}, "2", "Rise", {0, 0}},
        {"beyond 0.1 degree", {{0, 0, 0}, {2, 0, 1000}}, "2", "", {}},
        {"3D only", {{0, 0, 0}, {0, 0, 3000}}, "1", "", {}},
    };
    for (const RiseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Overrides overrides = kCopper22;
        overrides.emplace_back("Display", c.display);
        const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegment, c.path, overrides);
        const std::vector<HostObject*> symbols = OfKind(pipe, ObjectKinds::SymbolInstance);
        if (*c.symbol == '\0') {
            EXPECT_TRUE(symbols.empty());
            continue;
        }
        ASSERT_EQ(symbols.size(), 1u);
        EXPECT_EQ(symbols[0]->symbolDefinition->name, c.symbol);
        EXPECT_EQ(symbols[0]->matrix.offset, (WorldPt3{c.at.x, c.at.y, 0}));
        EXPECT_EQ(symbols[0]->variables.at(1160), TVariableBlock(true));
    }
}

struct SymbolCase {
    const char* name;
    bool rotates;
    bool scales;
    VWFC::Math::VWPoint2D direction;
    double outerWidth;
    double rotation; // degrees, counter-clockwise
    double scale;    // 1: no scale variables
};

TEST_F(SegmentDrawingTest, PlacedSymbolTurnsToTheDirectionAndScalesToTheOuterWidth) {
    // The rectangle comes first and is wider than both circles, and the small circle comes last,
    // so a scale taken from the wrong member shows: the right divisor is 40.
    SymbolDefinition("Marker", {sdk.CreateRectangle({-100, 10}, {100, -10}), Circle(40), Circle(10)});
    // An outer width of 22 gives 22 / 40 = 0.55 and 100 gives 2.5, while 40.002 / 40 = 1.00005 is
    // near enough to 1 to be left out. The direction (0, -3) turns by -90 degrees whatever its
    // length, but (0.0005, -0.0005) is too short to count and leaves the symbol unturned.
    const SymbolCase cases[] = {
        {"neither", false, false, {0, 1}, 22, 0, 1},
        {"east", true, false, {1, 0}, 22, 0, 1},
        {"north", true, false, {0, 1}, 22, 90, 1},
        {"south", true, false, {0, -3}, 22, -90, 1},
        {"west", true, false, {-1, 0}, 22, 180, 1},
        {"no direction", true, false, {0.0005, -0.0005}, 22, 0, 1},
        {"scaled by the first circle, not the rectangle", false, true, {0, 0}, 22, 0, 22.0 / 40},
        {"scaled up", true, true, {1, 1}, 100, 45, 2.5},
        {"scale 1 within 0.0001", false, true, {0, 0}, 40.002, 0, 1},
        {"no outer width keeps the size", false, true, {0, 0}, 0, 0, 1},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle container = sdk.CreateGroup();
        sRiseDropSymbol symbol;
        symbol.Name = "Marker";
        symbol.Rotates = c.rotates;
        symbol.Scales = c.scales;
        sMEPDimension dimension;
        dimension.width.outer = c.outerWidth;
        VWMEPComponentObj::PlaceMEPSymbol(container, symbol, c.direction, {30, -40}, dimension);

        const std::vector<HostObject*> placed = Standin::Document::Members(container);
        ASSERT_EQ(placed.size(), 1u);
        const HostObject& instance = *placed[0];
        EXPECT_EQ(instance.matrix.offset, (WorldPt3{30, -40, 0}));
        const double radians = c.rotation * std::numbers::pi / 180;
        // Comparing cosine and sine instead of an angle avoids telling 180 from -180 degrees, yet
        // still separates north from south by the sign of the sine.
        EXPECT_NEAR(instance.matrix.v[0][0], std::cos(radians), 1e-9);
        EXPECT_NEAR(instance.matrix.v[0][1], std::sin(radians), 1e-9);
        // At scale 1 the variable must be absent, not merely hold 1. Otherwise the two factors
        // must be equal, so the symbol keeps its proportions.
        EXPECT_EQ(instance.variables.contains(101), c.scale != 1);
        if (c.scale != 1) {
            EXPECT_EQ(instance.variables.at(101), TVariableBlock(int16_t{2}));
            for (const int16_t selector : {102, 103}) {
                double scale = 0;
                EXPECT_TRUE(instance.variables.at(selector).GetReal(scale));
                EXPECT_DOUBLE_EQ(scale, c.scale);
            }
        }
    }
}

TEST_F(SegmentDrawingTest, SymbolScaleFromAnArcOrNothingWithoutRoundMember) {
    // The arc's box is 60 wide, so an outer width of 120 calls for a factor of 2. The square is 20
    // wide, which differs from 120 as well, so a missing scale there comes from having no round
    // member and not from a factor of 1.
    SymbolDefinition("WithArc", {sdk.CreateArc({-30, 30}, {30, -30}, 0, 90)});
    SymbolDefinition("Square", {sdk.CreateRectangle({-10, 10}, {10, -10})});
    sRiseDropSymbol symbol;
    symbol.Scales = true;
    sMEPDimension dimension;
    dimension.width.outer = 120;
    for (const auto& [name, scaled] : {std::pair{"WithArc", true}, std::pair{"Square", false}}) {
        SCOPED_TRACE(name);
        const MCObjectHandle container = sdk.CreateGroup();
        symbol.Name = name;
        VWMEPComponentObj::PlaceMEPSymbol(container, symbol, {}, {}, dimension);
        ASSERT_EQ(Standin::Document::Members(container).size(), 1u);
        EXPECT_EQ(Standin::Document::Members(container)[0]->variables.contains(102), scaled);
    }
}

TEST_F(SegmentDrawingTest, NoSymbolForANameThatIsNoSymbolDefinition) {
    // An object of this name does exist, so finding the name is not enough: it has to be a symbol
    // definition.
    sdk.SetObjectName(sdk.CreateGroup(), "NotASymbol");
    for (const char* name : {"", "Missing", "NotASymbol"}) {
        SCOPED_TRACE(name);
        const MCObjectHandle container = sdk.CreateGroup();
        sRiseDropSymbol symbol;
        symbol.Name = name;
        VWMEPComponentObj::PlaceMEPSymbol(container, symbol, {1, 0}, {}, {});
        EXPECT_TRUE(Standin::Document::Members(container).empty());
    }
}

// ------------------------------------------------------------------------------------------------
// Cable ladders.

struct LadderCase {
    const char* width;
    double outerWidth;
    double innerWidth;
    std::vector<double> rungs; // distances from the start
};

TEST_F(SegmentDrawingTest, LadderRailsBesideTheInnerWidthAndRungsAtEvenSteps) {
    const double hO = 60, hI = 57;
    // Rungs are 200 apart on the 300 ladder, with one at the very end at 1000, and 300 apart on
    // the 600 ladder, where the next would be at 1200, past the end of the run. There is none at
    // 0.
    const LadderCase cases[] = {
        {"300", 300, 297, {200, 400, 600, 800, 1000}},
        {"600", 600, 597, {300, 600, 900}},
    };
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.width);
        Overrides overrides = kLadder300;
        overrides.emplace_back("Width", c.width);
        const MCObjectHandle ladder = Create(MEP::kElectrical, MEP::kSegment, kAlongX, overrides);

        // Rails run the whole length; each extrusion holds its path, then its profile.
        std::vector<std::vector<WorldPt3>> rails;
        std::vector<double> rungs;
        for (HostObject* group : OfKind(ladder, ObjectKinds::Group)) {
            const WorldCube cube = sdk.GetObjectCube(group);
            ASSERT_FALSE(cube.IsEmpty());
            // Tells rails from rungs by their length along x: a rail spans 1000, a rung just its
            // diameter of 57 / 2 = 28.5.
            if (cube.upper.x - cube.lower.x > 500) {
                EXPECT_NEAR(cube.lower.x, 0, 1e-9);
                EXPECT_NEAR(cube.upper.x, 1000, 1e-9);
                const HostObject* extrusion = group->firstMember;
                ASSERT_NE(extrusion, nullptr);
                ASSERT_NE(extrusion->firstMember, nullptr);
                ASSERT_NE(extrusion->firstMember->next, nullptr);
                rails.push_back(extrusion->firstMember->next->points);
                continue;
            }
            // The middle of the box is the rung's axis, and the run starts at x = 0, so this is
            // its distance from the start.
            rungs.push_back((cube.lower.x + cube.upper.x) / 2);
            EXPECT_NEAR(cube.lower.y, -c.innerWidth / 2, 1e-9) << "a rung spans the inner width";
            EXPECT_NEAR(cube.upper.y, c.innerWidth / 2, 1e-9);
            EXPECT_NEAR(cube.upper.z, hI / 4, 1e-9) << "a rung's diameter is half the inner height";
        }
        // For the 300 ladder the first profile goes from y = 148.5 to 150 and from z = 30 down to
        // -28.5, and the second mirrors it in y. The comparison is exact and in order, so the rail
        // on the +y side has to be drawn first.
        const std::vector<std::vector<WorldPt3>> expected{
            {{c.innerWidth / 2, hO / 2, 0}, {c.outerWidth / 2, -hI / 2, 0}},
            {{-c.outerWidth / 2, hO / 2, 0}, {-c.innerWidth / 2, -hI / 2, 0}},
        };
        EXPECT_EQ(rails, expected)
            << "rail profiles: beside the inner width, from the inner floor to the top";
        ASSERT_EQ(rungs.size(), c.rungs.size());
        // The order in which rungs are drawn does not matter here, so they are sorted; their count
        // is asserted before they are indexed.
        std::sort(rungs.begin(), rungs.end());
        for (size_t i = 0; i < rungs.size(); ++i)
            EXPECT_NEAR(rungs[i], c.rungs[i], 1e-9);
        EXPECT_TRUE(OfKind(ladder, ObjectKinds::Polygon3D).empty());
        EXPECT_TRUE(OfKind(ladder, ObjectKinds::Parametric).empty()) << "no insulation or lining";
    }
}

struct LadderResultCase {
    const char* name;
    std::vector<WorldPt3> path;
    const char* type;
    int32_t result;
};

TEST_F(SegmentDrawingTest, LadderAnswersNoErrorOnlyForTwoDistinctVertices) {
    // The ladder needs a straight run, so a corner answers -2, and so do points 0.05 apart, which
    // count as one. The tray with the same corner answers 0, so the limit belongs to the ladder
    // and not to the path.
    const LadderResultCase cases[] = {
        {"ladder run", kAlongX, "1", 0},
        {"ladder with a corner", {{0, 0, 0}, {500, 0, 0}, {500, 500, 0}}, "1", -2},
        {"ladder without length", {{5, 5, 0}, {5.05, 5, 0}}, "1", -2},
        {"tray with a corner", {{0, 0, 0}, {500, 0, 0}, {500, 500, 0}}, "0", 0},
    };
    for (const LadderResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        Overrides overrides = kLadder300;
        overrides.emplace_back("Type", c.type);
        const MCObjectHandle carrier = Create(MEP::kElectrical, MEP::kSegment, c.path, overrides);
        InEvent([&] { EXPECT_EQ(Redraw(carrier), c.result); });
    }
}

struct RungSideCase {
    const char* name;
    WorldPt3 end;
    double halfX; // half the plan extent of a rung across x and y
    double halfY;
};

TEST_F(SegmentDrawingTest, RungsLieAcrossTheRunInPlanAndAcrossXWhenItIsVertical) {
    // The two numbers are the rung's radius, 57 / 4 = 14.25, and half its length, 297 / 2 = 148.5.
    // On the vertical run the length lies along y; on the run that slopes along y it lies along x.
    const RungSideCase cases[] = {
        {"vertical: to the left of +x", {0, 0, 500}, 14.25, 148.5},
        {"sloped along y: across it", {0, 500, 300}, 148.5, 14.25},
    };
    for (const RungSideCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle ladder = Create(MEP::kElectrical, MEP::kSegment, {{0, 0, 0}, c.end}, kLadder300);
        size_t rungs = 0;
        for (HostObject* group : OfKind(ladder, ObjectKinds::Group)) {
            const WorldCube cube = sdk.GetObjectCube(group);
            // Height tells them apart here: rails climb 300 or 500 with the run, while a rung is
            // about 28.5 high. The x extent used in the rail test would not do, as neither run
            // goes along x.
            if (cube.upper.z - cube.lower.z > 100)
                continue; // a rail
            ++rungs;
            EXPECT_NEAR((cube.upper.x - cube.lower.x) / 2, c.halfX, 0.5);
            EXPECT_NEAR((cube.upper.y - cube.lower.y) / 2, c.halfY, 0.5);
        }
        // Without this a ladder that drew no rungs would pass, as the loop would then check
        // nothing.
        EXPECT_GE(rungs, 1u);
    }
}

// ------------------------------------------------------------------------------------------------
// Elevations of drawn segments.

struct SegmentElevationCase {
    const char* name;
    MEP::eDiscipline discipline;
    Overrides overrides;
    std::vector<WorldPt3> path;
    bool extrude;
    double top;
    double bottom;
};

TEST_F(SegmentDrawingTest, TopAndBottomElevationSpanTheDrawnBody) {
    const Overrides duct{
        {"Material", "Galvanised rectangular duct"}, {"Width", "400"}, {"Height", "200"}, {"Shape", "1"}};
    Overrides turned = duct;
    // Turning the profile by 90 degrees puts the width of 400 upright, so the limits go from 100
    // to 200 on either side of the path.
    turned.emplace_back("ProfileRotation", "90");
    // The body reaches half its height to each side of the path: 2000 + 11 and 2000 - 11 for the
    // raised pipe. Without bodies the drawn line alone counts, so the duct climbing from 500 to
    // 800 answers those two heights with no half height added.
    const SegmentElevationCase cases[] = {
        {"pipe",
         MEP::kPiping,
         {{"Material", "Copper tube half hard"}, {"Width", "22"}},
         kAlongX,
         true,
         11,
         -11},
        {"raised pipe",
         MEP::kPiping,
         {{"Material", "Copper tube half hard"}, {"Width", "22"}},
         {{0, 0, 2000}, {1000, 0, 2000}},
         true,
         2011,
         1989},
        {"duct", MEP::kDucting, duct, kAlongX, true, 100, -100},
        {"duct turned on its side", MEP::kDucting, turned, kAlongX, true, 200, -200},
        {"duct without bodies", MEP::kDucting, duct, {{0, 0, 500}, {1000, 0, 800}}, false, 800, 500},
    };
    for (const SegmentElevationCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetExtrudeContent(c.extrude);
        const MCObjectHandle segment = Create(c.discipline, MEP::kSegment, c.path, c.overrides);
        EXPECT_NEAR(Real(segment, "TopElevation"), c.top, 1e-9);
        EXPECT_NEAR(Real(segment, "BottomElevation"), c.bottom, 1e-9);
    }
}

// ------------------------------------------------------------------------------------------------
// Bad input.

struct BadInputCase {
    const char* name;
    MEP::eDiscipline discipline;
    Overrides overrides;
    std::vector<WorldPt3> path;
};

TEST_F(SegmentDrawingTest, BadInputDrawsWithoutNaNAndLeavesTheLayerAlone) {
    SymbolDefinition("Rise", {Circle(50)});
    ChangeDisciplineSettings([](MEPSettings& settings) {
        settings.Symbol_Rise.Name = "Rise";
        // Scaling is on so that a pipe without sizes, whose outer width is 0, would show a factor
        // of 0 / 50 if that width were used.
        settings.Symbol_Rise.Scales = true;
    });
    // Vertical, so that the pipe without sizes gets as far as the rise symbol.
    const std::vector<WorldPt3> up{{0, 0, 0}, {0, 0, 1000}};
    const BadInputCase cases[] = {
        {"pipe material without sizes", MEP::kPiping, {{"Material", "NoSuchMaterial"}, {"Display", "2"}}, up},
        {"duct without sizes", MEP::kDucting, {{"Material", "NoSuchMaterial"}, {"Shape", "1"}}, kAlongX},
        {"ladder without sizes", MEP::kElectrical, {{"Material", "NoSuchMaterial"}, {"Type", "1"}}, kAlongX},
        {"pipe on coincident vertices", MEP::kPiping, kCopper22, {{7, 7, 7}, {7, 7, 7}}},
        {"ladder on coincident vertices", MEP::kElectrical, kLadder300, {{7, 7, 7}, {7, 7, 7}}},
        {"tray on coincident vertices",
         MEP::kElectrical,
         {{"Type", "0"}, {"Display", "2"}},
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"pipe of one vertex", MEP::kPiping, kCopper22, {{1, 2, 3}}},
    };
    for (const BadInputCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, as the segments of earlier cases stay on the layer. The count
        // may then grow by the new segment alone, so a helper object left outside it makes the
        // case fail.
        const size_t before = Standin::Document::Members(Doc().ActiveLayer()).size();
        const MCObjectHandle segment = Create(c.discipline, MEP::kSegment, c.path, c.overrides);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(Standin::Document::Members(Doc().ActiveLayer()).size(), before + 1);
        EXPECT_TRUE(AllFinite(segment));
        for (const char* name : {"TopElevation", "BottomElevation", "Length", "StartOffset", "EndOffset"})
            EXPECT_TRUE(std::isfinite(Real(segment, name))) << name;
        for (const HostObject* symbol : OfKind(segment, ObjectKinds::SymbolInstance))
            EXPECT_FALSE(symbol->variables.contains(102)) << "no scale from a width of 0";
    }
}

} // namespace
