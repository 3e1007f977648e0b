// Custom control points of plug-in objects. The host keeps them in the object's tagged data under its own
// tag, one group per point (x, y, z, client id, visible flag, and the 2D-only flag when set), so that they
// are saved, copied and undone with the object.

#include "standin/application/Application.h"
#include "standin/document/FiniteValues.h"

#include <bit>
#include <cstdint>

namespace Standin {

namespace {

constexpr OSType kControlPointTag = MakeOSType("HCCP");
enum Field : int32_t { kX, kY, kZ, kClientID, kVisible, k2DOnly };

struct ControlPoint {
    WorldPt3 position;
    int32_t clientID = 0;
    bool visible = true;
    bool only2D = false;
};

HostObject* PlugInObject(MCObjectHandle object) {
    return object && object->kind == ObjectKinds::Parametric ? object : nullptr;
}

// The object's points are the groups 0 to count - 1 of its tag, written without gaps: each operation reads
// and writes only the groups it touches, so that an object of many points costs its points once.
class StoredPoints {
public:
    explicit StoredPoints(HostObject* object) : fObject(object) {
        const auto found = object->tagged.find(kControlPointTag);
        fValues = found == object->tagged.end() ? nullptr : &found->second;
    }

    int32_t Count() const { return fValues && !fValues->empty() ? fValues->rbegin()->first.first + 1 : 0; }
    bool Has(int32_t index) const { return index >= 0 && index < Count(); }

    // One search finds the point's fields, which follow each other in the tag.
    ControlPoint Get(int32_t group) const {
        ControlPoint point;
        for (auto entry = fValues->lower_bound({group, kX});
             entry != fValues->end() && entry->first.first == group; ++entry) {
            const TVariableBlock& value = entry->second;
            switch (entry->first.second) {
            case kX:
                value.GetReal(point.position.x);
                break;
            case kY:
                value.GetReal(point.position.y);
                break;
            case kZ:
                value.GetReal(point.position.z);
                break;
            case kClientID:
                value.GetInt32(point.clientID);
                break;
            case kVisible:
                value.GetBoolean(point.visible);
                break;
            case k2DOnly:
                value.GetBoolean(point.only2D);
                break;
            default:
                break;
            }
        }
        return point;
    }

    void Set(int32_t group, const ControlPoint& point) {
        if (!fValues)
            fValues = &fObject->tagged[kControlPointTag];
        TaggedValues& values = *fValues;
        auto next = values.lower_bound({group, kX});
        const auto put = [&](Field field, const TVariableBlock& value) {
            next = std::next(values.insert_or_assign(next, {group, field}, value));
        };
        put(kX, point.position.x);
        put(kY, point.position.y);
        put(kZ, point.position.z);
        put(kClientID, point.clientID);
        put(kVisible, point.visible);
        // Kept only when set, so that drawings saved before the flag existed read and save unchanged.
        if (point.only2D)
            put(k2DOnly, true);
        else if (next != values.end() && next->first == std::pair<int32_t, int32_t>{group, k2DOnly})
            values.erase(next);
    }

    // Writes the coordinates that differ from those stored, to the bit (a zero keeps its sign); a point
    // moved where it is changes nothing, so that an undo snapshot keeps sharing the values with the object.
    // One search finds the coordinates, which follow each other in the tag.
    void Move(int32_t group, const WorldPt3& position) {
        TaggedValues& values = *fValues;
        auto next = values.lower_bound({group, kX});
        const auto put = [&](Field field, double coordinate) {
            const std::pair<int32_t, int32_t> key{group, field};
            double held = 0;
            if (next != values.end() && next->first == key && next->second.GetReal(held) &&
                std::bit_cast<uint64_t>(held) == std::bit_cast<uint64_t>(coordinate)) {
                ++next;
                return;
            }
            next = std::next(values.insert_or_assign(next, key, coordinate));
        };
        put(kX, position.x);
        put(kY, position.y);
        put(kZ, position.z);
    }

