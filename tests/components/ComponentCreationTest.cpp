// Making objects on a path: the host's creation of a path object and the creation of components with
// their settings, cable-carrier settings and rotation about the run.

#include "ComponentFixture.h"
#include "standin/ParametricTestModule.h"

#include <algorithm>

namespace {

using namespace VWFC::VWObjects;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

// Counts the members of the active layer. A path taken into an object drops out of the count, so
// turning one path into one object leaves the count as it was, while an object made without a path
// raises it by one.
size_t LayerCount(Standin::Document& document) {
    return Standin::Document::Members(document.ActiveLayer()).size();
}

// ------------------------------------------------------------------------------------------------
// The host's creation on a path, with a type of the tests' own module.

class CreateOnPathTest : public ParametricTesting::ParametricFixture {
protected:
    // A straight path of two vertices, 500 long along x. The polygon wrapper is a temporary; the
    // handle it gives out is what the tests go on using.
    MCObjectHandle NewPath() {
        VWFC::Math::VWPolygon3D polygon;
        polygon.AddVertex({0, 0, 0});
        polygon.AddVertex({500, 0, 0});
        return VWPolygon3DObj(polygon).GetThisObject();
    }
};

TEST_F(CreateOnPathTest, ThePathMovesIntoTheNewObjectWhichIsAddedButNotRegenerated) {
    const MCObjectHandle path = NewPath();
    // The event opens after the path was made, so it records the creation of the object and not
    // that of the path.
    app.Doc().OpenUndoEvent();
    const MCObjectHandle object = sdk.CreateCustomObjectPath("QV_TestRun", path);
    // The checks below read through the handle, so the test has to stop here on null.
    ASSERT_NE(object, nullptr);

    EXPECT_EQ(sdk.GetCustomObjectPath(object), path);
    EXPECT_EQ(sdk.GetCustomObjectProfileGroup(object), nullptr);
    // The layer held the path alone and now holds the object alone: one out, one in. A path left
    // behind would make it 2.
    EXPECT_EQ(LayerCount(app.Doc()), 1u) << "the path left the layer";
    EXPECT_EQ(Parameter(object, "Width"), "50") << "the type's defaults";
    const std::vector<std::string>& log = ParametricTesting::gSinkScript.log;
    // A single entry, the state message, means that the sink was not asked to regenerate. The
    // count relies on the log being empty when the test starts.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].starts_with("state 13"));
    EXPECT_TRUE(object->creationUntold) << "its sink hears of the creation before what comes next to it";

    app.Doc().UndoAndRemove();
    EXPECT_FALSE(app.Doc().Contains(object)) << "the creation was recorded in the open event";
}

// Three refusals: a name no type has, a type that exists but is not on a path, and an object that
// is not a path. After them the layer's count and the path's parent are unchanged and the sink has
// heard nothing.
TEST_F(CreateOnPathTest, NothingIsMadeForAnUnusableTypeOrPath) {
    const MCObjectHandle path = NewPath();
    const MCObjectHandle notAPath = sdk.CreateGroup();
    // Taken once both the path and the group exist, so the comparison shows what the three refused
    // calls did and nothing else.
    const size_t before = LayerCount(app.Doc());
    EXPECT_EQ(sdk.CreateCustomObjectPath("QV_NoSuchType", path), nullptr);
    EXPECT_EQ(sdk.CreateCustomObjectPath("Stake Object", path), nullptr) << "a type not on a path";
    EXPECT_EQ(sdk.CreateCustomObjectPath("QV_TestRun", notAPath), nullptr);
    EXPECT_EQ(LayerCount(app.Doc()), before);
    EXPECT_TRUE(app.Doc().Contains(path));
    EXPECT_EQ(sdk.ParentObject(path), app.Doc().ActiveLayer());
    EXPECT_THAT(ParametricTesting::gSinkScript.log, ::testing::IsEmpty());
}

// Null is not treated like a wrong path: a path type still gets its object, with no path and no
// members, while a type not on a path is refused as before.
TEST_F(CreateOnPathTest, ANullPathMakesTheObjectWithoutAnyPath) {
    const size_t before = LayerCount(app.Doc());
    const MCObjectHandle object = sdk.CreateCustomObjectPath("QV_TestRun", nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(sdk.GetCustomObjectPath(object), nullptr);
    EXPECT_EQ(sdk.FirstMemberObj(object), nullptr) << "no path owner either";
    // One more than before, because here no path leaves the layer in exchange for the object.
    EXPECT_EQ(LayerCount(app.Doc()), before + 1);
    EXPECT_EQ(sdk.CreateCustomObjectPath("Stake Object", nullptr), nullptr) << "a type not on a path";
}

// ------------------------------------------------------------------------------------------------
// Components.

class ComponentCreationTest : public ComponentFixture {
protected:
    // Makes a component on a fresh path. Rotation, path and carrier settings have defaults, so a
    // test that passes carrier settings must also spell out the two arguments before them.
    MCObjectHandle CreateComponent(MEP::eDiscipline discipline, const sMEPComponentSettings& settings,
                                   double rotation = 0, const std::vector<WorldPt3>& path = kAlongX,
                                   const sCableCarrierComponentSettings& carrier = {}) {
        // The path is made anew for each call, since a successful creation takes it into the
        // object and it cannot serve a second one.
        return VWMEPComponentObj::CreateMEPComponent(Path(path), discipline, settings, rotation, carrier);
    }
    // Settings with fixed texts which the tests read back from the object's parameters unchanged.
    // Fields not set here keep the defaults of the struct.
    static sMEPComponentSettings Settings(MEP::eComponentType kind) {
        sMEPComponentSettings settings;
        settings.componentType = kind;
        settings.material = "NoSuchMaterial";
        settings.width = "123";
        settings.family = "1";
        return settings;
    }
    // Reads the object's matrix in the SDK's own type and converts it on return, so that the tests
    // can ask for its axes, its offset and whether it is the identity.
    static VWTransformMatrix Matrix(MCObjectHandle object) {
        TransformMatrix matrix;
        VWObject(object).GetObjectMatrix(matrix);
        return matrix;
    }
};

// A null path is tried with a valid discipline, then a valid path with disciplines that have no
// component type. The kind in the settings is a segment throughout, so it is never the reason for
// the refusal.
TEST_F(ComponentCreationTest, NoPathOrNoComponentTypeMakesNothing) {
    const MCObjectHandle path = Path(kAlongX);
    const size_t before = LayerCount(Doc());
    const sMEPComponentSettings settings = Settings(MEP::kSegment);
    EXPECT_EQ(VWMEPComponentObj::CreateMEPComponent(nullptr, MEP::kPiping, settings, 0, {}), nullptr);
    // The cast passes a number that belongs to none of the three disciplines. One path serves both
    // rounds because a refused creation leaves it on the layer, which the last check confirms.
    for (const MEP::eDiscipline discipline : {MEP::kDisciplineNone, MEP::eDiscipline(4)})
        EXPECT_EQ(VWMEPComponentObj::CreateMEPComponent(path, discipline, settings, 0, {}), nullptr);
    EXPECT_EQ(LayerCount(Doc()), before);
    EXPECT_EQ(sdk.ParentObject(path), Doc().ActiveLayer());
}

// Goes through two disciplines with six kinds each. The kind and the settings are stored as text,
// and the length shows that the object was regenerated after they were set.
TEST_F(ComponentCreationTest, TheComponentGetsKindAndSettingsAndIsRegenerated) {
    const MEP::eComponentType kinds[] = {MEP::kSegment, MEP::kSegmentGroup, MEP::kFlexibleSegment,
                                         MEP::kElbow,   MEP::kTransition,   MEP::kJunction};
    for (const MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting})
        for (const MEP::eComponentType kind : kinds) {
            SCOPED_TRACE(testing::Message() << "discipline " << discipline << ", kind " << kind);
            const MCObjectHandle object = CreateComponent(discipline, Settings(kind));
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(sdk.GetParametricName(object), UniversalName(discipline));
            // The parameter holds the number of the kind as text, for example "1" for a segment
            // and "3" for a flexible segment.
            EXPECT_EQ(Param(object, "ComponentType"), std::to_string(kind));
            EXPECT_EQ(Param(object, "Material"), "NoSuchMaterial");
            EXPECT_EQ(Param(object, "Width"), "123");
            EXPECT_EQ(Param(object, "Family"), "1");
            // The default path runs from 0 to 1000 along x, which gives the 1000 expected here.
            EXPECT_EQ(Real(object, "Length"), 1000) << "written by the regeneration";
            EXPECT_FALSE(Param(object, "strFamily").empty());
            EXPECT_TRUE(Matrix(object).IsIdentity()) << "rotation 0 leaves the matrix";
        }
}

// The same carrier settings go to a cable carrier and to a pipe. The first takes over type, cover
// and number of compartments; the pipe shows that other disciplines ignore them.
TEST_F(ComponentCreationTest, CableCarriersAlsoGetTheirCarrierSettings) {
    sCableCarrierComponentSettings carrier;
    carrier.type = MEP::Electrical::kCableLadder;
    carrier.cover = true;
    carrier.compartments = 3;
    const MCObjectHandle tray =
        CreateComponent(MEP::kElectrical, Settings(MEP::kSegment), 0, kAlongX, carrier);
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(Param(tray, "Type"), "1");
    EXPECT_TRUE(VWParametricObj(tray).GetParamBool("CableTrayHasCover"));
    EXPECT_EQ(Param(tray, "NumCompartments"), "3");

    const MCObjectHandle pipe = CreateComponent(MEP::kPiping, Settings(MEP::kSegment), 0, kAlongX, carrier);
    // The pipe does not report the "1" that the tray got from the same settings.
    EXPECT_EQ(Param(pipe, "Type"), "<none>");
}

// The factory has no wrapper class for a flexible cable carrier. The object is still made and
// returned, but the settings do not reach it: its material stays empty although one was passed,
// and its length is 0 instead of 1000.
TEST_F(ComponentCreationTest, AKindWithoutWrapperKeepsOnlyItsKindAndTheDefaults) {
    const MCObjectHandle flexible = CreateComponent(MEP::kElectrical, Settings(MEP::kFlexibleSegment));
    ASSERT_NE(flexible, nullptr);
    EXPECT_EQ(Param(flexible, "ComponentType"), "3");
    EXPECT_EQ(Param(flexible, "Material"), "") << "not configured";
    EXPECT_EQ(Param(flexible, "Length"), "0") << "not regenerated";
}

// A path and the three axes its object's matrix should have after a turn of 90 degrees. In both
// cases w is the cross product of u and v, as in a right-handed system.
struct RotationCase {
    std::vector<WorldPt3> path;
    WorldPt3 u, v, w;
};

// The axis is the segment from the first vertex to the second. Along x, the x axis stays, y turns
// to z and z to -y. Along y, the y axis stays, x turns to -z and z to x; that path bends at its
// second vertex, so the later segment is seen to have no say.
TEST_F(ComponentCreationTest, RotationTurnsTheObjectAboutItsFirstSegment) {
    const RotationCase cases[] = {
        {kAlongX, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{{0, 0, 0}, {0, 800, 0}, {500, 800, 0}}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    for (const RotationCase& c : cases) {
        // The x of the second vertex tells the cases apart in a failure: 1000 for the first, 0 for
        // the second.
        SCOPED_TRACE(c.path[1].x);
        const MCObjectHandle duct = CreateComponent(MEP::kDucting, Settings(MEP::kSegment), 90, c.path);
        ASSERT_NE(duct, nullptr);
        const VWTransformMatrix matrix = Matrix(duct);
        // Compared with a tolerance, because the sine and cosine of a quarter turn are not exact
        // in floating point.
        EXPECT_TRUE(matrix.GetUVector().Equal(c.u, 1e-9)) << matrix.GetUVector().x;
        EXPECT_TRUE(matrix.GetVVector().Equal(c.v, 1e-9));
        EXPECT_TRUE(matrix.GetWVector().Equal(c.w, 1e-9));
        // Both paths start at the origin, so the axis passes through it and the offset stays zero.
        EXPECT_TRUE(matrix.GetOffset().Equal({}, 1e-9)) << "the position stays";
    }
}

// The path, the component and its settings are all made after the caller opened the event, and a
// single undo must take the pipe out of the document.
TEST_F(ComponentCreationTest, TheCreationIsRecordedInTheCallersEvent) {
    Doc().OpenUndoEvent();
    const MCObjectHandle pipe = CreateComponent(MEP::kPiping, Settings(MEP::kSegment));
    ASSERT_NE(pipe, nullptr);
    Doc().UndoAndRemove();
    EXPECT_FALSE(Doc().Contains(pipe));
}

} // namespace
