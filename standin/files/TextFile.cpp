#include "standin/files/TextFile.h"

#include "standin/files/HostPaths.h"
#include "standin/files/Surrogates.h"
#include "standin/files/WholeFile.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace fs = std::filesystem;
using VazavaZerev::Filing::IFileIdentifier;

namespace Standin {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char16_t kByteOrderMarkCharacter = u'\uFEFF';
constexpr char16_t kReplacementCharacter = u'\uFFFD';

// The lines of the text: a line ends at "\n", "\r\n" or "\r", and the end of the text ends the last line,
// so a text that ends with a line end has no empty line after it. Without their ends, lines lose them.
template <class Char>
std::vector<std::basic_string_view<Char>> SplitLines(std::basic_string_view<Char> text, bool keepLineEnds) {
    std::vector<std::basic_string_view<Char>> lines;
    while (!text.empty()) {
        std::size_t end = 0;
        while (end < text.size() && text[end] != Char('\n') && text[end] != Char('\r'))
            ++end;
        std::size_t endLength = 0;
        if (end < text.size())
            endLength =
                text[end] == Char('\r') && end + 1 < text.size() && text[end + 1] == Char('\n') ? 2 : 1;
        lines.push_back(text.substr(0, keepLineEnds ? end + endLength : end));
        text.remove_prefix(end + endLength);
    }
    return lines;
}

enum class Encoding { UTF8, UTF16LE, UTF16BE };

// The encoding told by the byte-order mark that starts the text, which is then taken off; UTF-8 without one.
Encoding TakeByteOrderMark(std::string_view& text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
        return Encoding::UTF8;
    }
    if (text.starts_with("\xFF\xFE")) {
        text.remove_prefix(2);
        return Encoding::UTF16LE;
    }
    if (text.starts_with("\xFE\xFF")) {
        text.remove_prefix(2);
        return Encoding::UTF16BE;
    }
    return Encoding::UTF8;
}

// The positions of the surrogates without their partner, which no UTF can carry.
std::vector<std::size_t> LoneSurrogates(std::u16string_view text) {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            ++i;
        else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i]))
            positions.push_back(i);
    }
    return positions;
}

// The UTF-16 code units of the bytes; an odd last byte and a surrogate without its partner read as U+FFFD.
// False when there was such a fault.
bool DecodeUTF16(std::string_view bytes, bool bigEndian, std::u16string& text) {
    text.clear();
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text += static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    const std::vector<std::size_t> lone = LoneSurrogates(text);
    for (std::size_t position : lone)
        text[position] = kReplacementCharacter;
    const bool whole = bytes.size() % 2 == 0;
    if (!whole)
        text += kReplacementCharacter;
    return whole && lone.empty();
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
    const Encoding encoding = TakeByteOrderMark(text);
    bool valid = true;
    fLines.clear();
    if (encoding == Encoding::UTF8) {
        for (const std::string_view line : SplitLines(text, keepLineEnds)) {
            fLines.emplace_back(line);
            // Valid UTF-8 comes back unchanged; anything else was replaced by U+FFFD.
            valid = valid && fLines.back().GetStdString() == line;
        }
    } else {
        std::u16string units;
        valid = DecodeUTF16(text, encoding == Encoding::UTF16BE, units);
        for (const std::u16string_view line : SplitLines(std::u16string_view(units), keepLineEnds))
            fLines.emplace_back(std::u16string(line));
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
    fTarget = *path;
    fText.clear();
    fWriteFailed = false;
    fFirstLine = true;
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
    const std::u16string& units = line.GetU16();
    if (units.find_first_of(u"\r\n") != std::u16string::npos || !LoneSurrogates(units).empty()) {
        fWriteFailed = true;
        return kVCOMError_InvalidArg;
    }
    // Reading takes off one byte-order mark, so a first line that starts with one gets another before it.
    std::string bytes =
        fFirstLine && units.starts_with(kByteOrderMarkCharacter) ? std::string(kByteOrderMark) : "";
    fFirstLine = false;
    bytes += line.GetStdString() + "\n";
    if (!fService.TakeSpace(bytes.size())) {
        fWriteFailed = true;
        return kVCOMError_Failed;
    }
    fText += bytes;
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
    const bool saved = !fWriteFailed && SaveWholeFile(fTarget, fText).empty();
    if (saved)
        fService.RecordWrite(fTarget.string());
    Discard();
    return saved ? kVCOMError_NoError : kVCOMError_Failed;
}

void TextFile::Discard() {
    fText.clear();
    fMode = Mode::Closed;
}

} // namespace Standin
