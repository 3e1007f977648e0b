// The insulation and lining objects: their tables and type settings, what CreateInsulationObj writes, the
// sizes the wrapper derives, the three bodies they draw (straight, transition, segmented elbow), the
// material name and class, and bad input.

#include "ComponentFixture.h"
#include "components/InsulationParameterTable.h"
#include "components/VWInsulationObj.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "host/ExtendedProps.h"

#include <cmath>
#include <numbers>

namespace {

using VWFC::Definitions::Insulation;
using VWFC::Definitions::Lining;
using VWFC::Definitions::sInsulation;
using VWFC::Definitions::sLining;
using VWFC::Definitions::TInsulationRanges;
using VWFC::PluginSupport::SParametricParamChcsDef;
using VWFC::PluginSupport::SParametricParamDef;
using VWFC::VWObjects::VWInsulationObj;

// --- Tables ---

struct InsulationParamRow {
    const char* name;
    EFieldStyle style;
    const char* labelKey;
    // One text serves both unit systems: it is compared with the imperial and with the metric
    // default.
    const char* defaultValue;
    // 0 means no choice list; 128 ties Shape and EndShape to the choices in kShapeChoices.
    int16_t choiceList;
};

// The order counts: row i is compared with parameter i of the object tables, so a parameter added
// there needs its row at the same place here. The defaults are used a second time, against a newly
// created object.
const InsulationParamRow kInsulationParamRows[] = {
    {"UID", 1, "param_UID", "-1", 0},
    {"MEPCategory", 8, "param_MEPCategory", "-1", 0},
    {"MaterialID", 1, "param_Material", "-1", 0},
    {"strMaterial", 14, "param_Material", "", 0},
    {"NumSegments", 1, "param_NumSegments", "1", 0},
    {"MaterialThickness", 7, "param_Thickness", "0", 0},
    {"Shape", 8, "param_Shape", "0", 128},
    {"EndShape", 8, "param_Shape", "0", 128},
    {"Width", 7, "param_Width", "0", 0},
    {"EndWidth", 7, "param_Width", "0", 0},
    {"Height", 7, "param_Height", "0", 0},
    {"EndHeight", 7, "param_Height", "0", 0},
    {"IsTransition", 2, "param_DoNotChange", "False", 0},
    {"__Version", 14, "param_DoNotChange", "2023.04.01", 0},
};

struct ShapeChoiceRow {
    // The text kept in the Shape and EndShape parameters; a rectangular object reads back "1" and
    // an oval end "2".
    const char* value;
    const char* labelKey;
};
const ShapeChoiceRow kShapeChoices[] = {
    {"0", "choice_Round"}, {"1", "param_Rectangular"}, {"2", "choice_Oval"}};

// Pairs the tables under test with the names expected of them. The tests of the tables, the
// registration and the extended properties loop over these rows, which holds insulation and lining
// to the same rules.
struct TypeCase {
    const Zeruzid::ComponentObjectTables* tables;
    const char* universalName;
    const char* localizedNameTable;
    const char* localizedName; // as the host shows it
};
const TypeCase kInsulationLiningTypes[] = {
    {&Zeruzid::kInsulationObjectTables, "QV_Insulation", "InsulationObject", "Insulation"},
    {&Zeruzid::kLiningObjectTables, "QV_Lining", "LiningObject", "Lining"},
};

TEST(InsulationLiningTables, BothTypesCarryTheSameParameterAndChoiceTables) {
    for (const TypeCase& type : kInsulationLiningTypes) {
        SCOPED_TRACE(type.universalName);
        const Zeruzid::ComponentObjectTables& tables = *type.tables;
        EXPECT_STREQ(tables.universalName, type.universalName);
        EXPECT_STREQ(tables.definition.localizedName.table, type.localizedNameTable);
        EXPECT_STREQ(tables.definition.localizedName.key, "localized_name");
        const ParametricObjectBehaviour& behaviour = tables.definition.behaviour;
        EXPECT_EQ(behaviour.objectType, 40);
        // The six flags are joined, so one that is set fails the check without telling which it
        // was.
        EXPECT_FALSE(behaviour.resetOnMove || behaviour.resetOnRotate || behaviour.wallInsertOnEdge ||
                     behaviour.wallBreak || behaviour.wallHideCaps || behaviour.wallInsertAnywhere);

        // The extra row closes the table and is checked after the loop: an empty name and style 0.
        // The size is asserted first because the loop indexes the table by the expected rows and
        // would otherwise run past its end.
        ASSERT_EQ(tables.parameters.size(), std::size(kInsulationParamRows) + 1);
        for (size_t i = 0; i < std::size(kInsulationParamRows); ++i) {
            const InsulationParamRow& want = kInsulationParamRows[i];
            const SParametricParamDef& row = tables.parameters[i];
            SCOPED_TRACE(want.name);
            EXPECT_STREQ(row.name, want.name);
            EXPECT_EQ(row.style, want.style);
            EXPECT_STREQ(row.label.table, "Global");
            EXPECT_STREQ(row.label.key, want.labelKey);
            EXPECT_STREQ(row.imperialDefault, want.defaultValue);
            EXPECT_STREQ(row.metricDefault, want.defaultValue);
            EXPECT_EQ(row.choiceList, want.choiceList);
        }
        EXPECT_STREQ(tables.parameters.back().name, "");
        EXPECT_EQ(tables.parameters.back().style, 0);

        // The choices also end in a closing row, recognised by list 0.
        ASSERT_EQ(tables.choices.size(), std::size(kShapeChoices) + 1);
        for (size_t i = 0; i < std::size(kShapeChoices); ++i) {
            const SParametricParamChcsDef& choice = tables.choices[i];
            EXPECT_EQ(choice.list, 128);
            EXPECT_STREQ(choice.value, kShapeChoices[i].value);
            EXPECT_STREQ(choice.label.table, "Global");
            EXPECT_STREQ(choice.label.key, kShapeChoices[i].labelKey);
        }
        EXPECT_EQ(tables.choices.back().list, 0);
    }
}

// --- Fixture ---

class InsulationLiningTest : public ComponentFixture {
protected:
    // Definitions go into this discipline even when Make is given another one for the object.
    static constexpr MEP::eDiscipline kDiscipline = MEP::kDucting;

