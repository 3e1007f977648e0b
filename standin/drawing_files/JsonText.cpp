#include "standin/drawing_files/JsonText.h"

#include <algorithm>

#include <cmath>
#include <utility>
#include <vector>

namespace Standin {

namespace {

using Json = nlohmann::json;

// One step of a place: an element "[3]" or a member ".name" ("name" first).
std::string Segment(bool first, bool array, std::size_t index, const std::string& key) {
    if (array)
        return "[" + std::to_string(index) + "]";
    return (first ? "" : ".") + key;
}

// A place of many steps keeps its first and last ones and counts those left out, so that a message naming a
// place deep in a file stays short.
std::string JoinPlace(const std::vector<std::string>& segments) {
    constexpr std::size_t kKept = 8;
    std::string place;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments.size() > 2 * kKept + 1 && i == kKept) {
            place += " ... " + std::to_string(segments.size() - 2 * kKept) + " more steps ... ";
            i = segments.size() - kKept;
        }
        place += segments[i];
    }
    return place;
}

// One array or object being read, for naming places: an array's count of elements so far, an object's
// last key.
struct OpenLevel {
    bool array = false;
    std::size_t count = 0;
    bool keyed = false;
    std::string key;
};

// Builds the value with nlohmann's own (iterative) builder, keeping the place of what is being read and
// stopping at the first fault with a message naming it.
class CheckedReader {
public:
    CheckedReader(Json& result, std::size_t maxDepth) : fBuilder(result, false), fMaxDepth(maxDepth) {}

    bool null() { return Scalar(fBuilder.null()); }
    bool boolean(bool value) { return Scalar(fBuilder.boolean(value)); }
    bool number_integer(Json::number_integer_t value) { return Scalar(fBuilder.number_integer(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Scalar(fBuilder.number_unsigned(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        if (!std::isfinite(value))
            return Refuse(Place() + ": the number " + Excerpt(text) + " is beyond the range of numbers");
        return Scalar(fBuilder.number_float(value, text));
    }
    bool string(Json::string_t& value) { return Scalar(fBuilder.string(value)); }
    bool binary(Json::binary_t& value) { return Scalar(fBuilder.binary(value)); }
    bool start_object(std::size_t size) { return Open(false) && fBuilder.start_object(size); }
    bool key(Json::string_t& key) {
        fLevels.back().keyed = true;
        fLevels.back().key = key;
        return fBuilder.key(key);
    }
    bool end_object() { return Close(fBuilder.end_object()); }
    bool start_array(std::size_t size) { return Open(true) && fBuilder.start_array(size); }
    bool end_array() { return Close(fBuilder.end_array()); }

    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& error) {
        if (error.id == 406) // a number beyond the range of a double
            return Refuse(Place() + ": the number " + Excerpt(token) + " is beyond the range of numbers");
        std::string what = error.what();
        if (const std::size_t end = what.find("] "); what.starts_with("[json.exception.") && end != what.npos)
            what.erase(0, end + 2);
        constexpr std::size_t kLongest = 300;
        if (what.size() > kLongest)
            what = what.substr(0, kLongest) + "...";
        return Refuse("not JSON: " + what);
    }

    const std::string& Fault() const { return fFault; }

private:
    bool Scalar(bool built) {
        Counted();
        return built;
    }
    bool Open(bool array) {
        if (fLevels.size() >= fMaxDepth)
            return Refuse(Place() + ": nested more than " + std::to_string(fMaxDepth) +
                          " arrays and objects deep (the most a file may nest)");
        fLevels.push_back({array, 0, false, {}});
        return true;
    }
    bool Close(bool built) {
        fLevels.pop_back();
        Counted();
        return built;
    }
    void Counted() {
        if (!fLevels.empty() && fLevels.back().array)
            ++fLevels.back().count;
    }
    bool Refuse(std::string fault) {
        if (fFault.empty())
            fFault = std::move(fault);
        return false;
    }
    // The place of the value being read.
    std::string Place() const {
        std::vector<std::string> segments;
        for (const OpenLevel& level : fLevels) {
            if (!level.array && !level.keyed)
                break;
            segments.push_back(Segment(segments.empty(), level.array, level.count, level.key));
        }
        return segments.empty() ? "document" : JoinPlace(segments);
    }

    nlohmann::detail::json_sax_dom_parser<Json> fBuilder;
    std::size_t fMaxDepth;
    std::vector<OpenLevel> fLevels;
    std::string fFault;
};

void Indent(std::string& out, std::size_t level) {
    out += '\n';
    out.append(2 * level, ' ');
}

bool IsNumbers(const Json& value) {
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const Json& member) { return member.is_number(); });
}

// A point, a row of a matrix, a list of points or of a mesh's triangles.
bool IsListOfNumbers(const Json& value) {
    return IsNumbers(value) ||
           (value.is_array() && std::all_of(value.begin(), value.end(), [](const Json& member) {
                return !member.empty() && IsNumbers(member);
            }));
}

// Writes a text (a key or a string value) as its JSON string: a plain one (printable ASCII without quotes or
// backslashes, as the drawing's keys and most of its texts are) directly, any other through the serializer,
// which escapes it. `value` is the text's JSON value when there is one, so that none is made to escape it.
void WriteText(std::string& out, nlohmann::detail::serializer<Json>& serializer, const std::string& text,
               const Json* value = nullptr) {
    const bool plain =
        std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (!plain) {
        serializer.dump(value ? *value : Json(text), false, false, 0);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

} // namespace

std::string Excerpt(const std::string& text) {
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest)
        return text;
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) // not inside a UTF-8 character
        --cut;
    return text.substr(0, cut) + "…";
}

