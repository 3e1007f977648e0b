/*
 * Recognizes walls by object kind and reads their centre line from the host.
 */
#include "host/VWWallObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

bool VWWallObj::IsWallObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Wall;
}

VWFC::Math::VWLine2D VWWallObj::GetWall() const {
    WorldPt start;
    WorldPt end;
    // The host call also fills thickness and height, which are dropped here.
    double thickness = 0;
    double height = 0;
    gSDK->GetWallShape(GetThisObject(), start, end, thickness, height);
    return {start, end};
}

} // namespace VWFC::VWObjects
