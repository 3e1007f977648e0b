// Fitting lines across the ends of fittings.

#include "components/FittingLines.h"

#include "components/MEPAdjacency.h"

#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

namespace {

constexpr double kNoLineTolerance = 0.01;

} // namespace

double FittingLineHalfLength(const VWFC::Definitions::MEPSettings* settings, double outerWidth) {
    if (!settings || !settings->ShowFittingLines)
        return 0;
    // With lines by size, an outer width of 200 gives 100. A width of 0 falls through to the fixed
    // length, which is returned as it stands, without halving.
    if (outerWidth > 0 && settings->FittingLines_BySize)
        return outerWidth / 2;
    return settings->FittingLines_Length;
}

void AddFittingLine(MCObjectHandle container, const VWFC::Math::VWPoint2D& end,
                    const VWFC::Math::VWPoint2D& direction, double halfLength, InternalIndex classIndex) {
    if (VWFC::Math::MathUtils::Equalish(halfLength, 0, kNoLineTolerance) ||
        direction.Equal(VWFC::Math::VWPoint2D(), kConnectionTolerance))
        return;
    // Turns the direction a quarter to the left: (3, 0) becomes (0, 3) and then (0, 1). With the
    // end at (10, 0) and a half length of 50 the line runs from (10, 50) to (10, -50).
    const VWFC::Math::VWPoint2D left = VWFC::Math::VWPoint2D(-direction.y, direction.x).GetNormalized();
    const MCObjectHandle line =
        gSDK->CreateLine((end + left * halfLength).AsWorldPt(), (end - left * halfLength).AsWorldPt());
    gSDK->AddObjectToContainer(line, container);
    gSDK->SetObjectClass(line, classIndex);
}

} // namespace VWFC::VWObjects
