#pragma once
// What a component makes of a parameter a script or another module changes, when the value stands for
// something the component keeps elsewhere or bounds by its own sizes: a fitting's radius is its path, and a
// lining must leave the component a bore. The Object-Info pane's edits arrive here too, after its own
// reactions; a lining that closes the bore by another route is told where the component's result is made.

#include "components/MEPComponentSettings.h"
#include "host/HostTypes.h"
#include "host/TXString.h"

namespace VWFC::VWObjects {

// An elbow's or junction's "Radius" that differs from the radius of its path is given to the fitting as the
// pane gives it: the path changes and the segment groups met follow, or the fitting refuses it with the
// pane's alert (the largest radius the neighbours make room for). A radius below half the outer width,
// which the pane asks again for, is refused with the least one the fitting takes. A refused radius gives
// the parameter its former value back. True when the radius was refused.
bool FollowRadiusParameter(MCObjectHandle object, const TXString& parameter, const TXString& former);

// Why an elbow or junction would refuse the "Radius" as FollowRadiusParameter refuses it (below half the
// outer width, or more than the neighbours make room for), for a door that gathers its refusals before it
// writes (a workbook's review), named by the parameter's label; empty when it takes it, and for another
// parameter or object. Nothing is changed.
TXString RadiusRefusal(MCObjectHandle object, const TXString& parameter, double radius);

// A component's "LiningThickness" that would leave it no bore (half its smallest inner size or more) gets
// its former value back, with an alert naming the thickness the lining must stay below. True when refused.
bool RefuseLiningFillingBore(MCObjectHandle object, const TXString& parameter, const TXString& former);

// Whether the component's lining leaves it no bore, by whatever route its thickness or sizes came (a
// thickness by size range, the insulation dialog, a script that narrowed the component, a workbook's
// import): the component then carries no medium and shows no hydraulic result, which is told where the
// result is made, naming the thickness and what it must stay below, once for the component and its sizes
// while the host runs.
bool TellLiningClosingBore(MCObjectHandle object, const sMEPComponentSettings& settings);

} // namespace VWFC::VWObjects
