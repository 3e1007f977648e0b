// A saved drawing of any bytes, opened in a host with the module registered as a user opens it: every plug-in
// object is regenerated and the drawing saved. That save, opened and regenerated in another session, saves
// the same again, identifiers included: opening a drawing does not change it a second time, and no object
// of the drawing is handed a name another one bears. Only the count of identifiers the host drew for the
// drawing may grow: a regeneration that makes members anew (a segment group's segments; the host empties
// an object's contents before it regenerates it) names each new member with a new identifier. Each session
// draws from the same seed and the former members are gone by then, so the members take the same names
// again while the count goes on.

#include "FuzzHost.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

// The drawing as a session that opens it, regenerates every plug-in object and saves leaves it, without the
// count of identifiers drawn; none when the host refuses the drawing.
std::optional<nlohmann::json> OpenRegenerateSave(const nlohmann::json& drawing) {
    Fuzz::Host host;
    if (!host.Open(drawing))
        return std::nullopt;
    host.RegenerateOpened([](const HostObject&) { return true; });
    Standin::Application& app = host.App();
    nlohmann::json saved = app.Doc().Save();
    saved.erase("identifierDraws");
    Fuzz::Check(app.Shutdown().empty(), "no reference is held after shutdown");
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const nlohmann::json parsed = nlohmann::json::parse(data, data + size, nullptr, false);
    if (parsed.is_discarded())
        return 0;
    const std::optional<nlohmann::json> first = OpenRegenerateSave(parsed);
    if (!first)
        return 0;
    const std::optional<nlohmann::json> second = OpenRegenerateSave(*first);
    Fuzz::Check(second.has_value(), "a saved drawing opens again");
    Fuzz::Check(*second == *first, "a drawing opened, regenerated and saved again is the same");
    return 0;
}
