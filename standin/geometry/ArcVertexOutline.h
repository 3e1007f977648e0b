#pragma once
// The plan outline of a polygon or polyline whose vertices are rounded by arcs (see
// ISDKGeometry::SetVertexArcRadius): each rounded vertex is replaced by short straight pieces along its arc.

#include "host/HostTypes.h"

#include <vector>

namespace Standin {

// The outline through the vertices with each vertex rounded by its radius (0, or no radius, a corner).
// The ends of an open outline stay corners; a vertex whose segments run straight on or back stays a corner.
std::vector<WorldPt3> RoundedOutline(const std::vector<WorldPt3>& vertices, const std::vector<double>& radii,
                                     bool closed);

} // namespace Standin
