/*
 * Reads and writes a tag's three points in the parameters of its object and draws the leader
 * through them. The tag keeps only the parameter indices, so drawing uses the values the object
 * holds at that moment.
 */
#include "host/VWTaggedObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "host/VWPolygon2DObj.h"

namespace VWFC::Tools {

using VWFC::Math::VWPoint2D;

VWTaggedObj::VWTaggedObj(MCObjectHandle object, int16_t point1X, int16_t point2X, int16_t point3X)
    : fObject(object), fPointX{point1X, point2X, point3X} {}

int16_t VWTaggedObj::XIndex(int16_t pointId) const {
    // Ids count from 1 and the array from 0, so id 3 reads fPointX[2].
    return pointId >= 1 && pointId <= 3 ? fPointX[pointId - 1] : int16_t(-1);
}

VWPoint2D VWTaggedObj::GetTagControlPoint(int16_t pointId) const {
    const int16_t x = XIndex(pointId);
    if (x < 0)
        return {};
    const VWFC::VWObjects::VWParametricObj object(fObject);
    // With an X index of 5, X is parameter 5 and Y is parameter 6.
    return {object.GetParamReal(x), object.GetParamReal(int16_t(x + 1))};
}

void VWTaggedObj::SetTagControlPoint(int16_t pointId, const VWPoint2D& point) {
    const int16_t x = XIndex(pointId);
    if (x < 0)
        return;
    VWFC::VWObjects::VWParametricObj object(fObject);
    object.SetParamReal(x, point.x);
    object.SetParamReal(int16_t(x + 1), point.y);
}

void VWTaggedObj::Draw(const TXString& className) {
    const VWFC::Math::VWPolygon2D leader(
        {GetTagControlPoint(3), GetTagControlPoint(2), GetTagControlPoint(1)}, false);
    VWFC::VWObjects::VWPolygon2DObj line(leader);
    InternalIndex classIndex = gSDK->ClassNameToIndex(className);
    // Index 0 means that no class was found; an empty name adds none, and the leader then keeps
    // the class it was created with.
    if (classIndex == 0 && !className.IsEmpty())
        classIndex = gSDK->AddClass(className);
    if (classIndex != 0)
        line.SetObjectClass(classIndex);
    DrawTagBody();
}

} // namespace VWFC::Tools
