// The voids of earlier runs following their runs: an updated void moved to its crossing, an accepted void
// left where it stands, and the voids the report names because their run is elsewhere, gone or no longer
// crosses their host. An accepted void is judged by its opening: in a wall the break that holds it, in a
// slab the clip the slab carries, both moved and turned with their host.

#include "frame/UndoSupport.h"
#include "host/CFormatString.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VWWallObj.h"
#include "services/UtilityReferenceNumbers.h"
#include "voids/CMenu_ProvisionForVoids.h"
#include "voids/VoidCubes.h"
#include "voids/VoidHostFrame.h"
#include "voids/VoidSlabOpening.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Zeruzid {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;
using VWFC::VWObjects::sVoid;
using VWFC::VWObjects::VoidPlacementInLayer;

namespace {

// A void stands at its crossing when it is this close to where a new void would stand (mm): the solid
// operations' rounding, far below anything a user moves.
constexpr double kPlaceTolerance = 0.01;

// The void's number as the voids list shows it.
TXString NumberOf(const sVoid& named) {
    return named.id >= 0 ? TXString::ToStringInt(named.id) : named.strId;
}

// A box as an extrusion of its plan outline between its heights, in the active layer; null when the box is
// empty or the host makes none.
MCObjectHandle BoxSolid(const WorldCube& cube) {
    const VWFC::Math::VWPoint3D extents = VWFC::VWObjects::VoidCubeExtents(cube);
    if (!(extents.x > 0 && extents.y > 0 && extents.z > 0))
        return nullptr;
    const MCObjectHandle outline =
        gSDK->CreateRectangle({cube.lower.x, cube.upper.y}, {cube.upper.x, cube.lower.y});
    const MCObjectHandle box = outline ? gSDK->CreateExtrude(outline, cube.lower.z, cube.upper.z) : nullptr;
    if (!box)
        gSDK->DeleteObjectNoUndo(outline);
    return box;
}

// Whether an accepted void's opening stands at the crossing's place: the opening its slab carries, centred
// there in the slab's plan; otherwise the void itself, standing there.
bool OpeningAt(const sVoid& accepted, MCObjectHandle host, const VWPoint3D& place, bool voidThere) {
    const auto opening = VWFC::VWObjects::VoidSlabOpeningOf(accepted, host);
    return opening ? VWFC::VWObjects::VoidSlabOpeningCentredAt(*opening, place, kPlaceTolerance) : voidThere;
}

// The solid of the void's opening in the layer: the opening its slab carries, or else the box of the void's
// body where the void stands; recorded as made in the open undo event. Null when there is none.
MCObjectHandle OpeningSolid(const sVoid& existing, MCObjectHandle host) {
    if (const auto opening = VWFC::VWObjects::VoidSlabOpeningOf(existing, host))
        return VWFC::VWObjects::VoidSlabOpeningSolid(*opening);
    const MCObjectHandle profileGroup = gSDK->GetCustomObjectProfileGroup(existing.object);
    const MCObjectHandle box = profileGroup ? BoxSolid(gSDK->GetObjectCube(profileGroup)) : nullptr;
    if (!box)
        return nullptr;
    CUndoSupport().AddAfterSwapObject(box);
    gSDK->TransformObject(box, VoidPlacementInLayer(existing.object));
    return box;
}

} // namespace

void CMenu_ProvisionForVoids_EventSink::Follow(size_t index, const sVoidCrossing& crossing) {
    const sVoid& existing = existingVoids[index];
    const VWPoint3D place = crossing.placement.GetOffset();
    const bool atCrossing =
        VoidPlacementInLayer(existing.object).GetOffset().DistanceTo(place) <= kPlaceTolerance;
    if (existing.status == MEP::kAccepted &&
        !OpeningAt(existing, existingRuns[index].host, place, atCrossing)) {
        existingRuns[index].followed = eFollowed::kAcceptedElsewhere;
        gSDK->DeleteObjectNoUndo(crossing.solid);
        return;
    }
    existingRuns[index].followed = eFollowed::kMet;
    UpdateVoid(existing, crossing, !atCrossing);
}

void CMenu_ProvisionForVoids_EventSink::MoveTo(MCObjectHandle voidObject,
                                               const VWTransformMatrix& placement) {
    const MCObjectHandle wall = gSDK->ParentObject(voidObject);
    if (!VWFC::VWObjects::VWWallObj::IsWallObject(wall)) {
        gSDK->SetEntityMatrix(voidObject, placement);
        return;
    }
    int32_t index = -1;
    WallBreakRecord record;
    if (!FindBreak(wall, voidObject, index, record))
        return;
    const VWFC::VWObjects::VoidBreakPlace place =
        VWFC::VWObjects::VoidBreakPlaceOf(wall, placement.GetOffset());
    CUndoSupport().AddBothSwapObject(wall);
    record.height = place.height;
    if (gSDK->SetBreak(wall, index, place.offset, record))
        WallChanged(wall);
}

