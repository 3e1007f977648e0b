// Opening the scenario's document and the steps that reach the object-update supports: notifications,
// the document's own properties, its user origin and the resource browser's double-click.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "standin/document/HostUndoEvent.h"

#include <string>

namespace VzHost {

namespace {

using Json = nlohmann::json;

// Packs the step's code into a number with the first character in the highest byte, so "Orgn"
// becomes 0x4F72676E.
OSType CodeFromStep(const Json& step) {
    const std::string code = Text(step, "code");
    // The size counts bytes, so a character that takes two bytes in UTF-8 counts as two of the
    // four.
    if (code.size() != 4)
        Refuse("code", "a notification code of four characters", step["code"]);
    OSType value = 0;
    // Without the cast a char above 0x7F may be negative, and its sign bits would overwrite the
    // characters already shifted up.
    for (const char character : code)
        value = value << 8 | uint8_t(character);
    return value;
}

// "file" (a path, or null for none), "drawingHeader" (true or false) and "lengthUnit" ("mm", "cm", "m", "in"
// or "ft"), each only when given.
Json ApplyDocumentProperties(Standin::Document& document, const Json& properties) {
    // Properties are applied one after another, so a refusal further down leaves the earlier ones
    // set.
    if (Has(properties, "lengthUnit")) {
        const auto unit = Standin::LengthUnitOfMark(TextOf(properties["lengthUnit"], "lengthUnit"));
        if (!unit)
            Refuse("lengthUnit", "one of " + Standin::LengthUnitMarks(), properties["lengthUnit"]);
        document.SetLengthUnit(*unit);
    }
    if (Has(properties, "file")) {
        const Json& file = properties["file"];
        document.SetDocumentFile(file.is_null() ? std::nullopt : std::optional(TextOf(file, "file")));
    }
    if (Has(properties, "drawingHeader"))
        document.SetDrawingHeaderPresent(BooleanOf(properties["drawingHeader"], "drawingHeader"));
    // The report is read back from the document, so it also shows the properties that the step
    // left out.
    const auto& file = document.DocumentFile();
    return {{"file", file ? Json(*file) : Json(nullptr)},
            {"drawingHeader", document.DrawingHeader() != nullptr},
            {"lengthUnit", Standin::InfoOf(document.GetLengthUnit()).mark}};
}

// Returns a reference into the scenario, which must outlive it, or to one shared empty object when
// the scenario has no "document". A "document" that is there but is no object, null included, is
// refused.
const Json& DocumentProperties(const Json& scenario) {
    static const Json kNone = Json::object();
    if (!scenario.is_object() || !scenario.contains("document"))
        return kNone;
    const Json& properties = scenario["document"];
    if (!properties.is_object())
        Refuse("document", "an object of the document's properties", properties);
    return properties;
}

} // namespace

// An empty path means that the scenario names no drawing to open.
std::filesystem::path DrawingToOpen(const Json& scenario, const std::filesystem::path& scenarioFile) {
    const Json& properties = DocumentProperties(scenario);
    if (!properties.contains("open"))
        return {};
    try {
        const std::string open = Text(properties, "open");
        if (open.empty())
            Refuse("open", "the path of a drawing", properties["open"]);
        // A relative path counts from the scenario file's folder: "plans/a.x" in runs/s.json gives
        // runs/plans/a.x. An absolute path replaces that folder altogether.
        return scenarioFile.parent_path() / std::filesystem::path(open);
    } catch (const ScenarioError& error) {
        throw ScenarioError(std::string("document: ") + error.what());
    }
}

Json OpenDocument(Standin::Application& app, const Json& scenario) {
    const Json& properties = DocumentProperties(scenario);
    Json report;
    try {
        // The answers are queued before the properties and the notification, so they are there for
        // whatever these set off.
        for (const int16_t answer : IntegersOr<int16_t>(properties, "answers"))
            app.PushQuestionAnswer(answer);
        report = ApplyDocumentProperties(app.Doc(), properties);
    } catch (const ScenarioError& error) {
        throw ScenarioError(std::string("document: ") + error.what());
    }
    // Sent once the properties are set, so receivers find them in place; a refused property throws
    // before this and nothing is sent.
    app.ObjectUpdates().SendNotification(MakeOSType("DOCC"), 0);
    return report;
}

Json ScenarioPlayer::SendNotification(const Json& step) {
    const OSType code = CodeFromStep(step);
    const int64_t data = IntegerOr<int64_t>(step, "data", 0);
    fApp.ObjectUpdates().SendNotification(code, data);
    return {{"code", step["code"]}, {"data", data}};
}

// The step itself serves as the properties object, and unlike OpenDocument this sends no
// notification.
Json ScenarioPlayer::SetDocument(const Json& step) {
    return ApplyDocumentProperties(fApp.Doc(), step);
}

// The user's move of the origin is one undo event "Set User Origin", which gives the origin back with what
// the objects that show coordinates relative to it did as they heard of the move through "Orgn".
Json ScenarioPlayer::SetUserOrigin(const Json& step) {
    // A coordinate left out is 0, not the present one: a step with only "x": 500 moves the origin
    // to (500, 0).
    const auto coordinate = [&step](const char* field) {
        return Has(step, field) ? CoordinateOf(step[field], field) : 0.0;
    };
    const WorldPt origin{coordinate("x"), coordinate("y")};
    // Stays open until the method returns, so the changes made in answer to the notification below
    // fall within it.
    const Standin::HostUndoEvent event(fApp.Doc(), "Set User Origin");
    fApp.Doc().SetUserOrigin(origin);
    fConsole << "  user origin (" << FullNumber(origin.x) << ", " << FullNumber(origin.y) << ")\n";
    // Must follow SetUserOrigin, so that receivers read the new origin.
    fApp.ObjectUpdates().SendNotification(MakeOSType("Orgn"), 0);
    return {{"x", origin.x}, {"y", origin.y}};
}

Json ScenarioPlayer::DoubleClickSymbol(const Json& step) {
    HostObject* symbol = NamedObject(step, "symbol");
    if (symbol->kind != ObjectKinds::SymbolDefinition)
        throw ScenarioError("symbol: " + Quoted(symbol->name.GetStdString()) + " is not a symbol definition");
    const TXString tool = fApp.ObjectUpdates().DoubleClickSymbol(symbol);
    fConsole << "  double-clicked " << symbol->name.GetStdString()
             << (tool.IsEmpty() ? ": no tool\n" : ": activated " + tool.GetStdString() + "\n");
    // The tool is null in the report when the double-click activated none.
    return {{"symbol", symbol->name.GetStdString()},
            {"activatedTool", tool.IsEmpty() ? Json(nullptr) : Json(tool.GetStdString())}};
}

} // namespace VzHost
