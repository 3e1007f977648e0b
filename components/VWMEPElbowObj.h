#pragma once
// The component kind elbow: a bend that turns a run through one corner. Its path has three vertices, the
// start, the corner and the outgoing end; the length of the first leg is its radius. It draws a plan arc
// with rise and drop symbols and fitting lines, and in the model a body bent along a curve through the
// corner: extruded when round, lofted through sections when built from straight pieces. Its radius can be
// changed, and the segment groups at its ends follow. One leaf class per discipline.

#include "components/VWMEPComponentObj.h"

namespace VWFC::VWObjects {

class VWMEPElbowObj : public VWMEPComponentObj {
public:
    // Both set the component type to elbow, work out angle and radius from the path, read the elbow style
    // and define the connection spots (the ends of the path).
    explicit VWMEPElbowObj(MCObjectHandle object);
    VWMEPElbowObj(MCObjectHandle object, const std::vector<sMEPMaterial>& materials);

    // Degrees between the reversed first leg and the second leg: 180 straight on, 90 a right angle; 0
    // unless the path has three vertices.
    double GetAngle() const { return fAngle; }
    // The length of the first leg; 0 unless the path has three vertices.
    double GetRadius() const { return fRadius; }

    // Draws the elbow; answers 0, or -2 when the path does not have three vertices. "Angle" and "Radius"
    // are written in every case, each only when it changed.
    int32_t ReDrawObject() override;
    // Makes sure the three custom control points exist and, for a level elbow, puts point 2 on the corner
    // and, at a right angle, points 0 and 1 on the mirror images of the ends through the corner.
    void HandleControlPoints() override;

    // Asks for a radius until one of at least `minimum` and above 0 is entered, unless `radius` already is
    // one. True when the user cancelled.
    static bool GetElbowRadius(double minimum, double& radius);
    // Gives the elbow the radius (asked for when it is below half the start width or not above 0): both
    // legs change by the difference and the segment groups met at the elbow's ends move their meeting
    // vertex with them (a group whose meeting piece is used up is deleted). Recorded in the undo event
    // already open. False, with nothing changed, without three path vertices, on cancel, for the current
    // radius, when a neighbour is not a segment group or when a neighbour's meeting piece is shorter than
    // the growth: those two tell the user the largest radius the neighbours make room for, or that they
    // leave none.
    bool SetRadius(double radius);
    // Why the neighbours leave no room for the radius, named by the label, as SetRadius tells it; empty when
    // they do (or the
    // path is not three vertices). Nothing is asked or changed.
    TXString NoRoomFor(double radius, const TXString& radiusLabel);

private:
    // The model: snap loci, the path curve and the body with insulation and lining.
    void DrawModel(const VWFC::Math::VWPoint3D& p0, const VWFC::Math::VWPoint3D& p1,
                   const VWFC::Math::VWPoint3D& p2);
    void DrawRoundBody(MCObjectHandle curve, const VWFC::Math::VWPoint3D& p0, const VWFC::Math::VWPoint3D& p1,
                       const VWFC::Math::VWPoint3D& p2);
    void DrawSegmentedBody(MCObjectHandle curve, const VWFC::Math::VWPoint3D& p0,
                           const VWFC::Math::VWPoint3D& p1, const VWFC::Math::VWPoint3D& p2);
    // The plan: the arc, the rise or drop symbol and the fitting lines.
    void DrawPlan(const VWFC::Math::VWPoint3D& p0, const VWFC::Math::VWPoint3D& p1,
                  const VWFC::Math::VWPoint3D& p2);
    void DrawFittingLines(const VWFC::Math::VWPoint3D& p0, const VWFC::Math::VWPoint3D& p1,
                          const VWFC::Math::VWPoint3D& p2);
    // Writes "Angle" and "Radius" when they differ from the stored values.
    void WriteAngleAndRadius();
    // The three points lie level: the heights of neighbours agree within 0.1 mm.
    static bool IsLevel(const VWFC::Math::VWPoint3D& p0, const VWFC::Math::VWPoint3D& p1,
                        const VWFC::Math::VWPoint3D& p2);
    // Round unless built from two or more straight pieces.
    bool IsRound() const { return fSettings.roundElbow || fSettings.elbowSegments < 2; }
    void ReadElbow();

    double fAngle = 0;
    double fRadius = 0;
};

class VWPipeElbowObj : public VWMEPElbowObj {
public:
    using VWMEPElbowObj::VWMEPElbowObj;
};

class VWDuctElbowObj : public VWMEPElbowObj {
public:
    using VWMEPElbowObj::VWMEPElbowObj;
};

class VWCableCarrierElbowObj : public VWMEPElbowObj {
public:
    using VWMEPElbowObj::VWMEPElbowObj;
};

} // namespace VWFC::VWObjects
