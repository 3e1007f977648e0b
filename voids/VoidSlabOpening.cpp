/*
 * Finds the opening an accepted void left in its slab, tests a point against its centre and builds
 * a solid from it. VoidSlabOpeningOf collects the corners once; the other two functions work from
 * that result but ask the slab for its matrix at each call. The outline stays in slab coordinates
 * throughout, so points are brought into the slab and the solid is carried out of it.
 */
#include "voids/VoidSlabOpening.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VWTransformMatrix.h"
#include "services/UtilityReferenceNumbers.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

std::optional<VoidSlabOpening> VoidSlabOpeningOf(const sVoid& accepted, MCObjectHandle host) {
    if (accepted.status != MEP::kAccepted || !host)
        return std::nullopt;
    const MCObjectHandle clip = Utility::GetObjectByRefNumber(accepted.clipper);
    const MCObjectHandle profileGroup = gSDK->GetCustomObjectProfileGroup(host);
    // The clip must sit directly in this slab's profile group; one that exists elsewhere in the
    // drawing does not count as its opening.
    if (!clip || !profileGroup || gSDK->ParentObject(clip) != profileGroup)
        return std::nullopt;
    VoidSlabOpening opening{host, {}};
    const int32_t corners = gSDK->GetVertexCount(clip);
    for (int32_t index = 0; index < corners; ++index) {
        WorldPt3 corner;
        if (gSDK->GetVertex(clip, index, corner))
            opening.outline.push_back(corner);
    }
    // Counts the corners actually read, which can be fewer than `corners`, since an unreadable one
    // is skipped.
    if (opening.outline.size() < 3)
        return std::nullopt;
    return opening;
}

bool VoidSlabOpeningCentredAt(const VoidSlabOpening& opening, const VWPoint3D& point, double tolerance) {
    TransformMatrix slabMatrix;
    if (!gSDK->GetEntityMatrix(opening.slab, slabMatrix))
        return false;
    const VWPoint3D inSlab = VWTransformMatrix(slabMatrix).GetInverse().PointTransform(point);
    // The centre is the middle of the outline's box, not its centroid: x from 0 to 400 and y from
    // 0 to 200 give (200, 100). minmax needs at least one corner, which VoidSlabOpeningOf
    // guarantees.
    const auto [left, right] = std::ranges::minmax(opening.outline, {}, &WorldPt3::x);
    const auto [bottom, top] = std::ranges::minmax(opening.outline, {}, &WorldPt3::y);
    return std::hypot(inSlab.x - (left.x + right.x) / 2, inSlab.y - (bottom.y + top.y) / 2) <= tolerance;
}

MCObjectHandle VoidSlabOpeningSolid(const VoidSlabOpening& opening) {
    const MCObjectHandle body = gSDK->GetSpecialMember(opening.slab);
    const WorldCube heights = body ? gSDK->GetObjectCube(body) : WorldCube();
    TransformMatrix slabMatrix;
    // Tested before anything is created, so this exit has nothing to delete. The negated
    // comparison also turns away heights that are not numbers.
    if (!(heights.upper.z > heights.lower.z) || !gSDK->GetEntityMatrix(opening.slab, slabMatrix))
        return nullptr;
    const MCObjectHandle outline = gSDK->CreatePolygon();
    if (!outline)
        return nullptr;
    for (const WorldPt3& corner : opening.outline)
        gSDK->AddVertex(outline, corner);
    gSDK->SetPolyClosed(outline, true);
    const MCObjectHandle solid = gSDK->CreateExtrude(outline, heights.lower.z, heights.upper.z);
    if (!solid) {
        // No extrusion came of the outline, so it would otherwise stay in the drawing.
        gSDK->DeleteObjectNoUndo(outline);
        return nullptr;
    }
    CUndoSupport().AddAfterSwapObject(solid);
    // Corners and heights are both used in slab coordinates up to here, so the slab's matrix is
    // applied once, to the finished solid.
    gSDK->TransformObject(solid, slabMatrix);
    return solid;
}

} // namespace VWFC::VWObjects
