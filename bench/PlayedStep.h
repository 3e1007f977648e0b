#pragma once
// One scenario step played in the timed part, on a host of its own with the module loaded, as vzhost's
// player plays it: the host and the player are made before and dropped after, untimed, and `after` looks at
// the host and the step's report, untimed, before they go.

#include "LoadedHost.h"
#include "apps/vzhost/ScenarioPlayer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <sstream>

inline void PlayStepTimed(benchmark::State& state, const nlohmann::json& step,
                          const std::function<void(Standin::Application&, const nlohmann::json&)>& after) {
    state.PauseTiming();
    std::optional<LoadedHost> host;
    host.emplace();
    std::ostringstream console;
    std::optional<VzHost::ScenarioPlayer> player;
    player.emplace(host->app, console);
    state.ResumeTiming();
    const nlohmann::json report = player->PlayNumbered(1, step);
    state.PauseTiming();
    after(host->app, report);
    player.reset();
    host->app.Shutdown();
    host.reset();
    state.ResumeTiming();
}
