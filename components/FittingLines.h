#pragma once
// Fitting lines: the short plan lines that mark where a fitting ends, drawn square to the run at each end.

#include "definitions/MEPSettings.h"
#include "host/SDKLayersClasses.h"
#include "host/VWPoint2D.h"

namespace VWFC::VWObjects {

// Half the length of a fitting line: the settings' fixed length, or half the outer width when that is
// above 0 and the lines follow the size. 0 when the settings draw no fitting lines (or there are none).
double FittingLineHalfLength(const VWFC::Definitions::MEPSettings* settings, double outerWidth);

// A plan line in the container across `end`, square to `direction` (the plan extent of the piece that ends
// there), `halfLength` to either side, in the class. Nothing for a half length within 0.01 of 0, or for a
// piece without plan extent (within the tolerance of meeting), which has no side to draw it to.
void AddFittingLine(MCObjectHandle container, const VWFC::Math::VWPoint2D& end,
                    const VWFC::Math::VWPoint2D& direction, double halfLength, InternalIndex classIndex);

} // namespace VWFC::VWObjects
