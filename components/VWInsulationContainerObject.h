#pragma once
// A component or routing placeholder seen as the bearer of an insulation and a lining: an index into the
// discipline's insulation or lining definitions (-1 for none), a thickness (mm) and whether the thickness
// follows the definition's size ranges, all kept in the object's parameters. The object's regeneration
// turns them into insulation and lining bodies.

#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "host/VWParametricObj.h"

namespace VWFC::VWObjects {

class VWInsulationContainerObject : public VWParametricObj {
public:
    explicit VWInsulationContainerObject(MCObjectHandle object) : VWParametricObj(object) {}

    // A definition without an id or a name changes nothing.
    void AddInsulation(const VWFC::Definitions::sInsulation& insulation, double thickness);
    void AddLining(const VWFC::Definitions::sLining& lining, double thickness);
    // The by-range flags stay as they were.
    void RemoveInsulation();
    void RemoveLining();
    void SetThicknessByRange(bool value, bool lining);
};

} // namespace VWFC::VWObjects
