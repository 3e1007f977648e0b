// The steps that have plug-in objects follow a plug-in style, and that edit a plug-in object or style.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "standin/document/HostUndoEvent.h"

namespace VzHost {

namespace {

// The events sent to plug-in objects' sinks since the log held `from` of them, reported, and printed when a
// console is given.
nlohmann::json ObjectEventsSince(Standin::Application& app, size_t from, std::ostream* console) {
    nlohmann::json events = nlohmann::json::array();
    const auto& log = app.Requests().objectEvents;
    for (size_t i = from; i < log.size(); ++i) {
        const bool edit = log[i].event == "OnSpecialEditID";
        if (console) {
            *console << log[i].event << " to " << log[i].object << ": " << log[i].answer;
            if (edit)
                *console << ", edit id " << log[i].editID;
            *console << "\n";
        }
        events.push_back({{"event", log[i].event}, {"object", log[i].object}, {"answer", log[i].answer}});
        if (edit)
            events.back()["editID"] = log[i].editID;
    }
    return events;
}

} // namespace

// Makes the style from the object when the drawing has no object of the style's name, otherwise has the
// object follow that symbol definition, the object's sink hearing the host's style events; then sets the
// settings through the host, as a module sets them. The host does it all in one undo event, as its style
// dialog does.
nlohmann::json ScenarioPlayer::SetPluginStyle(const nlohmann::json& step) {
    Standin::Document& document = fApp.Doc();
    HostObject* object = NamedObject(step, "object");
    if (object->kind != ObjectKinds::Parametric)
        throw ScenarioError("object: " + Quoted(object->name.GetStdString()) + " is not a plug-in object");
    const std::string name = Text(step, "style");
    HostObject* style = document.Find(TXString(name));
    const bool made = style == nullptr;
    const size_t eventsBefore = fApp.Requests().objectEvents.size();
    const Standin::HostUndoEvent event(document, made ? "Create Plug-in Style" : "Apply Plug-in Style");
    if (made && !(style = fApp.MakePluginStyle(object, TXString(name))))
        throw ScenarioError("style: a style needs a name");
    if (!made && !fApp.ApplyPluginStyle(object, style))
        throw ScenarioError("style: " + Quoted(name) + " is not a symbol definition");
    const nlohmann::json settings =
        Has(step, "settings") ? ObjectOf(step["settings"], "settings") : nlohmann::json::object();
    for (const auto& [parameter, setting] : settings.items())
        if (!fApp.SDK().SetPluginStyleSetting(object, TXString(parameter),
                                              IntegerOf<int16_t>(setting, "settings." + parameter)))
            throw ScenarioError("settings: " + Quoted(object->universalName.GetStdString()) +
                                " has no parameter " + Quoted(parameter));
    return {{"object", Standin::Document::Label(object)},
            {"style", name},
            {"made", made},
            {"reference", style->referenceNumber},
            {"events", ObjectEventsSince(fApp, eventsBefore, nullptr)}};
}

// A plug-in style is edited through its own instance; any other plug-in object is double-clicked.
nlohmann::json ScenarioPlayer::EditObject(const nlohmann::json& step) {
    HostObject* object = NamedObject(step, "object");
    const size_t eventsBefore = fApp.Requests().objectEvents.size();
    if (object->kind == ObjectKinds::SymbolDefinition) {
        if (!fApp.EditPluginStyle(object))
            throw ScenarioError("object: " + Quoted(object->name.GetStdString()) + " is no plug-in style");
    } else if (!fApp.EditObject(object))
        throw ScenarioError("object: " + Quoted(object->name.GetStdString()) +
                            " is no plug-in object of a module's type");
    return {{"object", Standin::Document::Label(object)},
            {"events", ObjectEventsSince(fApp, eventsBefore, &fConsole)}};
}

} // namespace VzHost
