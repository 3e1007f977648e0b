// Steps that draw pipe, duct and cable-carrier components, regenerate them and print their table, as a
// user of the host would: the host creates the component object on a path, sets its parameters, resets it
// (the module's event sink regenerates it) and shows its values in the display units that the module's
// custom-units service gives.

#include "ConsoleTable.h"
#include "DisplayUnits.h"
#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPSizingSupport.h"
#include "definitions/MEPTypes.h"
#include "host/VWIID.h"
#include "standin/document/FieldChoices.h"
#include "standin/document/HostUndoEvent.h"
#include "standin/tools/SelectionEdits.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace VzHost {

namespace {

using Json = nlohmann::json;
using VWFC::Definitions::eCustomUnit;

struct Discipline {
    const char* key;
    MEP::eDiscipline number;
    const char* universalName;
    const char* placeholder;  // the universal name of the discipline's routing placeholder
    const char* familyTypes;  // the record format of the discipline's family types
    const char* typeSettings; // the settings record of a family type: this followed by the type's id
    const char* settings;     // the record format of the discipline's settings
};

const Discipline kDisciplines[] = {
    {"pipe", MEP::kPiping, "QV_PipeComponent", "QV_PipePlaceholder", "FamilyTypes_Piping",
     "FTSettings_Piping_", "PipingSettings"},
    {"duct", MEP::kDucting, "QV_DuctComponent", "QV_DuctPlaceholder", "FamilyTypes_Ducting",
     "FTSettings_Ducting_", "DuctSettings"},
    {"cablecarrier", MEP::kElectrical, "QV_CablecarrierComponent", "QV_CablecarrierPlaceholder",
     "FamilyTypes_Electrical", "FTSettings_Electrical_", "ElectricalSettings"},
};
const Discipline& kCableCarriers = kDisciplines[2];

const std::pair<const char*, int> kKinds[] = {
    {"segment", MEP::kSegment},          {"group", MEP::kSegmentGroup},
    {"flexible", MEP::kFlexibleSegment}, {"elbow", MEP::kElbow},
    {"transition", MEP::kTransition},    {"junction", MEP::kJunction},
    {"placeholder", MEP::kPlaceholder}};

// Flow units a scenario may use, in mm³/s.
const std::pair<const char*, double> kFlowUnits[] = {
    {"mm3/s", 1.0},
    {"l/s", 1e6},
    {"l/min", 1e6 / 60},
    {"m3/s", 1e9},
    {"m3/h", 1e9 / 3600},
    {"cfm", 28316846.592 / 60},
    {"gpm", 3785411.784 / 60},
};

const Discipline& DisciplineFromStep(const Json& step) {
    const std::string key = Text(step, "discipline");
    for (const Discipline& discipline : kDisciplines)
        if (key == discipline.key)
            return discipline;
    throw ScenarioError("discipline: " + Quoted(key) + " is none of pipe, duct, cablecarrier");
}

// The discipline of a component (or, with `placeholders`, of a routing placeholder); null for anything else.
const Discipline* DisciplineOf(const HostObject* object, bool placeholders = false) {
    if (object->kind != ObjectKinds::Parametric)
        return nullptr;
    for (const Discipline& discipline : kDisciplines)
        if (object->universalName.EqualNoCase(placeholders ? discipline.placeholder
                                                           : discipline.universalName))
            return &discipline;
    return nullptr;
}

int KindFromStep(const Json& step) {
    if (!Has(step, "kind"))
        return MEP::kSegment;
    if (step["kind"].is_number())
        return IntegerOf<int16_t>(step["kind"], "kind");
    const std::string key = TextOf(step["kind"], "kind");
    for (const auto& [name, kind] : kKinds)
        if (key == name)
            return kind;
    throw ScenarioError("kind: " + Quoted(key) +
                        " is none of segment, group, flexible, elbow, transition, junction, placeholder");
}

double FlowFromStep(const Json& flow) {
    if (!flow.is_array() || flow.size() != 2 || !flow[0].is_number() || !flow[1].is_string())
        Refuse("flow", "[value, unit], e.g. [1800, \"m3/h\"]", flow);
    const std::string unit = flow[1].get<std::string>();
    for (const auto& [name, factor] : kFlowUnits)
        if (unit == name)
            return flow[0].get<double>() * factor;
    throw ScenarioError("flow: unknown unit " + Quoted(unit) + " (mm3/s, l/s, l/min, m3/s, m3/h, cfm, gpm)");
}

// The flow as the user types it into a pane's flow row: the number and the unit's mark.
TXString FlowTyped(const Json& flow) {
    FlowFromStep(flow);
    return TXString(flow[0].dump() + " " + flow[1].get<std::string>());
}

// Where a parameter comes among the user's edits of a component's default record: the family before its
// type, the material and the shapes before the sizes the material lists and the shapes show, the sizes last.
int PaneOrder(const std::string& parameter) {
    static const std::vector<std::string> kOrder{"Family", "FamilyType", "Material", "Shape",    "EndShape",
                                                 "",       "Width",      "Height",   "EndWidth", "EndHeight"};
    const auto found = std::ranges::find(kOrder, parameter);
    return int(found == kOrder.end() ? std::ranges::find(kOrder, "") - kOrder.begin()
                                     : found - kOrder.begin());
}

// The sizes the material lists and the shapes show, entered after both.
bool IsSize(const std::string& parameter) {
    return PaneOrder(parameter) > PaneOrder("");
}

struct FamilyTypeFields {
    HostObject* format;
    int16_t first; // the type's name field; abbreviation, class, family and calculation method follow
    std::string id;
    std::string family;
};

// The family type of that name, letter case ignored, as the drawing stores them (five fields per type:
// name, abbreviation, class, family, calculation method).
FamilyTypeFields FamilyTypeNamed(Standin::Document& document, const Discipline& discipline,
                                 const std::string& name) {
    HostObject* format = document.Find(TXString(discipline.familyTypes));
    std::string known;
    if (format && format->kind == ObjectKinds::RecordFormat)
        for (int16_t k = 0; k + 4 < int16_t(format->format.fields.size()); k += 5) {
            const TXString typeName = Standin::Document::FieldValue(format, k).value_or("");
            const TXString family = Standin::Document::FieldValue(format, int16_t(k + 3)).value_or("-1");
            if (typeName.IsEmpty() || family == "-1")
                continue;
            if (typeName.EqualNoCase(TXString(name)))
                return {format, k, Standin::Document::Field(format, k)->name.GetStdString(),
                        family.GetStdString()};
            known += (known.empty() ? "" : ", ") + typeName.GetStdString();
        }
    throw ScenarioError("familyType: no " + std::string(discipline.key) + " family type " + Quoted(name) +
                        " (the drawing has: " + known + ")");
}

// The components the user drew; the segments a component made of itself (a segment group's members) are
// part of it.
std::vector<HostObject*> DrawnComponents(const Standin::Document& document) {
    return DrawnObjects(document, [](const HostObject* object) { return DisciplineOf(object) != nullptr; });
}

const std::vector<std::string> kColumns = {"name",     "kind",     "size",          "length", "flow",
                                           "velocity", "friction", "pressure drop", "Re",     "state"};

// The identifier text of the registered calculation method of that name, as the settings dialogs store it.
std::string CalculationMethodNamed(Standin::Application& app, const std::string& name) {
    std::string known;
    for (const Standin::Registration& registration : app.Registrations()) {
        if (registration.group != Zeruzid::GROUPID_CalculationMethods)
            continue;
        IVWUnknown* instance = nullptr;
        if (app.QueryInterface(registration.iid, &instance) != kVCOMError_NoError || !instance)
            continue;
        const TXString methodName =
            static_cast<VazavaZerev::Math::IMEPSizingSupport_Abstract*>(instance)->GetName();
        instance->Release();
        if (methodName.EqualNoCase(TXString(name)))
            return VWIIDToText(registration.iid, false);
        known += (known.empty() ? "" : ", ") + methodName.GetStdString();
    }
    throw ScenarioError("calculationMethod: no registered method " + Quoted(name) + " (registered: " + known +
                        ")");
}

// The parameter values a step gives under `key`, with its family type and flow among them.
Json ComponentValues(Standin::Document& document, const Discipline& discipline, const Json& step,
                     const char* key) {
    Json values = Has(step, key) ? ObjectOf(step[key], key) : Json::object();
    if (Has(step, "familyType")) {
        const FamilyTypeFields type = FamilyTypeNamed(document, discipline, Text(step, "familyType"));
        values["FamilyType"] = type.id;
        values["Family"] = type.family;
    }
    if (Has(step, "flow"))
        values["AdditionalFlow"] = FlowFromStep(step["flow"]);
    return values;
}

} // namespace