// A wall's breaks are walked once a run, at the first void of the wall that moves; the breaks the run adds
// go after them and leave their indices as they are. An index found stale is looked for afresh.
bool CMenu_ProvisionForVoids_EventSink::FindBreak(MCObjectHandle wall, MCObjectHandle voidObject,
                                                  int32_t& index, WallBreakRecord& record) {
    double offset = 0;
    int16_t kind = 0;
    const auto held = [&] {
        const auto found = breakIndices.find(voidObject);
        if (found == breakIndices.end())
            return false;
        index = found->second;
        return gSDK->GetBreak(wall, index, offset, kind, record) && record.object == voidObject;
    };
    if (held())
        return true;
    const int32_t count = gSDK->GetNumBreaks(wall);
    for (int32_t each = 0; each < count; ++each)
        if (gSDK->GetBreak(wall, each, offset, kind, record))
            breakIndices.insert_or_assign(record.object, each);
    return held();
}

void CMenu_ProvisionForVoids_EventSink::NameUncrossed(const std::vector<MCObjectHandle>& hostObjects,
                                                      const std::vector<sVoidOperand>& colliderOperands) {
    const std::unordered_set<MCObjectHandle> hosts(hostObjects.begin(), hostObjects.end());
    std::unordered_map<MCObjectHandle, size_t> colliders;
    for (size_t index = 0; index < colliderOperands.size(); ++index)
        colliders.emplace(colliderOperands[index].object, index);
    for (size_t index = 0; index < existingRuns.size(); ++index) {
        sExistingRun& run = existingRuns[index];
        if (run.followed != eFollowed::kNotMet || !hosts.contains(run.host))
            continue;
        const auto collider = colliders.find(run.collider);
        if (collider == colliders.end())
            continue;
        // An accepted void opens its host where its run passes: the run crosses the host through it.
        const bool through =
            existingVoids[index].status == MEP::kAccepted &&
            PassesThrough(existingVoids[index], run.host, colliderOperands[collider->second]);
        run.followed = through ? eFollowed::kMet : eFollowed::kNotCrossed;
    }
}

// The opening meets a copy of the collider's body as the crossings do.
bool CMenu_ProvisionForVoids_EventSink::PassesThrough(const sVoid& existing, MCObjectHandle host,
                                                      const sVoidOperand& collider) {
    const MCObjectHandle colliderBody = BodyOf(collider.geometry, eBody::kRun);
    const MCObjectHandle opening = colliderBody ? OpeningSolid(existing, host) : nullptr;
    if (!opening)
        return false;
    const MCObjectHandle colliderCopy = CopyAfter(colliderBody);
    MCObjectHandle common = nullptr;
    if (!colliderCopy || gSDK->IntersectSolids(opening, colliderCopy, common) != 0 || !common) {
        gSDK->DeleteObjectNoUndo(opening);
        gSDK->DeleteObjectNoUndo(colliderCopy);
        return false;
    }
    CUndoSupport().AddAfterSwapObject(common);
    gSDK->DeleteObjectNoUndo(common);
    return true;
}

void CMenu_ProvisionForVoids_EventSink::NameOrphans() {
    for (size_t index = 0; index < existingRuns.size(); ++index) {
        sExistingRun& run = existingRuns[index];
        const sVoid& existing = existingVoids[index];
        if (run.followed == eFollowed::kNotMet && existing.host != -1 && existing.collider != -1 &&
            (!run.host || !run.collider))
            run.followed = eFollowed::kNotCrossed;
    }
}

TXString CMenu_ProvisionForVoids_EventSink::NamedVoids() const {
    TXString text;
    if (unresolvedCount > 0) {
        CFormatString line(TXResStr("ProvisionForVoids", "Message_NotWorkedOut"));
        line << unresolvedCount;
        text += TXString("\n") + line.Get();
    }
    if (existingRuns.size() != existingVoids.size())
        return text;
    for (const auto& [followed, key] : {std::pair(eFollowed::kAcceptedElsewhere, "Message_AcceptedElsewhere"),
                                        std::pair(eFollowed::kNotCrossed, "Message_NotCrossed")}) {
        TXString numbers;
        for (size_t index = 0; index < existingRuns.size(); ++index)
            if (existingRuns[index].followed == followed)
                numbers += (numbers.IsEmpty() ? TXString() : TXString(", ")) + NumberOf(existingVoids[index]);
        if (numbers.IsEmpty())
            continue;
        CFormatString line(TXResStr("ProvisionForVoids", key));
        line << numbers;
        text += TXString("\n") + line.Get();
    }
    return text;
}

} // namespace Zeruzid
