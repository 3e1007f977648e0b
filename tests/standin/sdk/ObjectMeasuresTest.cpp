// The host's measures of objects: perimeters and plan areas of the plan shapes, volumes of bodies, in the
// document's area and volume units (program variables 176 and 180), and the faces of roofs.

#include "standin/DocumentFixture.h"

#include "host/SDKMeasures.h"

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

constexpr double kMeasuredPi = std::numbers::pi;

// Takes an empty polygon or polyline that the caller created, so one helper serves plan polygons,
// polylines and 3D polygons. It returns the same handle, which lets a call be nested in another,
// as the hole below does.
MCObjectHandle MeasuredPolygon(ISDK& sdk, MCObjectHandle poly, std::initializer_list<WorldPt3> vertices,
                               bool closed) {
    for (const WorldPt3& vertex : vertices)
        sdk.AddVertex(poly, vertex);
    sdk.SetPolyClosed(poly, closed);
    return poly;
}

// The corners run counterclockwise from the origin, which gives a positive area, and index 2 is
// the far corner (2000, 2000).
MCObjectHandle TwoMetreSquare(ISDK& sdk, MCObjectHandle poly) {
    return MeasuredPolygon(sdk, poly, {{0, 0, 0}, {2000, 0, 0}, {2000, 2000, 0}, {0, 2000, 0}}, true);
}

// A shape, its perimeter in millimetres and its area in square metres (the unit of a drawing in
// millimetres), each worked out by hand, and how close the host must come.
struct MeasuredShape {
    const char* name;
    // The table is built before any test has a host, so each entry keeps a function that makes its
    // shape later, in the drawing of the test.
    std::function<MCObjectHandle(ISDK&)> make;
    double perimeter;
    double squareMetres;
    // A share of the expected value and not a length or area. Where 0 is expected the margin is 0
    // too, so the host must answer exactly 0.
    double tolerance = 1e-6;
};

