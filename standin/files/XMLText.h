#pragma once
// The text of an XML file as the host reads it: UTF-8, UTF-16 or UTF-32 (told by a byte-order mark or the
// first characters), or the 8-bit encodings an editor may declare, ISO-8859-1 and windows-1252. What pugixml
// is handed is the document's text in UTF-8 whenever the file is 8-bit.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace Standin::XMLText {

struct Decoded {
    std::string bytes;
    pugi::xml_encoding encoding;
};

// None when the file is no text in the encoding it declares: bytes that are not UTF-8 in a file declared as
// UTF-8 or declaring nothing, or an 8-bit file declaring an encoding the host does not know.
std::optional<Decoded> Decode(std::string bytes);

// Why a file cannot be read, on which line (from 1; 0 for none).
struct Fault {
    std::size_t line = 0;
    std::string reason;
};
// Why Decode refuses the bytes: the first line that is not UTF-8 where the file declares UTF-8 or nothing,
// or the encoding named by a declaration the host does not know (line 1).
Fault Undecodable(std::string_view bytes);
// The line (from 1) that the offset lies on.
std::size_t LineAt(std::string_view text, std::size_t offset);

} // namespace Standin::XMLText
