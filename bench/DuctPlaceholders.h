#pragma once
// Duct placeholders drawn straight into the stand-in's drawing, without the host's creation events, as the
// placeholder benchmarks lay out their drawings.

#include "standin/application/Application.h"

// A 3D polygon from one point to the other.
inline MCObjectHandle PathObject(Standin::Application& app, const WorldPt3& from, const WorldPt3& to) {
    HostObject* path = app.Doc().CreateObject(ObjectKinds::Polygon3D);
    path->points = {from, to};
    return path;
}

// A duct placeholder on a path from one point to the other.
inline MCObjectHandle DrawDuctPlaceholder(Standin::Application& app, const WorldPt3& from,
                                          const WorldPt3& to) {
    HostObject* placeholder =
        app.ParametricTypes().CreateOnPath("QV_DuctPlaceholder", PathObject(app, from, to));
    HostObject* record = Standin::Document::ParametricRecord(placeholder);
    Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, "ComponentType"), "8");
    return placeholder;
}
