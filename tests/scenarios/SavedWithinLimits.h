#pragma once
// What a run of a scenario saved, walked against the module's table of parameter limits: every number of
// every object of a registered type lies within its row (a number the object starts with, its type's
// default, excepted, as the read check excepts it), and no regeneration told the user of a value read
// outside its limits, which a drawing the module itself wrote never holds.

#include "frame/ParameterLimits.h"
#include "host/TXString.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>

namespace SavedWithinLimits {

// The default of every field of every format the drawing defines, by format and field.
using Defaults = std::map<std::string, std::map<std::string, std::string>>;

inline void CollectDefaults(const nlohmann::json& node, Defaults& defaults) {
    if (node.is_object()) {
        if (node.value("kind", 0) == 47 && node.contains("format"))
            for (const nlohmann::json& field : node["format"].value("fields", nlohmann::json::array()))
                defaults[node.value("name", "")][field.value("name", "")] = field.value("default", "");
        for (const auto& [key, member] : node.items())
            CollectDefaults(member, defaults);
    } else if (node.is_array()) {
        for (const nlohmann::json& member : node)
            CollectDefaults(member, defaults);
    }
}

// The number a stored text holds; false for a text that is no number, which the field's style reads.
inline bool NumberOf(const std::string& text, double& number) {
    const TXString held(text);
    if (!held.IsNumber())
        return false;
    number = held.atof();
    return true;
}

inline void ExpectObjectWithinLimits(const nlohmann::json& object, const Defaults& defaults,
                                     const std::string& where) {
    const std::string type = object.value("universalName", "");
    const std::span<const VWFC::PluginSupport::ParameterLimit> limits =
        VWFC::PluginSupport::LimitsOfType(TXString(type));
    const auto typeDefaults = defaults.find(type);
    for (const nlohmann::json& record : object.value("records", nlohmann::json::array())) {
        if (record.value("format", "") != type)
            continue;
        const nlohmann::json& values = record["values"];
        for (const VWFC::PluginSupport::ParameterLimit& limit : limits) {
            if (!values.contains(limit.name))
                continue;
            const std::string stored = values[limit.name];
            double number = 0;
            if (!NumberOf(stored, number))
                continue;
            double initial = 0;
            if (typeDefaults != defaults.end() && typeDefaults->second.contains(limit.name) &&
                NumberOf(typeDefaults->second.at(limit.name), initial) && initial == number)
                continue;
            EXPECT_TRUE(number >= limit.least && number <= limit.greatest)
                << where << ": " << type << " \"" << object.value("name", "") << "\" " << limit.name << " "
                << stored << " outside "
                << VWFC::PluginSupport::LimitsText(limit.least, limit.greatest).GetStdString();
        }
    }
}

inline void ExpectObjectsWithinLimits(const nlohmann::json& node, const Defaults& defaults,
                                      const std::string& where) {
    if (node.is_object()) {
        if (node.value("kind", 0) == 86 && node.contains("universalName"))
            ExpectObjectWithinLimits(node, defaults, where);
        for (const auto& [key, member] : node.items())
            ExpectObjectsWithinLimits(member, defaults, where);
    } else if (node.is_array()) {
        for (const nlohmann::json& member : node)
            ExpectObjectsWithinLimits(member, defaults, where);
    }
}

// The run's saved drawing (when it saved one) and its console, the run named by `where`.
inline void ExpectRunWithinLimits(const std::filesystem::path& folder, const std::string& console,
                                  const std::string& where) {
    EXPECT_EQ(console.find("A value outside its limits was read from the drawing"), std::string::npos)
        << where;
    const std::filesystem::path saved = folder / "drawing.json";
    if (!std::filesystem::exists(saved))
        return;
    std::ifstream file(saved);
    const nlohmann::json drawing = nlohmann::json::parse(file);
    Defaults defaults;
    CollectDefaults(drawing, defaults);
    ExpectObjectsWithinLimits(drawing, defaults, where);
}

} // namespace SavedWithinLimits
