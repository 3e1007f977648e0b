#include "standin/document/ViewportGroups.h"

namespace Standin {

void MarkViewportGroup(HostObject* group) {
    if (group && group->kind == ObjectKinds::Group)
        group->variables[kObjectVariable_ViewportGroup] = TVariableBlock(true);
}

bool IsViewportGroup(const HostObject* object) {
    if (!object || object->kind != ObjectKinds::Group)
        return false;
    const auto found = object->variables.find(kObjectVariable_ViewportGroup);
    bool marked = false;
    return found != object->variables.end() && found->second.GetBoolean(marked) && marked;
}

bool LiesInViewportGroup(const HostObject* object) {
    for (const HostObject* container = object ? object->container : nullptr; container;
         container = container->container)
        if (IsViewportGroup(container))
            return true;
    return false;
}

} // namespace Standin