const MeasuredShape kMeasuredShapes[] = {
    {"rectangle 2 m by 3 m",
     [](ISDK& sdk) {
         // The perimeter is 2 × (2000 + 3000) = 10000 mm, the area 2 × 3 = 6 m².
         return sdk.CreateRectangle({0, 3000}, {2000, 0});
     },
     10000, 6},
    {"circle of 1 m radius",
     [](ISDK& sdk) {
         // An oval is given by the corners of its box: 2000 mm across makes a radius of 1000, a
         // perimeter of 2000π mm and an area of π m².
         return sdk.CreateOval({-1000, -1000}, {1000, 1000});
     },
     2000 * kMeasuredPi, kMeasuredPi},
    // The ellipse of semi-axes 2 and 1 has the perimeter 9.688448220547675 (complete elliptic integral).
    {"ellipse 4 m by 2 m",
     [](ISDK& sdk) {
         // The box of 4000 by 2000 gives the semi-axes 2 m and 1 m, hence the area π × 2 × 1.
         return sdk.CreateOval({0, 0}, {4000, 2000});
     },
     9688.448220547675, 2 * kMeasuredPi},
    {"rounded rectangle 2 m by 1 m, corners of 0.4 m",
     [](ISDK& sdk) {
         // The 400 is the full width and height of the corner's oval, so its radius is 200. The
         // straight sides are 2000 - 400 = 1600 and 1000 - 400 = 600, the four corners together
         // make a circle of 400π mm, and the area loses (4 - π) × 0.2² m².
         return sdk.CreateRRectangle({0, 0}, {2000, 1000}, 400, 400);
     },
     2 * 1600 + 2 * 600 + 400 * kMeasuredPi, 2 - (4 - kMeasuredPi) * 0.04},
    {"quarter arc of 1 m radius: the arc and its wedge",
     [](ISDK& sdk) {
         // The perimeter is the arc alone, a quarter of 2000π mm, without the two radii. The area
         // is that of the wedge between them.
         return sdk.CreateArc({-1000, -1000}, {1000, 1000}, 0, 90);
     },
     500 * kMeasuredPi, kMeasuredPi / 4},
    {"polygon running clockwise: a negative area",
     [](ISDK& sdk) {
         // The corners go up first and then right, so the signed area is -1 m², while the
         // perimeter stays 4 × 1000 mm.
         return MeasuredPolygon(sdk, sdk.CreatePolygon(),
                                {{0, 0, 0}, {0, 1000, 0}, {1000, 1000, 0}, {1000, 0, 0}}, true);
     },
     4000, -1},
    {"open polyline: no closing segment, the area closed",
     [](ISDK& sdk) {
         // The sides of 3000 and 4000 make 7000. The closing side of 5000 is not counted, yet the
         // area is the whole triangle, 3 × 4 / 2 = 6 m².
         return MeasuredPolygon(sdk, sdk.CreatePolyline(), {{0, 0, 0}, {3000, 0, 0}, {3000, 4000, 0}}, false);
     },
     7000, 6},
    {"polyline with a hole: both outlines, the hole's area taken off",
     [](ISDK& sdk) {
         MCObjectHandle outer = MeasuredPolygon(
             sdk, sdk.CreatePolygon(), {{0, 0, 0}, {10000, 0, 0}, {10000, 10000, 0}, {0, 10000, 0}}, true);
         // The hole is a right triangle with legs of 1000 mm: it adds 2000 + 1000√2 mm to the
         // perimeter and takes 0.5 m² from the area. It runs clockwise, against the outer outline.
         sdk.AddHoleToPolyline(outer,
                               MeasuredPolygon(sdk, sdk.CreatePolygon(),
                                               {{1000, 1000, 0}, {1000, 2000, 0}, {2000, 2000, 0}}, true));
         return outer;
     },
     40000 + 2000 + 1000 * std::sqrt(2.0), 100 - 0.5},
    // The rounded corner of 0.5 m takes 2 × 0.5 m of sides for a quarter circle and cuts off (1 - π/4) ×
    // 0.25 m²; the host draws the arc in short straight pieces, close within a millimetre.
    {"square of 2 m with a rounded corner",
     [](ISDK& sdk) {
         MCObjectHandle square = TwoMetreSquare(sdk, sdk.CreatePolygon());
         // With the far corner rounded, the perimeter is about 7785.4 mm and the area about 3.946
         // m².
         sdk.SetVertexArcRadius(square, 2, 500);
         return square;
     },
     8000 - 1000 + 250 * kMeasuredPi, 4 - (1 - kMeasuredPi / 4) * 0.25, 1e-3},
    {"line: no outline measured",
     [](ISDK& sdk) {
         return sdk.CreateLine({0, 0}, {1000, 0});
     },
     0, 0},
    {"3D polygon: measured by the module itself",
     [](ISDK& sdk) {
         return MeasuredPolygon(sdk, sdk.Create3DPolygon(), {{0, 0, 0}, {1000, 0, 0}, {0, 1000, 500}}, true);
     },
     0, 0},
};

class ObjectMeasuresTest : public DocumentFixture {
protected:
    // An extrusion of a 1 m by 2 m rectangle, 0.5 m high: 1 m³.
    MCObjectHandle CubicMetre() {
        return sdk.CreateExtrude(sdk.CreateRectangle({0, 0}, {1000, 2000}), 0, 500);
    }
    double Variable(int16_t selector) {
        TVariableBlock value;
        // Starts as NaN so that a variable that cannot be read does not pass for a number: the
        // comparison that uses the result then fails too.
        double number = std::numeric_limits<double>::quiet_NaN();
        EXPECT_TRUE(sdk.GetProgramVariable(selector, value) && value.GetReal(number));
        return number;
    }
};

TEST_F(ObjectMeasuresTest, PlanShapesMeasureTheirOutlinesAndAreas) {
    for (const MeasuredShape& shape : kMeasuredShapes) {
        SCOPED_TRACE(shape.name);
        MCObjectHandle object = shape.make(sdk);
        ASSERT_NE(object, nullptr);
        EXPECT_NEAR(sdk.GetObjectPerimeter(object), shape.perimeter, shape.perimeter * shape.tolerance);
        // The margin takes the absolute value because the clockwise polygon's area is below 0, and
        // a negative margin could never be met.
        EXPECT_NEAR(sdk.GetObjectArea(object), shape.squareMetres,
                    std::abs(shape.squareMetres) * shape.tolerance);
        EXPECT_EQ(sdk.GetObjectVolume(object), 0) << "a plan shape has no body";
    }
}

