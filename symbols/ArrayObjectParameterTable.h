#pragma once
// The definition, parameter table and choice lists of the array object "VW_Array", static tables the
// extension hands the host.

#include "host/VWExtensionParametric.h"

namespace Zeruzid::ArrayObjectTable {

// "Boundary": the frame drawn around the copies (0) or past them by half a distance (1).
inline constexpr int16_t kBoundaryList = 128;
// "Configuration": the distances derived from the frame (0) or the frame from the distances (1).
inline constexpr int16_t kConfigurationList = 129;

extern const VWFC::PluginSupport::SParametricDef kDefinition;
// Ended by a row with an empty name.
extern const VWFC::PluginSupport::SParametricParamDef kParameters[];
// Ended by a row of list 0.
extern const VWFC::PluginSupport::SParametricParamChcsDef kChoices[];

} // namespace Zeruzid::ArrayObjectTable
