#pragma once
// A fresh stand-in host whose folders start empty (no content installed), with helpers to lay out files in
// the user's copy of the plug-in content folder (folder specifier 13) and to compare lists of lines.

#include "host/Filing.h"
#include "support/HostFixture.h"
#include "support/TextList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class FilingFixture : public HostFixture {
protected:
    static constexpr auto kContent = VazavaZerev::Filing::eFolderSpecifier_PluginContent;

    void SetUp() override {
        app.Filing().SetContentSource("");
        HostFixture::SetUp();
    }

    std::filesystem::path Content() { return app.Filing().FolderPath(kContent, true); }

    void WriteFile(const std::filesystem::path& relative, const std::string& bytes) {
        const std::filesystem::path path = Content() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string ReadFile(const std::filesystem::path& relative) {
        std::ifstream in(Content() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Every file and folder below the root, as paths relative to it.
    std::vector<std::string> Tree() {
        std::vector<std::string> paths;
        const std::filesystem::path root = app.Filing().Root();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            paths.push_back(std::filesystem::relative(entry.path(), root).string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }
};

inline TXStringArray Lines(const std::vector<std::string>& texts) {
    TXStringArray array;
    for (const std::string& text : texts)
        array.Append(TXString(text));
    return array;
}
