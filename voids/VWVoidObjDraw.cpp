// The void's geometry: its body along the path (or copied from its profile group), the cutting body handed
// to the host as wall-hole geometry and the selection group through which the void is picked.

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWExtrudeObj.h"
#include "host/VWPolygon3DObj.h"
#include "host/VWWallObj.h"
#include "services/UtilityPaths.h"
#include "services/UtilityReferenceNumbers.h"
#include "voids/VWVoidObj.h"

namespace VWFC::VWObjects {

using VWFC::Definitions::sVoidSettings;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;

namespace {

// How far the cutting body reaches beyond the path, in path lengths, before its start (in a wall, whose
// body is also drawn half a length back) and after its end.
constexpr double kCutBeforeInWall = 1.5;
constexpr double kCutBefore = 0.5;
constexpr double kCutAfter = 0.5;
// How far a generated void's cut reaches to each side of its centre, in lengths: through its body, which
// spans half a length to each side, and a length beyond each of its faces.
constexpr double kCutAcrossReach = 1.5;

// The host's members that no void copies: the path's owner and the profile group.
bool IsCopied(MCObjectHandle member) {
    const ObjectKind kind = gSDK->GetObjectType(member);
    return kind != 0 && kind != 90;
}

void AddCopy(MCObjectHandle object, MCObjectHandle container) {
    gSDK->AddObjectToContainer(gSDK->DuplicateObject(object), container);
}

// The selection group of a void cut into its host: the body moved in, marked by a copy of a locus at the
// origin; the locus itself stays in the void.
void MoveIntoSelection(MCObjectHandle body, MCObjectHandle selectionGroup) {
    gSDK->AddObjectToContainer(body, selectionGroup);
    AddCopy(gSDK->CreateLocus3D({0, 0, 0}), selectionGroup);
}

} // namespace

int32_t VWVoidObj::DrawObject(sVoidSettings* settings) {
    const MCObjectHandle selectionGroup = gSDK->CreateGroup();
    const MCObjectHandle host = Utility::GetObjectByRefNumber(fInfo.host);
    const MCObjectHandle clipper = Utility::GetObjectByRefNumber(fInfo.clipper);
    const MCObjectHandle profileGroup = gSDK->GetCustomObjectProfileGroup(GetThisObject());
    const bool hostIsWall = VWWallObj::IsWallObject(host);
    const bool inHostWall = hostIsWall && gSDK->ParentObject(GetThisObject()) == host;
    const bool accepted = fInfo.status == MEP::kAccepted;
    if (fPathHandle)
        DrawAlongPath(settings, selectionGroup, hostIsWall, accepted && inHostWall);
    else if (profileGroup)
        DrawFromProfileGroup(profileGroup, selectionGroup, accepted && (clipper || inHostWall),
                             accepted && inHostWall ? CutAcross(settings) : nullptr);
    else
        DrawPlaceholderLoci();
    gSDK->ResetObject(selectionGroup);
    gSDK->SetCustomObjectSelectionGroup(GetThisObject(), selectionGroup);
    return 0;
}

void VWVoidObj::DrawAlongPath(sVoidSettings* settings, MCObjectHandle selectionGroup, bool hostIsWall,
                              bool cutInWall) {
    VWPoint3D p0, p1;
    if (f3DPath.GetVertexCount() >= 2) {
        p0 = f3DPath.GetVertexAt(0);
        p1 = f3DPath.GetVertexAt(1);
    }
    const VWPoint3D direction = GetDirection(true);
    const VWPoint3D step = direction * p0.DistanceTo(p1);
    const VWPoint3D cutStart = p0 - step * (hostIsWall ? kCutBeforeInWall : kCutBefore);
    const VWPoint3D cutEnd = p1 + step * kCutAfter;
    const VWPoint3D bodyShift = hostIsWall ? step * kCutBefore : VWPoint3D();
    VWPolygon3D bodyAxis;
    bodyAxis.AddVertex(p0 - bodyShift);
    bodyAxis.AddVertex(p1 - bodyShift);
    const MCObjectHandle bodyPath = VWPolygon3DObj(bodyAxis);

    const MCObjectHandle profile = GetProfile(settings);
    const MCObjectHandle polygon = profile ? gSDK->ConvertToPolygon(profile) : nullptr;
    if (polygon) {
        gSDK->SetPolyClosed(polygon, true);
        const MCObjectHandle body = Utility::ExtrudeAlongPath(GetThisObject(), bodyPath, polygon);
        if (body && cutInWall)
            MoveIntoSelection(body, selectionGroup);
        else if (body)
            AddCopy(body, selectionGroup);
        // A path without length gives no cutting body.
        if (const MCObjectHandle cut = VWExtrudeObj(polygon, cutStart, cutEnd)) {
            CUndoSupport().AddAfterSwapObject(cut);
            gSDK->SetCustomObjectWallHoleGeometry(GetThisObject(), cut);
        }
    }
    gSDK->DeleteObject(bodyPath);
}

MCObjectHandle VWVoidObj::CutAcross(sVoidSettings* settings) {
    const double length = fInfo.length;
    if (!(length > 0))
        return nullptr;
    const MCObjectHandle profile = GetProfile(settings);
    const MCObjectHandle polygon = profile ? gSDK->ConvertToPolygon(profile) : nullptr;
    if (!polygon)
        return nullptr;
    gSDK->SetPolyClosed(polygon, true);
    const double reach = length * kCutAcrossReach;
    const MCObjectHandle cut = VWExtrudeObj(polygon, VWPoint3D(0, -reach, 0), VWPoint3D(0, reach, 0));
    if (cut)
        CUndoSupport().AddAfterSwapObject(cut);
    return cut;
}

void VWVoidObj::DrawFromProfileGroup(MCObjectHandle profileGroup, MCObjectHandle selectionGroup,
                                     bool withHole, MCObjectHandle outlineCut) {
    if (outlineCut)
        gSDK->SetCustomObjectWallHoleGeometry(GetThisObject(), outlineCut);
    for (MCObjectHandle member = gSDK->FirstMemberObj(profileGroup); member;
         member = gSDK->NextObject(member)) {
        if (!IsCopied(member))
            continue;
        const MCObjectHandle copy = gSDK->DuplicateObject(member);
        gSDK->AddObjectToContainer(copy, GetThisObject());
        if (!withHole) {
            AddCopy(copy, selectionGroup);
            continue;
        }
        if (!outlineCut)
            gSDK->SetCustomObjectWallHoleGeometry(GetThisObject(), gSDK->DuplicateObject(copy));
        MoveIntoSelection(copy, selectionGroup);
    }
}

void VWVoidObj::DrawPlaceholderLoci() {
    gSDK->CreateLocus3D({0, 0, 0});
    gSDK->CreateLocus3D({100, 0, 0});
    gSDK->CreateLocus3D({100, 100, 0});
}

} // namespace VWFC::VWObjects
