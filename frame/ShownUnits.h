#pragma once
// The unit a stored number is shown in where the user meets it (ShownUnit): a quantity of a discipline (a
// flow, a pressure, a temperature, a velocity) in the unit that discipline's settings choose, with its mark,
// as the Object-Info pane shows it; any other number as it is stored. Every door that states a range of such
// a number states it in this unit.

#include "definitions/CustomUnit.h"
#include "frame/ParameterLimits.h"

namespace VWFC::PluginSupport {

// The unit of the quantity in the settings, not rounded; the settings outlive the unit.
ShownUnit ShownUnitIn(const Definitions::MEPSettings& settings, Definitions::eCustomUnit kind);

// The unit the parameter of the type of that universal name is shown in (Definitions::RecordFieldUnit); as
// stored for a parameter that holds no quantity of a discipline, or a type of none. The discipline's
// settings are read when the unit is asked for.
ShownUnit ShownUnitOf(const TXString& universalName, const TXString& parameter);

} // namespace VWFC::PluginSupport
