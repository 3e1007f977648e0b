#pragma once
// The drawing as an undo check compares it: saved, without the count of identifier draws and the program
// variables (the host's preferences), which no undo gives back, and without the selection marks and the
// active layer: which objects are selected and which layer is active is the user's choice, made before the
// command (a click, a tool's layer), which no undo of the command takes back.

#include "standin/document/Document.h"

#include <nlohmann/json.hpp>

inline void DropSelectionMarks(nlohmann::json& nodes) {
    for (nlohmann::json& node : nodes) {
        auto& members = node.get_ref<nlohmann::json::object_t&>();
        members.erase("selected");
        if (const auto objects = members.find("objects"); objects != members.end())
            DropSelectionMarks(objects->second);
    }
}

// The saved form of a drawing (Document::Save) as the check compares it.
inline nlohmann::json UndoCompared(nlohmann::json saved) {
    saved.erase("identifierDraws");
    saved.erase("programVariables");
    saved.erase("activeLayer");
    for (const char* list : {"layers", "definitions"})
        DropSelectionMarks(saved[list]);
    return saved;
}

inline nlohmann::json UndoCompared(const Standin::Document& document) {
    return UndoCompared(document.Save());
}
