// The groups of viewports: a viewport takes no objects of its own, only the groups it keeps by kind.

#include "standin/document/Document.h"
#include "standin/document/ViewportGroups.h"

#include "host/SDKObjects.h"

namespace Standin {

HostObject* Document::ViewportGroup(HostObject* viewport, int16_t kind) {
    if (!Contains(viewport) || viewport->kind != ObjectKinds::Viewport || !IsViewportGroupKind(kind))
        return nullptr;
    if (HostObject* group = FindViewportGroup(viewport, kind))
        return group;
    if (MembersDepth(viewport) > kMaxNestingDepth)
        return nullptr;
    HostObject* group = NewNode(ObjectKinds::Group);
    MarkViewportGroup(group, kind);
    Insert(group, viewport);
    return group;
}

} // namespace Standin
