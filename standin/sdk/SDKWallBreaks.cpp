// The breaks of walls (ISDKGeometry): each the copy of an object that the wall holds.

#include "standin/application/Application.h"

namespace Standin {

// The kind is tested first, so a break of another kind never reaches the document. Only a break
// that was added is logged.
bool HostSDK::AddBreak(MCObjectHandle wall, double offset, int16_t kind, const WallBreakRecord& record) {
    if (kind != kWallBreakKind_Object || !Doc().AddWallBreak(wall, offset, record))
        return false;
    Log("AddBreak(" + Document::Label(wall) + ")");
    return true;
}

int32_t HostSDK::GetNumBreaks(MCObjectHandle wall) {
    return Doc().Contains(wall) ? Document::WallBreakCount(wall) : 0;
}

bool HostSDK::GetBreak(MCObjectHandle wall, int32_t index, double& offset, int16_t& kind,
                       WallBreakRecord& record) {
    // Membership is tested before the wall is looked into; a foreign handle and an index without a
    // break both end as null, with the outputs untouched.
    HostObject* object = Doc().Contains(wall) ? Document::WallBreakAt(wall, index) : nullptr;
    if (!object)
        return false;
    offset = object->wallBreak.offset;
    kind = object->wallBreak.kind;
    record = object->wallBreak.record;
    // Must follow the copy of the record, which would overwrite it: the caller gets the object the
    // wall holds now, not the one stored in the record.
    record.object = object;
    return true;
}

bool HostSDK::DeleteBreak(MCObjectHandle wall, int32_t index) {
    HostObject* object = Doc().Contains(wall) ? Document::WallBreakAt(wall, index) : nullptr;
    if (!object)
        return false;
    Log("DeleteBreak(" + Document::Label(wall) + ")");
    // The break is the held object itself, so deleting that object is what removes the break.
    Doc().Delete(object);
    return true;
}

bool HostSDK::SetBreak(MCObjectHandle wall, int32_t index, double offset, const WallBreakRecord& record) {
    HostObject* object = Doc().Contains(wall) ? Document::WallBreakAt(wall, index) : nullptr;
    // A move the document refuses returns false and leaves no log line.
    if (!object || !Doc().MoveWallBreak(object, offset, record))
        return false;
    Log("SetBreak(" + Document::Label(wall) + ")");
    return true;
}

// Anything but a wall of this document is passed over silently, and the call is not logged.
void HostSDK::RegenerateMovedWall(MCObjectHandle object) {
    if (Doc().Contains(object) && object->kind == ObjectKinds::Wall)
        fApp.Regenerations().Reset(object);
}

} // namespace Standin
