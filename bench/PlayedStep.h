#pragma once
// One scenario step played in the timed part, on a host of its own with the module loaded, as vzhost's
// player plays it: the host and the player are made before and dropped after, untimed, and `after` looks at
// the host and the step's report, untimed, before they go.

#include "PlayerHost.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

inline void PlayStepTimed(benchmark::State& state, const nlohmann::json& step,
                          const std::function<void(Standin::Application&, const nlohmann::json&)>& after) {
    state.PauseTiming();
    std::optional<PlayerHost> fresh;
    fresh.emplace();
    state.ResumeTiming();
    const nlohmann::json report = fresh->player->PlayNumbered(1, step);
    state.PauseTiming();
    after(fresh->host.app, report);
    fresh.reset();
    state.ResumeTiming();
}
