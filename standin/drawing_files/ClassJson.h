#pragma once
// The JSON form of a class of a saved document (see DocumentJson.cpp): {"name", "marker"} and, each only
// when it differs from a new class's, its attributes (SClassAttributes):
//   "description"              text
//   "fill", "pen"              the fill and pen patterns (a negative pen pattern is a dash style)
//   "fillFore", "fillBack"     colours as three 16-bit channels
//   "penFore", "penBack"
//   "lineWeight"               mils, from 0
//   "opacity"                  percent, 0 to 100
//   "arrowAtStart", "arrowAtEnd"

#include "standin/document/ClassList.h"
#include "standin/drawing_files/JsonPlace.h"

namespace Standin {

nlohmann::json ClassToJson(const ClassEntry& entry);
// The attributes of a saved class; those left out keep a new class's.
SClassAttributes ClassAttributesFromJson(const JsonPlace& entry);

} // namespace Standin
