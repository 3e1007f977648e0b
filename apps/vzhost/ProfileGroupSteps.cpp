// The step in which the user edits a plug-in object's profile group: enters it, moves objects into it and
// out of it, and leaves it, as the host lets a user do.

#include "ScenarioPlayer.h"
#include "StepValues.h"
#include "standin/tools/ProfileGroupEdit.h"

namespace VzHost {

nlohmann::json ScenarioPlayer::EditProfileGroup(const nlohmann::json& step) {
    HostObject* object = NamedObject(step, "object");
    // Every name is looked up before anything moves, so that a name of nothing changes nothing.
    const auto objectsOf = [this, &step](const char* field) {
        std::vector<HostObject*> objects;
        nlohmann::json names = nlohmann::json::array();
        for (const nlohmann::json& name : ArrayOr(step, field)) {
            objects.push_back(ObjectNamed(TextOf(name, field), field));
            names.push_back(ShownName(objects.back()));
        }
        return std::pair{objects, names};
    };
    const auto [added, addedNames] = objectsOf("add");
    const auto [removed, removedNames] = objectsOf("remove");
    // One undo event holds the whole edit. As create-object's `profileOf` does, a plug-in object without a
    // profile group is given an empty one first, which an edit refused takes away again.
    Standin::Document& document = fApp.Doc();
    document.OpenUndoEvent();
    document.NameUndoEvent("Edit Profile Group");
    HostObject* group = nullptr;
    std::optional<std::string> refused;
    try {
        document.RecordUndo(Standin::UndoRecordKind::BeforeSwap, object);
        group = ProfileGroupOf(object, "object");
        refused = Standin::EditProfileGroup(fApp, object, added, removed, "Edit Profile Group");
    } catch (...) {
        document.UndoAndRemove();
        throw;
    }
    if (refused) {
        document.UndoAndRemove();
        throw ScenarioError(*refused);
    }
    document.EndUndoEvent();
    const std::vector<HostObject*> members = Standin::Document::Members(group);
    nlohmann::json memberNames = nlohmann::json::array();
    for (const HostObject* member : members)
        memberNames.push_back(ShownName(member));
    fConsole << "profile group of " << ShownName(object) << ": " << added.size() << " added, "
             << removed.size() << " taken out, " << members.size() << " member"
             << (members.size() == 1 ? "" : "s") << "\n";
    return {{"object", ShownName(object)},
            {"added", addedNames},
            {"removed", removedNames},
            {"members", memberNames}};
}

} // namespace VzHost
