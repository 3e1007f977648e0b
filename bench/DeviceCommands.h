#pragma once
// A host command over devices, timed alone: each iteration makes a new drawing and chooses the devices the
// command takes outside the timing.

#include "electrical/VWDeviceObj.h"
#include "standin/document/Document.h"

#include <benchmark/benchmark.h>

#include <vector>

// Each iteration: `prepare()` (untimed) makes the drawing and returns the devices, `command(devices)` timed.
template <typename Prepare, typename Command>
void TimeOnNewDrawings(benchmark::State& state, Prepare prepare, Command command) {
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<HostObject*> devices = prepare();
        state.ResumeTiming();
        command(devices);
    }
}

// The lighting fixtures the traversal reaches, every `step`-th one from the first.
inline std::vector<HostObject*> EveryNthLamp(Standin::Document& document, int16_t traversal, int step) {
    std::vector<HostObject*> lamps;
    int counted = 0;
    for (HostObject* object : document.Traverse(traversal))
        if (VWFC::VWObjects::VWDeviceObj::GetDeviceType(object) == MEP::Electrical::kLightingFixture &&
            counted++ % step == 0)
            lamps.push_back(object);
    return lamps;
}
