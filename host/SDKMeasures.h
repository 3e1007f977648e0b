#pragma once
// Measures of the document's objects as the host reports them, and the faces of roofs.
//
// Lengths are millimetres. Areas and volumes come in the document's area and volume units, which program
// variables 176 and 180 (reals) give: how many area units make a square inch and how many volume units make
// a cubic inch. So area × kWorldCoordsPerInch_Squared ÷ (variable 176) is square millimetres and volume ×
// kWorldCoordsPerInch³ ÷ (variable 180) cubic millimetres. Until they are set, a drawing in millimetres,
// centimetres or metres measures in square and cubic metres, one in inches or feet in square and cubic feet;
// a variable set to a value that is not a number above 0 leaves the host on that default unit.
//
// What is measured, in the coordinates of the object's container:
// - rectangles (kind 3), polygons (5), ovals (6), arcs (12), rounded rectangles (13) and polylines (21): the
//   perimeter is the length of the outline (an open polyline without a closing segment, a polyline's holes
//   included), the area that of the outline taken closed less its holes. Ovals, arcs and rounded rectangles
//   are measured along their true curves; vertices rounded by an arc along the short straight pieces the host
//   draws them with. The area of a polygon or polyline is negative when its vertices run clockwise; that of
//   an arc is the wedge between its curve and its centre.
// - objects with a body (host/SDKSolids.h: extrusions, solids, generic solids, walls ...): the volume of the
//   body. Every other object measures 0.

#include "host/HostTypes.h"

#include <vector>

namespace ObjectKinds {
inline constexpr ObjectKind Roof = 83; // a roof of flat faces
} // namespace ObjectKinds

// The program variables of the document's area and volume units (reals).
inline constexpr int16_t kProgramVariable_AreaUnits = 176;
inline constexpr int16_t kProgramVariable_VolumeUnits = 180;

// Millimetres in an inch, and square millimetres in a square inch.
inline constexpr double kWorldCoordsPerInch = 25.4;
inline constexpr double kWorldCoordsPerInch_Squared = 645.16;

class ISDKMeasures {
public:
    // 0 for other objects and a null handle.
    virtual double GetObjectPerimeter(MCObjectHandle object) = 0;
    virtual double GetObjectArea(MCObjectHandle object) = 0;
    virtual double GetObjectVolume(MCObjectHandle object) = 0;

    // A roof (kind 83) is made of flat faces, in order. The number of faces: 0 for another object.
    virtual int32_t GetRoofFaceCount(MCObjectHandle roof) = 0;
    // One face by index from 0: its corners in space and the same corners seen in plan (z left out), in the
    // coordinates of the roof's container. False, both left empty, for an index out of range or another
    // object.
    virtual bool GetRoofFace(MCObjectHandle roof, int32_t index, std::vector<WorldPt3>& face,
                             std::vector<WorldPt>& planar) = 0;

protected:
    ~ISDKMeasures() = default;
};
