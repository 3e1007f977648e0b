#pragma once
// The plan outline of a polygon or polyline whose vertices are rounded by arcs (see
// ISDKGeometry::SetVertexArcRadius): each rounded vertex is replaced by short straight pieces along its arc.

#include "host/HostTypes.h"
#include "host/SDKGeometry.h"

#include <vector>

namespace Standin {

// The outline through the vertices with each vertex rounded by its radius (0, or no radius, a corner). An
// arc vertex (`types`) of radius 0 takes the largest arc that fits: it touches a segment at its far end, or
// at its middle when the vertex there is rounded too. The ends of an open outline stay corners; a vertex
// whose segments run straight on or back stays a corner.
std::vector<WorldPt3> RoundedOutline(const std::vector<WorldPt3>& vertices, const std::vector<double>& radii,
                                     bool closed, const std::vector<EVertexType>& types = {});

} // namespace Standin
