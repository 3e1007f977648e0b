/*
 * Reads and writes the parameters of a connection spot and draws its mark. The wrapper keeps no
 * copy of the values, so each getter goes back to the parameter.
 */
#include "connectors/VWConnectionSpotObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon3DObj.h"
#include "services/UtilityContents.h"

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;

namespace {

constexpr double kMarkHeight = 50; // mm

} // namespace

VWPoint3D VWConnectionBaseSpotObj::GetAbsolutePosition(const VWFC::Math::VWTransformMatrix& matrix) const {
    // Only the offset of the spot's own matrix is used; its rotation plays no part.
    return matrix.PointTransform(GetTransformMatrix().GetOffset());
}

double VWConnectionSpotObj::GetMinimumDistance() const {
    return double(GetParamLong("MinDistance"));
}

int32_t VWConnectionSpotObj::GetPathIndex() const {
    return GetParamLong("PathIndex");
}

void VWConnectionSpotObj::SetPathIndex(int32_t index) {
    SetParamLong("PathIndex", index);
}

int32_t VWConnectionSpotObj::Recalculate() {
    // The old contents go first, or each regeneration would add another mark and locus.
    Utility::ClearParametricObjectContents(fObject, false, false);
    VWFC::Math::VWPolygon3D mark;
    mark.AddVertex(VWPoint3D(0, 0, 0));
    mark.AddVertex(VWPoint3D(0, 0, kMarkHeight));
    gSDK->AddObjectToContainer(VWPolygon3DObj(mark), fObject);
    gSDK->AddObjectToContainer(gSDK->CreateLocus3D(WorldPt3{0, 0, 0}), fObject);
    return 0;
}

} // namespace VWFC::VWObjects
