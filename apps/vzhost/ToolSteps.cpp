// The step that uses a module's tool as a user does: it chooses the tool by its universal name, changes the
// mode bar, and draws runs: for each run the cursor moves to every point and clicks it, then the run is
// completed (or cancelled); the value questions the tool asks meanwhile get the run's answers. The tool is
// released at the end unless the step says otherwise.
//
//   {"step": "tool", "tool": "qf_DuctComponent Tool",
//    "mode": [{"group": 1, "item": 0}, {"group": 2, "text": "50"}, {"group": 6}],
//    "runs": [{"points": [[0, 0, 0], [5000, 0, 0]], "answers": ["250", "cancel"]},
//             {"mode": [{"group": 1, "item": 1}], "points": [[5000, 0, 0], [5000, 3000, 0]], "cancel":
//             true}],
//    "release": true, "layer": "Ventilation"}
//
// A mode change names the mode-bar group as the host numbers it (from 1) and either the radio item to
// choose (from 0; a button is pressed with item 0 or none) or the text to type into an edit-text group. An
// answer is a value typed into the question's number field and confirmed, or "cancel".

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "standin/dialogs/DialogUser.h"

#include <set>

namespace VzHost {

namespace {

using Json = nlohmann::json;

void ChangeMode(Standin::Application& app, const Json& change) {
    const size_t group = change.at("group").get<size_t>();
    const bool done = change.contains("text") ? app.ToolSetModeText(group, ValueText(change["text"]))
                                              : app.ToolModeEvent(group, change.value("item", size_t{0}));
    if (!done)
        throw ScenarioError("mode: group " + std::to_string(group) + " took no " +
                            (change.contains("text") ? "text" : "click") +
                            " (it is missing, disabled or of another kind)");
}

void ChangeModes(Standin::Application& app, const Json& holder) {
    for (const Json& change : holder.value("mode", Json::array()))
        ChangeMode(app, change);
}

// The first field of the dialog that takes a typed value.
const Standin::DialogControl* ValueField(const Standin::Dialog& dialog) {
    using Kind = Standin::ControlKind;
    for (const auto& control : dialog.Controls())
        if (control->kind == Kind::EditReal || control->kind == Kind::EditInteger ||
            control->kind == Kind::EditText)
            return control.get();
    return nullptr;
}

void QueueAnswer(Standin::Application& app, const Json& answer) {
    if (answer == "cancel") {
        app.Dialogs().Respond([](Standin::DialogUser& user) { user.Cancel(); });
        return;
    }
    app.Dialogs().Respond([value = ValueText(answer)](Standin::DialogUser& user) {
        if (const Standin::DialogControl* field = ValueField(user.GetDialog()))
            user.SetValue(field->id, value);
        user.OK();
    });
}

// The objects at the top of the drawing's layers.
std::set<HostObject*> TopObjects(const Standin::Document& document) {
    std::set<HostObject*> objects;
    for (const HostObject* layer : document.Layers())
        for (HostObject* object : Standin::Document::Members(layer))
            objects.insert(object);
    return objects;
}

Json ObjectReport(const HostObject* object) {
    Json report = {{"name", Standin::Document::Label(object)}, {"kind", object->kind}};
    if (object->kind == ObjectKinds::Parametric)
        report["type"] = object->universalName.GetStdString();
    return report;
}

} // namespace

Json ScenarioPlayer::UseTool(const Json& step) {
    const std::string name = step.at("tool").get<std::string>();
    if (step.contains("layer"))
        UseLayer(fApp.Doc(), step["layer"].get<std::string>());
    if (!fApp.ChooseTool(TXString(name)))
        throw ScenarioError("tool: no tool \"" + name + "\" is registered");
    ChangeModes(fApp, step);

    Json runs = Json::array();
    size_t number = 0;
    for (const Json& run : step.value("runs", Json::array())) {
        ++number;
        ChangeModes(fApp, run);
        const std::set<HostObject*> before = TopObjects(fApp.Doc());
        const size_t dialogsBefore = fApp.Dialogs().Shown().size();
        const Json points = run.at("points");
        for (const Json& point : points) {
            const WorldPt3 at = PointFromStep(point);
            fApp.ToolMoveCursor(at);
            fApp.ToolClick(at);
        }
        for (const Json& answer : run.value("answers", Json::array()))
            QueueAnswer(fApp, answer);
        const bool cancel = run.value("cancel", false);
        if (cancel)
            fApp.ToolCancel();
        else
            fApp.ToolComplete();

        Json created = Json::array();
        for (HostObject* object : TopObjects(fApp.Doc()))
            if (!before.count(object))
                created.push_back(ObjectReport(object));
        const size_t dialogs = fApp.Dialogs().Shown().size() - dialogsBefore;
        fConsole << "tool " << name << " run " << number << ": " << points.size() << " points, "
                 << (cancel ? "cancelled" : "completed") << ", " << created.size() << " objects created, "
                 << dialogs << " questions asked\n";
        for (const Json& object : created)
            fConsole << "  " << object["name"].get<std::string>() << " "
                     << object.value("type", "kind " + std::to_string(object["kind"].get<int>())) << "\n";
        runs.push_back({{"points", points.size()},
                        {"completed", !cancel},
                        {"created", created},
                        {"questionsAsked", dialogs}});
    }

    Json modeBar = Json::array();
    for (const Standin::ModeGroup& group : fApp.Tools().ModeBar()) {
        Json shown = {{"enabled", group.enabled}};
        if (group.kind == Standin::ModeGroupKind::Radio)
            shown["item"] = group.item;
        if (group.kind == Standin::ModeGroupKind::EditText)
            shown["text"] = group.text.GetStdString();
        modeBar.push_back(shown);
    }
    if (step.value("release", true))
        fApp.ReleaseTool();
    return {{"tool", name}, {"runs", runs}, {"modeBar", modeBar}};
}

} // namespace VzHost
