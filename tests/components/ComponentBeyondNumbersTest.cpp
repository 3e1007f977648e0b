// Numbers no drawing can hold typed into the Object-Info pane of every kind of component of the three
// disciplines (1e308, "inf", "nan" into each real-valued parameter the pane lets the user edit): each is
// refused or stored finite, and the drawing still saves and opens again.

#include "ComponentFixture.h"

#include "components/JunctionLegs.h"
#include "support/TypedBeyondNumbers.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::UnorderedElementsAreArray;

// Builds one component of each listed kind, lets a shared helper type the impossible numbers into
// its Object-Info rows, and compares the names of the rows typed into with those the case expects.
// The cases differ in how the object is made: Create with sizes combined by With, a path from
// Curve for flexible ducts, or a junction whose leg is written afterwards. The base fixture is set
// up before the discipline settings are checked, and the pane is stopped before the base fixture
// is torn down.
class ComponentBeyondNumbers : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }
    void TearDown() override {
        app.ObjectInfo().Stop();
        ComponentFixture::TearDown();
    }

    // Takes the base list by value, so shared constants stay as they are. Duplicates are not
    // merged: a name in both lists appears twice, with the added one last.
    static Overrides With(Overrides base, const Overrides& more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    }

    // A cubic curve through the vertices, as the flexible tools make it.
    MCObjectHandle Curve(const std::vector<WorldPt3>& vertices) {
        // The curve is created with the first vertex already in it, so the loop starts at index 1.
        // The list must not be empty.
        const MCObjectHandle curve = sdk.CreateNurbsCurve(vertices.front(), true, 3);
        for (size_t i = 1; i < vertices.size(); ++i)
            EXPECT_TRUE(sdk.Add3DVertex(curve, vertices[i], true));
        return curve;
    }
};

TEST_F(ComponentBeyondNumbers, EveryRealParameterOfEveryKindRefusesThemOrStoresAFiniteNumber) {
    const Overrides duct = kRectangularDuct400x200;
    const Overrides cable = {{"Material", "Cable tray perforated"}, {"Shape", "1"}, {"Type", "2"}};
    // The insulation and lining entries have to exist before any object is made, because the
    // overrides below carry their ids as text.
    const auto [ductInsulation, ductLining] = AddRockWoolAndAcousticFelt(MEP::kDucting);
    const auto pipeInsulation = AddRockWoolAndAcousticFelt(MEP::kPiping).first;
    const Overrides insulatedAndLined = {{"InsulationID", std::to_string(ductInsulation.id)},
                                         {"LiningID", std::to_string(ductLining.id)}};
    // A flexible duct runs along a curve, so the object is created on one directly and then given
    // its kind and size. The loft flag is passed as text and decides whether SegmentDistance and
    // SegmentDepth are among the rows.
    const auto flexible = [&](const char* loft) {
        const MCObjectHandle object =
            sdk.CreateCustomObjectPath(UniversalName(MEP::kDucting), Curve({{0, 0, 0}, {1000, 0, 0}}));
        Set(object, {{"ComponentType", "3"},
                     {"Material", "Galvanised spiral duct"},
                     {"Width", "200"},
                     {"Shape", "0"},
                     {"LoftSurface", loft}});
        return object;
    };
    // Each case holds a function instead of a finished object, so nothing is drawn until the
    // helper is run on that case. The expected rows follow the kind: AdditionalFlow is listed for
    // ducts and pipes but not for cable carriers, and elbows have Radius where straight runs have
    // Length.
    const struct {
        const char* name;
        std::function<MCObjectHandle()> make;
        std::vector<std::string> typed; // the parameters typed into
    } cases[] = {
        {"duct segment group",
         [&] {
             return Create(MEP::kDucting, MEP::kSegmentGroup, {{0, 0, 0}, {3000, 0, 0}}, duct);
         },
         {"ProfileRotation", "AdditionalFlow", "Length"}},
        {"insulated and lined duct segment group",
         [&] {
             // The same duct as in the case before; the two added ids are what brings in the rows
             // InsulationThickness and LiningThickness.
             return Create(MEP::kDucting, MEP::kSegmentGroup, {{0, 0, 0}, {3000, 0, 0}},
                           With(duct, insulatedAndLined));
         },
         {"ProfileRotation", "AdditionalFlow", "Length", "InsulationThickness", "LiningThickness"}},
        {"duct elbow",
         [&] { return Create(MEP::kDucting, MEP::kElbow, kRightAngle, duct); },
         {"ProfileRotation", "AdditionalFlow", "Radius"}},
        {"duct transition",
         [&] {
             return Create(MEP::kDucting, MEP::kTransition, {{0, 0, 0}, {300, 0, 0}},
                           With(duct, {{"EndShape", "1"}, {"EndWidth", "200"}, {"EndHeight", "200"}}));
         },
         {"ProfileRotation", "AdditionalFlow", "Length", "TaperAngle"}},
        {"duct junction",
         [&] {
             const MCObjectHandle junction = Create(MEP::kDucting, MEP::kJunction, kMainRun, duct);
             sUserData_JunctionLeg leg;
             leg.direction = {0, 1, 0};
             leg.length = 300;
             leg.widthText = "200";
             leg.heightText = "200";
             leg.shape = MEP::kRectangular;
             // The leg is written to the junction inside an event, and the reset must come after
             // it so that the junction is rebuilt with the leg.
             InEvent([&] { JunctionLegs::Write(junction, {leg}); });
             sdk.ResetObject(junction);
             return junction;
         },
         {"ProfileRotation", "AdditionalFlow", "Length", "Radius"}},
        {"duct flexible segment",
         [&] { return flexible("False"); },
         {"ProfileRotation", "AdditionalFlow", "Length"}},
        {"duct flexible segment drawn as a loft",
         [&] { return flexible("True"); },
         {"SegmentDistance", "SegmentDepth", "ProfileRotation", "AdditionalFlow", "Length"}},
        {"insulated pipe segment group",
         [&] {
             return Create(MEP::kPiping, MEP::kSegmentGroup, kAlongX,
                           With(kCopperTube22, {{"InsulationID", std::to_string(pipeInsulation.id)}}));
         },
         {"ProfileRotation", "AdditionalFlow", "Length", "InsulationThickness"}},
        {"pipe elbow",
         [&] { return Create(MEP::kPiping, MEP::kElbow, kRightAngle, kCopperTube22); },
         {"ProfileRotation", "AdditionalFlow", "Radius"}},
        {"cable carrier segment group",
         [&] { return Create(MEP::kElectrical, MEP::kSegmentGroup, kAlongX, cable); },
         {"ProfileRotation", "Length"}},
        {"cable carrier elbow",
         [&] { return Create(MEP::kElectrical, MEP::kElbow, kRightAngle, cable); },
         {"ProfileRotation", "Radius"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The helper returns the names of the rows it typed into. They are compared without regard
        // to order, so a row that appears or disappears fails the case even if every number was
        // handled.
        const std::vector<std::string> typed = TypeBeyondNumbersIntoEachRealRow(app, c.make);
        EXPECT_THAT(typed, UnorderedElementsAreArray(c.typed));
    }
}

} // namespace
