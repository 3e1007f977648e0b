#pragma once
// How a fitting's neighbours follow it. Elbows, transitions and junctions keep no links to the segment
// groups they join: when a fitting grows or shrinks, each group met at a moving end moves the one vertex
// that meets the fitting along with it and keeps its other vertices, or disappears when the piece at that
// end would be used up.

#include "components/MEPAdjacency.h"
#include "host/VWPoint3D.h"
#include "host/VWPolygon3D.h"

#include <optional>
#include <span>

class CUndoSupport;

namespace VWFC::VWObjects {

// Moves the fitting's control point to the position unless it lies within the tolerance of meeting already.
void PlaceControlPoint(MCObjectHandle object, int32_t index, const VWFC::Math::VWPoint3D& position);
// A new 3D polygon object of the path (own coordinates), lowered by the elevation of the active layer as
// every new path of a component is, and recorded in the undo event when one is given.
MCObjectHandle NewComponentPathObject(const VWFC::Math::VWPolygon3D& path, CUndoSupport* undo);
// Sets such a new path object as the component's path and resets the component.
void WriteComponentPath(MCObjectHandle component, const VWFC::Math::VWPolygon3D& path,
                        CUndoSupport* undo = nullptr);

// The piece of the neighbour's path at the end where it meets: from vertex 0 to 1 when it meets with its
// first vertex (its spot 0), from the last-but-one to the last vertex otherwise. Own coordinates; (0, 0, 0)
// for a path of fewer than two vertices.
VWFC::Math::VWPoint3D MeetingPiece(const sAdjacentComponent& neighbour);

// Moves the neighbour's meeting vertex by `worldShift` (world coordinates) and writes its new path; when
// what would remain of the meeting piece along its own line is no longer than the tolerance of meeting,
// the neighbour is deleted instead. A neighbour whose path has fewer than two vertices is left alone.
void FollowFitting(const sAdjacentComponent& neighbour, const VWFC::Math::VWPoint3D& worldShift);

// How far a fitting may grow at the ends where it meets the given neighbours: the shortest of their meeting
// pieces, which the growth may use up; none when one of them is no segment group (another fitting, which
// does not move); unbounded without neighbours.
std::optional<double> RoomToGrow(std::span<const sAdjacentComponent> moving);
// Why the neighbours leave no room for a radius, the radius named by its label ("Elbow radius"): the
// largest radius they make room for, or that the fitting meets another fitting.
TXString NoRoomForRadius(const TXString& radiusLabel, const std::optional<double>& largest);
// The alert of a radius refused so.
void TellRadiusRefused(const TXString& noRoom);

} // namespace VWFC::VWObjects
