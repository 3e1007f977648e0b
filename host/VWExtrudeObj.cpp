/*
 * Builds an extrusion between two points and reads or changes its thickness. The constructor makes
 * the solid with heights 0 to the length in its own frame, then places it by a matrix;
 * SetThickness moves only the top height and leaves the matrix alone.
 */
#include "host/VWExtrudeObj.h"

#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"
#include "host/VWTransformMatrix.h"

#include <cmath>

using namespace VWFC::Math;

namespace VWFC::VWObjects {

namespace {

// The frame of a profile square to the axis: its x axis level, its y axis rising with the axis' own turn.
VWTransformMatrix SquareFrame(const VWPoint3D& axis, const VWPoint3D& origin) {
    const VWPoint3D w = axis.GetNormalized();
    // This vector is level and square to the axis, but vanishes for an upright one, where world x
    // takes its place. An axis along x gives u = (0, 1, 0), and w cross u = (0, 0, 1) as the
    // profile's y.
    const VWPoint3D level(-w.y, w.x, 0);
    const VWPoint3D u =
        MathUtils::Equalish(level.Magnitude(), 0) ? VWPoint3D(1, 0, 0) : level.GetNormalized();
    VWTransformMatrix frame(u, w.CrossProduct(u), w, true);
    frame.SetOffset(origin);
    return frame;
}

} // namespace

VWExtrudeObj::VWExtrudeObj(MCObjectHandle profile, const VWPoint3D& first, const VWPoint3D& second)
    : VWObject(nullptr) {
    const double length = first.DistanceTo(second);
    if (!profile || MathUtils::Equalish(length, 0))
        return;
    const double rise = second.z - first.z;
    const bool level = std::abs(rise) <= kLevelTolerance;
    // With the first point at z 500 and the second straight below at z 200, the axis is turned to
    // point up while the origin stays at the first point, so the solid spans 500 to 800.
    const VWPoint3D axis = level || rise > 0 ? second - first : first - second;
    fObject = gSDK->CreateExtrude(profile, 0, length);
    if (fObject)
        SetObjectMatrix(SquareFrame(axis, first));
}

bool VWExtrudeObj::IsExtrudeObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Extrude;
}

double VWExtrudeObj::GetThickness() const {
    double bottom = 0, top = 0;
    return IsExtrudeObject(fObject) && gSDK->GetExtrudeValues(fObject, bottom, top) ? top - bottom : 0;
}

void VWExtrudeObj::SetThickness(double thickness) {
    double bottom = 0, top = 0;
    // A negative thickness is allowed and puts the top below the bottom: bottom 0 with -300 gives
    // heights 0 and -300.
    if (std::isfinite(thickness) && thickness != 0 && IsExtrudeObject(fObject) &&
        gSDK->GetExtrudeValues(fObject, bottom, top))
        gSDK->SetExtrudeValues(fObject, bottom, bottom + thickness);
}

} // namespace VWFC::VWObjects
