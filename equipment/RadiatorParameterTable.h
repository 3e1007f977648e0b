#pragma once
// The static tables of the radiator object type "QV_Radiator": its object definition, its parameter table
// and its choice table.

#include "host/VWExtensionParametric.h"

namespace Zeruzid {

extern const VWFC::PluginSupport::SParametricDef kRadiatorDefinition;
// Ended by the empty row (empty name, field style 0).
extern const VWFC::PluginSupport::SParametricParamDef kRadiatorParameters[];
// Ended by a row of list 0.
extern const VWFC::PluginSupport::SParametricParamChcsDef kRadiatorChoices[];

} // namespace Zeruzid
