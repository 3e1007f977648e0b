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

// Empties the tree leaf first. The json destructor first moves every value of a tree onto a list of its own,
// so that no depth overflows the machine stack, which makes a saved drawing's tree take about twice as long
// to go: a check that saves the drawing at every step empties the trees it is done with this way. Below
// kLeafFirstDepth levels the destructor takes over.
inline constexpr int kLeafFirstDepth = 64;

inline void EmptyLeafFirst(nlohmann::json& tree, int depth = 0) {
    if (depth == kLeafFirstDepth)
        return;
    if (tree.is_array()) {
        auto& values = tree.get_ref<nlohmann::json::array_t&>();
        for (nlohmann::json& value : values)
            EmptyLeafFirst(value, depth + 1);
        values.clear();
    } else if (tree.is_object()) {
        auto& members = tree.get_ref<nlohmann::json::object_t&>();
        for (auto& member : members)
            EmptyLeafFirst(member.second, depth + 1);
        members.clear();
    }
}

// A drawing as the check compares it (UndoCompared), emptied leaf first when it goes.
struct ComparedDrawing {
    nlohmann::json tree;

    explicit ComparedDrawing(const Standin::Document& document) : tree(UndoCompared(document)) {}
    ComparedDrawing(ComparedDrawing&&) = default;
    ComparedDrawing& operator=(ComparedDrawing&&) = delete;
    ~ComparedDrawing() { EmptyLeafFirst(tree); }

    bool operator==(const ComparedDrawing& other) const { return tree == other.tree; }
};
