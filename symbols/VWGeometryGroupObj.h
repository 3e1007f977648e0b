#pragma once
// The wrapper of a plug-in object whose record format is "GeometryGroup": the object keeps plain geometry in
// its profile group, draws copies of it, and writes the perimeter, plan area, 3D area and volume of that
// geometry into its parameters "Perimeter", "Area", "Area3D" and "Volume" (reals: millimetres, square and
// cubic millimetres). It reads its "Name". The module registers no object type with that record; the
// wrapper is built for one drawing of one object and then discarded.
//
// Construction and the moving of objects into the profile group (VWGeometryGroupObj.cpp); the drawing and the
// measures by kind (VWGeometryGroupObjMeasures.cpp).

#include "host/VWParametricObj.h"

#include <cstdint>
#include <vector>

namespace VWFC::VWObjects {

class VWGeometryGroupObj : public VWParametricObj {
public:
    static constexpr const char* kFormatName = "GeometryGroup";
    // What DrawObject answers when another object of the drawing bears the same name.
    static constexpr int32_t kNameTaken = -2;

    // Wraps the object. A plug-in object gets its name read and, when it has no profile group yet, an empty
    // one.
    explicit VWGeometryGroupObj(MCObjectHandle object);
    virtual ~VWGeometryGroupObj() = default;

    // A plug-in object carrying a record of the format "GeometryGroup".
    static bool IsGeometryGroupObj(MCObjectHandle object);

    // Moves the objects, in order, into the profile group (made when the object has none): rectangles,
    // polygons, ovals, rounded rectangles, polylines, 3D polygons, NURBS curves and kPlainShapeKind go in,
    // with object variable 1160 turned off; null handles and kPassedOverKind are passed over; any other
    // object is deselected and left where it is, and one alert tells of all of them. True when at least one
    // object went in; false at once for no objects.
    bool AddObjects(const std::vector<MCObjectHandle>& objects);

    // Refuses to draw (kNameTaken, with the host's alert, nothing drawn or written) when the object's name is
    // not empty and another "GeometryGroup" object of the drawing bears it. Else draws a regenerated copy of
    // each member of the profile group (null handles and kPassedOverKind left out), sums their measures and
    // writes them; answers 0. Areas and volumes that the host reports in document units are turned into
    // square and cubic millimetres through program variables 176 and 180; where a variable is not a number
    // above 0, the measures depending on it are 0.
    int32_t DrawObject();

private:
    // Two kinds of the host's that only their numbers name: a plain shape that the group takes and measures
    // like a rectangle, and one that it passes over.
    static constexpr ObjectKind kPlainShapeKind = 4;
    static constexpr ObjectKind kPassedOverKind = 90;

    // Perimeter, plan area, 3D area and volume.
    struct SMeasures {
        double perimeter = 0;
        double area = 0;
        double area3D = 0;
        double volume = 0;
        SMeasures& operator+=(const SMeasures& other);
    };
    // Square millimetres in the document's area unit and cubic millimetres in its volume unit; 0 where the
    // host's unit is no number above 0.
    struct SUnits {
        double area = 0;
        double volume = 0;
    };

    // Kinds passed over in the profile group (0: no object), and kinds of plain geometry that may join it.
    static bool IsPassedOver(ObjectKind kind);
    static bool CanJoinGroup(ObjectKind kind);
    bool IsNameTaken() const;
    static SUnits DocumentUnits();
    // The measures of one drawn copy by its kind.
    static SMeasures Measure(MCObjectHandle copy, const SUnits& units);
    static SMeasures MeasureExtrude(MCObjectHandle extrude, const SUnits& units);
    static SMeasures MeasurePolygon3D(MCObjectHandle polygon);
    static SMeasures MeasureRoof(MCObjectHandle roof);

    TXString fName;
    SMeasures fSums;
};

} // namespace VWFC::VWObjects
