// A scenario of any bytes, checked and played as vzhost plays it on a fresh host with the module registered:
// a scenario the player cannot read or play stops with its own error naming the step or field; no other
// exception leaves the player, and the module holds no reference after the host shuts down.

#include "FuzzHost.h"
#include "apps/vzhost/ScenarioPlayer.h"
#include "apps/vzhost/UnknownFields.h"
#include "standin/drawing_files/JsonText.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::istringstream text(std::string(Fuzz::Bytes(data, size)));
    nlohmann::json scenario;
    try {
        scenario = Standin::ParseJsonText(text, Standin::Document::kMaxFileDepth);
    } catch (const Standin::JsonTextError&) {
        return 0;
    }
    Fuzz::Host host(Fuzz::Host::Content::Shipped);
    Standin::Application& app = host.App();
    std::ostringstream console;
    VzHost::ScenarioPlayer player(app, console);
    try {
        VzHost::RefuseUnknownScenarioFields(scenario);
        VzHost::OpenDocument(app, scenario);
        player.Play(scenario);
    } catch (const VzHost::ScenarioError&) {
    }
    Fuzz::Check(app.Shutdown().empty(), "no reference is held after shutdown");
    return 0;
}