TEST_F(ObjectMeasuresTest, MovingOrTurningAShapeKeepsItsMeasures) {
    MCObjectHandle oval = sdk.CreateOval({0, 0}, {4000, 2000});
    const double perimeter = sdk.GetObjectPerimeter(oval);
    // After a turn of 30 degrees the oval no longer fills an upright box, so measures taken from
    // its bounds in the drawing would change.
    sdk.TransformObject(oval, Standin::Document::PlacementMatrix({500, -300, 0}, 30));
    EXPECT_DOUBLE_EQ(sdk.GetObjectPerimeter(oval), perimeter);
    EXPECT_DOUBLE_EQ(sdk.GetObjectArea(oval), 2 * kMeasuredPi);
}

TEST_F(ObjectMeasuresTest, BodiesMeasureTheirVolume) {
    MCObjectHandle extrusion = CubicMetre();
    EXPECT_NEAR(sdk.GetObjectVolume(extrusion), 1, 1e-12);
    EXPECT_EQ(sdk.GetObjectPerimeter(extrusion), 0) << "the module measures an extrusion's profile itself";
    // Converts a second body of the same size, whose volume must still be 1 m³ when it is a
    // generic solid.
    MCObjectHandle generic = sdk.ConvertToGenericSolid(CubicMetre());
    ASSERT_NE(generic, nullptr);
    EXPECT_NEAR(sdk.GetObjectVolume(generic), 1, 1e-12);
    EXPECT_EQ(sdk.GetObjectVolume(nullptr), 0);
}

// Whatever the length unit, the area and volume the host reports, turned into square and cubic millimetres
// through variables 176 and 180 as the framework does, give the same measures.
TEST_F(ObjectMeasuresTest, EveryLengthUnitReportsInUnitsItsVariablesConvert) {
    struct UnitCase {
        Standin::LengthUnit unit;
        double areaUnits;   // variable 176: area units in a square inch
        double volumeUnits; // variable 180: volume units in a cubic inch
    };
    // A square inch is 25.4² = 645.16 mm², or 645.16e-6 m², and a cubic inch is 16387.064e-9 m³.
    // Drawings in inches report in square and cubic feet like those in feet, hence 1/144 and
    // 1/1728 for both.
    const UnitCase cases[] = {
        {Standin::LengthUnit::Millimetre, 645.16e-6, 16387.064e-9},
        {Standin::LengthUnit::Metre, 645.16e-6, 16387.064e-9},
        {Standin::LengthUnit::Inch, 1.0 / 144, 1.0 / 1728},
        {Standin::LengthUnit::Foot, 1.0 / 144, 1.0 / 1728},
    };
    // Made once, before the unit changes: the loop changes what is reported, while the shapes keep
    // their size.
    MCObjectHandle rectangle = sdk.CreateRectangle({0, 0}, {2000, 3000});
    MCObjectHandle extrusion = CubicMetre();
    for (const UnitCase& units : cases) {
        SCOPED_TRACE(Standin::InfoOf(units.unit).mark);
        doc.SetLengthUnit(units.unit);
        EXPECT_NEAR(Variable(kProgramVariable_AreaUnits), units.areaUnits, units.areaUnits * 1e-12);
        EXPECT_NEAR(Variable(kProgramVariable_VolumeUnits), units.volumeUnits, units.volumeUnits * 1e-12);
        // In metres this is 6 × 645.16 / 645.16e-6 = 6e6 mm². In feet the area is about 64.58, and
        // 64.58 × 645.16 × 144 comes to the same.
        const double squareMillimetres =
            sdk.GetObjectArea(rectangle) * kWorldCoordsPerInch_Squared / Variable(kProgramVariable_AreaUnits);
        const double cubicMillimetres = sdk.GetObjectVolume(extrusion) * kWorldCoordsPerInch *
                                        kWorldCoordsPerInch_Squared / Variable(kProgramVariable_VolumeUnits);
        EXPECT_NEAR(squareMillimetres, 6e6, 1e-3);
        EXPECT_NEAR(cubicMillimetres, 1e9, 1e-1);
    }
}

