#include "UnknownFields.h"

#include "StepFields.h"
#include "StepTable.h"
#include "Suggestions.h"

#include <algorithm>

namespace VzHost {

namespace {

// The fields of a scenario's top and of its "document" (read in NotificationSteps.cpp), in name order.
const std::vector<std::string> kScenarioFields = {"description", "document", "steps"};
const std::vector<std::string> kDocumentFields = {"answers", "drawingHeader", "file", "lengthUnit", "open"};

// Throws for a field that is not one of the known, with its place in front and the nearest known fields.
void RefuseUnknownField(const std::string& name, const std::vector<std::string>& known,
                        const std::string& place) {
    if (std::ranges::find(known, name) == known.end())
        throw ScenarioError(place + "unknown field " + Quoted(name) + DidYouMean(name, known));
}

// The fields the table lists for the holders at `prefix` ("" for the step itself, "runs[]." for its runs),
// by the part of their names after the prefix.
std::vector<std::string> FieldsAt(const StepEntry& entry, const std::string& prefix) {
    std::vector<std::string> names;
    for (const StepField& field : entry.fields)
        if (field.name.starts_with(prefix) && field.name.find("[].", prefix.size()) == std::string::npos)
            names.push_back(field.name.substr(prefix.size()));
    return names;
}

bool ListsEntries(const StepEntry& entry, const std::string& prefix) {
    return std::ranges::any_of(entry.fields,
                               [&prefix](const StepField& field) { return field.name.starts_with(prefix); });
}

void RefuseUnknown(const StepEntry& entry, const nlohmann::json& holder, const std::string& prefix,
                   const std::string& place) {
    const std::vector<std::string> known = FieldsAt(entry, prefix);
    for (const auto& [name, value] : holder.items()) {
        if (prefix.empty() && name == "step")
            continue;
        RefuseUnknownField(name, known, place);
        const std::string entries = prefix + name + "[].";
        if (!value.is_array() || !ListsEntries(entry, entries))
            continue;
        // An entry that is no object is left to the step's readers, which name what they expected.
        for (size_t index = 0; index < value.size(); ++index)
            if (value[index].is_object())
                RefuseUnknown(entry, value[index], entries,
                              place + name + "[" + std::to_string(index) + "]: ");
    }
}

} // namespace

void RefuseUnknownFields(const StepEntry& entry, const nlohmann::json& step) {
    RefuseUnknown(entry, step, "", "");
}

void RefuseUnknownScenarioFields(const nlohmann::json& scenario) {
    if (!scenario.is_object())
        return; // the player names what a scenario must be
    for (const auto& field : scenario.items())
        RefuseUnknownField(field.key(), kScenarioFields, "");
    if (const auto document = scenario.find("document"); document != scenario.end() && document->is_object())
        for (const auto& field : document->items())
            RefuseUnknownField(field.key(), kDocumentFields, "document: ");
}

} // namespace VzHost
