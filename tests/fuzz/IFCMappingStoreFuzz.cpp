// The IFC data mappings of a drawing of any form ("ifcMappings" of a saved drawing): a new drawing holding
// them that the host opens gets the module's default mapping installed over them, and saved, opened and saved
// again saves the same, the mappings and the current one read back as they were.

#include "FuzzHost.h"
#include "organisation/IFCManager.h"
#include "standin/document/Document.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace {

struct Saved {
    nlohmann::json drawing;
    std::vector<Standin::IFCDataMapping> mappings;
    TXString current;
};

// The drawing a session that opens it (and installs the default mapping when asked) saves; none when the
// host refuses the drawing.
std::optional<Saved> OpenSave(const nlohmann::json& drawing, bool installDefault) {
    Fuzz::Host host;
    if (!host.Open(drawing))
        return std::nullopt;
    Standin::Application& app = host.App();
    Standin::Document& document = app.Doc();
    if (installDefault)
        Zeruzid::IFCManager::ManageIFCMapping(true);
    Saved saved{document.Save(), document.IFCDataMappings().Stored(),
                document.IFCDataMappings().CurrentName()};
    Fuzz::Check(app.Shutdown().empty(), "no reference is held after shutdown");
    return saved;
}

// A new drawing as the host saves it, made once.
const nlohmann::json& NewDrawing() {
    static const nlohmann::json drawing = [] {
        Fuzz::Host host;
        nlohmann::json saved = host.App().Doc().Save();
        Fuzz::Check(host.App().Shutdown().empty(), "no reference is held after shutdown");
        return saved;
    }();
    return drawing;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    nlohmann::json mappings = nlohmann::json::parse(data, data + size, nullptr, false);
    if (mappings.is_discarded())
        return 0;
    nlohmann::json drawing = NewDrawing();
    drawing["ifcMappings"] = std::move(mappings);
    const std::optional<Saved> first = OpenSave(drawing, true);
    if (!first)
        return 0;
    const std::optional<Saved> second = OpenSave(first->drawing, false);
    Fuzz::Check(second.has_value(), "a saved drawing opens again");
    Fuzz::Check(second->mappings == first->mappings, "the mappings read back as they were saved");
    Fuzz::Check(second->current == first->current, "the current mapping reads back");
    Fuzz::Check(second->drawing == first->drawing, "a drawing opened and saved again is the same");
    return 0;
}
