#pragma once
// The opening an accepted void cut out of its slab, as the slab carries it: the closed outline of the void's
// clip in the slab's profile group, through the slab's body. It moves and turns with the slab, while the void
// object stands where it was accepted: an accepted slab void is judged where its opening is.

#include "host/HostTypes.h"
#include "host/VWPoint3D.h"
#include "voids/VoidDescription.h"

#include <optional>
#include <vector>

namespace VWFC::VWObjects {

struct VoidSlabOpening {
    MCObjectHandle slab = nullptr;
    // The clip's outline in the slab's own coordinates.
    std::vector<WorldPt3> outline;
};

// The opening the accepted void cut out of its host, where the host (a slab) still holds the void's clip;
// none for a void not accepted, a host holding no such clip or a clip of fewer than three corners.
std::optional<VoidSlabOpening> VoidSlabOpeningOf(const sVoid& accepted, MCObjectHandle host);

// Whether the point of the layer stands at the centre of the opening's outline in the slab's plan, within the
// tolerance: an opening through the slab stands wherever in the slab's thickness a run passes it.
bool VoidSlabOpeningCentredAt(const VoidSlabOpening& opening, const VWFC::Math::VWPoint3D& point,
                              double tolerance);

// The opening's solid in the active layer: the outline through the heights of the slab's body, placed as the
// slab stands, recorded as made in the open undo event; null when the slab has no body.
MCObjectHandle VoidSlabOpeningSolid(const VoidSlabOpening& opening);

} // namespace VWFC::VWObjects
