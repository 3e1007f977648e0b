// The record of a component met at a connection spot.

#include "components/MEPAdjacency.h"

bool sAdjacentComponent::GetDirection(VWFC::Math::VWPoint3D& first, VWFC::Math::VWPoint3D& last,
                                      VWFC::Math::VWPoint3D& span, VWFC::Math::VWPoint3D& direction) const {
    const size_t count = path.GetVertexCount();
    if (count < 2)
        return false;
    first = path.GetVertexAt(0);
    last = path.GetVertexAt(count - 1);
    span = last - first;
    direction = span.GetNormalized();
    return true;
}