TEST_F(ObjectMeasuresTest, UnitVariablesSetChangeTheReportsUnlessTheyAreNoNumberAboveZero) {
    MCObjectHandle squareInch = sdk.CreateRectangle({0, 0}, {25.4, 25.4});
    // One area unit in a square inch makes the unit the square inch itself, so the 25.4 mm square
    // measures 1.
    ASSERT_TRUE(sdk.SetProgramVariable(kProgramVariable_AreaUnits, TVariableBlock(1.0)));
    EXPECT_NEAR(sdk.GetObjectArea(squareInch), 1, 1e-12) << "square inches";
    EXPECT_FALSE(sdk.SetProgramVariable(kProgramVariable_AreaUnits, TVariableBlock("sq in")))
        << "the unit is a number";
    // The order matters: 0 and -1 are stored, and the two refused values then leave -1 in place.
    // Were NaN tried first, the 1.0 set above would still hold and the area would be 1.
    for (const double bad :
         {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        // A value that is not finite is not stored: the last one, below 0, stays.
        EXPECT_EQ(sdk.SetProgramVariable(kProgramVariable_AreaUnits, TVariableBlock(bad)),
                  std::isfinite(bad));
        EXPECT_NEAR(sdk.GetObjectArea(squareInch), 645.16e-6, 1e-15)
            << "the drawing's own unit: square metres";
    }
}

TEST_F(ObjectMeasuresTest, ARoofAnswersItsFacesPlacedInItsContainer) {
    HostObject* roof = doc.CreateObject(ObjectKinds::Roof);
    // The corners are in the roof's own coordinates; the matrix set below places them.
    roof->roofFaces = {{{0, 0, 0}, {4000, 0, 0}, {4000, 2000, 1000}},
                       {{0, 0, 0}, {0, 1000, 0}, {1000, 0, 500}}};
    roof->matrix = Standin::Document::PlacementMatrix({100, 200, 300}, 90);
    ASSERT_EQ(sdk.GetRoofFaceCount(roof), 2);
    std::vector<WorldPt3> face;
    std::vector<WorldPt> planar;
    ASSERT_TRUE(sdk.GetRoofFace(roof, 0, face, planar));
    // A turn of 90 degrees takes (x, y) to (-y, x), then the offset is added. The third corner
    // (4000, 2000, 1000) becomes (-2000, 4000, 1000) and so (-1900, 4200, 1300).
    const std::vector<WorldPt3> placed = {{100, 200, 300}, {100, 4200, 300}, {-1900, 4200, 1300}};
    ASSERT_EQ(face.size(), placed.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(face[i].x, placed[i].x, 1e-9);
        EXPECT_NEAR(face[i].y, placed[i].y, 1e-9);
        EXPECT_NEAR(face[i].z, placed[i].z, 1e-9);
        EXPECT_EQ(planar[i], (WorldPt{face[i].x, face[i].y})) << "the plan corners are the corners without z";
    }
    // Index 2 is one past the last of the two faces. The vectors still hold the corners of face 0,
    // so the failed call must empty them.
    EXPECT_FALSE(sdk.GetRoofFace(roof, 2, face, planar));
    EXPECT_TRUE(face.empty() && planar.empty());
    EXPECT_FALSE(sdk.GetRoofFace(roof, -1, face, planar));

    // An object of another kind answers 0 faces and a failure.
    MCObjectHandle rectangle = sdk.CreateRectangle({0, 0}, {1, 1});
    EXPECT_EQ(sdk.GetRoofFaceCount(rectangle), 0);
    EXPECT_FALSE(sdk.GetRoofFace(rectangle, 0, face, planar));
    EXPECT_EQ(sdk.GetRoofFaceCount(doc.CreateObject(ObjectKinds::Roof)), 0) << "a roof without faces";
}

} // namespace