    // The later points move down by one; the tag goes with the last point.
    void Remove(int32_t index) {
        const int32_t last = Count() - 1;
        for (int32_t group = index; group < last; ++group)
            Set(group, Get(group + 1));
        fValues->erase(fValues->lower_bound({last, kX}), fValues->end());
        if (fValues->empty()) {
            fObject->tagged.erase(kControlPointTag);
            fValues = nullptr;
        }
    }

private:
    HostObject* fObject;
    TaggedValues* fValues = nullptr;
};

// The last vertex of the object's path, in the object's coordinates; the origin when it has none.
WorldPt3 PathEnd(const HostObject* object) {
    const HostObject* path = Document::PathOf(object);
    if (!path)
        return {};
    if (path->kind == ObjectKinds::NurbsCurve)
        return path->nurbs.empty() || path->nurbs.back().points.empty() ? WorldPt3{}
                                                                        : path->nurbs.back().points.back();
    std::vector<WorldPt3> vertices;
    bool closed = false;
    return Document::Outline(path, vertices, closed) && !vertices.empty() ? vertices.back() : WorldPt3{};
}

// Runs the change on the object's points when the index is one of them; false otherwise.
template <class Change> bool WithPoint(MCObjectHandle object, int32_t index, Change change) {
    HostObject* plugIn = PlugInObject(object);
    if (!plugIn)
        return false;
    StoredPoints points(plugIn);
    if (!points.Has(index))
        return false;
    change(points);
    return true;
}

} // namespace

int32_t HostSDK::CreateCustomControlPoint(MCObjectHandle object, int32_t clientID) {
    HostObject* plugIn = PlugInObject(object);
    if (!plugIn)
        return -1;
    StoredPoints points(plugIn);
    const int32_t index = points.Count();
    points.Set(index, {PathEnd(plugIn), clientID, true, false});
    return index;
}

int32_t HostSDK::GetCustomControlPointCount(MCObjectHandle object) {
    HostObject* plugIn = PlugInObject(object);
    return plugIn ? StoredPoints(plugIn).Count() : 0;
}

bool HostSDK::GetCustomControlPoint(MCObjectHandle object, int32_t index, WorldPt3& position,
                                    int32_t& clientID) {
    return WithPoint(object, index, [&](StoredPoints& points) {
        const ControlPoint point = points.Get(index);
        position = point.position;
        clientID = point.clientID;
    });
}

bool HostSDK::SetCustomControlPoint(MCObjectHandle object, int32_t index, const WorldPt3& position) {
    if (!IsFinite(position))
        return false;
    return WithPoint(object, index, [&](StoredPoints& points) { points.Move(index, position); });
}

bool HostSDK::RemoveCustomControlPoint(MCObjectHandle object, int32_t index) {
    return WithPoint(object, index, [&](StoredPoints& points) { points.Remove(index); });
}

bool HostSDK::GetCustomControlPointVisible(MCObjectHandle object, int32_t index, bool& visible) {
    return WithPoint(object, index, [&](StoredPoints& points) { visible = points.Get(index).visible; });
}

bool HostSDK::SetCustomControlPointVisible(MCObjectHandle object, int32_t index, bool visible) {
    return WithPoint(object, index, [&](StoredPoints& points) {
        ControlPoint point = points.Get(index);
        point.visible = visible;
        points.Set(index, point);
    });
}

bool HostSDK::GetCustomControlPoint2DOnly(MCObjectHandle object, int32_t index, bool& only2D) {
    return WithPoint(object, index, [&](StoredPoints& points) { only2D = points.Get(index).only2D; });
}

bool HostSDK::SetCustomControlPoint2DOnly(MCObjectHandle object, int32_t index, bool only2D) {
    return WithPoint(object, index, [&](StoredPoints& points) {
        ControlPoint point = points.Get(index);
        point.only2D = only2D;
        points.Set(index, point);
    });
}

} // namespace Standin
