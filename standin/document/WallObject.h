#pragma once
// The host's straight wall (kind 68): a centre line from its first point to its second, in the wall's own
// coordinates, widened by half its thickness to each side and rising by its height from its place. Its
// members are the objects of its breaks, in its own coordinates (HostObject.h, WallBreak).

#include "standin/document/HostObject.h"

#include <optional>
#include <vector>

namespace Standin::WallObject {

// The four corners of the wall's plan outline in its own coordinates, counter-clockwise from the right
// side of its start as one walks from start to end; empty for a wall without two points, without length
// or without thickness.
std::vector<WorldPt3> PlanCorners(const HostObject& wall);

// Where a break places its object: `offset` along the centre line from its start and `height` above the
// wall's base, in the wall's own coordinates. None for a wall without two points or without length, and
// for an offset outside 0 to the wall's length.
std::optional<WorldPt3> BreakPoint(const HostObject& wall, double offset, double height);

// What a wall holds that its body leaves out: the object of a break, placed in the wall's own coordinates
// by its matrix, and the wall-hole geometry it hands the wall (a plug-in object's, in the object's own
// coordinates), null when it has none.
struct HeldObject {
    const HostObject* object = nullptr;
    const HostObject* holeGeometry = nullptr;
};
std::vector<HeldObject> HeldObjects(const HostObject& wall);

} // namespace Standin::WallObject
