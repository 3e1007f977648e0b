#pragma once
// A number typed into a dialog's real field, checked where OK reads it: every settings dialog and editor
// takes its numbers through here, so that each states its limits the same way.

#include "frame/ParameterLimits.h"

#include <functional>
#include <optional>

namespace VWFC::VWUI {
class VWEditRealCtrl;
}

namespace VWFC::PluginSupport {

// The number the field holds, as it reads in its kind (a length field's in millimetres, whatever unit the
// document shows), when it lies within the limit. `unit` turns the limit's numbers into the unit the field
// reads and names its mark (none: the field reads them as they are). A field that holds no number, or one
// outside the limit, is refused: an alert names the label and the limit as the field shows it (a length
// field's as lengths in the document's unit, a quantity's with its unit's mark), and the answer is none.
// `stated` tells whether the least value is refused too and whether 0 is taken besides the limit; whether
// the numbers are lengths the field's kind tells.
std::optional<double> CheckedFieldNumber(const VWFC::VWUI::VWEditRealCtrl& field, const TXString& label,
                                         const ParameterLimit& limit, const ShownUnit& unit = {},
                                         FieldLimitsStated stated = {});

} // namespace VWFC::PluginSupport
