#pragma once
// Groups of settings fields that several disciplines share with the same defaults, in their order of
// verification, for building the disciplines' field tables.

#include "definitions/SettingsRecord.h"

#include <initializer_list>
#include <vector>

namespace VWFC::Definitions {

// "RectDuctSizePrefix", "RectDuctSizeSeparator" ("x"), "RectDuctSizeSuffix", "RoundDuctSizePrefix",
// "RoundDuctSizeSuffix".
std::vector<SettingsField> DuctSizeTextFields();
// The three fields of each of the six rise-drop symbols: name, "_Rotates", "_Scales"; rise, drop, tee up,
// tee down, elbow up, elbow down. Only the elbows rotate by default.
std::vector<SettingsField> RiseDropSymbolFields();
// "AngleSetting", "CustomAngles", "AngleIncrement".
std::vector<SettingsField> AngleFields();
// "ShowFittingLines", "FittingLines_BySize", "FittingLines_Length" (25 mm).
std::vector<SettingsField> FittingLineFields();
// The four "ShowUnitMark_" switches, on, and the four "UnitPrecision_" fields, 0 decimals; flow, velocity,
// temperature, pressure.
std::vector<SettingsField> UnitDisplayFields();

std::vector<SettingsField> Concat(std::initializer_list<std::vector<SettingsField>> parts);

} // namespace VWFC::Definitions
