#pragma once
// A plain extrusion (kind 24) of the drawing: a plan outline extruded along its own z axis between two
// heights, placed by its matrix.

#include "host/VWObject.h"
#include "host/VWPoint3D.h"

namespace VWFC::VWObjects {

class VWExtrudeObj : public VWObject {
public:
    // Two points closer in height than this lie level.
    static constexpr double kLevelTolerance = 0.1 * kWorldCoordsPerMM;

    explicit VWExtrudeObj(MCObjectHandle extrude) : VWObject(extrude) {}
    // A new extrusion of the profile (a closed plan outline around its origin, which moves into the
    // extrusion) along the segment between the two points. The profile stands square to the segment at the
    // first point with its x axis level (the world x axis for an upright segment) and is extruded by the
    // segment's length along the axis that runs from the lower point to the higher, from the first to the
    // second when they lie level. A segment falling from the first point therefore extrudes away from the
    // second; a negative thickness (SetThickness) turns it towards it. The wrapper holds null, the profile
    // left as it was, for a profile the host cannot extrude and for points that coincide.
    VWExtrudeObj(MCObjectHandle profile, const VWFC::Math::VWPoint3D& first,
                 const VWFC::Math::VWPoint3D& second);

    static bool IsExtrudeObject(MCObjectHandle object);

    // The top height minus the bottom height: negative for an outline extruded against its axis; 0 for a
    // wrapper of another object.
    double GetThickness() const;
    // Keeps the bottom and moves the top; a thickness of 0 or one that is not finite changes nothing.
    void SetThickness(double thickness);
};

} // namespace VWFC::VWObjects