std::optional<std::string> TypeWithoutCalculationMethod(const Standin::Document& document,
                                                        const HostObject* object) {
    const Discipline* discipline = DisciplineOf(object);
    if (!discipline || discipline->number == MEP::kElectrical)
        return std::nullopt;
    const std::string id = Parameter(object, "FamilyType");
    const HostObject* format = document.Find(TXString(discipline->familyTypes));
    const auto value = [&](const std::string& field) {
        const int16_t index = Standin::Document::FieldIndex(format, TXString(field));
        return index < 0 ? TXString() : Standin::Document::FieldValue(format, index).value_or(TXString());
    };
    if (!format || format->kind != ObjectKinds::RecordFormat || id.empty() || value(id).IsEmpty())
        return std::string();
    if (!value(id + "_CalculationMethod").IsEmpty())
        return std::nullopt;
    return value(id).GetStdString();
}

Json ScenarioPlayer::SetFamilyType(const Json& step) {
    Standin::Document& document = fApp.Doc();
    // Cable carriers and electrical devices share the electrical family types.
    const Discipline& discipline =
        Text(step, "discipline") == "electrical" ? kCableCarriers : DisciplineFromStep(step);
    // The module writes the discipline's default family types when it first needs them.
    if (!document.Find(TXString(discipline.familyTypes)))
        throw ScenarioError(std::string("familyType: the drawing has no ") + discipline.key +
                            " family types yet (draw a component of the discipline first)");
    const FamilyTypeFields type = FamilyTypeNamed(document, discipline, Text(step, "familyType"));
    Json report = {{"familyType", type.id}};
    if (Has(step, "abbreviation")) {
        Standin::Document::SetFieldValue(type.format, int16_t(type.first + 1),
                                         TXString(Text(step, "abbreviation")));
        report["abbreviation"] = step["abbreviation"];
    }
    if (Has(step, "calculationMethod")) {
        const std::string method = CalculationMethodNamed(fApp, Text(step, "calculationMethod"));
        Standin::Document::SetFieldValue(type.format, int16_t(type.first + 4), TXString(method));
        report["calculationMethod"] = method;
    }
    if (Has(step, "settings")) {
        const std::string name = discipline.typeSettings + type.id;
        HostObject* settings = document.Find(TXString(name));
        if (!settings || settings->kind != ObjectKinds::RecordFormat)
            throw ScenarioError("settings: the drawing has no " + name +
                                " yet (the module makes it when it first reads the family type's settings)");
        SetValues(settings, ObjectOf(step["settings"], "settings"));
        report["settings"] = step["settings"];
    }
    return report;
}

