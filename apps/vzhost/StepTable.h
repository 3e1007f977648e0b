#pragma once
// The table of the scenario steps: each step's name, what it does, its fields and an example. The player
// dispatches through it, `vzhost help` and docs/scenario-steps.md are written from it, and the player checks
// every field a step's readers look up against it (StepFields.h: FieldsRead), so the reference cannot lag
// behind the steps.

#include "ScenarioPlayer.h"

#include <string>
#include <vector>

namespace VzHost {

// A field of a step. A field of the entries of an array field is named after the array: "runs[].points".
struct StepField {
    std::string name;
    const char* type;   // what the field holds: "text", "whole number", "array of names", ...
    const char* absent; // what the step takes when the field is left out; nullptr for a field it needs
    const char* meaning;
};

struct StepEntry {
    const char* name;
    const char* summary; // one line
    std::vector<StepField> fields;
    const char* example; // the step as JSON text
    const char* details; // what the step does, in full
    nlohmann::json (ScenarioPlayer::*handler)(const nlohmann::json& step);

    // The field whose name, or whose last part after "[].", is the name a reader looked up; nullptr for none.
    const StepField* FieldNamed(const std::string& read) const;
};

// The step of that name, nullptr for none.
const StepEntry* FindStep(const std::string& name);
// The names of every step, in the table's order.
std::vector<std::string> StepNames();

} // namespace VzHost
