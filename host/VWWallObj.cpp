#include "host/VWWallObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

bool VWWallObj::IsWallObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Wall;
}

} // namespace VWFC::VWObjects
