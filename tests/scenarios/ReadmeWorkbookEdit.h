#pragma once
// The README's edit of the reports scenario's workbook, made outside by openpyxl, as the command line that
// makes it on the workbook of another folder: the import scenario reads it back.

#include <filesystem>
#include <fstream>
#include <string>

// The README's line with the python given and the folder in place of out/reports/; empty when the README
// has no such line.
inline std::string ReadmeWorkbookEdit(const std::string& python, const std::filesystem::path& reports) {
    std::ifstream readme(std::filesystem::path(ZERUZID_SOURCE_DIR) / "README.md");
    std::string edit;
    for (std::string line; std::getline(readme, line);)
        if (line.starts_with("/usr/bin/python3 -c \"import openpyxl"))
            edit = line;
    if (edit.empty())
        return edit;
    const std::string folder = "out/reports/";
    for (size_t at; (at = edit.find(folder)) != std::string::npos;)
        edit.replace(at, folder.size(), reports.string() + "/");
    return edit.replace(0, edit.find(' '), python);
}
