// The void's review workflow: its status with the comment that records a change, the clip an accepted void
// cuts out of its slab host, and the making of new voids.

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityContents.h"
#include "services/UtilityNames.h"
#include "services/UtilityReferenceNumbers.h"
#include "services/UtilityRequests.h"
#include "voids/VWVoidObj.h"

namespace VWFC::VWObjects {

using VWFC::Definitions::CVoidSettings;
using VWFC::Definitions::sVoidComment;
using VWFC::Definitions::sVoidSettings;
using VWFC::Math::VWTransformMatrix;

namespace {

constexpr const char* kSlab = "Slab";

// A slab of the host with a body to cut; null for anything else.
MCObjectHandle SlabToCut(MCObjectHandle host) {
    if (!VWParametricObj::IsParametricObject(host, kSlab) || !gSDK->GetSpecialMember(host))
        return nullptr;
    return host;
}

} // namespace

void VWVoidObj::AddStatusComment(MEP::eStatus status) const {
    sVoidComment comment = CVoidSettings::InstallationComment(TXResStr("Global", "param_Status") + ": " +
                                                              Utility::GetStatusName(status));
    comment.statusChanged = true;
    comment.status = int16_t(status);
    CVoidSettings::AddComment(GetThisObject(), comment);
}

// Leaving the accepted status, and accepting again, first takes back the clip the void cut.
void VWVoidObj::SetStatus(MEP::eStatus status, bool addComment) {
    const MEP::eStatus previous = fInfo.status;
    CUndoSupport().AddBothSwapObject(GetThisObject());
    fInfo.prevStatus = previous;
    fInfo.status = status;
    SetParamString("Status", TXString::ToStringInt(status));
    SetParamString("__PrevStatus", TXString::ToStringInt(previous));
    if (addComment)
        AddStatusComment(status);
    if (previous == MEP::kAccepted)
        RemoveClip();
    if (status == MEP::kAccepted)
        CutHost();
}

// The clip goes only while its host is there to regenerate; the void then names no clipper.
void VWVoidObj::RemoveClip() {
    const MCObjectHandle clipper = Utility::GetObjectByRefNumber(fInfo.clipper);
    const MCObjectHandle host = Utility::GetObjectByRefNumber(fInfo.host);
    if (!clipper || !host)
        return;
    CUndoSupport undo;
    undo.AddBeforeSwapObject(clipper);
    undo.AddBothSwapObject(host);
    gSDK->DeleteObject(clipper);
    gSDK->ResetObject(host);
    fInfo.clipper = -1;
    SetParamLong("__Clipper", fInfo.clipper);
}

// The profile stands on the void's axis (the start of its path), turned as the void is, at the slab's height,
// and serves only as the clip's outline: once the slab has its clip, the profile is deleted. "Clip Surface"
// takes the clip where it stands in the drawing and brings it into the slab's own coordinates itself, so the
// profile is placed in the drawing: placed in the slab's coordinates, it would be turned and moved by the
// slab's matrix a second time. The slab is recorded before it is cut.
void VWVoidObj::CutHost() {
    const MCObjectHandle slab = SlabToCut(Utility::GetObjectByRefNumber(fInfo.host));
    if (!slab)
        return;
    const VWTransformMatrix slabMatrix = VWObject(slab).GetTransformMatrix();
    VWTransformMatrix axis;
    if (f3DPath.GetVertexCount() > 0)
        axis.SetOffset(f3DPath.GetVertexAt(0));
    VWTransformMatrix placement = axis * GetTransformMatrix();
    sVoidSettings settings = SettingsThatApply();
    const MCObjectHandle profile = GetProfile(&settings);
    if (!profile)
        return;
    CUndoSupport undo;
    // Made just now: recorded as new, so that undoing the event takes it away rather than bringing it back.
    undo.AddAfterSwapObject(profile);
    VWFC::Math::VWPoint3D offset = placement.GetOffset();
    offset.z = slabMatrix.GetOffset().z;
    placement.SetOffset(offset);
    gSDK->SetEntityMatrix(profile, placement);
    gSDK->ResetObject(profile);
    undo.AddBothSwapObject(slab);
    const MCObjectHandle clip = Utility::AddClipObject(slab, profile);
    undo.AddBeforeSwapObject(profile);
    gSDK->DeleteObject(profile);
    SetSelected(true);
    if (!clip)
        return;
    fInfo.clipper = Utility::AssignOrGetRefNumber(clip);
    SetParamLong("__Clipper", fInfo.clipper);
    Utility::AddDeleteAssociation(GetThisObject(), clip);
}

MCObjectHandle VWVoidObj::Create(MCObjectHandle path, MCObjectHandle profileGroup, const sVoid& description,
                                 const sVoidSettings&) {
    if (!path && !profileGroup)
        return nullptr;
    const MCObjectHandle object = gSDK->CreateCustomObjectPath(kUniversalName, path);
    if (!object)
        return nullptr;
    CUndoSupport().AddAfterSwapObject(object);
    if (const MCObjectHandle host = Utility::GetObjectByRefNumber(description.host))
        Utility::AddDeleteAssociation(host, object);
    VWVoidObj created(object);
    created.SetParamReal("NetWidth", description.netWidth);
    created.SetParamReal("NetHeight", description.netHeight);
    created.SetParamReal("Length", description.length);
    created.SetParamLong("__Host", description.host);
    created.SetParamLong("__Source", description.collider);
    created.SetParamLong("__Clipper", description.clipper);
    created.SetParamString("Shape", TXString::ToStringInt(description.shape));
    created.SetParamString("Discipline", TXString::ToStringInt(description.discipline));
    if (profileGroup)
        gSDK->SetCustomObjectProfileGroup(object, profileGroup);
    gSDK->ResetObject(object);
    const sVoidSettings document = CVoidSettings::Get(nullptr);
    created.SetParamString("__DocumentIdentifier", document.identifier);
    if (document.commentOnCreate)
        CVoidSettings::AddComment(
            object, CVoidSettings::InstallationComment(TXResStr("ProvisionForVoids", "Message_Created")));
    return object;
}

} // namespace VWFC::VWObjects
