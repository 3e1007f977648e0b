/*
 * Reads a manifold's parameters into one record when the wrapper is built, and draws from that
 * record later. SetDevice can replace the record in between, so DrawObject works out the length
 * again from count and spacing. It settles the object's name first, then draws the body and the
 * row of points.
 */
#include "equipment/VWCollectorObj.h"

#include "host/ISDK.h"
#include "host/UUID.h"
#include "host/VCOMFunctions.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWObjects {

namespace {

// A count typed below 0 means no tapping points.
uint64_t TappingPointCount(int32_t stored) {
    // The clamp comes before the cast, because -1 cast straight to unsigned would be a huge count.
    return uint64_t(std::max(stored, 0));
}

} // namespace

VWCollectorObj::VWCollectorObj(MCObjectHandle object) : VWParametricObj(object) {
    if (!IsParametricObject(object))
        return;
    fDevice.identifier = GetObjectName();
    // A new UUID stays in the record until DrawObject gives it to the object.
    if (fDevice.identifier.IsEmpty())
        fDevice.identifier = VWFC::Tools::UUID().ToString(true);
    fDevice.width = GetParamReal("Width");
    fDevice.height = GetParamReal("Height");
    fDevice.numTappingPoints = TappingPointCount(GetParamLong("NumTappingPoints"));
    fDevice.pointDistance = GetParamReal("PointDistance");
    fDevice.category = GetParamString("Category");
    fDevice.subCategory = GetParamString("SubCategory");
    fDevice.length = double(fDevice.numTappingPoints + 1) * fDevice.pointDistance;
}

void VWCollectorObj::DrawObject() {
    if (GetObjectName() != fDevice.identifier)
        SetObjectName(fDevice.identifier);
    const double length = double(fDevice.numTappingPoints + 1) * fDevice.pointDistance;
    DrawBody(length);
    DrawTappingPoints(length);
}

void VWCollectorObj::Add(MCObjectHandle member) {
    if (member)
        gSDK->AddObjectToContainer(member, fObject);
}

void VWCollectorObj::DrawBody(double length) {
    const MCObjectHandle rectangle = gSDK->CreateRectangle({-length / 2, fDevice.height}, {length / 2, 0});
    Add(rectangle);
    if (const MCObjectHandle outline = rectangle ? gSDK->ConvertToPolygon(rectangle) : nullptr)
        gSDK->CreateExtrude(outline, 0, fDevice.width);
}

void VWCollectorObj::DrawTappingPoints(double length) {
    // A spacing of 0 ends here too, with one pair of loci instead of a stack.
    if (std::abs(length) <= kPointTolerance) {
        Add(gSDK->CreateLocus3D({0, 0, 0}));
        Add(gSDK->CreateLocus({0, 0}));
        return;
    }
    Add(gSDK->CreateLine({0, 0}, {length, 0}));
    // With 4 points at 50, x runs from 50 to 200 on a line of 250.
    for (uint64_t i = 1; i <= fDevice.numTappingPoints; ++i) {
        const double x = double(i) * fDevice.pointDistance;
        Add(gSDK->CreateLocus3D({x, 0, 0}));
        Add(gSDK->CreateLocus({x, 0}));
    }
}

} // namespace VWFC::VWObjects
