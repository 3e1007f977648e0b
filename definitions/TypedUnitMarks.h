#pragma once
// The unit marks a value of a special unit may be typed with: every unit the discipline settings offer for
// the kind (a flow in any volume per any time, "m³/h" or "l/s"), each with its conversion to the internal
// unit, so that a value typed in another unit of its kind is taken in that unit rather than in the one
// shown.

#include "definitions/CustomUnit.h"
#include "host/TXString.h"

#include <functional>
#include <vector>

namespace VWFC::Definitions {

struct TypedUnit {
    TXString mark;
    std::function<double(double)> toInternal;
};

// The units of the kind, in the order of the settings' menus; none for a kind without units.
std::vector<TypedUnit> TypedUnitsOf(eCustomUnit kind);

// The unit whose mark is the typed one, a superscript digit typed as a plain one ("m3/h" for "m³/h"); null
// when none is.
const TypedUnit* FindTypedUnit(const std::vector<TypedUnit>& units, const TXString& mark);

// The marks, as a list to show: "m³/s, m³/min, ...".
TXString TypedMarksText(const std::vector<TypedUnit>& units);

// A typed mark as an alert quotes it: no mark is longer than a few letters, so one of more than 20 is cut
// there and ends in "…", and the alert stays one line whatever was typed.
TXString QuotedMarkText(const TXString& typed);

} // namespace VWFC::Definitions
