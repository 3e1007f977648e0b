// A saved drawing of any bytes, opened in a host with the module registered as a user opens it. Saved
// without an edit, a drawing the host saved is its file again, counters included. With every plug-in object
// regenerated and the drawing saved, that save, opened and regenerated in another session, saves the same
// again, identifiers included: opening a drawing does not change it a second time. Only what the host hands
// out anew at every regeneration may differ: the host empties an object's contents before it regenerates it,
// so the members a regeneration makes (a segment group's segments) are new objects, each numbered from the
// document's counter and named with a new identifier. Their numbers are never handed out before, as the
// counter goes on from the drawing's, and no object of the drawing bears the number or the name of another;
// each session draws its identifiers from the same seed and the former members are gone by then, so the
// members take the same names again while the count of identifiers drawn goes on.

#include "FuzzHost.h"
#include "tests/support/DrawingChanges.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

// A session's save and the document's counter as the drawing opened: the objects numbered from it on were
// numbered in the session.
struct Session {
    nlohmann::json saved;
    int32_t opened = 0;
};

// The drawing as a session that opens it, regenerates every plug-in object and saves leaves it; none when the
// host refuses the drawing.
std::optional<Session> OpenRegenerateSave(const nlohmann::json& drawing) {
    Fuzz::Host host;
    if (!host.Open(drawing))
        return std::nullopt;
    Standin::Application& app = host.App();
    const int32_t opened = app.Doc().NextReferenceNumber();
    host.RegenerateOpened([](const HostObject&) { return true; });
    Session session{app.Doc().Save(), opened};
    Fuzz::Check(app.Shutdown().empty(), "no reference is held after shutdown");
    return session;
}

// The drawing a session that opens it and saves it without an edit leaves; none when the host refuses it.
std::optional<nlohmann::json> OpenSave(const nlohmann::json& drawing) {
    Fuzz::Host host;
    if (!host.Open(drawing))
        return std::nullopt;
    host.App().ObjectUpdates().SendNotification(MakeOSType("DOCC"), 0);
    nlohmann::json saved = host.App().Doc().Save();
    Fuzz::Check(host.App().Shutdown().empty(), "no reference is held after shutdown");
    return saved;
}

// Without the count of identifiers drawn, and without the reference numbers given from `from` on.
nlohmann::json WithoutDraws(nlohmann::json saved, int64_t from) {
    saved.erase("identifierDraws");
    return WithoutReferenceNumbers(std::move(saved), from);
}

// How many objects of the saved drawing bear each number.
void CountNumbers(const nlohmann::json& saved, std::map<int64_t, int>& counts) {
    if (saved.is_object())
        if (const auto number = saved.find("referenceNumber");
            number != saved.end() && number->is_number_integer())
            ++counts[number->get<int64_t>()];
    if (saved.is_structured())
        for (const nlohmann::json& member : saved)
            CountNumbers(member, counts);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const nlohmann::json parsed = nlohmann::json::parse(data, data + size, nullptr, false);
    if (parsed.is_discarded())
        return 0;
    const std::optional<Session> first = OpenRegenerateSave(parsed);
    if (!first)
        return 0;
    const std::optional<nlohmann::json> unedited = OpenSave(first->saved);
    Fuzz::Check(unedited.has_value(), "a saved drawing opens again");
    Fuzz::Check(*unedited == first->saved, "a drawing opened and saved without an edit is its file");

    const std::optional<Session> second = OpenRegenerateSave(first->saved);
    Fuzz::Check(second.has_value(), "a saved drawing opens again");
    Fuzz::Check(
        WithoutDraws(second->saved, first->opened) == WithoutDraws(first->saved, first->opened),
        "a drawing opened, regenerated and saved again is the same but for the numbers of the members "
        "made anew");

    std::map<int64_t, std::string> kept;
    NumberedPlaces(first->saved, "", 1, kept);
    std::map<int64_t, std::string> numbered;
    NumberedPlaces(second->saved, "", 1, numbered);
    for (const auto& [number, place] : numbered)
        if (number < second->opened) {
            const auto before = kept.find(number);
            Fuzz::Check(before != kept.end() && before->second == place,
                        "an object numbered before the session keeps its number and a new one takes a number "
                        "never handed out");
        }
    std::map<int64_t, int> counts;
    CountNumbers(second->saved, counts);
    for (const auto& [number, count] : counts)
        Fuzz::Check(number < second->opened || count == 1, "a number handed out names one object");
    return 0;
}
