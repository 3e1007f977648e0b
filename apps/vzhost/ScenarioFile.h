#pragma once
// Reading a scenario file as JSON. A fault is told with its place in the file: the line and column, and what
// is wrong there (not valid JSON, or a number beyond the range of a double such as 1e400).

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>

namespace VzHost {

// Thrown when the file cannot be read or is not a JSON text; the message names the file and the place.
class ScenarioFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

nlohmann::json ReadScenario(const std::filesystem::path& path);

} // namespace VzHost
