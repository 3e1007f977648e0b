// Steps that make record formats, attach records and set a parametric object's values as a script does.

#include "ConsoleTable.h"
#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "standin/document/HostUndoEvent.h"

namespace VzHost {

namespace {

// What the record table calls an object: a plug-in object by its type's universal name, a host object by
// its kind.
std::string KindText(const HostObject* object) {
    return object->kind == ObjectKinds::Parametric ? object->universalName.GetStdString()
                                                   : HostKindName(object->kind);
}

// The records the object carries besides a plug-in object's own parameter record, in the order attached,
// each as its format's name and its values field by field, an empty value as two quotes:
// `Asset: Tag none, Year 0; Plate: Note ""`. Empty for an object without such records.
std::string RecordsText(const HostObject* object) {
    std::string texts;
    for (const HostObject* record : object->records) {
        const HostObject* format = Standin::Document::FormatOf(record);
        if (!format || record == Standin::Document::ParametricRecord(object))
            continue;
        std::string text = (texts.empty() ? "" : "; ") + format->name.GetStdString();
        for (size_t index = 0; index < format->format.fields.size(); ++index) {
            const std::string value =
                Standin::Document::FieldValue(record, int16_t(index)).value_or(TXString()).GetStdString();
            text += (index == 0 ? ": " : ", ") + format->format.fields[index].name.GetStdString() + " " +
                    (value.empty() ? "\"\"" : value);
        }
        texts += text;
    }
    return texts;
}

// A module refuses a value outside a parameter's limits by giving the parameter its former value back: what
// it refused, each "values: \"Height\" of object \"Device-1\" refused \"\" and keeps \"0\"".
std::vector<std::string> Refused(const HostObject* object, const std::string& shownName,
                                 const nlohmann::json& values, const std::vector<TXString>& before) {
    const HostObject* record = Standin::Document::ParametricRecord(object);
    std::vector<std::string> refused;
    for (const auto& [field, value] : values.items()) {
        const int16_t index = Standin::Document::FieldIndex(record, TXString(field));
        const TXString asked = ValueText(value, "values." + field);
        const TXString stored = Standin::Document::FieldValue(record, index).value_or(TXString());
        if (index >= 0 && size_t(index) < before.size() && stored != asked && stored == before[size_t(index)])
            refused.push_back("values: " + Quoted(field) + " of object " + Quoted(shownName) + " refused " +
                              Quoted(asked.GetStdString()) + " and keeps " + Quoted(stored.GetStdString()));
    }
    return refused;
}

} // namespace

nlohmann::json ScenarioPlayer::CreateRecordFormat(const nlohmann::json& step) {
    Standin::Document& document = fApp.Doc();
    const std::string name = Text(step, "name");
    HostObject* format = document.CreateRecordFormat(TXString(name), IntegerOr<int16_t>(step, "wrapMode", 1));
    if (!format)
        throw ScenarioError("name: " + Quoted(name) + " is empty or taken");
    if (Has(step, "visible"))
        document.SetObjectVariable(format, 900, TVariableBlock(BooleanOf(step["visible"], "visible")));
    size_t index = 0;
    for (const auto& field : ArrayOr(step, "fields")) {
        const Standin::FieldDefinition definition =
            FieldFromStep(field, "fields[" + std::to_string(index++) + "]");
        if (document.AddField(format, definition) < 0)
            throw ScenarioError("fields: " + Quoted(definition.name.GetStdString()) +
                                " is empty or given twice");
    }
    return {{"created", name}, {"fields", format->format.fields.size()}};
}

nlohmann::json ScenarioPlayer::AttachRecord(const nlohmann::json& step) {
    HostObject* object = NamedObject(step, "object");
    HostObject* format = NamedObject(step, "format");
    HostObject* record = fApp.Doc().AttachRecord(object, format);
    if (!record)
        throw ScenarioError("format: " + Quoted(format->name.GetStdString()) + " is not a record format");
    SetValues(record, Has(step, "values") ? step["values"] : nlohmann::json::object());
    return {{"object", Standin::Document::Label(object)}, {"format", format->name.GetStdString()}};
}

// Every object of the drawing is looked at, those inside objects that carry records too: the walk's
// predicate takes none, so that it goes into every group, wall and profile group. A drawing without such
// objects says so in place of the table.
nlohmann::json ScenarioPlayer::RecordTable(const nlohmann::json&) {
    ConsoleTable table({"name", "kind", "records"});
    DrawnObjects(fApp.Doc(), [&](const HostObject* object) {
        if (const std::string records = RecordsText(object); !records.empty())
            table.Add({ShownName(object), KindText(object), records});
        return false;
    });
    if (table.Empty())
        fConsole << "  no object carries records\n";
    else
        table.Print(fConsole);
    return {{"objects", table.Report()}};
}

std::vector<std::pair<std::string, HostObject*>> ScenarioPlayer::LinkedObjects(const nlohmann::json& step,
                                                                               const char* field) {
    std::vector<std::pair<std::string, HostObject*>> linked;
    if (!Has(step, field))
        return linked;
    for (const auto& [parameter, entry] : ObjectOf(step[field], field).items())
        linked.emplace_back(parameter, ObjectNamed(TextOf(entry, field + ("." + parameter)), field));
    return linked;
}

nlohmann::json ScenarioPlayer::SetParameters(const nlohmann::json& step) {
    HostObject* object = NamedObject(step, "object");
    HostObject* record = Standin::Document::ParametricRecord(object);
    if (!record)
        throw ScenarioError("object: " + Quoted(object->name.GetStdString()) + " is not a parametric object");
    // As a script the user runs: one undo event, holding the object as it was, the reference numbers its
    // links gave and what its change and reset made the module do.
    const Standin::HostUndoEvent event(fApp.Doc(), "Run Script");
    const bool linking = Has(step, "identifiers") || Has(step, "references");
    nlohmann::json values = linking && !Has(step, "values") ? nlohmann::json::object()
                                                            : ObjectOf(Required(step, "values"), "values");
    // Another module stores a link to an object as the object's identifier, the name it has in the drawing;
    // this module as the object's reference number.
    for (const auto& [parameter, linked] : LinkedObjects(step, "identifiers")) {
        if (linked->name.IsEmpty())
            throw ScenarioError("identifiers." + parameter + ": the object has no identifier (no name)");
        values[parameter] = linked->name.GetStdString();
    }
    for (const auto& [parameter, linked] : LinkedObjects(step, "references")) {
        const int32_t number = fApp.Doc().ReferenceNumber(linked);
        if (number == 0)
            throw ScenarioError("references." + parameter +
                                ": the object has none, made once the drawing had no reference number left");
        values[parameter] = number;
    }
    fApp.Doc().KeepBeforeChange(object);
    ScriptValues(step, object, values);
    if (BooleanOr(step, "reset", false))
        fApp.SDK().ResetObject(object);
    return {{"object", Standin::Document::Label(object)}, {"regenerations", object->regenerations}};
}

void ScenarioPlayer::ScriptValues(const nlohmann::json& step, HostObject* object,
                                  const nlohmann::json& values) {
    HostObject* record = Standin::Document::ParametricRecord(object);
    const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(object);
    SetValues(record, values, ShownName(object));
    fApp.ObjectUpdates().ParametersChanged(object, before);
    const std::vector<std::string> refused = Refused(object, ShownName(object), values, before);
    if (!RefusalExpected(step) && !refused.empty())
        throw ScenarioError(refused.front());
    if (RefusalExpected(step) && refused.empty()) {
        std::string stored;
        for (const auto& [parameter, value] : values.items())
            stored += (stored.empty() ? "" : ", ") + Quoted(parameter) + " " + Excerpt(value);
        throw ScenarioError("values: " + Quoted(ShownName(object)) + " stored every value (" + stored +
                            "), which the step expects refused");
    }
    for (const std::string& refusal : refused)
        fConsole << "  " << refusal << "\n";
}

nlohmann::json ScenarioPlayer::DefineParametricType(const nlohmann::json& step) {
    Standin::ParametricTypeDefinition definition{
        TXString(Text(step, "universalName")), TXString(TextOr(step, "localizedName", "")), {}};
    for (const auto& parameter : ArrayOr(step, "parameters")) {
        const Standin::FieldDefinition field =
            FieldFromStep(parameter, "parameters[" + std::to_string(definition.parameters.size()) + "]");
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