    // The id is read from the definition after Add has run, so the event has to be finished before
    // the return. The ranges stay empty because the objects of these tests get their thickness
    // directly from the data.
    int32_t AddInsulation(const char* name, InternalIndex classIndex = -1) {
        sInsulation insulation;
        insulation.name = name;
        insulation.classIndex = classIndex;
        TInsulationRanges ranges;
        InEvent([&] { Insulation::Add(kDiscipline, insulation, ranges); });
        return insulation.id;
    }
    int32_t AddLining(const char* name) {
        sLining lining;
        lining.name = name;
        TInsulationRanges ranges;
        InEvent([&] { Lining::Add(kDiscipline, lining, ranges); });
        return lining.id;
    }

    // The data of a rectangular duct insulated (or lined) with a definition of the discipline.
    sInsulationData Data(bool lining, double width, double height, double thickness) {
        // The segment count, the transition flag and the end sizes keep the defaults of the
        // structure; a test that needs them sets them afterwards.
        sInsulationData data;
        data.isLining = lining;
        // Each call stores one more definition in the document. Repeated calls give several of the
        // same name, and only the returned id tells which one the object uses.
        data.materialId = lining ? AddLining("Felt") : AddInsulation("Mineral wool");
        data.thickness = thickness;
        data.shape = MEP::kRectangular;
        data.width = width;
        data.height = height;
        return data;
    }

    // The result may be null, as the tests of bad input show for a missing path or thickness, so
    // callers check it before they look inside.
    MCObjectHandle Make(const sInsulationData& data, const std::vector<WorldPt3>& vertices,
                        MEP::eDiscipline discipline = kDiscipline) {
        return VWInsulationObj::CreateInsulationObj(Path(vertices), discipline, data);
    }

    // Walks the members depth first and descends into matches as well, so an object nested in one
    // of its own kind is also found. The container itself is not tested and must not be null.
    static void Collect(const HostObject* container, ObjectKind kind, std::vector<HostObject*>& found) {
        for (HostObject* member = container->firstMember; member; member = member->next) {
            if (member->kind == kind)
                found.push_back(member);
            Collect(member, kind, found);
        }
    }
    // Everything of the kind drawn inside the object, at any depth.
    static std::vector<HostObject*> Drawn(MCObjectHandle object, ObjectKind kind) {
        std::vector<HostObject*> found;
        Collect(object, kind, found);
        return found;
    }
    // A straight run leaves an extrusion, a transition or an elbow a loft; either one counts as a
    // body.
    static bool HasBody(MCObjectHandle object) {
        return !Drawn(object, ObjectKinds::ExtrudeAlongPath).empty() ||
               !Drawn(object, ObjectKinds::LoftSurface).empty();
    }

