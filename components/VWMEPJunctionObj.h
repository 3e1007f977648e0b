#pragma once
// The component kind junction: where branches (legs) join a straight main run. Its path is the main run,
// two vertices p0 and p1 whose midpoint is the junction centre and whose half length is the junction
// radius. The legs are records stored in the junction object itself (JunctionLegs.h): each adds its flow
// to the junction's, and gets a connection spot, a control point and a body of its own. One leaf class per
// discipline.

#include "components/JunctionLegs.h"
#include "components/VWMEPComponentObj.h"

#include <vector>

namespace VWFC::VWObjects {

class VWMEPJunctionObj : public VWMEPComponentObj {
public:
    // Both read the radius and the legs and define the connection spots; the one with materials works out
    // the flow first.
    explicit VWMEPJunctionObj(MCObjectHandle object);
    VWMEPJunctionObj(MCObjectHandle object, const std::vector<sMEPMaterial>& materials);

    // Appends the stored legs; true when the list is not empty afterwards.
    bool GetLegs(std::vector<sUserData_JunctionLeg>& legs);
    // Makes the list this wrapper's legs and replaces the stored legs with it. The caller resets the
    // object.
    void SaveLegs(const std::vector<sUserData_JunctionLeg>& legs);

    // Half the length of the main run; 0 for a path that is not two vertices.
    double GetRadius() const { return fRadius; }
    // The leg direction towards a point of the path coordinates: the unit vector from the centre to it
    // (from the origin for a path that is not two vertices).
    VWFC::Math::VWPoint3D TransformPoint(const VWFC::Math::VWPoint3D& point) const;

    // The spots of a junction are p0, p1 and then one per leg, in leg order.
    static bool IsLegSpot(int32_t spotIndex) { return spotIndex >= 2; }
    static size_t LegOfSpot(int32_t spotIndex) { return size_t(spotIndex - 2); }

    // Makes sure the radius is above 0 and at least the minimum, asking the user until it is. True when
    // no valid radius was obtained (the user cancelled).
    static bool GetJunctionRadius(double minimum, double& radius);
    // Gives the main run the new radius about the same centre, asking for one when it is not valid. The
    // segment groups met where a spot moves (at p0, p1 and at the ends of legs that take the radius as their
    // length) move the vertex that meets the junction along, or disappear when their meeting piece is used
    // up. Refused (false, nothing changed) for a path that is not two vertices, a cancelled question, a
    // radius below half the outer width or equal to the current one within 0.1 mm, or when such a
    // neighbour is not a segment group or its meeting piece is shorter than the change: those two tell the
    // user the largest radius the neighbours make room for, or that they leave none.
    bool SetRadius(double radius);
    // Why the neighbours leave no room for the radius, named by the label, as SetRadius tells it; empty when
    // they do (or the
    // path is not two vertices). Nothing is asked or changed.
    TXString NoRoomFor(double radius, const TXString& radiusLabel);

    // Adds the flows of the legs to the junction's flow (pipes and ducts).
    void CalculateFlow() override;
    // p0, p1 and every leg's end.
    void DefineConnectionSpots() override;
    // One control point per leg at its end (at least two): with one leg the second mirrors it through the
    // centre; without legs, a level junction has them beside the centre at the radius.
    void HandleControlPoints() override;
    // The main run and every leg with its own size (a leg without length gets no model line or body); -2
    // (nothing drawn) for a path that is not two vertices.
    int32_t ReDrawObject() override;

private:
    bool HasMainRun() const { return f3DPath.GetVertexCount() == 2; }
    // How far each spot moves, in path coordinates, when the radius grows by `delta`: the ends along the run,
    // the ends of the legs that take the radius as their length along the leg; legs of their own length stay.
    std::vector<VWFC::Math::VWPoint3D> SpotShifts(double delta) const;
    static VWFC::Math::VWPoint3D ShiftAt(const std::vector<VWFC::Math::VWPoint3D>& spotShifts, int32_t spot);
    // The neighbours met where a spot moves.
    std::vector<sAdjacentComponent> Followers(const std::vector<VWFC::Math::VWPoint3D>& spotShifts);
    VWFC::Math::VWPoint3D Centre() const;
    // The distance from the centre to the leg's end: its own length when above 0, else the radius.
    double LegLength(const sUserData_JunctionLeg& leg) const;
    VWFC::Math::VWPoint3D LegEnd(const sUserData_JunctionLeg& leg) const;
    // The two points across the main run, beside the centre at the radius.
    void ComputeSidePoints();

    // Plan graphics of the main run: plan path, tee symbols and fitting lines.
    void DrawPlanMainRun();
    // Model graphics of the main run: snap loci, the 3D path or the body with insulation and lining.
    void DrawModelMainRun();
    // The leg's path, plan graphics (its fitting line as wide as the leg) and body.
    void DrawLeg(const sUserData_JunctionLeg& leg);
    // The leg's shape and sizes: the junction's; for a leg of its own dimension type, its shape (when it
    // has one) and the sizes its width and height texts name in the junction's material (each when given).
    sMEPDimension LegDimension(const sUserData_JunctionLeg& leg) const;
    // The leg's body along its path, drawn with the leg's shape and sizes in place of the junction's.
    void ExtrudeLeg(const sUserData_JunctionLeg& leg, MCObjectHandle legPath);

    double fRadius = 0;
    VWFC::Math::VWPoint3D fSidePoint1;
    VWFC::Math::VWPoint3D fSidePoint2;
    std::vector<sUserData_JunctionLeg> fLegs;
};

class VWPipeJunctionObj : public VWMEPJunctionObj {
public:
    using VWMEPJunctionObj::VWMEPJunctionObj;
};

class VWDuctJunctionObj : public VWMEPJunctionObj {
public:
    using VWMEPJunctionObj::VWMEPJunctionObj;
};

class VWCableCarrierJunctionObj : public VWMEPJunctionObj {
public:
    using VWMEPJunctionObj::VWMEPJunctionObj;
};

} // namespace VWFC::VWObjects
