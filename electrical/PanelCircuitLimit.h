#pragma once
// A panel's circuit limit in force may not fall below the circuits the panel already holds: such a limit
// would leave the panel over its own limit, refusing every further circuit while keeping more than it
// allows. The limit is in force while "LimitCircuits" is on; lowering "MaxCircuits" below the count or
// switching the limit on over a smaller maximum is refused alike, with an alert that names the range left
// and the circuits held ("Maximum number of circuits: from 2 to 1000 (the panel holds 2 circuits)").

#include "host/HostTypes.h"

namespace VWFC::VWObjects {
class VWParamAccess;
} // namespace VWFC::VWObjects

namespace VWFC::VWObjects::PanelCircuitLimit {

// Checks the panel's limit as it would stand with `parameter` ("MaxCircuits" or "LimitCircuits") set to
// `value`, the other read from `params`. True, with the alert, when it is refused; a value that is no
// number, or another parameter, is left alone.
bool RefuseBelowHeld(const VWParamAccess& params, const TXString& parameter, const TXString& value);

// The same for a parameter the panel object already holds at the one-based index, changed from the
// former value: a refused value is replaced by the former one.
bool RefuseChangedBelowHeld(MCObjectHandle panel, int32_t parameterIndex, const TXString& former);

} // namespace VWFC::VWObjects::PanelCircuitLimit