Json ScenarioPlayer::CreateComponent(const Json& step) {
    Standin::Document& document = fApp.Doc();
    const Discipline& discipline = DisciplineFromStep(step);
    const int kind = KindFromStep(step);
    if (Has(step, "layer"))
        UseLayer(document, Text(step, "layer"));
    const std::vector<WorldPt3> points = PointsOf(Required(step, "points"), "points");

    HostObject* path = document.CreateObject(ObjectKinds::Polygon3D);
    path->points = points;
    const char* universalName = kind == MEP::kPlaceholder ? discipline.placeholder : discipline.universalName;
    HostObject* object = fApp.SDK().CreateCustomObjectPath(TXString(universalName), path);
    if (!object) {
        document.Delete(path);
        throw ScenarioError(std::string("the module defined no \"") + universalName + "\"");
    }
    const TXString name(TextOr(step, "name", ""));
    if (!document.SetName(object, name))
        throw ScenarioError("name: " + Quoted(name.GetStdString()) + " is taken");
    HostObject* record = Standin::Document::ParametricRecord(object);
    SetValues(record, {{"ComponentType", std::to_string(kind)}});
    // The first regeneration lets the module make the discipline's definitions in a new drawing.
    fApp.SDK().ResetObject(object);

    // The parameters are given as a script gives them: the module checks each as it checks a script's change
    // of a drawn component (a size the material does not list is refused, naming both).
    ScriptValues(step, object, ComponentValues(document, discipline, step, "parameters"));
    fApp.ObjectUpdates().ObjectChanged(object);
    fApp.SDK().ResetObject(object);

    const std::string label = Standin::Document::Label(object);
    fConsole << "  drew " << discipline.key << " " << ShownParameter(object, "ComponentType") << " " << label
             << " " << Parameter(object, "Size") << ", " << Fixed(Parameter(object, "Length"), 0) << " mm\n";
    return {{"created", label}, {"size", Parameter(object, "Size")}, {"length", Parameter(object, "Length")}};
}

