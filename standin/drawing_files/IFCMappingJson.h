#pragma once
// The JSON form of the drawing's IFC data mappings (IFCMappings.h), the document's member "ifcMappings" (see
// DocumentJson.cpp), left out when the drawing stores none; a drawing without it has none:
// {"current": name (left out when none is current), "mappings": [{"name", "schema", "text", "flag", "types":
// [{"universalName", "entityFlag", "entity", "entities": [{"name", "flag", "value", "fields": [{"name",
// "type", "flags": [flag1, flag2, flag3], "text", "formulas": [[property set or text, formula] ...]}],
// "psets": [{"name", "flag", "text"}]}]}]}]}. A fault is refused with a message naming its place: an empty
// or repeated name in one list, a current name no mapping has.

#include "standin/document/IFCMappings.h"
#include "standin/drawing_files/JsonPlace.h"

namespace Standin {

// Null when there is nothing to save.
nlohmann::json IFCMappingsToJson(const IFCMappings& mappings);
void ReadIFCMappings(IFCMappings& mappings, const JsonPlace& place);

} // namespace Standin
