// The step that plays a user editing a text file of the plug-in's content or of the user's settings outside
// the host, in a text editor or a spreadsheet, as users mend or spoil the table and mapping files the module
// reads.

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

// The user's folder the step's "folder" names.
VazavaZerev::Filing::EFolderSpecifier UserFolder(const std::string& folder) {
    if (folder == "content")
        return VazavaZerev::Filing::eFolderSpecifier_PluginContent;
    if (folder == "settings")
        return VazavaZerev::Filing::eFolderSpecifier_Settings;
    throw ScenarioError("folder: " + Quoted(folder) + " is neither \"content\" nor \"settings\"");
}

// The text as an 8-bit editor saves it in Latin-1, a byte a character; a character beyond it stops the
// scenario.
std::string Latin1(const std::string& text) {
    std::string bytes;
    const TXString characters(text);
    for (const char16_t character : characters.GetU16()) {
        if (character > 0xFF)
            throw ScenarioError("text: " + Quoted(text) + " holds a character that Latin-1 has not");
        bytes += char(character);
    }
    return bytes;
}

} // namespace

nlohmann::json ScenarioPlayer::EditUserFile(const nlohmann::json& step) {
    const std::string file = Text(step, "file");
    const std::string folder = TextOr(step, "folder", "content");
    const std::filesystem::path root = fApp.Filing().FolderPath(UserFolder(folder), true);
    const std::optional<std::filesystem::path> path = Standin::ResolveBelow(root, TXString(file));
    std::error_code error;
    const auto line = Integer<std::size_t>(step, "line");
    // A file is made by writing its first line, as in an editor.
    const bool made = path && line == 1 && !std::filesystem::exists(*path, error);
    if (made)
        std::filesystem::create_directories(path->parent_path(), error);
    else if (!path || !std::filesystem::is_regular_file(*path, error))
        throw ScenarioError("file: " + Quoted(file) + " is no file of the user's " + folder + " folder");
    std::vector<std::string> lines = made ? std::vector<std::string>() : LinesOfFile(*path);
    if (line < 1 || line > lines.size() + 1)
        throw ScenarioError("line: " + std::to_string(line) + " lies beyond the file's " +
                            std::to_string(lines.size()) + " lines and the one after them");
    const std::string text = Text(step, "text");
    const std::string encoding = TextOr(step, "encoding", "UTF-8");
    if (encoding != "UTF-8" && encoding != "Latin-1")
        throw ScenarioError("encoding: " + Quoted(encoding) + " is neither \"UTF-8\" nor \"Latin-1\"");
    const bool latin1 = encoding == "Latin-1";
    const bool added = line > lines.size();
    // A line of 8-bit text is shown as the host shows bytes that are no UTF-8.
    const std::string before = added ? std::string() : TXString(lines[line - 1]).GetStdString();
    if (added)
        lines.push_back(latin1 ? Latin1(text) : text);
    else
        lines[line - 1] = latin1 ? Latin1(text) : text;
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    for (const std::string& each : lines)
        out << each << "\n";
    if (!out.flush())
        throw ScenarioError("file: " + Quoted(file) + " could not be written");
    fConsole << "  " << file << ", line " << line << ": " << (added ? "added " : Quoted(before) + " -> ")
             << Quoted(text) << (latin1 ? " in Latin-1" : "") << "\n";
    return {{"file", file},
            {"line", line},
            {"before", added ? nlohmann::json(nullptr) : nlohmann::json(before)},
            {"after", text}};
}

} // namespace VzHost
