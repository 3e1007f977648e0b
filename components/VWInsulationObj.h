#pragma once
// The wrapper of one insulation ("QV_Insulation") or lining ("QV_Lining") object. Such an object follows a
// copy of its component's path and draws one body sized from the component's cross-section and the
// material's thickness: a hollow extrusion for straight runs, a loft from the start to the end section for
// transitions and a loft through sections of the outer size for segmented elbows. Components create these
// objects while they redraw, with CreateInsulationObj; the host regenerates them through their event sinks.

#include "components/MEPComponentSettings.h"
#include "components/VWPathObj.h"

#include <vector>

namespace VWFC::VWObjects {

class VWInsulationObj : public VWPathObj {
public:
    // Reads the object's parameters: material, thickness, discipline, shapes and sizes. Insulation takes
    // "Width"/"Height" as its inner size (the component's outer size), lining as its outer size (the
    // component's inner size); the other size lies the thickness away on each side.
    explicit VWInsulationObj(MCObjectHandle object);

    // Creates an insulation or lining object (by `data.isLining`) along a copy of `path` and regenerates
    // it. Null when `path` is null, the thickness is not above 0 or the host made no object. An object that
    // is not parametric is answered without parameters.
    static MCObjectHandle CreateInsulationObj(MCObjectHandle path, MEP::eDiscipline discipline,
                                              const sInsulationData& data);

    // Deletes what the object drew before (its path stays) and draws it anew; answers what DrawObject
    // answers.
    virtual int32_t Recalculate();
    // Writes the material's name and draws the body into the object; answers 0. No body without a
    // discipline, a material, a thickness above 0, a section to wrap or a path with length; a segmented
    // elbow needs three path vertices.
    virtual int32_t DrawObject();

    // The curve values at which a segmented elbow of that many segments (2 or more) takes its sections:
    // 0, 0.5 and 1 for two segments; 0, 1/(2N), 3/(2N), ..., (2N - 1)/(2N) and 1 for N of 3 or more. The
    // count is capped at kMaxElbowSegments.
    static std::vector<double> ElbowSampleValues(uint64_t segments);
    static constexpr uint64_t kMaxElbowSegments = 100;

    const sMEPDimension& StartDimension() const { return fStartDimension; }
    const sMEPDimension& EndDimension() const { return fEndDimension; }
    const sInsulationData& InsulationData() const { return fInsulationData; }

private:
    // The name and class index of the object's insulation or lining definition; id -1 when there is none.
    void FindDefinition(int32_t& id, TXString& name, InternalIndex& classIndex) const;
    void DrawTransition(InternalIndex classIndex);
    void DrawStraight(InternalIndex classIndex);
    void DrawSegmentedElbow(InternalIndex classIndex);

    sMEPDimension fStartDimension;
    sMEPDimension fEndDimension;
    sInsulationData fInsulationData;
};

} // namespace VWFC::VWObjects
