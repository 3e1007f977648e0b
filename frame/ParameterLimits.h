#pragma once
// Limits of parameter values that field styles and choice lists do not carry: a least and a greatest value,
// and another parameter that a value may not exceed while that one is above 0 (a bound of 0 or less is no
// bound). An object type lists its limits in one table; its update support checks every changed parameter
// against it, so that an edit in the Object-Info pane and one by a script or another module are refused
// alike: the parameter gets its former value back and an alert names the parameter and its limits.

#include "host/HostTypes.h"

#include <limits>
#include <span>

namespace VWFC::PluginSupport {

struct ParameterLimit {
    const char* name = "";
    double least = -std::numeric_limits<double>::infinity();
    double greatest = std::numeric_limits<double>::infinity();
    const char* notAbove = ""; // the bounding parameter, or empty
};

// Checks the object's parameter at the one-based index, which changed from the former value, against the
// limits: a number outside its least and greatest value, above its bound, or a bound lowered below the value
// it bounds is refused. A text that is no number is left to the field's style. True when the value was
// refused and the former one given back.
bool RefuseOutsideLimits(MCObjectHandle object, std::span<const ParameterLimit> limits,
                         int32_t parameterIndex, const TXString& former);

} // namespace VWFC::PluginSupport
