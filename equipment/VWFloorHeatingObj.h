#pragma once
// The wrapper of one floor heating object, which covers the floor of the host spaces it is associated
// with. Its gross area is the spaces' outlines and its own path polygon; the polygons of its profile group
// are left out of it, and what remains, moved inwards by the "Offset" parameter, is the net heated area.
// It draws both in the classes its parameters name and writes the two areas. A wrapper lives for one
// regeneration.

#include "components/VWPathObj.h"

#include <vector>

namespace VWFC::VWObjects {

class VWFloorHeatingObj : public VWPathObj {
public:
    static constexpr const char* kUniversalName = "QV_FloorHeating";
    // The host's space object, whose outline the floor heating covers.
    static constexpr const char* kSpaceName = "Space";

    explicit VWFloorHeatingObj(MCObjectHandle object);

    // Reads the associations, the offset and the two classes.
    void Construct();
    // The objects associated with the floor heating by a reset association, in the host's order.
    std::vector<MCObjectHandle> GetAssociations() const;

    // A new floor heating at the point, reset whenever the space (when one is given) is reset; null when the
    // host made none.
    static MCObjectHandle Create(const WorldPt3& point, MCObjectHandle space);
    static void AddAssociation(MCObjectHandle space, MCObjectHandle floorHeating);
    static void RemoveAssociation(MCObjectHandle space, MCObjectHandle floorHeating);

    // Copies the name and number of the first associated space, then draws the object anew. The flag is not
    // used: the object always redraws.
    int32_t RecalculateObject(bool redraw) override;
    // Draws each merged gross polygon once in the gross class, and the net pieces in the net class: every
    // gross polygon cut by each exclusion in turn, each piece then moved inwards by the offset. Writes
    // "Area_Gross" (the gross polygons' areas summed before merging) and "Area_Net" (the net pieces' areas);
    // both 0, with nothing drawn, when the host offers no polygon services.
    int32_t ReDrawObject() override;

    // The offset below which the net area is not moved inwards.
    static constexpr double kOffsetTolerance = 0.1;

private:
    // The outlines of the associated spaces in the floor heating's own coordinates, then its own path
    // polygon.
    std::vector<VWFC::Math::VWPolygon2D> GrossPolygons() const;
    // The polygons of the profile group, as drawn there.
    std::vector<VWFC::Math::VWPolygon2D> ExclusionPolygons() const;
    void WriteAreas(double gross, double net);

    std::vector<MCObjectHandle> fAssociations;
    double fOffset = 0;
    InternalIndex fGrossClass = -1;
    InternalIndex fNetClass = -1;
};

} // namespace VWFC::VWObjects
