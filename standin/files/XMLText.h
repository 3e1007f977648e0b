#pragma once
// The text of an XML file as the host reads it: UTF-8, UTF-16 or UTF-32 (told by a byte-order mark or the
// first characters), or the 8-bit encodings an editor may declare, ISO-8859-1 and windows-1252. What pugixml
// is handed is the document's text in UTF-8 whenever the file is 8-bit.

#include <optional>
#include <string>

#include <pugixml.hpp>

namespace Standin::XMLText {

struct Decoded {
    std::string bytes;
    pugi::xml_encoding encoding;
};

// None when the file is no text in the encoding it declares: bytes that are not UTF-8 in a file declared as
// UTF-8 or declaring nothing, or an 8-bit file declaring an encoding the host does not know.
std::optional<Decoded> Decode(std::string bytes);

} // namespace Standin::XMLText
