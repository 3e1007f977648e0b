#pragma once
// What an action changes in the drawing, compared on the drawing as it saves its objects (the definitions
// and the layers). Counters that no undo turns back are left out, so that a number is never handed out
// twice: the document's next reference number and the module's unique-id counters (the "UIDCounter" of
// their hidden formats). Each answer is a JSON patch from the drawing before to the drawing after, empty
// when nothing changed: short enough for a failure message where the whole drawing is not.

#include "standin/document/Document.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

// The drawing's objects as saved.
inline nlohmann::json SavedObjects(const Standin::Document& document) {
    nlohmann::json saved = document.Save();
    for (nlohmann::json& definition : saved["definitions"])
        if (const auto format = definition.find("format"); format != definition.end())
            for (nlohmann::json& field : (*format)["fields"])
                if (field["name"] == "UIDCounter")
                    field.erase("default");
    // Moved, not copied, out of the saved drawing.
    nlohmann::json objects(nlohmann::json::value_t::object);
    objects.emplace("definitions", std::move(saved["definitions"]));
    objects.emplace("layers", std::move(saved["layers"]));
    return objects;
}

// The place (a JSON pointer) of each object of the saved drawing numbered `from` on, by its number.
inline void NumberedPlaces(const nlohmann::json& saved, const std::string& place, int64_t from,
                           std::map<int64_t, std::string>& places) {
    if (saved.is_object())
        if (const auto number = saved.find("referenceNumber");
            number != saved.end() && number->is_number_integer() && number->get<int64_t>() >= from)
            places.emplace(number->get<int64_t>(), place);
    if (saved.is_object())
        for (const auto& [key, member] : saved.items())
            NumberedPlaces(member, place + "/" + key, from, places);
    else if (saved.is_array())
        for (size_t index = 0; index < saved.size(); ++index)
            NumberedPlaces(saved[index], place + "/" + std::to_string(index), from, places);
}

inline void DropReferenceNumbers(nlohmann::json& saved, const std::map<int64_t, std::string>& places) {
    if (saved.is_object()) {
        if (const auto number = saved.find("referenceNumber");
            number != saved.end() && number->is_number_integer() && places.contains(number->get<int64_t>()))
            saved.erase(number);
        saved.erase("nextReferenceNumber");
        if (saved.contains("tag") && saved["tag"] == "QVCO" && saved.contains("values"))
            for (nlohmann::json& value : saved["values"])
                if (value.contains("value") && value["value"].is_number_integer())
                    if (const auto place = places.find(value["value"].get<int64_t>()); place != places.end())
                        value["value"] = place->second;
    }
    if (saved.is_structured())
        for (nlohmann::json& member : saved)
            DropReferenceNumbers(member, places);
}

// The saved drawing, or a part of it, without the document's counter and the reference numbers from `from`
// on: for drawings alike but for how often, or where, their plug-in objects regenerated, each regeneration
// numbering the contents it makes anew, or in which order they were made. The objects numbered below `from`
// keep their numbers (the counter as a drawing was opened leaves aside only what its sessions numbered). The
// module's lists of objects by number ('QVCO' entries) name each object whose number is left out by its
// place.
inline nlohmann::json WithoutReferenceNumbers(nlohmann::json saved, int64_t from = 1) {
    std::map<int64_t, std::string> places;
    NumberedPlaces(saved, "", from, places);
    DropReferenceNumbers(saved, places);
    return saved;
}

// What the action changed in the drawing; empty when it changed nothing (showing a pane, say).
inline std::string ChangesOf(Standin::Document& document, const std::function<void()>& action) {
    const nlohmann::json before = SavedObjects(document);
    action();
    const nlohmann::json patch = nlohmann::json::diff(before, SavedObjects(document));
    return patch.empty() ? std::string() : patch.dump();
}

// What is left changed when the action ran inside an undo event of the test's own and that event was undone
// and removed: empty only when the action recorded every object before it changed it. The stand-in host
// cannot undo an event that ended, so the action's own events nest in this one and go back with it.
inline std::string ChangesLeftAfterUndo(Standin::Document& document, const std::function<void()>& action) {
    return ChangesOf(document, [&] {
        document.OpenUndoEvent();
        action();
        document.UndoAndRemove();
    });
}
