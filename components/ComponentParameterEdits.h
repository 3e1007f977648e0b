#pragma once
// What a component makes of a parameter a script or another module changes, when the value stands for
// something the component keeps elsewhere or bounds by its own sizes: a fitting's radius is its path, and a
// lining must leave the component a bore. The Object-Info pane's edits arrive here too, after its own
// reactions.

#include "host/HostTypes.h"
#include "host/TXString.h"

namespace VWFC::VWObjects {

// An elbow's or junction's "Radius" that differs from the radius of its path is given to the fitting as the
// pane gives it: the path changes and the segment groups met follow, or the fitting refuses it with the
// pane's alert (the largest radius the neighbours make room for). A radius below half the outer width,
// which the pane asks again for, is refused with the least one the fitting takes. A refused radius gives
// the parameter its former value back. True when the radius was refused.
bool FollowRadiusParameter(MCObjectHandle object, const TXString& parameter, const TXString& former);

// A component's "LiningThickness" that would leave it no bore (half its smallest inner size or more) gets
// its former value back, with an alert naming the thickness the lining must stay below. True when refused.
bool RefuseLiningFillingBore(MCObjectHandle object, const TXString& parameter, const TXString& former);

} // namespace VWFC::VWObjects
