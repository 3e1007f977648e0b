#pragma once
// A drawing of N pipe segment groups laid out as one real network: rows of 1 m runs meeting end to start,
// each row joined to the next by a 1 m run at its end, so the network snakes through the drawing. Other
// objects drawn along a path are laid out the same way through DrawSnake; DN50Pipe draws one DN50 pipe.

#include "standin/application/Application.h"

#include <utility>
#include <vector>

inline constexpr int kRunsPerRow = 99;
inline constexpr double kRunLength = 1000;

inline HostObject* DrawGroup(Standin::Application& app, const WorldPt3& from, const WorldPt3& to) {
    HostObject* path = app.Doc().CreateObject(ObjectKinds::Polygon3D);
    path->points = {from, to};
    HostObject* group = app.SDK().CreateCustomObjectPath("QV_PipeComponent", path);
    HostObject* record = Standin::Document::ParametricRecord(group);
    Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, "ComponentType"), "2");
    return group;
}

// A DN50 steel pipe shown in 3D, regenerated; the piping settings must have been verified.
inline HostObject* DN50Pipe(Standin::Application& app, const WorldPt3& from, const WorldPt3& to) {
    HostObject* pipe = DrawGroup(app, from, to);
    HostObject* record = Standin::Document::ParametricRecord(pipe);
    const std::pair<const char*, const char*> values[] = {
        {"Material", "Steel tube medium series"}, {"Width", "DN50"}, {"Display", "1"}};
    for (const auto& [field, value] : values)
        Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, field), value);
    app.SDK().ResetObject(pipe);
    return pipe;
}

// Rows of runs, alternately left to right and back, each row ended by a run up to the next row; `draw`
// makes the object of one run from its start to its end.
template <class Draw> std::vector<MCObjectHandle> DrawSnake(int count, Draw draw) {
    std::vector<MCObjectHandle> runs;
    WorldPt3 at{0, 0, 2800};
    double step = kRunLength;
    while (int(runs.size()) < count) {
        for (int k = 0; k < kRunsPerRow && int(runs.size()) < count; ++k) {
            const WorldPt3 next{at.x + step, at.y, at.z};
            runs.push_back(draw(at, next));
            at = next;
        }
        if (int(runs.size()) < count) {
            const WorldPt3 next{at.x, at.y + kRunLength, at.z};
            runs.push_back(draw(at, next));
            at = next;
            step = -step;
        }
    }
    return runs;
}

inline std::vector<MCObjectHandle> DrawNetwork(Standin::Application& app, int count) {
    return DrawSnake(count,
                     [&app](const WorldPt3& from, const WorldPt3& to) { return DrawGroup(app, from, to); });
}
