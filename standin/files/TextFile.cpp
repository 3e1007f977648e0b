#include "standin/files/TextFile.h"

#include "standin/files/HostPaths.h"

#include <unistd.h>

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace fs = std::filesystem;
using VazavaZerev::Filing::IFileIdentifier;

namespace Standin {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::optional<fs::path> PathOf(IFileIdentifier* file) {
    TXString text;
    if (!file || file->GetFullPath(text) != kVCOMError_NoError)
        return std::nullopt;
    return ToPath(text);
}

// The lines of the text, split after each "\n"; the end of the text ends the last line, so a text that
// ends with "\n" has no empty line after it. Without their ends, lines lose the "\n" and a "\r" before it.
std::vector<std::string_view> SplitLines(std::string_view text, bool keepLineEnds) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(0, length);
        text.remove_prefix(length);
        if (!keepLineEnds) {
            if (line.ends_with('\n'))
                line.remove_suffix(1);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

// A hidden name next to the target, unique among the writers of this and other processes.
fs::path TemporaryPath(const fs::path& target) {
    static unsigned long counter = 0;
    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name += std::to_string(getpid());
    name += '-';
    name += std::to_string(++counter);
    name += ".tmp";
    return target.parent_path() / name;
}

} // namespace

TextFile::~TextFile() {
    if (fMode == Mode::Writing)
        Discard();
}

VCOMError TextFile::OpenRead(IFileIdentifier* file, bool keepLineEnds) {
    if (fMode != Mode::Closed)
        return kVCOMError_Failed;
    const auto path = PathOf(file);
    if (!path)
        return kVCOMError_InvalidArg;
    std::error_code error;
    if (!fs::is_regular_file(*path, error))
        return kVCOMError_Failed;
    std::ifstream in(*path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in)
        return kVCOMError_Failed;

    std::string_view text = bytes;
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    bool valid = true;
    fLines.clear();
    for (const std::string_view line : SplitLines(text, keepLineEnds)) {
        fLines.emplace_back(line);
        // Valid UTF-8 comes back unchanged; anything else was replaced by U+FFFD.
        valid = valid && fLines.back().GetStdString() == line;
    }
    if (!valid)
        fService.RecordInvalidText(path->string());
    fNextLine = 0;
    fMode = Mode::Reading;
    return kVCOMError_NoError;
}

VCOMError TextFile::OpenWrite(IFileIdentifier* file) {
    if (fMode != Mode::Closed)
        return kVCOMError_Failed;
    const auto path = PathOf(file);
    if (!path)
        return kVCOMError_InvalidArg;
    std::error_code error;
    if (fs::is_directory(*path, error) || !fs::is_directory(path->parent_path(), error))
        return kVCOMError_Failed;
    fTemporary = TemporaryPath(*path);
    fOut.open(fTemporary, std::ios::binary | std::ios::trunc);
    if (!fOut)
        return kVCOMError_Failed;
    fTarget = *path;
    fWriteFailed = false;
    fMode = Mode::Writing;
    return kVCOMError_NoError;
}

bool TextFile::ReadLine(TXString& line) {
    if (fMode != Mode::Reading || fNextLine >= fLines.size())
        return false;
    line = fLines[fNextLine++];
    return true;
}

VCOMError TextFile::WriteLine(const TXString& line) {
    if (fMode != Mode::Writing)
        return kVCOMError_NotInitialized;
    if (line.Find(u'\n') != TXString::npos || line.Find(u'\r') != TXString::npos) {
        fWriteFailed = true;
        return kVCOMError_InvalidArg;
    }
    const std::string bytes = line.GetStdString() + "\n";
    if (!fService.TakeSpace(bytes.size()) ||
        !fOut.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        fWriteFailed = true;
        return kVCOMError_Failed;
    }
    return kVCOMError_NoError;
}

VCOMError TextFile::Close() {
    switch (fMode) {
    case Mode::Closed:
        return kVCOMError_NotInitialized;
    case Mode::Reading:
        fLines.clear();
        fMode = Mode::Closed;
        return kVCOMError_NoError;
    case Mode::Writing:
        break;
    }
    fOut.close();
    if (fWriteFailed || !fOut) {
        Discard();
        return kVCOMError_Failed;
    }
    std::error_code error;
    fs::rename(fTemporary, fTarget, error);
    if (error) {
        Discard();
        return kVCOMError_Failed;
    }
    fMode = Mode::Closed;
    return kVCOMError_NoError;
}

void TextFile::Discard() {
    fOut.close();
    std::error_code ignored;
    fs::remove(fTemporary, ignored);
    fMode = Mode::Closed;
}

} // namespace Standin
