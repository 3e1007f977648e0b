#pragma once
// The component kind segment group: the straight run of the drawing tool and the unit that fittings join.
// It draws nothing of its own: every regeneration makes its member segments inside it, one for the whole
// run or, when the discipline segmentises, pieces no longer than the maximum length of the material size.
// A group can be stretched at either end and given a new length. One leaf class per discipline.

#include "components/VWMEPComponentObj.h"

namespace VWFC::VWObjects {

class VWMEPSegmentGroupObj : public VWMEPComponentObj {
public:
    // Both set the component type of the settings to segment group and define the connection spots (the
    // ends of the path).
    explicit VWMEPSegmentGroupObj(MCObjectHandle object);
    VWMEPSegmentGroupObj(MCObjectHandle object, const std::vector<sMEPMaterial>& materials);

    // True for a component object of kind segment group, of any discipline.
    static bool IsPipeSegmentGroupObj(MCObjectHandle object);

    // Makes the member segments along the path (see SplitGroupLength); answers 0.
    int32_t ReDrawObject() override;
    // Moves the end (`atEnd`) or the start of the path by `distance` along the path's end piece: a positive
    // distance moves the end forwards and the start forwards too (shortening), a negative one backwards.
    // Refused (false, nothing changed) when a shortening would reach or pass the other end of that piece,
    // or when the path has no two distinct vertices. The new path goes through the undo event already
    // open; the group is reset.
    bool Stretch(double distance, bool atEnd);
    // Gives the run the length, measured along the path from its first vertex: the path is cut there or
    // its end piece extended. A length that is not a finite number above 0 is asked for until one is
    // (Cancel changes nothing). A path without two distinct vertices stays as it is.
    void SetLength(double length);
};

class VWPipeSegmentGroupObj : public VWMEPSegmentGroupObj {
public:
    using VWMEPSegmentGroupObj::VWMEPSegmentGroupObj;
};

class VWDuctSegmentGroupObj : public VWMEPSegmentGroupObj {
public:
    using VWMEPSegmentGroupObj::VWMEPSegmentGroupObj;
};

class VWCableCarrierSegmentGroupObj : public VWMEPSegmentGroupObj {
public:
    using VWMEPSegmentGroupObj::VWMEPSegmentGroupObj;
};

} // namespace VWFC::VWObjects
