/*
 * Keeps a numbered family of named stake objects in step with a list of points. The names are the
 * only record: each run looks the stakes up by name, so nothing is stored between calls and a
 * renamed stake is no longer found.
 */
#include "services/UtilityStakes.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"

namespace Utility {

namespace {

constexpr const char* kStakeObject = "Stake Object";

bool IsWanted(StakeMode mode, size_t index) {
    switch (mode) {
    case StakeMode::First:
        return index == 0;
    case StakeMode::AllButFirst:
        return index > 0;
    case StakeMode::All:
        return true;
    // None ends up here, so a run with it deletes the stakes it finds.
    default:
        return false;
    }
}

// Places the stake at the point and resets it.
void PlaceStake(MCObjectHandle stake, const VWFC::Math::VWPoint3D& point) {
    TransformMatrix matrix;
    gSDK->GetEntityMatrix(stake, matrix);
    // Only the offset is replaced, which keeps any rotation held in the matrix.
    matrix.offset = point.AsWorldPt3();
    gSDK->SetEntityMatrix(stake, matrix);
    gSDK->ResetObject(stake);
}

MCObjectHandle CreateStake(const TXString& name, MCObjectHandle container,
                           const VWFC::Math::VWPoint3D& point) {
    const MCObjectHandle stake = gSDK->CreateCustomObject(kStakeObject, point.AsWorldPt3(), 0);
    if (!stake)
        return nullptr;
    gSDK->SetSelected(stake, false);
    gSDK->SetObjectName(stake, name);
    if (container)
        gSDK->AddObjectToContainer(stake, container);
    return stake;
}

} // namespace

void ManageStakeObjects(const TXString& baseName, MCObjectHandle container,
                        const std::vector<VWFC::Math::VWPoint3D>& points, StakeMode mode) {
    // With 2 points and stakes 0 to 3, the loop deletes 2 and 3 and ends at the free name 4.
    for (size_t index = 0;; ++index) {
        const TXString name = baseName + "_STAKE" + TXString::ToStringInt(int64_t(index));
        const MCObjectHandle named = gSDK->GetNamedObject(name);
        const bool pastTheEnd = index >= points.size();
        if (pastTheEnd && !named)
            return;
        // Tested before the deletion below, so that an object of another kind is never deleted;
        // past the last point it does not end the clean-up either.
        if (named && !VWFC::VWObjects::VWParametricObj::IsParametricObject(named, kStakeObject))
            continue;
        if (pastTheEnd || !IsWanted(mode, index)) {
            if (named)
                gSDK->DeleteObject(named);
            continue;
        }
        // The index is below points.size() here, because the branch above has taken every later
        // one.
        if (const MCObjectHandle stake = named ? named : CreateStake(name, container, points[index]))
            PlaceStake(stake, points[index]);
    }
}

} // namespace Utility
