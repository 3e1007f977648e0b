/*
 * Produces moved copies of a path and hands its edges to the host as feedback lines, with raising
 * to a layer being a shift along z alone.
 */
#include "components/PathFeedback.h"

#include "host/ISDK.h"
#include "services/UtilityLayers.h"

namespace Zeruzid::PathFeedback {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;

VWPolygon3D Shifted(VWPolygon3D polygon, const VWPoint3D& offset) {
    for (size_t i = 0; i < polygon.GetVertexCount(); ++i)
        polygon.SetVertexAt(i, polygon.GetVertexAt(i) + offset);
    return polygon;
}

VWPolygon3D RaisedToLayer(VWPolygon3D polygon, MCObjectHandle object) {
    return Shifted(std::move(polygon), VWPoint3D(0, 0, Utility::GetLayerElevation(object)));
}

void DrawLines(const VWPolygon3D& polygon) {
    // Comparing i + 1 with the count lets an empty or one-vertex polygon draw nothing; four
    // vertices give three lines.
    for (size_t i = 0; i + 1 < polygon.GetVertexCount(); ++i)
        gSDK->DrawFeedbackLine3D(polygon.GetVertexAt(i).AsWorldPt3(),
                                 polygon.GetVertexAt(i + 1).AsWorldPt3());
}

} // namespace Zeruzid::PathFeedback
