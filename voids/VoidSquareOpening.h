#pragma once
// The opening of a run that crosses its host square, its axis along the wall's or the slab's normal: the
// prism of the run's round or rectangular section over the depth it crosses. The void keeps it as the host's
// extrusion of that section between two heights, which the drawing stores as the section and the heights and
// the host builds into a body when it needs one; any other crossing keeps the polyhedron of its cut.

#include "host/HostTypes.h"
#include "voids/VoidHostFrame.h"

namespace VWFC::VWObjects {

// The extrusion of the section whose body is the piece, in the piece's container and coordinates (the
// host's frame about the void's origin), its axis along the host's normal; null, nothing made, when the piece
// is no such prism: its host is neither a wall nor a slab, the run crosses aslant, or another opening or the
// host's edge cuts into it.
MCObjectHandle VoidSquareOpeningOf(MCObjectHandle piece, const VoidHostFrame& frame);

} // namespace VWFC::VWObjects
