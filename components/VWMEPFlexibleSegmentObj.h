#pragma once
// The component kind flexible segment; one leaf class per discipline. Its path is a smooth curve; in plan
// it draws the curve, in the model either the profile extruded along it or, with "LoftSurface", a
// corrugated loft: sections sampled along the curve every "SegmentDistance", every second one grown by
// "SegmentDepth".

#include "components/VWMEPComponentObj.h"

#include <glm/mat3x3.hpp>

namespace VWFC::VWObjects {

class VWMEPFlexibleSegmentObj : public VWMEPComponentObj {
public:
    // Both set the component type to flexible segment, read the loft values and define the connection
    // spots (the ends of the path).
    explicit VWMEPFlexibleSegmentObj(MCObjectHandle object);
    VWMEPFlexibleSegmentObj(MCObjectHandle object, const std::vector<sMEPMaterial>& materials);

    int32_t ReDrawObject() override;
    // The corrugated loft along the path, in the drawing class. Nothing for a path of fewer than two
    // vertices, a shape other than round, rectangular or oval, or a distance or depth that is not finite.
    // When the host makes no loft from the sections, the group of sections stays in the object.
    void CreateLoft();

    // The rotation that stands a section drawn in the plan plane square to the unit direction: its columns
    // are the section's x axis, y axis and the reversed direction.
    static glm::dmat3 SectionOrientation(const VWFC::Math::VWPoint3D& direction);
    // The fraction of the path between two sections for a distance and a path length: 0.02 for a distance
    // of 0 or less; never below 0.0001 (at most about 10,000 sections).
    static double SectionStep(double distance, double pathLength);

    double GetSegmentDistance() const { return fSegmentDistance; }
    double GetSegmentDepth() const { return fSegmentDepth; }
    bool GetLoftSurface() const { return fLoftSurface; }
    bool GetLoftRule() const { return fLoftRule; }

private:
    void ReadLoftValues();
    // The points of the path curve every step, then the path's last vertex unless it lies on the last of
    // them.
    std::vector<VWFC::Math::VWPoint3D> SectionPoints(MCObjectHandle curve) const;
    // A plan profile of the start shape centred on the origin, converted into a NURBS curve; null for
    // another shape.
    MCObjectHandle SectionProfile(double halfWidth, double halfHeight) const;
    void AddMasterSnapLoci();

    double fSegmentDistance = 50;
    double fSegmentDepth = -25;
    bool fLoftSurface = false;
    bool fLoftRule = true;
};

class VWPipeFlexibleSegmentObj : public VWMEPFlexibleSegmentObj {
public:
    using VWMEPFlexibleSegmentObj::VWMEPFlexibleSegmentObj;
};

class VWDuctFlexibleSegmentObj : public VWMEPFlexibleSegmentObj {
public:
    using VWMEPFlexibleSegmentObj::VWMEPFlexibleSegmentObj;
};

} // namespace VWFC::VWObjects
