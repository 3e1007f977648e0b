#pragma once
// Whether an object and everything drawn inside it lie at finite coordinates: what is left of a computation
// that went wrong (a division by a zero length) shows as an infinite or undefined coordinate.

#include "standin/document/Document.h"

#include <algorithm>
#include <cmath>
#include <vector>

inline bool AllFinite(const HostObject* object) {
    const auto finite = [](const WorldPt3& point) {
        return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
    };
    if (!std::all_of(object->points.begin(), object->points.end(), finite) || !finite(object->matrix.offset))
        return false;
    const std::vector<HostObject*> members = Standin::Document::Members(object);
    return std::all_of(members.begin(), members.end(), AllFinite);
}