Json ScenarioPlayer::SetDefaults(const Json& step) {
    Standin::Document& document = fApp.Doc();
    const Discipline& discipline = DisciplineFromStep(step);
    const TXString type(discipline.universalName);
    // As the user's edit of the object type's defaults: one undo event, in which the type is defined first.
    const Standin::HostUndoEvent event(document, "Set Defaults");
    if (!fApp.SDK().DefineCustomObject(type, 2))
        throw ScenarioError(std::string("the module defined no \"") + discipline.universalName + "\"");
    // The user picks the family type in the pane's list of the drawing's types: a new drawing has none
    // until the module makes them, as the pane first shows them.
    if (Has(step, "familyType")) {
        if (!fApp.ObjectInfo().ShowDefaults(type))
            throw ScenarioError("defaults: no parametric type " + Quoted(discipline.universalName));
        fApp.ObjectInfo().Hide();
    }
    Json values = ComponentValues(document, discipline, step, "values");
    // The values are set in the pane of the type's default record, whose provider checks each as the pane
    // stores it; the flow is typed in the unit the step gives.
    std::vector<std::pair<std::string, TXString>> entered;
    for (const auto& [parameter, value] : values.items())
        entered.emplace_back(parameter, parameter == "AdditionalFlow"
                                            ? FlowTyped(step["flow"])
                                            : ValueText(value, "values." + parameter));
    std::ranges::stable_sort(entered, {}, [](const auto& entry) { return PaneOrder(entry.first); });
    // A material given with its sizes takes them together: the sizes stand in the record when the material is
    // chosen, so that it moves none of them to its nearest size with an alert the step did not ask for. The
    // pane then checks each size as it is entered.
    if (values.contains("Material")) {
        Json sizes = Json::object();
        for (const auto& [parameter, value] : values.items())
            if (IsSize(parameter))
                sizes[parameter] = value;
        if (!sizes.empty()) {
            HostObject* format = document.ParametricFormat(type);
            document.KeepBeforeChange(format);
            SetValues(format, sizes);
        }
    }
    EnterDefaults(type, entered);
    return {{"defaults", discipline.universalName}, {"values", values}};
}

Json ScenarioPlayer::SetSettings(const Json& step) {
    const Discipline& discipline = DisciplineFromStep(step);
    HostObject* format = fApp.Doc().Find(TXString(discipline.settings));
    if (!format || format->kind != ObjectKinds::RecordFormat)
        throw ScenarioError(std::string("the drawing has no ") + discipline.settings +
                            " yet (they come with a saved drawing or the first component of the discipline)");
    // As the settings dialog stores them; the components show them at their next regeneration.
    SetValues(format, Required(step, "values"));
    return {{"settings", discipline.settings}, {"values", step["values"]}};
}

