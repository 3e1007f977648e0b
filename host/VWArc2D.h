#pragma once
// A circular arc of the plan: centre, radius, the angle of its start and the angle it sweeps, in degrees
// from the +x direction, positive counter-clockwise.

#include "host/VWPoint2D.h"

namespace VWFC::Math {

class VWArc2D {
public:
    VWArc2D() = default;
    VWArc2D(const VWPoint2D& center, double radius, double startDegrees, double sweepDegrees)
        : fCenter(center), fRadius(radius), fStartDegrees(startDegrees), fSweepDegrees(sweepDegrees) {}

    const VWPoint2D& GetCenter() const { return fCenter; }
    double GetRadius() const { return fRadius; }
    double GetStartAngle() const { return fStartDegrees; }
    double GetSweepAngle() const { return fSweepDegrees; }

    // The point of the circle at the angle in degrees.
    VWPoint2D GetPointAtAngle(double degrees) const;
    VWPoint2D GetStartPoint() const { return GetPointAtAngle(fStartDegrees); }
    VWPoint2D GetEndPoint() const { return GetPointAtAngle(fStartDegrees + fSweepDegrees); }
    VWPoint2D GetMidPoint() const { return GetPointAtAngle(fStartDegrees + fSweepDegrees / 2); }
    // The length along the arc, whichever way it sweeps.
    double GetArcLength() const;

private:
    VWPoint2D fCenter;
    double fRadius = 0;
    double fStartDegrees = 0;
    double fSweepDegrees = 0;
};

} // namespace VWFC::Math
