// An array's regeneration in order, its grid (distances or frame by configuration, the grid indices and the
// copy offsets) and its custom control points on the frame corners and the copy offsets.

#include "symbols/VWArrayObj.h"

#include "definitions/CustomLevel.h"
#include "host/ISDK.h"
#include "services/UtilityContents.h"
#include "symbols/ArrayObjectLimits.h"
#include "symbols/ArrayObjectParameters.h"

namespace VWFC::VWObjects {

using namespace Zeruzid::ArrayObjectParameters;

namespace {

// Values of "Configuration".
constexpr int32_t kByDistribution = 0;
constexpr int32_t kByDistance = 1;
// Values of "Boundary": the copies inside the frame with one distance of clearance at each end, or the
// first copy on the frame's origin and the last on its far face.
constexpr int32_t kInnerBoundary = 0;
constexpr int32_t kOuterBoundary = 1;

constexpr int32_t kFrameCornerCount = 8;

// The number of distances that span the frame along one axis of `count` cells.
double ArrayGridSpans(int32_t count, int32_t boundary) {
    if (boundary == kInnerBoundary)
        return double(count) + 1.0;
    return count == 1 ? 1.0 : double(count) - 1.0;
}

bool ArrayGridHasOffsets(int32_t boundary) {
    return boundary == kInnerBoundary || boundary == kOuterBoundary;
}

// Writes the count back as 1 when it is below 1.
void RaiseToOne(VWParametricObj& array, const char* parameter, int32_t& count) {
    if (count >= 1)
        return;
    count = 1;
    array.SetParamLong(parameter, count);
}

} // namespace

void VWArrayObj::WriteBackBoundedCounts() {
    const std::array<int32_t, 3> stored = StoredCounts();
    const Zeruzid::ArrayObjectLimits::BoundedCounts read = Zeruzid::ArrayObjectLimits::Bounded(stored);
    for (size_t axis = 0; axis < stored.size(); ++axis) {
        if (stored[axis] <= read.counts[axis])
            continue;
        const char* parameter = Zeruzid::ArrayObjectLimits::kCountLimits[axis].name;
        const TXString found = GetParamString(parameter);
        SetParamLong(parameter, read.counts[axis]);
        VWFC::PluginSupport::ReportReadWithinLimits(VWFC::PluginSupport::ParameterLabel(*this, parameter),
                                                    found, read.counts[axis], 1, read.greatest[axis]);
    }
}

int32_t VWArrayObj::Recalculate() {
    WriteBackBoundedCounts();
    RaiseToOne(*this, kIterationsX, fIterationsX);
    RaiseToOne(*this, kIterationsY, fIterationsY);
    RaiseToOne(*this, kIterationsZ, fIterationsZ);
    if (!(fHeight == 0) && !fControlElevation && fIterationsZ >= 2) {
        fControlElevation = true;
        SetParamBool(kControlObjectElevation, true);
    }
    Calculate();
    VWFC::Definitions::CustomLevel::HandleReferenceLevel(this, kReferenceLevel);
    Utility::ClearParametricObjectContents(fObject, false, false);
    if (fReset) {
        fReset = false;
        SetParamBool(kResetObjectSettings, false);
        for (const SAssociatedObject& copy : GetAssociatedObjects())
            RemoveExternal(copy.object);
    }
    HandleControlPoints();
    return DrawObject();
}

void VWArrayObj::Calculate() {
    const bool knownBoundary = ArrayGridHasOffsets(fBoundary);
    if (fConfiguration == kByDistribution) {
        if (knownBoundary) {
            fDistanceX = fLength / ArrayGridSpans(fIterationsX, fBoundary);
            fDistanceY = fWidth / ArrayGridSpans(fIterationsY, fBoundary);
            fDistanceZ = fHeight / ArrayGridSpans(fIterationsZ, fBoundary);
        }
        SetParamReal(kIterationDistanceX, fDistanceX);
        SetParamReal(kIterationDistanceY, fDistanceY);
        SetParamReal(kIterationDistanceZ, fDistanceZ);
    } else if (fConfiguration == kByDistance) {
        if (knownBoundary)
            SetFrame(fDistanceX * ArrayGridSpans(fIterationsX, fBoundary),
                     fDistanceY * ArrayGridSpans(fIterationsY, fBoundary),
                     fDistanceZ * ArrayGridSpans(fIterationsZ, fBoundary));
        else
            SetFrame(fLength, fWidth, fHeight);
    }

    fGridIndices.clear();
    fCopyOffsets.clear();
    const double shift = fBoundary == kOuterBoundary ? 1.0 : 0.0;
    for (int32_t i = 1; i <= fIterationsX; ++i) {
        for (int32_t j = 1; j <= fIterationsY; ++j) {
            for (int32_t k = 1; k <= fIterationsZ; ++k) {
                if (knownBoundary)
                    fCopyOffsets.push_back(
                        {fDistanceX * (i - shift), fDistanceY * (j - shift), fDistanceZ * (k - shift)});
                fGridIndices.push_back({double(i), double(j), double(k)});
            }
        }
    }
}

std::vector<WorldPt3> VWArrayObj::FrameCorners(double length, double width, double height) {
    return {{0, 0, 0},      {0, width, 0},      {length, width, 0},      {length, 0, 0},
            {0, 0, height}, {0, width, height}, {length, width, height}, {length, 0, height}};
}

// A grid without copy offsets (a boundary other than inner or outer) gets the frame's control points alone.
void VWArrayObj::HandleControlPoints() {
    for (int32_t index = gSDK->GetCustomControlPointCount(fObject) - 1; index >= 0; --index)
        gSDK->RemoveCustomControlPoint(fObject, index);
    const int32_t count = kFrameCornerCount + int32_t(fCopyOffsets.size());
    for (int32_t index = 0; index < count; ++index)
        gSDK->CreateCustomControlPoint(fObject, index);

    fFrameCorners = FrameCorners(fLength, fWidth, fHeight);
    for (int32_t corner = 0; corner < kFrameCornerCount; ++corner) {
        if (!gSDK->SetCustomControlPoint(fObject, corner, fFrameCorners[size_t(corner)]))
            return;
    }
    for (size_t m = 0; m < fCopyOffsets.size(); ++m) {
        if (!gSDK->SetCustomControlPoint(fObject, kFrameCornerCount + int32_t(m), fCopyOffsets[m]))
            return;
    }
}

} // namespace VWFC::VWObjects
