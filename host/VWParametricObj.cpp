/*
 * Joins a plug-in object to its parametric record. The constructor fetches the record once, and
 * the inherited parameter calls work on that handle while the object calls use the object itself.
 * A null object gets a null record, so its parameters read as missing.
 */
#include "host/VWParametricObj.h"

#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"
#include "host/VWTransformMatrix.h"

#include <cmath>

namespace VWFC::VWObjects {

VWParametricObj::VWParametricObj(MCObjectHandle object)
    : VWObject(object), VWParamAccess(object ? gSDK->GetParametricRecord(object) : nullptr) {}

bool VWParametricObj::IsParametricObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Parametric;
}

bool VWParametricObj::IsParametricObject(MCObjectHandle object, const TXString& universalName) {
    return IsParametricObject(object) && gSDK->GetParametricName(object) == universalName;
}

bool VWParametricObj::IsParametricObject(MCObjectHandle object, const char* universalName) {
    return IsParametricObject(object) && gSDK->GetParametricName(object) == universalName;
}

TXString VWParametricObj::GetParametricName() const {
    return fObject ? gSDK->GetParametricName(fObject) : TXString();
}

double VWParametricObj::Get2DRotation360() const {
    TransformMatrix matrix;
    if (!GetObjectMatrix(matrix))
        return 0;
    // The direction in plan of the transformed x axis is the rotation. Since atan2 answers at most
    // half a turn either way, negative angles gain a full turn: -90 becomes 270.
    const VWFC::Math::VWPoint3D u = VWFC::Math::VWTransformMatrix(matrix).VectorTransform({1, 0, 0});
    const double degrees = VWFC::Math::MathUtils::Rad2Deg(std::atan2(u.y, u.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace VWFC::VWObjects
