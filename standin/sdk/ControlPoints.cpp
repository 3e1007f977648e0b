// Custom control points of plug-in objects. The host keeps them in the object's tagged data under its own
// tag, one group per point (x, y, z, client id, visible flag, and the 2D-only flag when set), so that they
// are saved, copied and undone with the object.

#include "standin/application/Application.h"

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

std::vector<ControlPoint> Read(const HostObject* object) {
    std::vector<ControlPoint> points;
    const auto found = object->tagged.find(kControlPointTag);
    if (found == object->tagged.end())
        return points;
    const TaggedValues& values = found->second;
    const auto value = [&values](int32_t group, Field field) -> const TVariableBlock& {
        static const TVariableBlock kNone;
        const auto entry = values.find({group, field});
        return entry == values.end() ? kNone : entry->second;
    };
    for (int32_t group = 0; values.count({group, kX}) != 0; ++group) {
        ControlPoint point;
        value(group, kX).GetReal(point.position.x);
        value(group, kY).GetReal(point.position.y);
        value(group, kZ).GetReal(point.position.z);
        value(group, kClientID).GetInt32(point.clientID);
        value(group, kVisible).GetBoolean(point.visible);
        value(group, k2DOnly).GetBoolean(point.only2D);
        points.push_back(point);
    }
    return points;
}

void Write(HostObject* object, const std::vector<ControlPoint>& points) {
    if (points.empty()) {
        object->tagged.erase(kControlPointTag);
        return;
    }
    TaggedValues& values = object->tagged[kControlPointTag];
    values.clear();
    for (int32_t group = 0; group < int32_t(points.size()); ++group) {
        const ControlPoint& point = points[size_t(group)];
        values[{group, kX}] = point.position.x;
        values[{group, kY}] = point.position.y;
        values[{group, kZ}] = point.position.z;
        values[{group, kClientID}] = point.clientID;
        values[{group, kVisible}] = point.visible;
        // Kept only when set, so that drawings saved before the flag existed read and save unchanged.
        if (point.only2D)
            values[{group, k2DOnly}] = true;
    }
}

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
    std::vector<ControlPoint> points = Read(plugIn);
    if (index < 0 || index >= int32_t(points.size()))
        return false;
    if (change(points, size_t(index)))
        Write(plugIn, points);
    return true;
}

} // namespace

int32_t HostSDK::CreateCustomControlPoint(MCObjectHandle object, int32_t clientID) {
    HostObject* plugIn = PlugInObject(object);
    if (!plugIn)
        return -1;
    std::vector<ControlPoint> points = Read(plugIn);
    points.push_back({PathEnd(plugIn), clientID, true, false});
    Write(plugIn, points);
    return int32_t(points.size()) - 1;
}

int32_t HostSDK::GetCustomControlPointCount(MCObjectHandle object) {
    const HostObject* plugIn = PlugInObject(object);
    return plugIn ? int32_t(Read(plugIn).size()) : 0;
}

bool HostSDK::GetCustomControlPoint(MCObjectHandle object, int32_t index, WorldPt3& position,
                                    int32_t& clientID) {
    return WithPoint(object, index, [&](std::vector<ControlPoint>& points, size_t at) {
        position = points[at].position;
        clientID = points[at].clientID;
        return false;
    });
}

bool HostSDK::SetCustomControlPoint(MCObjectHandle object, int32_t index, const WorldPt3& position) {
    return WithPoint(object, index, [&](std::vector<ControlPoint>& points, size_t at) {
        points[at].position = position;
        return true;
    });
}

bool HostSDK::RemoveCustomControlPoint(MCObjectHandle object, int32_t index) {
    return WithPoint(object, index, [](std::vector<ControlPoint>& points, size_t at) {
        points.erase(points.begin() + std::ptrdiff_t(at));
        return true;
    });
}

bool HostSDK::GetCustomControlPointVisible(MCObjectHandle object, int32_t index, bool& visible) {
    return WithPoint(object, index, [&](std::vector<ControlPoint>& points, size_t at) {
        visible = points[at].visible;
        return false;
    });
}

bool HostSDK::SetCustomControlPointVisible(MCObjectHandle object, int32_t index, bool visible) {
    return WithPoint(object, index, [&](std::vector<ControlPoint>& points, size_t at) {
        points[at].visible = visible;
        return true;
    });
}

bool HostSDK::GetCustomControlPoint2DOnly(MCObjectHandle object, int32_t index, bool& only2D) {
    return WithPoint(object, index, [&](std::vector<ControlPoint>& points, size_t at) {
        only2D = points[at].only2D;
        return false;
    });
}

bool HostSDK::SetCustomControlPoint2DOnly(MCObjectHandle object, int32_t index, bool only2D) {
    return WithPoint(object, index, [&](std::vector<ControlPoint>& points, size_t at) {
        points[at].only2D = only2D;
        return true;
    });
}

} // namespace Standin