// A reset can delete other objects (equipment rebuilds the profile group holding its connectors), so every
// object is looked up again just before its reset: one that an earlier reset of the step deleted is passed
// over (a named one is listed under "deleted"). The names are checked before the first reset.
Json ScenarioPlayer::Regenerate(const Json& step) {
    const Standin::ResetStep resets(fApp);
    Json regenerated = Json::array();
    const auto reset = [&](HostObject* object) {
        const std::string before = Standin::Document::Label(object);
        fApp.SDK().ResetObject(object);
        regenerated.push_back(fApp.Doc().Contains(object) ? Standin::Document::Label(object) : before);
    };
    if (!Has(step, "objects")) {
        for (HostObject* object : DrawnComponents(fApp.Doc()))
            if (fApp.Doc().Contains(object))
                reset(object);
        return {{"regenerated", regenerated}};
    }
    std::vector<std::string> names;
    for (const Json& name : Array(step, "objects"))
        ObjectNamed(names.emplace_back(TextOf(name, "objects")), "objects");
    Json deleted = Json::array();
    for (const std::string& name : names)
        if (HostObject* object = FindNamed(name))
            reset(object);
        else
            deleted.push_back(name);
    Json report{{"regenerated", regenerated}};
    if (!deleted.empty())
        report["deleted"] = deleted;
    return report;
}

Json ScenarioPlayer::ComponentTable(const Json&) {
    const Standin::Document& document = fApp.Doc();
    const DisplayUnits units(fApp);
    ConsoleTable table(kColumns);
    for (const HostObject* object : DrawnComponents(document)) {
        const Discipline* discipline = DisciplineOf(object);
        if (!discipline)
            continue;
        const bool hydraulic = discipline->number != MEP::kElectrical;
        const auto shown = [&](const char* parameter, eCustomUnit kind) {
            return hydraulic ? units.Text(discipline->number, kind, Parameter(object, parameter))
                             : std::string();
        };
        std::vector<std::string> row = {
            ShownName(object),
            std::string(discipline->key) + " " + ShownParameter(object, "ComponentType"),
            Parameter(object, "Size"),
            Fixed(Parameter(object, "Length"), 0) + " mm",
            shown("Flow", VWFC::Definitions::eCustomUnit_Flow),
            shown("Velocity", VWFC::Definitions::eCustomUnit_Velocity),
            hydraulic ? Fixed(Parameter(object, "FrictionFactor"), 4) : std::string(),
            shown("PressureDrop", VWFC::Definitions::eCustomUnit_Pressure),
            hydraulic ? Fixed(Parameter(object, "ReynoldsNumber"), 0) : std::string(),
            hydraulic ? ShownParameter(object, "FlowState") : std::string(),
        };
        table.Add(std::move(row));
    }
    table.Print(fConsole);
    Json report = {{"components", table.Report()}};
    const std::vector<HostObject*> placeholders = DrawnObjects(
        document, [](const HostObject* object) { return DisciplineOf(object, true) != nullptr; });
    if (!placeholders.empty())
        report["placeholders"] = PlaceholderTable(placeholders);
    return report;
}

Json ScenarioPlayer::PlaceholderTable(const std::vector<HostObject*>& placeholders) {
    ConsoleTable table(
        {"placeholder", "kind", "size", "length", "family type", "reversed", "start", "end", "body"});
    // The names of the objects stored under the connection list of the sub-tag.
    const auto connected = [&](const HostObject* object, int32_t subTag) {
        std::string names;
        for (const int32_t number : TaggedNumbers(object, MakeOSType("QVME"), subTag))
            if (number > 0)
                names += (names.empty() ? "" : " ") + ReferencedName(number);
        return names;
    };
    for (const HostObject* object : placeholders) {
        const Discipline* discipline = DisciplineOf(object, true);
        const TXString flag(Parameter(object, "__DirectionIsReversed"));
        const bool reversed = flag.EqualNoCase("TRUE") || (flag.IsNumber() && flag.atof() != 0);
        table.Add({ShownName(object), std::string(discipline->key) + " placeholder",
                   Parameter(object, "Size"), Fixed(Parameter(object, "Length"), 0) + " mm",
                   Parameter(object, "strFamilyType"), reversed ? "yes" : "no", connected(object, 0),
                   connected(object, 1), connected(object, 2)});
    }
    fConsole << "\n";
    table.Print(fConsole);
    return table.Report();
}

} // namespace VzHost
