// The breaks of walls: each member of a wall is the object of one break and keeps the break (WallBreak).

#include "standin/document/Document.h"
#include "standin/document/Placement.h"
#include "standin/document/WallObject.h"

namespace Standin {

// Puts a copy of the record's object into the wall and leaves the given object alone. Every
// refusal comes before CopyTree, so a null result leaves no stray copy.
HostObject* Document::AddWallBreak(HostObject* wall, double offset, const WallBreakRecord& record) {
    HostObject* object = record.object;
    // The copy brings its whole subtree, so the wall's depth and the object's nested height count
    // together against the limit.
    if (!Contains(wall) || wall->kind != ObjectKinds::Wall || !Copyable(object) || object == wall ||
        MembersDepth(wall) + NestedHeight(object) > kMaxNestingDepth || PlacesItself(object, wall))
        return nullptr;
    const std::optional<WorldPt3> point = WallObject::BreakPoint(*wall, offset, record.height);
    if (!point)
        return nullptr;
    HostObject* copy = CopyTree(object);
    copy->role = MemberRole::None;
    copy->selected = false;
    copy->wallBreak = {offset, kWallBreakKind_Object, record};
    // This pointer still names the source object, while the break now belongs to the copy.
    copy->wallBreak.record.object = nullptr;
    // Turned in the wall's coordinates as the object is in its container's.
    copy->matrix = Compose(Inverse(wall->matrix), object->matrix);
    // Replaces the offset Compose gave: the break's place comes from the wall, only its turn from
    // the object.
    copy->matrix.offset = *point;
    Insert(copy, wall);
    Changed(wall);
    return copy;
}

// Changes the break in place: its kind and the turn of its matrix stay, and nothing is written
// unless the wall yields a point.
bool Document::MoveWallBreak(HostObject* object, double offset, const WallBreakRecord& record) {
    HostObject* wall = object ? object->container : nullptr;
    if (!wall || wall->kind != ObjectKinds::Wall)
        return false;
    const std::optional<WorldPt3> point = WallObject::BreakPoint(*wall, offset, record.height);
    if (!point)
        return false;
    object->wallBreak.offset = offset;
    object->wallBreak.record = record;
    object->wallBreak.record.object = nullptr;
    object->matrix.offset = *point;
    Changed(object);
    Changed(wall);
    return true;
}

std::vector<HostObject*> Document::WallBreaks(const HostObject* wall) {
    return wall && wall->kind == ObjectKinds::Wall ? Members(wall) : std::vector<HostObject*>{};
}

int32_t Document::WallBreakCount(const HostObject* wall) {
    int32_t count = 0;
    if (wall && wall->kind == ObjectKinds::Wall)
        for (const HostObject* member = wall->firstMember; member; member = member->next)
            ++count;
    return count;
}

// Steps along the sibling links, so an index at or past the member count ends on null.
HostObject* Document::WallBreakAt(const HostObject* wall, int32_t index) {
    if (!wall || wall->kind != ObjectKinds::Wall || index < 0)
        return nullptr;
    HostObject* member = wall->firstMember;
    for (; member && index > 0; --index)
        member = member->next;
    return member;
}

// Works out each break's point anew from its kept offset and height; a break for which the wall
// yields no point stays where it was.
void Document::PlaceWallBreaks(HostObject* wall) {
    for (HostObject* object : WallBreaks(wall))
        if (const auto point =
                WallObject::BreakPoint(*wall, object->wallBreak.offset, object->wallBreak.record.height)) {
            object->matrix.offset = *point;
            Changed(object);
        }
}

} // namespace Standin
