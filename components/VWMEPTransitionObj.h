#pragma once
// The component kind transition: a change of size (and possibly shape) between the start and the end of a
// run. Its path has two vertices, p0 and p1; the drawn end E is kept apart in custom control point 0 and may
// lie beside the path's axis (an offset transition). Control points 1 and 2 mark the two sides of the end.
// The transition can take a new taper angle or length, moving one of its ends and the segment group that
// meets it there. One leaf class per discipline.

#include "components/VWMEPComponentObj.h"
#include "host/VWPoint3D.h"

namespace VWFC::VWObjects {

class VWMEPTransitionObj : public VWMEPComponentObj {
public:
    // Both read the end size texts and E, and define the connection spots at p0 and E. Without materials
    // the end height is read only when the start or the end is not round; with materials it is always read
    // and the end dimension is worked out too. E starts at p1 while control point 0 does not exist yet.
    explicit VWMEPTransitionObj(MCObjectHandle object);
    VWMEPTransitionObj(MCObjectHandle object, const std::vector<sMEPMaterial>& materials);

    // Draws the snap loci, the loft body with its insulation and lining (or the path), the plan outline
    // ending at E and the fitting lines; writes "TaperAngle" and "EndSize". -2 for a path without exactly
    // two vertices (only "EndSize" is written then), 0 otherwise.
    int32_t ReDrawObject() override;
    // Makes the three control points when they are missing, keeps E on the end line of a level path (at
    // p1's height above or below a vertical one) and puts control points 1 and 2 half the end width to the
    // left and right of E.
    void HandleControlPoints() override;
    // The start dimension as the base works it out, and the end dimension from the end size texts; the
    // insulation takes the outer and the lining the inner end sizes. Nothing before materials are loaded.
    void CalculateDimensions() override;
    // Spot 0 at p0 and spot 1 at E, raised by the elevation of the object's layer and placed by its matrix;
    // none for a path without exactly two vertices.
    void DefineConnectionSpots() override;

    virtual sMEPDimension GetEndDimension() const { return fSettings.endDimension; }
    // The "TaperAngle" parameter.
    virtual double GetTaperAngle() const;

    // The taper angle of a new transition: the given angle, else the default of the discipline's
    // component type, else the caller's value; asked for while it is not above 0 and below 90 degrees. A
    // given or default angle outside that range counts as none. True when no valid angle was obtained.
    static bool GetTaperAngle(const MEP::eDiscipline& discipline, double given, double& angle);
    // Writes "EndWidth" and, where the object has it, "EndHeight"; nothing for other objects.
    static void SetEndDimensions(MCObjectHandle object, const TXString& endWidth, const TXString& endHeight);

    // Takes the angle (asked for again while it is not above 0 and below 90 degrees; Cancel changes
    // nothing) and gives the transition the length that the two widths need at that angle. True when the
    // length was changed.
    bool SetTaperAngle(double angle);
    // Gives the transition the length (asked for while not above 0; Cancel changes nothing). The end moves
    // along the axis, or the start when a neighbour that cannot give way holds the end; a segment group met
    // on the moving side moves its meeting vertex along, or is deleted when its meeting piece is used up.
    // E moves with p1. Nothing when both sides are held or the length is the present one. The changes go
    // into the undo event already open; true when the transition was changed.
    bool SetTaperLength(double length);

    // E, in the object's path coordinates.
    VWFC::Math::VWPoint3D GetEndShift() const { return fEndPoint; }
    // Sets E and writes it to control point 0.
    void SetEndShift(const VWFC::Math::VWPoint3D& point);

private:
    void ReadEnd(bool alwaysHeight);
    // The start and end outer widths.
    double StartWidth() const { return fSettings.startDimension.width.outer; }
    double EndWidth() const { return fSettings.endDimension.width.outer; }
    void DrawModel();
    void DrawPlan();

    double fTaperAngle = 30;
    VWFC::Math::VWPoint3D fEndPoint;
};

class VWPipeTransitionObj : public VWMEPTransitionObj {
public:
    using VWMEPTransitionObj::VWMEPTransitionObj;
};

class VWDuctTransitionObj : public VWMEPTransitionObj {
public:
    using VWMEPTransitionObj::VWMEPTransitionObj;
};

class VWCableCarrierTransitionObj : public VWMEPTransitionObj {
public:
    using VWMEPTransitionObj::VWMEPTransitionObj;
};

} // namespace VWFC::VWObjects