// The value read from the input nlohmann reads: a stream, or the first and last of a range of characters.
template <class... Input> Json CheckedParse(std::size_t maxDepth, Input&&... input) {
    Json result;
    CheckedReader reader(result, maxDepth);
    if (!Json::sax_parse(std::forward<Input>(input)..., &reader) || !reader.Fault().empty())
        throw JsonTextError(reader.Fault().empty() ? std::string("not JSON") : reader.Fault());
    return result;
}

Json ParseJsonText(std::istream& text, std::size_t maxDepth) {
    return CheckedParse(maxDepth, text);
}

Json ParseJsonText(std::string_view text, std::size_t maxDepth) {
    return CheckedParse(maxDepth, text.data(), text.data() + text.size());
}

std::string JsonText(const Json& root, std::size_t indentedLevels, JsonLayout layout) {
    struct Frame {
        const Json* container;
        Json::const_iterator next;
        std::size_t index;
        bool oneLine; // with every member inside it
    };
    std::string out;
    // One serializer for every value, writing to `out`: each value's own dump() would make one (with its
    // locale look-up) for every number of the text.
    nlohmann::detail::serializer<Json> serializer(nlohmann::detail::output_adapter<char>(out), ' ');
    std::vector<Frame> stack;
    // Writes a scalar or an empty container, or opens a container whose members follow.
    const auto start = [&](const Json& value) {
        if (value.is_number_float() && !std::isfinite(value.get<double>()))
            throw JsonTextError(JsonPathOf(root, &value) + ": not a finite number");
        if (value.is_string()) {
            WriteText(out, serializer, value.get_ref<const Json::string_t&>(), &value);
            return;
        }
        if (!value.is_structured() || value.empty()) {
            serializer.dump(value, false, false, 0);
            return;
        }
        out += value.is_object() ? '{' : '[';
        const bool oneLine = (!stack.empty() && stack.back().oneLine) ||
                             (layout == JsonLayout::NumbersOnOneLine && IsListOfNumbers(value));
        stack.push_back({&value, value.cbegin(), 0, oneLine});
    };
    start(root);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const std::size_t level = stack.size(); // of the frame's members
        const bool indented = level <= indentedLevels && !frame.oneLine;
        if (frame.next == frame.container->cend()) {
            const char close = frame.container->is_object() ? '}' : ']';
            stack.pop_back();
            if (indented)
                Indent(out, level - 1);
            out += close;
            continue;
        }
        if (frame.index > 0)
            out += ',';
        if (indented)
            Indent(out, level);
        if (frame.container->is_object()) {
            WriteText(out, serializer, frame.next.key());
            out += indented ? ": " : ":";
        }
        const Json& member = *frame.next;
        ++frame.next;
        ++frame.index;
        start(member); // may add a frame: 'frame' is not used after it
    }
    return out;
}

std::string JsonPathOf(const Json& root, const Json* value) {
    struct Frame {
        const Json* container;
        Json::const_iterator member; // the member being looked into
        std::size_t index;
    };
    if (value == &root)
        return "";
    std::vector<Frame> stack;
    if (root.is_structured())
        stack.push_back({&root, root.cbegin(), 0});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.member == frame.container->cend()) {
            stack.pop_back();
            if (!stack.empty()) {
                ++stack.back().member;
                ++stack.back().index;
            }
            continue;
        }
        const Json& member = *frame.member;
        if (&member == value) {
            std::vector<std::string> segments;
            for (const Frame& open : stack)
                segments.push_back(Segment(segments.empty(), open.container->is_array(), open.index,
                                           open.container->is_array() ? std::string() : open.member.key()));
            return JoinPlace(segments);
        }
        if (member.is_structured() && !member.empty()) {
            stack.push_back({&member, member.cbegin(), 0});
            continue;
        }
        ++frame.member;
        ++frame.index;
    }
    return "(a value outside the document)";
}

} // namespace Standin
