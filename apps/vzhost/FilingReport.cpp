#include "FilingReport.h"

#include <filesystem>

namespace VzHost {

namespace {

// Paths relative to the root, so that the reports of runs in different roots are the same.
nlohmann::json BelowRoot(const std::vector<std::string>& paths, const std::filesystem::path& root) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& path : paths)
        list.push_back(std::filesystem::path(path).lexically_relative(root).generic_string());
    return list;
}

} // namespace

nlohmann::json FilingReport(Standin::FilingService& filing) {
    const std::filesystem::path root = filing.Root();
    return {{"revealedFolders", BelowRoot(filing.RevealedFolders(), root)},
            {"invalidTextFiles", BelowRoot(filing.InvalidTextFiles(), root)},
            {"writtenFiles", BelowRoot(filing.WrittenFiles(), root)}};
}

} // namespace VzHost
