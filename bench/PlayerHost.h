#pragma once
// A fresh stand-in host with the module loaded and vzhost's scenario player on it, for benchmarks that play
// scenario steps: made and shut down outside the timed part, the player first.

#include "LoadedHost.h"
#include "apps/vzhost/ScenarioPlayer.h"

#include <optional>
#include <sstream>

struct PlayerHost {
    PlayerHost() { player.emplace(host.app, console); }
    ~PlayerHost() {
        player.reset();
        host.app.Shutdown();
    }
    PlayerHost(const PlayerHost&) = delete;
    PlayerHost& operator=(const PlayerHost&) = delete;

    LoadedHost host;
    std::ostringstream console;
    std::optional<VzHost::ScenarioPlayer> player;
};
