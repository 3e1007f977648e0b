// The host's own edits of the selection, as a user makes them: moving it by a vector, deleting it, copying
// and pasting it, and undoing the last event; the objects a step names become the selection first. Each
// prints and reports the objects its undo event recorded, so that what the module changed alongside (a
// companion label moved or deleted) shows.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "standin/tools/SelectionEdits.h"

#include <set>
#include <sstream>

namespace VzHost {

namespace {

using Json = nlohmann::json;

std::string Coordinate(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

std::vector<HostObject*> ScenarioPlayer::NamedOrSelected(const Json& step) {
    if (!Has(step, "objects"))
        return fApp.Doc().Traverse(TraversalOptions::AllSelected);
    // A user selects what the command is to edit, and the module sees it selected: a companion label selected
    // with its run is placed by the command itself.
    const std::vector<HostObject*> objects = SelectableNamed(step);
    fApp.Doc().DeselectAll();
    for (HostObject* object : objects)
        fApp.Doc().SetSelected(object, true);
    return objects;
}

Json ScenarioPlayer::RecordedObjects(const Standin::UndoEvent& event, const std::string& heading,
                                     const std::unordered_map<const HostObject*, std::string>& given) {
    Json names = Json::array();
    std::set<const HostObject*> seen;
    std::string line;
    for (const Standin::UndoRecord& record : event.records) {
        if (!seen.insert(record.object).second)
            continue;
        const std::string name =
            fApp.Doc().Contains(record.object) ? ShownName(record.object) : GoneName(record, given);
        line += (names.empty() ? "" : ", ") + name;
        names.push_back(name);
    }
    fConsole << "  " << heading << " (" << names.size() << "): " << line << "\n";
    return names;
}

Json ScenarioPlayer::MoveObjects(const Json& step) {
    const std::vector<HostObject*> objects = NamedOrSelected(step);
    const WorldPt3 offset = PointOf(Required(step, "by"), "by");
    if (objects.empty()) {
        fConsole << "move: nothing is selected\n";
        return {{"by", {offset.x, offset.y, offset.z}}, {"recorded", Json::array()}};
    }
    if (const HostObject* outside = Standin::MoveObjects(fApp, objects, offset, "Move"))
        RefusePastLimits("by", "move", ReadableName(outside));
    fConsole << "move " << objects.size() << " object" << (objects.size() == 1 ? "" : "s") << " by ("
             << Coordinate(offset.x) << ", " << Coordinate(offset.y) << ", " << Coordinate(offset.z) << ")\n";
    const Standin::UndoEvent& event = fApp.Doc().Journal().Events().back();
    return {{"by", {offset.x, offset.y, offset.z}},
            {"recorded", RecordedObjects(event, "recorded", GivenNamesOf(event))}};
}

Json ScenarioPlayer::DeleteObjects(const Json& step) {
    const std::vector<HostObject*> objects = NamedOrSelected(step);
    if (objects.empty()) {
        fConsole << "delete: nothing is selected\n";
        return {{"objects", Json::array()}, {"recorded", Json::array()}};
    }
    Json named = Json::array();
    for (const HostObject* object : objects)
        named.push_back(ShownName(object));
    Standin::DeleteObjects(fApp, objects, "Delete");
    fConsole << "delete " << named.size() << " object" << (named.size() == 1 ? "" : "s") << "\n";
    const Standin::UndoEvent& event = fApp.Doc().Journal().Events().back();
    return {{"objects", named}, {"recorded", RecordedObjects(event, "recorded", GivenNamesOf(event))}};
}

Json ScenarioPlayer::CopyPaste(const Json& step) {
    const std::vector<HostObject*> objects = NamedOrSelected(step);
    const WorldPt3 offset = Has(step, "by") ? PointOf(step["by"], "by") : WorldPt3{};
    const Json by = {offset.x, offset.y, offset.z};
    if (objects.empty()) {
        fConsole << "copy-paste: nothing is selected\n";
        return {{"by", by}, {"pasted", Json::array()}, {"recorded", Json::array()}};
    }
    const Standin::Pasted pasted = Standin::PasteObjects(fApp, objects, offset, "Paste");
    if (pasted.outside)
        RefusePastLimits("by", "paste", ReadableName(pasted.outside));
    fConsole << "paste " << pasted.copies.size() << " object" << (pasted.copies.size() == 1 ? "" : "s")
             << " by (" << Coordinate(offset.x) << ", " << Coordinate(offset.y) << ", "
             << Coordinate(offset.z) << ")\n";
    const Json created = NameObjects(pasted.copies, ArrayOr(step, "names"), "the paste");
    PrintCreated(created);
    const Standin::UndoEvent& event = fApp.Doc().Journal().Events().back();
    return {{"by", by},
            {"pasted", created},
            {"recorded", RecordedObjects(event, "recorded", GivenNamesOf(event))}};
}

Json ScenarioPlayer::Undo(const Json&) {
    Standin::Document& document = fApp.Doc();
    if (!document.Journal().LastIsUndoable()) {
        fConsole << "undo: nothing to undo\n";
        return {{"undone", nullptr}};
    }
    // The records, read once the objects are back: a restored object shows its name again.
    const Standin::UndoEvent event = document.Journal().Events().back();
    const std::unordered_map<const HostObject*, std::string> given = GivenNamesOf(event);
    const HostObject* active = document.ActiveLayer();
    const std::optional<TXString> name = document.UndoLastEvent();
    fConsole << "undo \"" << name->GetStdString() << "\"\n";
    Json report = {{"undone", name->GetStdString()}, {"recorded", RecordedObjects(event, "recorded", given)}};
    if (document.ActiveLayer() != active) {
        fConsole << "  active layer " << ShownName(document.ActiveLayer()) << " again\n";
        report["activeLayer"] = ShownName(document.ActiveLayer());
    }
    return report;
}

} // namespace VzHost
