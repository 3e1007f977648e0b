// The steps that show the modules' script routines and call them as a script does.
//
//   {"step": "list-routines"}
//   {"step": "script", "routine": "QV_GetFamilyName", "arguments": {"DisciplineIndex": 1, "FamilyIndex": 0}}
//
// "list-routines" shows every routine of the registered script-function libraries under its category, as
// the host's script editor lists them: categories in alphabetical order, routines in table order. "script"
// names the routine and gives its arguments by parameter name: whole numbers, true or false, texts, and
// for a handle the name of an object of the drawing (or null for none). An argument returned through its
// parameter may be left out. The host checks the values against the routine's declared types and refuses
// a call that does not match them, which fails the step with the host's message; otherwise the step prints
// the result and every argument as the call left it.

#include "ScenarioPlayer.h"
#include "StepFields.h"

#include <map>

namespace VzHost {

namespace {

using Json = nlohmann::json;
using VWFC::PluginSupport::kPluginLibraryArgType_Handle;
using VWFC::PluginSupport::kPluginLibraryArgType_None;

std::string Signature(const Standin::ScriptRoutine& routine) {
    std::string text = routine.name.GetStdString() + "(";
    for (size_t k = 0; k < routine.signature.params.size(); ++k)
        text += (k ? ", " : "") + std::string(routine.signature.params[k].name) + ": " +
                Standin::ArgumentTypeName(routine.signature.params[k].type);
    text += ")";
    if (routine.signature.result != kPluginLibraryArgType_None)
        text += " -> " + Standin::ArgumentTypeName(routine.signature.result);
    return text;
}

Json RoutineReport(const Standin::ScriptRoutine& routine) {
    Json parameters = Json::array();
    for (const auto& param : routine.signature.params)
        parameters.push_back({{"name", param.name}, {"type", param.type}});
    Json report = {{"name", routine.name.GetStdString()},
                   {"library", routine.library.GetStdString()},
                   {"index", routine.index},
                   {"description", routine.description.GetStdString()},
                   {"parameters", parameters}};
    if (routine.signature.result != kPluginLibraryArgType_None)
        report["result"] = routine.signature.result;
    return report;
}

} // namespace

Json ScenarioPlayer::ListRoutines(const Json&) {
    std::map<std::string, std::vector<Standin::ScriptRoutine>> byCategory;
    const std::vector<Standin::ScriptRoutine> routines = fApp.ScriptRoutines();
    for (const Standin::ScriptRoutine& routine : routines)
        byCategory[routine.category.GetStdString()].push_back(routine);
    Json categories = Json::array();
    for (const auto& [category, members] : byCategory) {
        fConsole << "category " << category << "\n";
        Json listed = Json::array();
        for (const Standin::ScriptRoutine& routine : members) {
            fConsole << "  " << Signature(routine) << "  " << Quoted(routine.description.GetStdString())
                     << "\n";
            listed.push_back(RoutineReport(routine));
        }
        categories.push_back({{"category", category}, {"routines", listed}});
    }
    fConsole << "routines: " << routines.size() << " in " << byCategory.size() << " categories\n";
    return {{"categories", categories}};
}

Json ScenarioPlayer::CallScript(const Json& step) {
    const std::string name = Text(step, "routine");
    std::map<std::string, int16_t> declared;
    for (const Standin::ScriptRoutine& routine : fApp.ScriptRoutines())
        if (routine.name == name.c_str())
            for (const auto& param : routine.signature.params)
                declared[param.name] = param.type;

    Standin::ScriptArguments arguments;
    if (Has(step, "arguments"))
        for (const auto& [parameter, value] : ObjectOf(step["arguments"], "arguments").items()) {
            const std::string field = "arguments." + parameter;
            if (value.is_null())
                arguments.emplace_back(parameter, MCObjectHandle(nullptr));
            else if (value.is_boolean())
                arguments.emplace_back(parameter, value.get<bool>());
            else if (value.is_number_integer())
                arguments.emplace_back(parameter, value.get<int64_t>());
            else if (value.is_string() && declared[parameter] == kPluginLibraryArgType_Handle)
                arguments.emplace_back(parameter, ObjectNamed(value.get<std::string>(), field.c_str()));
            else if (value.is_string())
                arguments.emplace_back(parameter, TXString(value.get<std::string>()));
            else
                throw ScenarioError(field + ": " + Excerpt(value) +
                                    " is no script value (a whole number, true or false, a text or null)");
        }

    const Standin::ScriptCall call = fApp.CallScriptRoutine(TXString(name), arguments);
    if (!call.refusal.empty())
        throw ScenarioError("the host refused the call: " + call.refusal);
    Json shown = Json::object();
    fConsole << "script " << name << (call.done ? "" : " (no routine took the call)");
    if (call.result.GetType() != kPluginLibraryArgType_None)
        fConsole << ": result " << Quoted(Standin::ShownValue(call.result));
    fConsole << "\n";
    for (const auto& [parameter, argument] : call.arguments) {
        shown[parameter] = Standin::ShownValue(argument);
        fConsole << "  " << parameter << " = " << Quoted(Standin::ShownValue(argument)) << "\n";
    }
    Json report = {{"routine", name}, {"done", call.done}, {"arguments", shown}};
    if (call.result.GetType() != kPluginLibraryArgType_None)
        report["result"] = Standin::ShownValue(call.result);
    return report;
}

} // namespace VzHost
