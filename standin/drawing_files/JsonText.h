#pragma once
// JSON texts as the stand-in reads and writes them (saved drawings, and vzhost's scenarios and reports),
// without recursion on the machine stack, so that no depth of nesting can overflow it. Places are named as
// the drawing reader names them: "layers[0].objects[3].name", the root being "document".

#include <nlohmann/json.hpp>

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Standin {

// A JSON text that cannot be read or written; the message names the place or, for text that is not JSON,
// the line and column.
class JsonTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole JSON text. Refuses, naming the place, arrays and objects nested more than maxDepth deep (the
// root is at depth 1) and numbers beyond the range of a double ("1e400"), and refuses text that is not JSON
// (or holds anything after the value) naming its line and column. The check is made while reading, before
// anything deeper than maxDepth is built.
nlohmann::json ParseJsonText(std::istream& text, std::size_t maxDepth);
// The same for a text held whole: read character by character from memory, where a stream is asked for each
// character through its buffer.
nlohmann::json ParseJsonText(std::string_view text, std::size_t maxDepth);

// How JsonText lays out what lies within its indented levels: as dump(2) does, or with every array of
// numbers and every array of such arrays (a point, a list of points, a mesh's triangles) on one line, so that
// a body of many points takes a line for its corners and one for its triangles, not five lines a corner.
enum class JsonLayout { AsDump, NumbersOnOneLine };

// The JSON text of a value. Objects and arrays down to indentedLevels deep are laid out one member a line,
// indented two spaces a level, as nlohmann's dump(2) lays them out (with AsDump); deeper ones are written on
// one line, so that the indentation of a deeply nested value does not multiply its size. Refuses a number
// that is not finite (JSON has none), naming its place.
std::string JsonText(const nlohmann::json& value, std::size_t indentedLevels,
                     JsonLayout layout = JsonLayout::AsDump);

// The place of a value within a root value ("" for the root itself), found by a walk over the root: for
// messages only, as it takes time in proportion to the root's size. A place of more than 17 steps is named by
// its first and last eight ("layers[0].objects[0].objects[0].objects[0] ... 1990 more steps ... [0]..."), as
// are the places ParseJsonText names.
std::string JsonPathOf(const nlohmann::json& root, const nlohmann::json* value);
// A short excerpt of a text for a message: the text itself, or its first characters and "…".
std::string Excerpt(const std::string& text);

} // namespace Standin
