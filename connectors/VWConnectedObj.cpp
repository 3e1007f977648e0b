/*
 * Keeps the end spots of a connection line in step with its path. The constructor drives the
 * sequence: the path is read first because both the search for missing spots and the placement
 * depend on it, then the spots are loaded, completed and moved. The spot list only wraps members
 * of the profile group, so it must be reloaded after the group gains a spot. Regeneration draws
 * from the path and spots gathered during construction.
 */
#include "connectors/VWConnectedObj.h"

#include "components/VWPathObj.h"
#include "connectors/ConnectorAssociation.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon3DObj.h"
#include "services/UtilityContents.h"

#include <algorithm>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::Math::VWTransformMatrix;

namespace {

constexpr const char* kSpotName = "QV_ConnectionSpot";
constexpr int16_t kStateRemoveProfile = 15;
constexpr int32_t kWantedIndexes[] = {VWConnectionSpotObj::kFirstVertex, VWConnectionSpotObj::kLastVertex};

} // namespace

VWConnectedBaseObj::~VWConnectedBaseObj() = default;

void VWConnectedBaseObj::ManageSpotOnVertex(MCObjectHandle spot, const VWPolygon3D& path, size_t vertex) {
    // Callers may pass a path too short to have two ends, or a vertex number past the last one;
    // the spot then stays where it is.
    if (path.GetVertexCount() < 2 || vertex >= path.GetVertexCount())
        return;
    VWTransformMatrix placed;
    placed.SetOffset(path.GetVertexAt(vertex));
    TransformMatrix current;
    // A spot already in place is not reset again each time a wrapper is built. The whole matrix is
    // compared, so a rotated spot at the right point is still rewritten.
    if (gSDK->GetEntityMatrix(spot, current) && current == placed.GetTransformMatrix())
        return;
    gSDK->SetEntityMatrix(spot, placed);
    gSDK->ResetObject(spot);
}

void VWConnectedBaseObj::ReloadSpots() {
    fSpots.clear();
    const MCObjectHandle profile = gSDK->GetCustomObjectProfileGroup(fObject);
    for (MCObjectHandle member = profile ? gSDK->FirstMemberObj(profile) : nullptr; member;
         member = gSDK->NextObject(member))
        if (IsParametricObject(member))
            AssignSpot(member);
}

void VWConnectedBaseObj::ManageSpotOnVertexes(const VWPolygon3D& path) {
    for (const std::unique_ptr<VWConnectionSpotObj>& spot : fSpots) {
        const int32_t index = spot->GetPathIndex();
        if (index == VWConnectionSpotObj::kNoVertex)
            continue;
        // On a path of 4 vertices, -2 gives vertex 3 and 0 gives vertex 0. Testing the count first
        // keeps 0 - 1 from becoming a huge size_t; the 0 an empty path gives is then refused by
        // ManageSpotOnVertex.
        const size_t vertex = index == VWConnectionSpotObj::kLastVertex && path.GetVertexCount() > 0
                                  ? path.GetVertexCount() - 1
                                  : 0;
        ManageSpotOnVertex(spot->GetThisObject(), path, vertex);
    }
}

VWConnectedObj::VWConnectedObj(MCObjectHandle line) : VWConnectedBaseObj(line) {
    AnalyzePath();
    ReloadSpots();
    // New spots go into the profile group but not into fSpots, so a second load is needed before
    // they can be placed.
    if (ConnectionSpotManager())
        ReloadSpots();
    ManageSpotOnVertexes(fPath);
}

void VWConnectedObj::AnalyzePath() {
    fPath = VWPathObj::ReadPath(fObject ? gSDK->GetCustomObjectPath(fObject) : nullptr);
}

bool VWConnectedObj::ConnectionSpotManager() {
    if (fPath.GetVertexCount() < 2)
        return false;
    MCObjectHandle profile = gSDK->GetCustomObjectProfileGroup(fObject);
    MCObjectHandle newGroup = nullptr;
    bool made = false;
    for (const int32_t wanted : kWantedIndexes) {
        // Only the path index decides: a spot with another index fills neither end.
        const bool present = std::ranges::any_of(
            fSpots, [wanted](const auto& spot) { return spot->GetPathIndex() == wanted; });
        if (present)
            continue;
        const MCObjectHandle spot = gSDK->CreateCustomObject(kSpotName, WorldPt3{0, 0, 0}, 0);
        if (!spot)
            continue;
        VWConnectionSpotObj(spot).SetPathIndex(wanted);
        // The group is made only once a spot exists, so failed creations leave no empty group. A
        // second new spot reuses it.
        if (!profile)
            profile = newGroup = gSDK->CreateGroup();
        gSDK->AddObjectToContainer(spot, profile);
        made = true;
    }
    if (newGroup)
        gSDK->SetCustomObjectProfileGroup(fObject, newGroup);
    return made;
}

void VWConnectedObj::AssignSpot(MCObjectHandle spot) {
    fSpots.push_back(std::make_unique<VWConnectionSpotObj>(spot));
}

OSType VWConnectedObj::GetTaggedDataName() const {
    return OSType(VWFC::PluginSupport::CConnectorAssociation::kTag);
}

int32_t VWConnectedObj::Recalculate() {
    Utility::ClearParametricObjectContents(fObject, false, false);
    gSDK->AddObjectToContainer(VWPolygon3DObj(fPath), fObject);
    for (const std::unique_ptr<VWConnectionSpotObj>& spot : fSpots) {
        // The locus takes the spot's own offset rather than a path vertex, so spots without a path
        // index get one too.
        TransformMatrix matrix;
        spot->GetObjectMatrix(matrix);
        gSDK->AddObjectToContainer(gSDK->CreateLocus3D(matrix.offset), fObject);
    }
    return 0;
}

void VWConnectedObj::OnState(VazavaZerev::Extension::IObjUpdateSupportContext*,
                             const VazavaZerev::Extension::ObjectState& state) {
    if (state.kind != kStateRemoveProfile)
        return;
    // The host records the deletion in the open undo event.
    if (const MCObjectHandle profile = gSDK->GetCustomObjectProfileGroup(fObject))
        gSDK->DeleteObject(profile);
}

} // namespace VWFC::VWObjects
