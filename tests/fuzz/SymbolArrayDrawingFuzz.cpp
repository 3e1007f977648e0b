// A saved drawing of any bytes that holds symbol objects ("QV_SymbolObject") or arrays ("VW_Array"), opened
// in a host with the module and its shipped content: each of them regenerated and the drawing saved. That
// save, opened and regenerated in another session, saves the same symbol objects and arrays again, with their
// members: opening a drawing does not change them a second time, and nothing is held at shutdown.

#include "FuzzHost.h"
#include "standin/document/Document.h"
#include "symbols/VWArrayObj.h"
#include "symbols/VWSymbolObjectObj.h"
#include "tests/support/DrawingChanges.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

bool IsSymbolOrArray(const TXString& universalName) {
    return universalName == VWFC::VWObjects::VWSymbolObjectObj::kUniversalName ||
           universalName == VWFC::VWObjects::VWArrayObj::kUniversalName;
}

// The saved nodes of the symbol objects and arrays, in the order of the saved drawing, with their members,
// without the reference numbers that the members drawn anew at every opening take.
void CollectNodes(const nlohmann::json& saved, nlohmann::json& nodes) {
    if (saved.is_object()) {
        const auto name = saved.find("universalName");
        if (name != saved.end() && name->is_string() && IsSymbolOrArray(TXString(name->get<std::string>()))) {
            nodes.push_back(WithoutReferenceNumbers(saved));
            return;
        }
    }
    if (saved.is_structured())
        for (const nlohmann::json& member : saved)
            CollectNodes(member, nodes);
}

struct Session {
    nlohmann::json drawing;
    nlohmann::json nodes = nlohmann::json::array();
};

// The drawing as a session that opens it and regenerates its symbol objects and arrays saves it; none when
// the host refuses the drawing or it holds neither.
std::optional<Session> OpenRegenerateSave(const nlohmann::json& drawing) {
    Fuzz::Host host(Fuzz::Host::Content::Shipped);
    if (!host.Open(drawing))
        return std::nullopt;
    const bool held = host.RegenerateOpened(
                          [](const HostObject& object) { return IsSymbolOrArray(object.universalName); }) > 0;
    Standin::Application& app = host.App();
    Session session{app.Doc().Save()};
    CollectNodes(session.drawing, session.nodes);
    app.ClearAlerts();
    Fuzz::Check(app.Shutdown().empty(), "no reference is held after shutdown");
    if (!held)
        return std::nullopt;
    return session;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const nlohmann::json parsed = nlohmann::json::parse(data, data + size, nullptr, false);
    if (parsed.is_discarded())
        return 0;
    const std::optional<Session> first = OpenRegenerateSave(parsed);
    if (!first)
        return 0;
    const std::optional<Session> second = OpenRegenerateSave(first->drawing);
    Fuzz::Check(second.has_value(), "a saved drawing opens again with its symbol objects and arrays");
    Fuzz::Check(second->nodes == first->nodes,
                "symbol objects and arrays opened and saved again are the same");
    return 0;
}
