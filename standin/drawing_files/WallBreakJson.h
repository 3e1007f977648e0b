#pragma once
// The JSON form of the break that an object of a wall stands for, the member "wallBreak" of a saved node
// that is a member of a wall (see DocumentJson.cpp): {"offset", "kind", "code", "height", "flag", "tag",
// "mode", "option"}, its offset and kind and the values of its record (WallBreak). Every member of a wall has
// one and no other node does; the kind is 1, the only kind of break the host makes; a fault is refused with a
// message naming its place.

#include "standin/document/HostObject.h"
#include "standin/drawing_files/JsonPlace.h"

namespace Standin {

void WriteWallBreak(const HostObject& node, nlohmann::json& saved);
void ReadWallBreak(HostObject& node, const JsonPlace& place);

} // namespace Standin
