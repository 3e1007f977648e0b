#pragma once
// A number typed into an Object-Info row that the pane's provider stores into a numeric parameter itself (a
// row of a unit, a parameter's own row in a pane that moves its rows' values): every such row refuses what
// the host's own rows refuse, with its reason, and the parameter keeps its value.

#include "frame/ParameterLimits.h"

#include <optional>

namespace VWFC::VWObjects {
class VWParamAccess;
}

namespace VWFC::PluginSupport {

// Refuses a text that is no number: an alert names the row's label and the text ("Height: "abc" is no
// number"). A blank text is no value at all and is left without a word.
void RefuseTypedNoNumber(const TXString& label, const TXString& typed);

// Stores the number, in the unit the parameter holds, into the parameter of `record` (the object's, or the
// type's default record's, `object` naming which type's limits hold) when the parameter takes it. Refused,
// with an alert naming the label and nothing stored: a fraction or a number beyond 32 bits for a whole
// number ("Number: "7.5" is not a whole number"), a number outside the type's limits (its range stated in
// `unit`, by default the unit the document shows the parameter in), a number beyond the doubles. True when
// stored.
bool StoreTypedNumber(VWFC::VWObjects::VWParamAccess& record, MCObjectHandle object,
                      const TXString& parameter, const TXString& label, const TXString& typed, double value,
                      const std::optional<ShownUnit>& unit = std::nullopt);

} // namespace VWFC::PluginSupport
