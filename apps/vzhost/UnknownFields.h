#pragma once
// The check that a scenario holds only the fields vzhost reads: at its top, in its "document", and in each
// step those its entry in the step table lists. A field that is not read would otherwise be ignored in
// silence, and a misspelt one ("name" for "names", "documnet" for "document") would leave the run doing
// something else than the scenario says. The entries of a step's array field are checked against the
// table's fields named after the array ("runs[].names"), at any depth.

#include <nlohmann/json.hpp>

namespace VzHost {

struct StepEntry;

// Throws ScenarioError for the first field (in name order) the step does not take, with its place in front
// and the nearest fields the step takes: `runs[0]: unknown field "name"; did you mean "names"?`.
void RefuseUnknownFields(const StepEntry& entry, const nlohmann::json& step);

// Throws ScenarioError for the first field of a scenario (in name order) that is neither one of its own
// ("description", "document", "steps") nor, in its object "document", one of the document's properties,
// named with the nearest known fields:
// `unknown field "stepz"; did you mean "steps"?`, `document: unknown field "fiel"; did you mean "file"?`.
// vzhost checks it before it opens or writes anything.
void RefuseUnknownScenarioFields(const nlohmann::json& scenario);

} // namespace VzHost
