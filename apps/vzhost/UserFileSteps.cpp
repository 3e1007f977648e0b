// The step that plays a user editing a text file of the plug-in's content outside the host, in a text editor
// or a spreadsheet, as users mend or spoil the table files the module reads.

#include "ScenarioPlayer.h"

#include "StepFields.h"
#include "host/Filing.h"
#include "standin/files/HostPaths.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace VzHost {

namespace {

// The file's lines without their line ends ("\n" or "\r\n"), as a text editor shows them.
std::vector<std::string> LinesOfFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

nlohmann::json ScenarioPlayer::EditUserFile(const nlohmann::json& step) {
    const std::string file = Text(step, "file");
    const std::filesystem::path content =
        fApp.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_PluginContent, true);
    const std::optional<std::filesystem::path> path = Standin::ResolveBelow(content, TXString(file));
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error))
        throw ScenarioError("file: " + Quoted(file) + " is no file of the user's content folder");
    std::vector<std::string> lines = LinesOfFile(*path);
    const auto line = Integer<std::size_t>(step, "line");
    if (line < 1 || line > lines.size() + 1)
        throw ScenarioError("line: " + std::to_string(line) + " lies beyond the file's " +
                            std::to_string(lines.size()) + " lines and the one after them");
    const std::string text = Text(step, "text");
    const bool added = line > lines.size();
    const std::string before = added ? std::string() : lines[line - 1];
    if (added)
        lines.push_back(text);
    else
        lines[line - 1] = text;
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    for (const std::string& each : lines)
        out << each << "\n";
    if (!out.flush())
        throw ScenarioError("file: " + Quoted(file) + " could not be written");
    fConsole << "  " << file << ", line " << line << ": " << (added ? "added " : Quoted(before) + " -> ")
             << Quoted(text) << "\n";
    return {{"file", file},
            {"line", line},
            {"before", added ? nlohmann::json(nullptr) : nlohmann::json(before)},
            {"after", text}};
}

} // namespace VzHost
