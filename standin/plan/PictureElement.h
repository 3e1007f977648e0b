#pragma once
// What tells a reader of a picture which object an element draws: "data-kind" (the object's kind:
// "rectangle", "polygon", "text", "extrusion" ...), "data-class" (its class's name) and, for a named object,
// "data-name".

#include "standin/document/Document.h"

#include <pugixml.hpp>

namespace Standin {

// The class an object is drawn in: its own, or "None" for a class the document does not have.
InternalIndex DrawnClass(const Document& document, const HostObject& object);
// Adds the three attributes to the element; answers the object's class index, "None" for a class the
// document does not have.
InternalIndex DescribeObject(pugi::xml_node element, const Document& document, const HostObject& object);

} // namespace Standin
