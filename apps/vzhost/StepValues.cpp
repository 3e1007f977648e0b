#include "StepValues.h"

#include "ScenarioPlayer.h"
#include "standin/drawing_files/JsonText.h"

namespace VzHost {

namespace {

TXStringArray Texts(const nlohmann::json& field, const char* key) {
    TXStringArray texts;
    for (const auto& text : field.value(key, nlohmann::json::array()))
        texts.Append(TXString(text.get<std::string>()));
    return texts;
}

} // namespace

WorldPt3 PointFromStep(const nlohmann::json& point) {
    if (!point.is_array() || point.size() < 2 || point.size() > 3)
        throw ScenarioError("a point is [x, y] or [x, y, z]");
    return {point[0].get<double>(), point[1].get<double>(), point.size() == 3 ? point[2].get<double>() : 0.0};
}

Standin::FieldDefinition FieldFromStep(const nlohmann::json& field) {
    return {TXString(field.at("name").get<std::string>()),
            field.value<EFieldStyle>("style", 4),
            field.contains("default") ? ValueText(field["default"]) : TXString(),
            Texts(field, "choices"),
            Texts(field, "localizedChoices"),
            TXString(field.value("label", std::string()))};
}

TXString ValueText(const nlohmann::json& value) {
    if (value.is_string())
        return TXString(value.get<std::string>());
    if (value.is_boolean())
        return value.get<bool>() ? "TRUE" : "FALSE";
    if (value.is_number())
        return TXString(value.dump());
    throw ScenarioError("a value is a text, a number or true/false, not " + value.dump());
}

void SetValues(HostObject* record, const nlohmann::json& values) {
    for (const auto& [field, value] : values.items()) {
        const int16_t index = Standin::Document::FieldIndex(record, TXString(field));
        if (index < 0)
            throw ScenarioError("values: no field \"" + field + "\" in \"" +
                                Standin::Document::FormatOf(record)->name.GetStdString() + "\"");
        // As the host keeps values, so that the saved drawing reads back (Document::FitsStyle).
        const TXString text = ValueText(value);
        if (!Standin::Document::FitsStyle(Standin::Document::Field(record, index)->style, text))
            throw ScenarioError(
                "values: \"" + field + "\" of \"" + Standin::Document::FormatOf(record)->name.GetStdString() +
                "\" holds " + Standin::Document::StyleHolds(Standin::Document::Field(record, index)->style) +
                ", not \"" + Standin::Excerpt(text.GetStdString()) + "\"");
        Standin::Document::SetFieldValue(record, index, text);
    }
}

void UseLayer(Standin::Document& document, const std::string& name) {
    HostObject* layer = document.Find(TXString(name));
    if (!layer)
        layer = document.CreateLayer(TXString(name));
    if (!layer || !document.SetActiveLayer(layer))
        throw ScenarioError("layer: \"" + name + "\" is not a layer");
}

} // namespace VzHost
