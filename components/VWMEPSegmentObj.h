#pragma once
// The component kind segment: a straight run between two ends; one leaf class per discipline. A segment
// draws its plan path with class arrow and rise or drop symbol, and its model: snap loci at the ends and
// the profile extruded along the path with insulation and lining (or the bare 3D path when the discipline
// settings switch model bodies off). Cable ladders draw side rails and rungs instead.

#include "components/VWMEPComponentObj.h"

namespace VWFC::VWObjects {

class VWMEPSegmentObj : public VWMEPComponentObj {
public:
    using VWMEPComponentObj::VWMEPComponentObj;

    int32_t ReDrawObject() override;
    // The segment's twin of VWMEPSegmentGroupObj::SetLength; nothing for a component of another kind.
    void SetLength(double length);
    // True for a component object of kind segment, of any discipline.
    static bool IsPipeSegmentObj(MCObjectHandle object);

protected:
    // The plan graphics unless "Display" is 1: the plan path (when its length is not within `tolerance` of
    // 0) with the class arrow when "ShowDirection" is on, and the rise or drop symbol when the last path
    // segment is vertical. False when "Display" is 0 and nothing else is to be drawn.
    bool DrawPlanGraphics(double tolerance);
};

class VWPipeSegmentObj : public VWMEPSegmentObj {
public:
    using VWMEPSegmentObj::VWMEPSegmentObj;
};

class VWDuctSegmentObj : public VWMEPSegmentObj {
public:
    using VWMEPSegmentObj::VWMEPSegmentObj;
};

class VWCableCarrierSegmentObj : public VWMEPSegmentObj {
public:
    using VWMEPSegmentObj::VWMEPSegmentObj;

    // Ladders draw their own model; the other carriers draw as every segment. 0, or -2 for a ladder whose
    // path is not two distinct vertices.
    int32_t ReDrawObject() override;

private:
    void DrawLadderRails();
    void DrawLadderRungs();
};

} // namespace VWFC::VWObjects
