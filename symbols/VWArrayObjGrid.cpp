// An array's regeneration in order, its grid (distances or frame by configuration, the grid indices and the
// copy offsets) and its custom control points on the frame corners and the copy offsets.

#include "symbols/VWArrayObj.h"

#include "definitions/CustomLevel.h"
#include "host/ISDK.h"
#include "services/UtilityContents.h"
#include "symbols/ArrayObjectLimits.h"
#include "symbols/ArrayObjectParameters.h"

#include <algorithm>

namespace VWFC::VWObjects {

using namespace Zeruzid::ArrayObjectParameters;

namespace {

constexpr int32_t kFrameCornerCount = 8;

bool ArrayGridHasOffsets(int32_t boundary) {
    return boundary == kInnerBoundary || boundary == kOuterBoundary;
}

// The frame's size along an axis made by distance, within the host's coordinates: a distance read within
// its limit spans at most their range, but for the rounding of the product.
double ArrayGridFrameSize(double distance, int32_t count, int32_t boundary) {
    const double size = distance * Zeruzid::ArrayObjectLimits::FrameSpans(count, boundary);
    return std::clamp(size, -kMaxLegalWorldCoord, kMaxLegalWorldCoord);
}

// Whether the object's point at the index is as this code makes it: its client id the index, shown, and
// shown in 3D views too. A point of another kind (a drawing from elsewhere) is made anew with those after it.
bool ArrayControlPointAsMade(MCObjectHandle object, int32_t index) {
    WorldPt3 position;
    int32_t clientID = -1;
    bool visible = false;
    bool only2D = true;
    return gSDK->GetCustomControlPoint(object, index, position, clientID) && clientID == index &&
           gSDK->GetCustomControlPointVisible(object, index, visible) && visible &&
           gSDK->GetCustomControlPoint2DOnly(object, index, only2D) && !only2D;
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

void VWArrayObj::WriteBackBoundedFrame() {
    using VWFC::PluginSupport::ReadWithinLimit;
    using namespace Zeruzid::ArrayObjectLimits;
    if (fConfiguration == kByDistribution) {
        fLength = ReadWithinLimit(*this, kFrameLimits[0]);
        fWidth = ReadWithinLimit(*this, kFrameLimits[1]);
        fHeight = ReadWithinLimit(*this, kFrameLimits[2]);
    } else if (fConfiguration == kByDistance) {
        fDistanceX = ReadWithinLimit(*this, VWFC::PluginSupport::SpanLimit(*this, kDistanceSpans[0]));
        fDistanceY = ReadWithinLimit(*this, VWFC::PluginSupport::SpanLimit(*this, kDistanceSpans[1]));
        fDistanceZ = ReadWithinLimit(*this, VWFC::PluginSupport::SpanLimit(*this, kDistanceSpans[2]));
    }
}

int32_t VWArrayObj::Recalculate() {
    WriteBackBoundedCounts();
    RaiseToOne(*this, kIterationsX, fIterationsX);
    RaiseToOne(*this, kIterationsY, fIterationsY);
    RaiseToOne(*this, kIterationsZ, fIterationsZ);
    WriteBackBoundedFrame();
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
    using Zeruzid::ArrayObjectLimits::kMostCells;
    const bool knownBoundary = ArrayGridHasOffsets(fBoundary);
    if (fConfiguration == kByDistribution) {
        if (knownBoundary) {
            using Zeruzid::ArrayObjectLimits::FrameSpans;
            fDistanceX = fLength / FrameSpans(fIterationsX, fBoundary);
            fDistanceY = fWidth / FrameSpans(fIterationsY, fBoundary);
            fDistanceZ = fHeight / FrameSpans(fIterationsZ, fBoundary);
        }
        SetParamReal(kIterationDistanceX, fDistanceX);
        SetParamReal(kIterationDistanceY, fDistanceY);
        SetParamReal(kIterationDistanceZ, fDistanceZ);
    } else if (fConfiguration == kByDistance) {
        if (knownBoundary)
            SetFrame(ArrayGridFrameSize(fDistanceX, fIterationsX, fBoundary),
                     ArrayGridFrameSize(fDistanceY, fIterationsY, fBoundary),
                     ArrayGridFrameSize(fDistanceZ, fIterationsZ, fBoundary));
        else
            SetFrame(fLength, fWidth, fHeight);
    }

    fGridIndices.clear();
    fCopyOffsets.clear();
    // The grid's cells, at most the most an array holds, taken at once: a grid of many cells grows no list
    // copy by copy.
    const auto axis = [](int32_t count) { return int64_t(std::clamp(count, 0, kMostCells)); };
    const int64_t cells =
        std::min<int64_t>(axis(fIterationsX) * axis(fIterationsY) * axis(fIterationsZ), kMostCells);
    fGridIndices.reserve(size_t(cells));
    if (knownBoundary)
        fCopyOffsets.reserve(size_t(cells));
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
// The points the last regeneration made stay and are moved: only those beyond the new count are removed and
// the missing ones made, so that a regeneration of many cells does not take every point away and make it
// anew.
void VWArrayObj::HandleControlPoints() {
    const int32_t count = kFrameCornerCount + int32_t(fCopyOffsets.size());
    const int32_t held = gSDK->GetCustomControlPointCount(fObject);
    int32_t kept = 0;
    while (kept < std::min(held, count) && ArrayControlPointAsMade(fObject, kept))
        ++kept;
    for (int32_t index = held - 1; index >= kept; --index)
        gSDK->RemoveCustomControlPoint(fObject, index);
    for (int32_t index = kept; index < count; ++index)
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
