#pragma once
// How a void's clearances make its gross size and its section profile. The clearances come from the column
// of the void's discipline in the void settings: mechanical, plumbing, electrical, other; any other
// discipline (architectural, structural, unknown) gets none. A rectangular or oval void grows by its
// "around" clearance on both sides and below and by its "above" clearance on top; a round void by its
// circular clearance all round, its height left as it is. No size is brought to the rounding step.

#include "definitions/MEPTypes.h"
#include "voids/VoidSettings.h"

#include <cstdint>

namespace VWFC::VWObjects {

struct VoidClearances {
    double around = 0;
    double above = 0;
    double circular = 0;
};

// The settings column of the discipline; -1 for a discipline without clearances.
int VoidClearanceColumn(int32_t discipline);
VoidClearances VoidClearancesOf(const VWFC::Definitions::sVoidSettings& settings, int32_t discipline);

struct VoidSize {
    double width = 0;
    double height = 0;
};

// The gross size of a void of the shape and net size; the net size for a shape that is none of the three.
VoidSize VoidGrossSize(int32_t shape, VoidSize net, const VoidClearances& clearances);

// The box of the section profile around the path's axis, top above it and bottom below it: for a
// rectangular or oval void the gross width wide, from the "around" clearance below half the net height to
// the "above" clearance over it; for a round void the square of the gross width.
struct VoidProfileBox {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};
VoidProfileBox VoidProfileBoxOf(int32_t shape, double grossWidth, double netHeight,
                                const VoidClearances& clearances);

// A rounding step below 1 becomes 1.
void RaiseVoidRoundingStep(VWFC::Definitions::sVoidSettings& settings);

} // namespace VWFC::VWObjects
