/*
 * Tags groups with a kind number and looks them up by it. Reads go through ViewportGroupKind,
 * which gives 0 for a missing, unreadable or out-of-range tag, so both searches turn away an
 * out-of-range kind first: a search for 0 would otherwise match the first unmarked object.
 */
#include "standin/document/ViewportGroups.h"

#include "host/SDKObjects.h"

namespace Standin {

bool IsViewportGroupKind(int16_t kind) {
    return kind >= kViewportGroupKind_Annotations && kind <= kViewportGroupKind_Last;
}

void MarkViewportGroup(HostObject* group, int16_t kind) {
    if (group && group->kind == ObjectKinds::Group && IsViewportGroupKind(kind))
        group->variables[kObjectVariable_ViewportGroup] = TVariableBlock(kind);
}

int16_t ViewportGroupKind(const HostObject* object) {
    if (!object || object->kind != ObjectKinds::Group)
        return 0;
    const auto found = object->variables.find(kObjectVariable_ViewportGroup);
    int16_t kind = 0;
    return found != object->variables.end() && found->second.GetInt16(kind) && IsViewportGroupKind(kind)
               ? kind
               : 0;
}

bool LiesInViewportGroup(const HostObject* object, int16_t kind) {
    if (!IsViewportGroupKind(kind))
        return false;
    // The walk starts at the object's container, so a viewport group does not count as lying in
    // itself; a null object skips the loop.
    for (const HostObject* container = object ? object->container : nullptr; container;
         container = container->container)
        if (ViewportGroupKind(container) == kind)
            return true;
    return false;
}

HostObject* FindViewportGroup(const HostObject* viewport, int16_t kind) {
    if (!viewport || viewport->kind != ObjectKinds::Viewport || !IsViewportGroupKind(kind))
        return nullptr;
    // Only direct members are looked at, and the first match wins.
    for (HostObject* member = viewport->firstMember; member; member = member->next)
        if (ViewportGroupKind(member) == kind)
            return member;
    return nullptr;
}

} // namespace Standin
