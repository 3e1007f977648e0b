// The step that has plug-in objects follow a plug-in style.

#include "ScenarioPlayer.h"
#include "StepValues.h"

namespace VzHost {

// Makes the style from the object when the drawing has no object of the style's name, otherwise has the
// object follow that symbol definition; then sets the settings through the host, as a module sets them.
nlohmann::json ScenarioPlayer::SetPluginStyle(const nlohmann::json& step) {
    Standin::Document& document = fApp.Doc();
    HostObject* object = NamedObject(step, "object");
    if (object->kind != ObjectKinds::Parametric)
        throw ScenarioError("object: " + Quoted(object->name.GetStdString()) + " is not a plug-in object");
    const std::string name = Text(step, "style");
    HostObject* style = document.Find(TXString(name));
    const bool made = style == nullptr;
    if (made && !(style = document.CreatePluginStyle(object, TXString(name))))
        throw ScenarioError("style: a style needs a name");
    if (!made && !document.SetPluginStyle(object, style))
        throw ScenarioError("style: " + Quoted(name) + " is not a symbol definition");
    const nlohmann::json settings =
        step.contains("settings") ? ObjectOf(step["settings"], "settings") : nlohmann::json::object();
    for (const auto& [parameter, setting] : settings.items())
        if (!fApp.SDK().SetPluginStyleSetting(object, TXString(parameter),
                                              IntegerOf<int16_t>(setting, "settings." + parameter)))
            throw ScenarioError("settings: " + Quoted(object->universalName.GetStdString()) +
                                " has no parameter " + Quoted(parameter));
    return {{"object", Standin::Document::Label(object)},
            {"style", name},
            {"made", made},
            {"reference", style->referenceNumber}};
}

} // namespace VzHost
