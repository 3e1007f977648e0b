#pragma once
// The JSON form of what the host's IFC service keeps of an object (IFCData.h), the member "ifc" of a saved
// node (see DocumentJson.cpp): {"entity": "IfcPump", "values": [[name, value] ...], "propertySets":
// [{"name", "values": [[name, value] ...]} ...], "preparations": 1}. Each member is left out when empty or 0,
// and "ifc" itself when the object has no IFC data. A fault is refused with a message naming its place: an
// empty entity or property set name, a name given twice in one list, a property set given twice, values
// without an entity.

#include "standin/document/HostObject.h"
#include "standin/drawing_files/JsonPlace.h"

namespace Standin {

// [[name, value] ...], refused when a name is given twice.
nlohmann::json IFCValuesToJson(const IFCValues& values);
IFCValues IFCValuesFromJson(const JsonPlace& place);
// The text of a name, refused when empty ("expected <what>").
TXString IFCNameOf(const JsonPlace& place, const char* what);

void WriteIFC(const HostObject& node, nlohmann::json& saved);
void ReadIFC(HostObject& node, const JsonPlace& place);

} // namespace Standin
