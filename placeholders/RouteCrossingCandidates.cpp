/*
 * Keeps a list of placeholders and a spatial grid in step, so that a route leg is compared only
 * with placeholders near it. FileNew adds the new tail of the caller's list to both, and Along
 * turns the grid's indices back into handles.
 */
#include "placeholders/RouteCrossingCandidates.h"

#include "components/VWPathObj.h"
#include "host/VWObject.h"
#include "host/VWTransformMatrix.h"

#include <algorithm>

namespace VWFC::VWObjects {

void RouteCrossingCandidates::FileNew(const std::vector<MCObjectHandle>& placeholders) {
    // The size test must come first, since std::equal would otherwise read past the end of a
    // shorter list.
    if (placeholders.size() < fFiled.size() ||
        !std::equal(fFiled.begin(), fFiled.end(), placeholders.begin()))
        *this = {};
    for (size_t index = fFiled.size(); index < placeholders.size(); ++index) {
        const MCObjectHandle placeholder = placeholders[index];
        // Recorded before the checks below, so that skipped entries keep their slot: in {A, null,
        // B}, B is filed in the grid as 2 and fFiled[2] is B.
        fFiled.push_back(placeholder);
        if (!placeholder)
            continue;
        // The crossing search takes the line between the ends of the path placed by the object's matrix.
        const VWFC::Math::VWPolygon3D path = VWPathObj::ReadObjectPath(placeholder);
        const size_t count = path.GetVertexCount();
        if (count < 2)
            continue;
        const VWFC::Math::VWTransformMatrix placement = VWObject(placeholder).GetTransformMatrix();
        fGrid.Add(index, {placement.PointTransform(path.GetVertexAt(0)),
                          placement.PointTransform(path.GetVertexAt(count - 1))});
    }
}

std::vector<MCObjectHandle> RouteCrossingCandidates::Along(const VWFC::Math::VWPoint3D& from,
                                                           const VWFC::Math::VWPoint3D& to) const {
    std::vector<MCObjectHandle> near;
    for (const size_t index : fGrid.Along(from, to))
        near.push_back(fFiled[index]);
    return near;
}

} // namespace VWFC::VWObjects
