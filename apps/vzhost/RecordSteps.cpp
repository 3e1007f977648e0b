// Steps that make record formats and attach records.

#include "ScenarioPlayer.h"
#include "StepValues.h"

namespace VzHost {

nlohmann::json ScenarioPlayer::CreateRecordFormat(const nlohmann::json& step) {
    Standin::Document& document = fApp.Doc();
    const std::string name = step.at("name").get<std::string>();
    HostObject* format = document.CreateRecordFormat(TXString(name), step.value<int16_t>("wrapMode", 1));
    if (!format)
        throw ScenarioError("name: \"" + name + "\" is empty or taken");
    if (step.contains("visible"))
        document.SetObjectVariable(format, 900, TVariableBlock(step["visible"].get<bool>()));
    for (const auto& field : step.value("fields", nlohmann::json::array()))
        if (document.AddField(format, FieldFromStep(field)) < 0)
            throw ScenarioError("fields: \"" + field.at("name").get<std::string>() +
                                "\" is empty or given twice");
    return {{"created", name}, {"fields", format->format.fields.size()}};
}

nlohmann::json ScenarioPlayer::AttachRecord(const nlohmann::json& step) {
    HostObject* object = NamedObject(step, "object");
    HostObject* format = NamedObject(step, "format");
    HostObject* record = fApp.Doc().AttachRecord(object, format);
    if (!record)
        throw ScenarioError("format: \"" + format->name.GetStdString() + "\" is not a record format");
    SetValues(record, step.value("values", nlohmann::json::object()));
    return {{"object", Standin::Document::Label(object)}, {"format", format->name.GetStdString()}};
}

nlohmann::json ScenarioPlayer::SetParameters(const nlohmann::json& step) {
    HostObject* object = NamedObject(step, "object");
    HostObject* record = Standin::Document::ParametricRecord(object);
    if (!record)
        throw ScenarioError("object: \"" + object->name.GetStdString() + "\" is not a parametric object");
    SetValues(record, step.at("values"));
    fApp.ObjectUpdates().ObjectChanged(object);
    if (step.value("reset", false))
        fApp.SDK().ResetObject(object);
    return {{"object", Standin::Document::Label(object)}, {"regenerations", object->regenerations}};
}

nlohmann::json ScenarioPlayer::DefineParametricType(const nlohmann::json& step) {
    Standin::ParametricTypeDefinition definition{TXString(step.at("universalName").get<std::string>()),
                                                 TXString(step.value("localizedName", std::string())),
                                                 {}};
    for (const auto& parameter : step.value("parameters", nlohmann::json::array())) {
        const Standin::FieldDefinition field = FieldFromStep(parameter);
        definition.parameters.push_back(
            Standin::ParameterDefinition{field.name, field.style, field.defaultValue, field.choices,
                                         field.localizedChoices, field.localizedLabel});
    }
    const size_t count = definition.parameters.size();
    const std::string universalName = definition.universalName.GetStdString();
    fApp.Doc().DefineParametricType(std::move(definition));
    return {{"defined", universalName}, {"parameters", count}};
}

} // namespace VzHost
