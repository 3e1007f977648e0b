#pragma once
// A panel's circuit limit in force may not fall below the circuits the panel already holds: such a limit
// would leave the panel over its own limit, refusing every further circuit while keeping more than it
// allows. The limit is in force while "LimitCircuits" is on. Lowering "MaxCircuits" below the count is
// refused with an alert that names the range left and the circuits held ("Maximum number of circuits: from
// 2 to 1000 (the panel holds 2 circuits)"); switching the limit on over a smaller maximum raises the maximum
// to the count, so that the box can be ticked before the maximum, which it shows, is typed.

#include "host/HostTypes.h"

namespace VWFC::VWObjects {
class VWParamAccess;
} // namespace VWFC::VWObjects

namespace VWFC::VWObjects::PanelCircuitLimit {

// Checks a maximum typed for the panel, its limit switch read from `params`. True, with the alert, when it
// is refused; a text that is no number is left alone.
bool RefuseBelowHeld(const VWParamAccess& params, const TXString& typed);

// The same for a parameter the panel object already holds at the one-based index, changed from the former
// value: a refused maximum is replaced by the former one; a limit switched on over a smaller maximum
// raises the maximum. True when the maximum was refused.
bool HoldChanged(MCObjectHandle panel, int32_t parameterIndex, const TXString& former);

} // namespace VWFC::VWObjects::PanelCircuitLimit