    // Every coordinate of the document's geometry is a number.
    static bool AllFinite(const std::vector<HostObject*>& objects) {
        const auto finite = [](const WorldPt3& p) {
            return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
        };
        for (const HostObject* object : objects) {
            for (const WorldPt3& p : object->points)
                if (!finite(p))
                    return false;
            // Curves keep their coordinates in pieces and not in points, so both places are
            // walked.
            for (const NurbsPiece& piece : object->nurbs)
                for (const WorldPt3& p : piece.points)
                    if (!finite(p))
                        return false;
        }
        return true;
    }
    // The search starts at the active layer and not at the object, so it also takes in paths and
    // any geometry left beside the object.
    std::vector<HostObject*> AllObjects() {
        std::vector<HostObject*> all;
        for (ObjectKind kind : {ObjectKinds::Polygon, ObjectKinds::Polyline, ObjectKinds::Polygon3D,
                                ObjectKinds::NurbsCurve, ObjectKinds::Rectangle})
            Collect(Doc().ActiveLayer(), kind, all);
        return all;
    }

    // The extent of points along each axis.
    struct Extent {
        double x, y, z;
    };
    static Extent ExtentOf(const std::vector<WorldPt3>& points) {
        // The start bounds lie beyond any coordinate used here, so the first point replaces both.
        // An empty list gives -2e100 on each axis, which fails a size check instead of passing for
        // an extent of 0.
        WorldPt3 low{1e100, 1e100, 1e100}, high{-1e100, -1e100, -1e100};
        for (const WorldPt3& p : points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
        return {high.x - low.x, high.y - low.y, high.z - low.z};
    }
    // Joins the pieces of one section so that an extent spans the whole outline. A point shared by
    // two neighbouring pieces may occur twice, which changes neither the extent nor the centre.
    static std::vector<WorldPt3> SectionPoints(const std::vector<NurbsPiece>& section) {
        std::vector<WorldPt3> points;
        for (const NurbsPiece& piece : section)
            points.insert(points.end(), piece.points.begin(), piece.points.end());
        return points;
    }
    // The middle of the bounding box, not the mean of the points, so uneven or repeated points do
    // not shift it: values from 0 to 450 give 225 however many lie at either end. An empty list
    // gives the origin, so the caller has to know that there are points.
    static WorldPt3 CentreOf(const std::vector<WorldPt3>& points) {
        WorldPt3 low{1e100, 1e100, 1e100}, high{-1e100, -1e100, -1e100};
        for (const WorldPt3& p : points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
        return {(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2};
    }
    // The sections of the object's one loft.
    static std::vector<std::vector<NurbsPiece>> LoftSections(MCObjectHandle object) {
        const std::vector<HostObject*> lofts = Drawn(object, ObjectKinds::LoftSurface);
        // A fatal assertion cannot be used in a function that returns a value. The check is
        // therefore noted here, and the empty list returned makes the caller's own size assertion
        // stop the test.
        EXPECT_EQ(lofts.size(), 1u);
        return lofts.empty() ? std::vector<std::vector<NurbsPiece>>{} : lofts[0]->loft.sections;
    }

    const std::vector<WorldPt3> kStraight{{0, 0, 0}, {1000, 0, 0}};
    // The middle vertex is the corner where two legs of 1000 meet at a right angle; the bend cuts
    // inside it and does not pass through it.
    const std::vector<WorldPt3> kLevelElbow{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};
};

// --- The types as the host sees them ---

TEST_F(InsulationLiningTest, TheTypesAreRegisteredWithVersion0AndTheirDefaults) {
    for (const TypeCase& type : kInsulationLiningTypes) {
        SCOPED_TRACE(type.universalName);
        IExtensionParametric* extension = app.ParametricTypes().Find(type.universalName);
        ASSERT_NE(extension, nullptr);
        EXPECT_EQ(extension->GetVersion(), 0);
        EXPECT_EQ(extension->GetObjectSettings().localizedName, TXString(type.localizedName));
        // Created through the host and not through CreateInsulationObj, which would write the
        // component's values over the defaults under test.
        const MCObjectHandle object = sdk.CreateCustomObjectPath(type.universalName, Path(kStraight));
        ASSERT_NE(object, nullptr);
        // The host's identifier support numbers "UID" of every new object.
        for (const InsulationParamRow& row : kInsulationParamRows)
            if (std::string(row.name) != "UID") {
                EXPECT_EQ(Param(object, row.name), row.defaultValue) << row.name;
            }
    }
}

TEST_F(InsulationLiningTest, DefiningATypeDeclaresItsExtendedPropertiesAfterVariable590) {
    // One list serves both types, so their declarations have to be kept alike.
    const std::vector<DeclaredProperty> expected = {
        {1, true, 2},   {3, true, 3},   {10, true, 0},  {11, true, 8},  {24, true, 3},  {81, true, 2},
        {2, false, 0},  {4, false, 0},  {5, false, 0},  {6, false, 0},  {7, false, 1},  {8, false, 0},
        {9, false, 1},  {14, false, 1}, {15, false, 0}, {17, false, 1}, {18, false, 1}, {19, false, 1},
        {20, false, 0}, {21, false, 0}, {22, false, 0}, {23, false, 0}, {25, false, 1}, {26, false, 0},
        {27, false, 0}, {28, false, 0}, {29, false, 0}, {30, false, 0}, {31, false, 0}, {35, false, 0},
        {36, false, 0}, {38, false, 0}, {39, false, 1}, {40, false, 0}, {41, false, 1}, {42, false, 0},
        {44, false, 1}, {45, false, 0}, {47, false, 0},
    };
    for (const TypeCase& type : kInsulationLiningTypes) {
        SCOPED_TRACE(type.universalName);
        ExpectDeclaredProperties(type.universalName, expected);
    }
}

// --- Sizes ---

TEST_F(InsulationLiningTest, TheObjectKeepsTheComponentSizeAndDrawsItsBodyTheThicknessAway) {
    struct Case {
        const char* what;
        bool lining;
        MEP::eShape shape;
        // The bare component size, as it is written to the object. A round component has no height
        // and passes 0.
        double width, height, thickness;
        // Insulation grows outward, a lining inward, by the thickness on both sides. The 400 duct
        // with 25 becomes 400 + 2 × 25 = 450 outside and stays 400 inside; the 380 duct with a 10
        // lining stays 380 outside and becomes 380 - 2 × 10 = 360 inside.
        double outerWidth, outerHeight, innerWidth, innerHeight;
        // A 30 lining in a height of 50 would leave 50 - 2 × 30 = -10, which is held at 0. The
        // width still has 100 - 60 = 40 left, but an opening without height is none, so the
        // profile is solid.
        bool hole;
    };
    const Case cases[] = {
        {"400 x 200 duct with 25 mm insulation", false, MEP::kRectangular, 400, 200, 25, 450, 250, 400, 200,
         true},
        {"380 x 180 inside with a 10 mm lining", true, MEP::kRectangular, 380, 180, 10, 380, 180, 360, 160,
         true},
        {"round pipe of 100 with 20 mm insulation", false, MEP::kRound, 100, 0, 20, 140, 40, 100, 0, true},
        {"lining thicker than half the height fills it", true, MEP::kRectangular, 100, 50, 30, 100, 50, 40, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sInsulationData data = Data(c.lining, c.width, c.height, c.thickness);
        data.shape = c.shape;
        const MCObjectHandle object = Make(data, kStraight);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(VWFC::VWObjects::VWParametricObj(object).GetParametricName(),
                  TXString(c.lining ? "QV_Lining" : "QV_Insulation"));
        // The parameters hold the size without the thickness. The wrapper adds or subtracts it on
        // each reading, so a size stored with the thickness in it would count it twice.
        EXPECT_DOUBLE_EQ(Real(object, "Width"), c.width);
        EXPECT_DOUBLE_EQ(Real(object, "Height"), c.height);
        EXPECT_DOUBLE_EQ(Real(object, "MaterialThickness"), c.thickness);

        const VWInsulationObj wrapper(object);
        const sMEPDimension& start = wrapper.StartDimension();
        EXPECT_EQ(start.shape, c.shape);
        EXPECT_DOUBLE_EQ(start.width.outer, c.outerWidth);
        EXPECT_DOUBLE_EQ(start.width.inner, c.innerWidth);
        EXPECT_DOUBLE_EQ(start.height.outer, c.outerHeight);
        EXPECT_DOUBLE_EQ(start.height.inner, c.innerHeight);

        // The extrusion holds copies of its path and its profile, the profile last.
        const std::vector<HostObject*> extrusions = Drawn(object, ObjectKinds::ExtrudeAlongPath);
        ASSERT_EQ(extrusions.size(), 1u);
        const HostObject* profile = extrusions[0]->lastMember;
        ASSERT_NE(profile, nullptr);
        // The derived height of a round section is of no use: for the pipe of 100 it is 0 + 2 × 20
        // = 40, while the circle is as high as it is wide, 140.
        const double profileHeight = c.shape == MEP::kRound ? c.outerWidth : c.outerHeight;
        EXPECT_NEAR(ExtentOf(profile->points).x, c.outerWidth, 1e-6);
        EXPECT_NEAR(ExtentOf(profile->points).y, profileHeight, 1e-6);
        // Asserted because the first hole is read next.
        ASSERT_EQ(profile->holes.size(), c.hole ? 1u : 0u);
        if (c.hole) {
            const double holeHeight = c.shape == MEP::kRound ? c.innerWidth : c.innerHeight;
            EXPECT_NEAR(ExtentOf(profile->holes[0]).x, c.innerWidth, 1e-6);
            EXPECT_NEAR(ExtentOf(profile->holes[0]).y, holeHeight, 1e-6);
        }
    }
}

TEST_F(InsulationLiningTest, CreatingWritesTheComponentValuesAndTheDiscipline) {
    sInsulationData data = Data(false, 400, 200, 25);
    data.isTransition = true;
    // The end differs from the start in width, height and shape, so a start value written into an
    // end parameter would show.
    data.endWidth = 300;
    data.endHeight = 150;
    data.endShape = MEP::kOval;
    data.numberOfSegments = 4;
    const MCObjectHandle object = Make(data, kStraight, MEP::kPiping);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(Param(object, "MaterialID"), std::to_string(data.materialId));
    // The discipline comes from the argument of the creation call: piping reads back as "1",
    // although the definition was stored for ducting.
    EXPECT_EQ(Param(object, "MEPCategory"), "1");
    EXPECT_EQ(Param(object, "Shape"), "1");
    EXPECT_EQ(Param(object, "EndShape"), "2");
    EXPECT_EQ(Param(object, "NumSegments"), "4");
    EXPECT_DOUBLE_EQ(Real(object, "EndWidth"), 300);
    EXPECT_DOUBLE_EQ(Real(object, "EndHeight"), 150);
    EXPECT_TRUE(VWFC::VWObjects::VWParametricObj(object).GetParamBool("IsTransition"));

    const VWInsulationObj wrapper(object);
    EXPECT_EQ(wrapper.InsulationData().discipline, MEP::kPiping);
    EXPECT_EQ(wrapper.EndDimension().shape, MEP::kOval);
    // The end gets the same thickness as the start: 300 + 2 × 25 = 350 outside, while the inner
    // height stays at the component's 150.
    EXPECT_DOUBLE_EQ(wrapper.EndDimension().width.outer, 350);
    EXPECT_DOUBLE_EQ(wrapper.EndDimension().height.inner, 150);
}

TEST_F(InsulationLiningTest, TheObjectFollowsACopyOfThePathAndLeavesThePathAlone) {
    // The path is held here, and not made inside Make, so that it can be examined once the object
    // exists.
    const MCObjectHandle path = Path(kLevelElbow);
    const MCObjectHandle object =
        VWInsulationObj::CreateInsulationObj(path, kDiscipline, Data(false, 400, 200, 25));
    ASSERT_NE(object, nullptr);
    // Had the object taken over the path itself, the path would now lie in another container than
    // the layer.
    EXPECT_EQ(path->container, Doc().ActiveLayer());
    EXPECT_EQ(path->points, kLevelElbow);
    VWFC::Math::VWPolygon3D followed;
    VWFC::VWObjects::VWPathObj(object).GetPolygon(followed, false);
    ASSERT_EQ(followed.GetVertexCount(), kLevelElbow.size());
    for (size_t i = 0; i < kLevelElbow.size(); ++i)
        EXPECT_TRUE(followed.GetVertexAt(i).Equal(VWFC::Math::VWPoint3D(kLevelElbow[i]), 1e-9)) << i;
}

// --- Bodies ---

TEST_F(InsulationLiningTest, EachRunGetsItsKindOfBody) {
    struct Case {
        const char* what;
        bool transition;
        const char* segments; // written after creation when not null
        uint64_t numberOfSegments;
        size_t extrusions;
        size_t loftSections; // 0: no loft
    };
    const Case cases[] = {
        {"one segment: straight", false, nullptr, 1, 1, 0},
        {"no segments: straight", false, nullptr, 0, 1, 0},
        {"a negative count written by hand: straight", false, "-3", 1, 1, 0},
        {"two segments: elbow through three sections", false, nullptr, 2, 0, 3},
        {"three segments: elbow through five sections", false, nullptr, 3, 0, 5},
        {"a transition looks at no segment count", true, nullptr, 3, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sInsulationData data = Data(false, 400, 200, 25);
        data.isTransition = c.transition;
        // The end size differs from the start in each case, which shows that different sizes alone
        // make no transition; only the flag does.
        data.endShape = MEP::kRectangular;
        data.endWidth = 300;
        data.endHeight = 100;
        data.numberOfSegments = c.numberOfSegments;
        const MCObjectHandle object = Make(data, kLevelElbow);
        ASSERT_NE(object, nullptr);
        // The count in the data is unsigned and cannot carry -3, so the text is written straight
        // into the parameter of the finished object.
        if (c.segments)
            Set(object, {{"NumSegments", c.segments}});
        EXPECT_EQ(Drawn(object, ObjectKinds::ExtrudeAlongPath).size(), c.extrusions);
        const std::vector<HostObject*> lofts = Drawn(object, ObjectKinds::LoftSurface);
        ASSERT_EQ(lofts.size(), c.loftSections ? 1u : 0u);
        // Three segments give five sections in an elbow but two in a transition, which uses just
        // its start and its end.
        if (c.loftSections) {
            EXPECT_EQ(lofts[0]->loft.sections.size(), c.loftSections);
        }
    }
}

TEST_F(InsulationLiningTest, ATransitionLoftsFromTheInsulatedStartToTheInsulatedEnd) {
    // A round start of 100 and a rectangular end of 200 × 100, each with 25 all around: 100 + 50 =
    // 150 at the start, 250 × 150 at the end.
    sInsulationData data = Data(false, 100, 0, 25);
    data.shape = MEP::kRound;
    data.isTransition = true;
    data.endShape = MEP::kRectangular;
    data.endWidth = 200;
    data.endHeight = 100;
    const MCObjectHandle object = Make(data, kStraight);
    const auto sections = LoftSections(object);
    ASSERT_EQ(sections.size(), 2u);
    // Square to the path along x: the round start of 150 at x = 0, the 250 x 150 end at x = 1000, its
    // width level.
    const std::vector<WorldPt3> start = SectionPoints(sections[0]);
    for (const WorldPt3& p : start)
        EXPECT_NEAR(p.x, 0, 1e-6);
    // With the path along x, a section spreads over y for its width and z for its height.
    EXPECT_NEAR(ExtentOf(start).y, 150, 1e-6);
    EXPECT_NEAR(ExtentOf(start).z, 150, 1e-6);
    const std::vector<WorldPt3> end = SectionPoints(sections[1]);
    for (const WorldPt3& p : end)
        EXPECT_NEAR(p.x, 1000, 1e-6);
    EXPECT_NEAR(ExtentOf(end).y, 250, 1e-6);
    EXPECT_NEAR(ExtentOf(end).z, 150, 1e-6);
}

TEST_F(InsulationLiningTest, ElbowSectionsAreTakenAtTheStatedCurveValues) {
    struct Case {
        uint64_t segments;
        std::vector<double> values;
    };
    // For 3 and 4 segments the sections lie at the middle of each segment, (2i + 1) / 2n, with
    // both ends added: 3 segments give 1/6, 3/6 and 5/6 between 0 and 1. Two segments differ: they
    // get one section at half the length, not the two middles 1/4 and 3/4.
    const Case cases[] = {
        {2, {0, 0.5, 1}},
        {3, {0, 1.0 / 6, 0.5, 5.0 / 6, 1}},
        {4, {0, 1.0 / 8, 3.0 / 8, 5.0 / 8, 7.0 / 8, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segments);
        const std::vector<double> values = VWInsulationObj::ElbowSampleValues(c.segments);
        ASSERT_EQ(values.size(), c.values.size());
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.values[i], 1e-12) << i;
    }
    // The two extra values are the ends, which come on top of one value for each segment kept by
    // the cap.
    EXPECT_EQ(VWInsulationObj::ElbowSampleValues(1'000'000).size(), VWInsulationObj::kMaxElbowSegments + 2)
        << "a huge count is capped";
}

TEST_F(InsulationLiningTest, ElbowSectionsSitOnTheQuarterCircleSquareToTheLegsAtTheEnds) {
    // The guide through (0,0) over the corner (1000,0) to (1000,1000) is the quarter circle of radius 1000
    // about (0,1000); a curve value is the fraction of its length.
    struct Case {
        uint64_t segments;
        std::vector<double> degrees;
    };
    // The angles are the curve values times 90 degrees: 1/6 gives 15, 0.5 gives 45 and 5/6 gives
    // 75.
    const Case cases[] = {{2, {0, 45, 90}}, {3, {0, 15, 45, 75, 90}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segments);
        sInsulationData data = Data(false, 400, 200, 25);
        data.numberOfSegments = c.segments;
        const auto sections = LoftSections(Make(data, kLevelElbow));
        ASSERT_EQ(sections.size(), c.degrees.size());
        for (size_t k = 0; k < sections.size(); ++k) {
            const double angle = c.degrees[k] * std::numbers::pi / 180;
            const WorldPt3 centre = CentreOf(SectionPoints(sections[k]));
            // The circle starts at the origin heading along x and turns about (0, 1000), which
            // gives x = 1000 sin a and y = 1000 - 1000 cos a. At 45 degrees the centre is expected
            // near (707.1, 292.9).
            EXPECT_NEAR(centre.x, 1000 * std::sin(angle), 0.5) << k;
            EXPECT_NEAR(centre.y, 1000 - 1000 * std::cos(angle), 0.5) << k;
            EXPECT_NEAR(centre.z, 0, 1e-6) << k;
        }
        // The end sections stand square to the legs, 450 wide level and 250 high.
        const Extent first = ExtentOf(SectionPoints(sections.front()));
        EXPECT_NEAR(first.x, 0, 1e-6);
        EXPECT_NEAR(first.y, 450, 1e-6);
        EXPECT_NEAR(first.z, 250, 1e-6);
        // The last leg runs along y, so the width now lies along x, and the extent of 0 moves to
        // y.
        const Extent last = ExtentOf(SectionPoints(sections.back()));
        EXPECT_NEAR(last.x, 450, 1e-6);
        EXPECT_NEAR(last.y, 0, 1e-6);
        EXPECT_NEAR(last.z, 250, 1e-6);
    }
}

TEST_F(InsulationLiningTest, AVerticalElbowSectionTakesThePlanDirectionOfTheLevelLeg) {
    // A level leg along y rising into a vertical leg: the last section lies flat at the top, turned like
    // the level leg's section, its 450 width across the leg along x.
    sInsulationData data = Data(false, 400, 200, 25);
    data.numberOfSegments = 2;
    // A vertical leg has no direction in plan, so by itself it leaves open which way the width
    // lies. The level leg before it settles that.
    const auto sections = LoftSections(Make(data, {{0, 0, 0}, {0, 1000, 0}, {0, 1000, 1000}}));
    ASSERT_EQ(sections.size(), 3u);
    const Extent first = ExtentOf(SectionPoints(sections.front()));
    EXPECT_NEAR(first.x, 450, 1e-6);
    EXPECT_NEAR(first.y, 0, 1e-6);
    const std::vector<WorldPt3> last = SectionPoints(sections.back());
    for (const WorldPt3& p : last)
        EXPECT_NEAR(p.z, 1000, 1e-6);
    // In the section laid flat, the 250 of the height run along y, the direction of the level leg.
    EXPECT_NEAR(ExtentOf(last).x, 450, 1e-6);
    EXPECT_NEAR(ExtentOf(last).y, 250, 1e-6);
}

// --- Material name and class ---

TEST_F(InsulationLiningTest, TheBodyBearsTheDefinitionsClassAndTheObjectItsNameWhichOutlivesIt) {
    const InternalIndex wool = sdk.AddClass("Insulation-Wool");
    sInsulationData data = Data(false, 400, 200, 25);
    sInsulation definition;
    definition.name = "Rock wool";
    definition.classIndex = wool;
    TInsulationRanges ranges;
    InEvent([&] { Insulation::Add(kDiscipline, definition, ranges); });
    // Data has stored a definition of its own; the id is replaced before the object is made, so
    // that the object uses the one with the class.
    data.materialId = definition.id;
    // Two segments make the body a loft, which bears the class itself; in a straight run the class
    // is looked up on the profile.
    data.numberOfSegments = 2;
    const MCObjectHandle object = Make(data, kLevelElbow);
    EXPECT_EQ(Param(object, "strMaterial"), "Rock wool");
    ASSERT_EQ(Drawn(object, ObjectKinds::LoftSurface).size(), 1u);
    EXPECT_EQ(Drawn(object, ObjectKinds::LoftSurface)[0]->classIndex, wool);

    InEvent([&] { Insulation::Remove(kDiscipline, definition); });
    // Without this reset the checks below would only see the old drawing. The redraw finds no
    // definition for the id: the name stays as stored, the body is still drawn, and the removed
    // definition's class is no longer applied.
    sdk.ResetObject(object);
    EXPECT_EQ(Param(object, "strMaterial"), "Rock wool");
    ASSERT_EQ(Drawn(object, ObjectKinds::LoftSurface).size(), 1u) << "still drawn";
    EXPECT_NE(Drawn(object, ObjectKinds::LoftSurface)[0]->classIndex, wool);
}

TEST_F(InsulationLiningTest, AStraightLiningProfileBearsTheLiningsNameAndClass) {
    const InternalIndex felt = sdk.AddClass("Lining-Felt");
    sLining lining;
    lining.name = "Acoustic felt";
    lining.classIndex = felt;
    TInsulationRanges ranges;
    InEvent([&] { Lining::Add(kDiscipline, lining, ranges); });
    sInsulationData data = Data(true, 380, 180, 10);
    data.materialId = lining.id;
    const MCObjectHandle object = Make(data, kStraight);
    EXPECT_EQ(Param(object, "strMaterial"), "Acoustic felt");
    const std::vector<HostObject*> extrusions = Drawn(object, ObjectKinds::ExtrudeAlongPath);
    ASSERT_EQ(extrusions.size(), 1u);
    // The last member of the extrusion is its profile, and the class is expected there.
    EXPECT_EQ(extrusions[0]->lastMember->classIndex, felt);
}

// --- Bad input ---

TEST_F(InsulationLiningTest, NothingIsCreatedWithoutPathOrThickness) {
    struct Case {
        const char* what;
        double thickness;
        bool path;
    };
    // NaN needs a row of its own: each ordered comparison with it is false, so a check such as
    // thickness <= 0 would let it through.
    const Case cases[] = {
        {"thickness 0 with a material", 0, true},
        {"a negative thickness", -5, true},
        {"a thickness that is no number", std::nan(""), true},
        {"no path", 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sInsulationData data = Data(false, 400, 200, c.thickness);
        const MCObjectHandle path = c.path ? Path(kStraight) : nullptr;
        // Counted after the path is made, because the path is itself a member of the layer and
        // would otherwise look like something the call had left behind.
        const size_t before = Doc().Members(Doc().ActiveLayer()).size();
        EXPECT_EQ(VWInsulationObj::CreateInsulationObj(path, kDiscipline, data), nullptr);
        // The null result alone would not show whether a half-made object stayed in the layer.
        EXPECT_EQ(Doc().Members(Doc().ActiveLayer()).size(), before);
    }
}

TEST_F(InsulationLiningTest, BadValuesDrawNoBodyOrAFiniteOneWithoutCrashing) {
    struct Case {
        const char* what;
        std::vector<WorldPt3> path;
        int32_t materialId; // 0: the defined material
        MEP::eDiscipline discipline;
        // A width of zero would still leave 0 + 2 × 25 = 50 outside, yet a component without any
        // size is expected to get no body.
        double width, height;
        uint64_t segments;
        bool body;
    };
    const std::vector<WorldPt3> coincident{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    // Each row expects an object without a body: the definition cannot be looked up, the component
    // has no size, the path has no length, or the elbow lacks the three vertices it needs for a
    // corner.
    const Case cases[] = {
        {"no material", kStraight, -1, kDiscipline, 400, 200, 1, false},
        {"no discipline", kStraight, 0, MEP::kDisciplineNone, 400, 200, 1, false},
        {"sizes of zero", kStraight, 0, kDiscipline, 0, 0, 1, false},
        {"sizes of zero in an elbow", kLevelElbow, 0, kDiscipline, 0, 0, 2, false},
        {"coincident vertices, straight", coincident, 0, kDiscipline, 400, 200, 1, false},
        {"coincident vertices, elbow", coincident, 0, kDiscipline, 400, 200, 2, false},
        {"an elbow on a path of two vertices", kStraight, 0, kDiscipline, 400, 200, 2, false},
        {"an elbow on a path of one vertex", {{5, 5, 5}}, 0, kDiscipline, 400, 200, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sInsulationData data = Data(false, c.width, c.height, 25);
        // The table cannot name the id that Data has just been given, so 0 means to keep it; -1
        // puts no material in its place.
        if (c.materialId != 0)
            data.materialId = c.materialId;
        data.numberOfSegments = c.segments;
        const MCObjectHandle object = Make(data, c.path, c.discipline);
        ASSERT_NE(object, nullptr) << "a positive thickness always makes the object";
        EXPECT_EQ(HasBody(object), c.body);
        // Checked without a body as well, since a path of no length could still leave curves whose
        // directions came from a division by zero.
        EXPECT_TRUE(AllFinite(AllObjects()));
    }
}

} // namespace
