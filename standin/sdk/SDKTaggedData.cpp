// Tagged data: typed values on objects and record formats by tag, group and index.

#include "standin/application/Application.h"

namespace Standin {

bool HostSDK::GetTaggedValue(MCObjectHandle object, OSType tag, int32_t group, int32_t index,
                             TVariableBlock& value) {
    if (!object)
        return false;
    const auto values = object->tagged.find(tag);
    if (values == object->tagged.end())
        return false;
    const auto found = values->second.find({group, index});
    if (found == values->second.end())
        return false;
    value = found->second;
    return true;
}

bool HostSDK::SetTaggedValue(MCObjectHandle object, OSType tag, int32_t group, int32_t index,
                             const TVariableBlock& value) {
    if (!object)
        return false;
    object->tagged[tag][{group, index}] = value;
    return true;
}

int32_t HostSDK::GetTaggedValueCount(MCObjectHandle object, OSType tag, int32_t group) {
    if (!object)
        return 0;
    const auto values = object->tagged.find(tag);
    if (values == object->tagged.end())
        return 0;
    int32_t count = 0;
    while (values->second.count({group, count}))
        ++count;
    return count;
}

void HostSDK::RemoveTaggedData(MCObjectHandle object, OSType tag) {
    if (object)
        object->tagged.erase(tag);
}

} // namespace Standin
