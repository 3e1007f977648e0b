// The control points that a plug-in object's parameter table makes: an X row (style 10) directly followed
// by a Y row (style 11). The host keeps the points the plug-in hides in the object's tagged data under its
// own tag, one entry per hidden point, so that the flag is saved, copied and undone with the object.

#include "standin/application/Application.h"

namespace Standin {

namespace {

constexpr OSType kHiddenPointsTag = MakeOSType("HPCP");
constexpr EFieldStyle kCoordLocX = 10;
constexpr EFieldStyle kCoordLocY = 11;

// The number of the object's parameter control points.
int32_t CountPoints(const HostObject* object) {
    const HostObject* record = Document::ParametricRecord(object);
    if (!record)
        return 0;
    int32_t count = 0;
    for (int16_t index = 0; const FieldDefinition* field = Document::Field(record, index); ++index) {
        const FieldDefinition* next = Document::Field(record, int16_t(index + 1));
        if (field->style == kCoordLocX && next && next->style == kCoordLocY)
            ++count;
    }
    return count;
}

bool IsPoint(MCObjectHandle object, int32_t index) {
    return object && object->kind == ObjectKinds::Parametric && index >= 0 && index < CountPoints(object);
}

} // namespace

bool HostSDK::GetParametricControlPointVisible(MCObjectHandle object, int32_t index, bool& visible) {
    if (!IsPoint(object, index))
        return false;
    const auto found = object->tagged.find(kHiddenPointsTag);
    visible = found == object->tagged.end() || !found->second.count({index, 0});
    return true;
}

bool HostSDK::SetParametricControlPointVisible(MCObjectHandle object, int32_t index, bool visible) {
    if (!IsPoint(object, index))
        return false;
    if (visible) {
        const auto found = object->tagged.find(kHiddenPointsTag);
        if (found != object->tagged.end()) {
            found->second.erase({index, 0});
            if (found->second.empty())
                object->tagged.erase(found);
        }
    } else {
        object->tagged[kHiddenPointsTag][{index, 0}] = false;
    }
    object->taggedVersion = NewVersion();
    return true;
}

} // namespace Standin
