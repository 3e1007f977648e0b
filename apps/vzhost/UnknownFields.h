#pragma once
// The check that a step holds only fields its entry in the step table lists: a field a step does not take
// would otherwise be ignored in silence, and a misspelt one ("name" for "names") would leave the step doing
// something else than the scenario says. The entries of an array field are checked against the table's
// fields named after the array ("runs[].names"), at any depth.

#include <nlohmann/json.hpp>

namespace VzHost {

struct StepEntry;

// Throws ScenarioError for the first field (in name order) the step does not take, with its place in front
// and the nearest fields the step takes: `runs[0]: unknown field "name"; did you mean "names"?`.
void RefuseUnknownFields(const StepEntry& entry, const nlohmann::json& step);

} // namespace VzHost
