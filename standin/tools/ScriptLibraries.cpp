// The modules' script-function libraries as a host uses them: it makes each registered library, reads its
// routine table, and calls a routine by handing the library's event sink the routine's index and an
// argument table typed after the routine's declared parameters. Whatever the script passes is checked
// against those types first: a call the table does not describe never reaches the library. A routine that
// throws ends as a menu command that throws does (ModuleCalls.cpp), not done.

#include "standin/application/Application.h"

#include "host/ExtensionVSFunctions.h"
#include "host/HostIdentifiers.h"

#include <limits>
#include <optional>

namespace Standin {

using namespace VWFC::PluginSupport;

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Names the kind of value the script really passed, for the refusal message that sets it against
// the declared type.
std::string GivenTypeName(const ScriptValue& value) {
    struct Name {
        std::string operator()(int64_t) const { return "a number"; }
        std::string operator()(bool) const { return "a truth value"; }
        std::string operator()(const TXString&) const { return "a text"; }
        std::string operator()(MCObjectHandle) const { return "a handle"; }
    };
    return std::visit(Name{}, value);
}

// Both limits are widened to int64_t for the comparison, so nothing is cut off before the test:
// for int16_t, 32767 fits and 32768 does not.
template <typename Narrow> bool FitsInto(int64_t value) {
    return value >= std::numeric_limits<Narrow>::min() && value <= std::numeric_limits<Narrow>::max();
}

// The argument of the declared type holding the script's value; an empty argument when the value does not
// fit the type.
std::optional<VWPluginLibraryArgument> Typed(EPluginLibraryArgType type, const ScriptValue& value) {
    VWPluginLibraryArgument argument(type);
    // The variant is asked for the exact kind it holds and nothing is converted: true is not taken
    // for an integer parameter, nor 1 for a boolean one.
    const int64_t* number = std::get_if<int64_t>(&value);
    switch (type) {
    case kPluginLibraryArgType_Integer:
        // The range test has to come before the cast, which would wrap silently: 40000 would reach
        // the routine as -25536.
        if (number && FitsInto<int16_t>(*number) && argument.SetArgumentShort(int16_t(*number)))
            return argument;
        break;
    case kPluginLibraryArgType_LongInteger:
    // A returned parameter that the script does fill is checked and set like a plain one of the
    // same kind.
    case kPluginLibraryArgType_LongIntegerOut:
        if (number && FitsInto<int32_t>(*number) && argument.SetArgumentLong(int32_t(*number)))
            return argument;
        break;
    case kPluginLibraryArgType_Boolean:
        if (const bool* truth = std::get_if<bool>(&value); truth && argument.SetArgumentBool(*truth))
            return argument;
        break;
    case kPluginLibraryArgType_Text:
    case kPluginLibraryArgType_TextOut:
        if (const TXString* text = std::get_if<TXString>(&value); text && argument.SetArgumentString(*text))
            return argument;
        break;
    case kPluginLibraryArgType_Handle:
        // The pointer tested here points at the handle inside the variant, not at the object, so a
        // null handle passes the test and is handed on as a value.
        if (const MCObjectHandle* object = std::get_if<MCObjectHandle>(&value);
            object && argument.SetArgumentHandle(*object))
            return argument;
        break;
    // A type without a case above cannot be filled, so a value given for it ends in a refusal.
    default:
        break;
    }
    return std::nullopt;
}

bool ReturnedThroughArgument(EPluginLibraryArgType type) {
    return type == kPluginLibraryArgType_LongIntegerOut || type == kPluginLibraryArgType_TextOut;
}

ScriptCall Refused(std::string reason) {
    ScriptCall call;
    call.refusal = std::move(reason);
    return call;
}

// The argument table of the call, or the reason the host refuses it.
std::variant<VWPluginLibraryArgTable, std::string> ArgumentTable(const ScriptRoutine& routine,
                                                                 const ScriptArguments& given) {
    const std::string name = Quoted(routine.name.GetStdString());
    // The names are checked before any value is typed. The fill loop further down looks only for
    // declared names, so without this pass a misspelt parameter would be dropped unnoticed.
    for (size_t k = 0; k < given.size(); ++k) {
        const std::string& parameter = given[k].first;
        bool declared = false;
        for (const SFunctionParamDef& param : routine.signature.params)
            declared = declared || parameter == param.name;
        if (!declared)
            return name + " has no parameter " + Quoted(parameter);
        // Comparing with the earlier entries is enough to find a repeat: given a, b, a, the third
        // entry meets the first. Without the refusal the last value would win below.
        for (size_t earlier = 0; earlier < k; ++earlier)
            if (given[earlier].first == parameter)
                return name + ": the argument " + Quoted(parameter) + " is given twice";
    }
    // Filled in the declared order, whatever order the script used: for parameters a and b, the
    // values b = 2, a = 1 become the table 1, 2. CallScriptRoutineAt relies on this when it pairs
    // argument k with parameter k.
    std::vector<VWPluginLibraryArgument> arguments;
    for (const SFunctionParamDef& param : routine.signature.params) {
        const ScriptValue* value = nullptr;
        for (const auto& [parameter, passed] : given)
            if (parameter == param.name)
                value = &passed;
        // Leaving out is allowed just for parameters the routine returns through. The slot is
        // still added with its type, or every later argument would move one place down.
        if (!value && ReturnedThroughArgument(param.type)) {
            arguments.emplace_back(param.type);
            continue;
        }
        if (!value)
            return name + ": the argument " + Quoted(param.name) + " (" + ArgumentTypeName(param.type) +
                   ") is missing";
        std::optional<VWPluginLibraryArgument> argument = Typed(param.type, *value);
        // A number is repeated in the message, since its kind may be right and only its size
        // wrong, as with 40000 for an integer.
        if (!argument)
            return name + ": the argument " + Quoted(param.name) + " must be " +
                   ArgumentTypeName(param.type) + " (type " + std::to_string(param.type) + "), not " +
                   GivenTypeName(*value) +
                   (std::holds_alternative<int64_t>(*value) ? " " + std::to_string(std::get<int64_t>(*value))
                                                            : "");
        arguments.push_back(std::move(*argument));
    }
    return VWPluginLibraryArgTable(std::move(arguments), VWPluginLibraryArgument(routine.signature.result));
}

} // namespace

std::vector<ScriptRoutine> Application::ScriptRoutines() {
    std::vector<ScriptRoutine> routines;
    // The search serves as a loop here: the callback answers false even for a library it has read,
    // so that the search goes on to the next one.
    FindExtension(GROUPID_ExtensionVSFunctions, [&](IVWUnknown* instance) {
        auto* library = dynamic_cast<IExtensionVSFunctions*>(instance);
        if (!library)
            return false;
        const SFunctionDef* defs = library->GetFunctionDefs();
        const size_t count = CountFunctionDefs(defs);
        for (size_t index = 0; index < count; ++index) {
            const SFunctionDef& def = defs[index];
            // Category and description may be null in the library's table and are listed as empty
            // texts then. The index kept is the one CallScriptRoutineAt expects.
            routines.push_back({library->GetUniversalName(), int32_t(index), def.name,
                                def.category ? def.category : "", def.description ? def.description : "",
                                ReadSignature(def)});
        }
        return false;
    });
    return routines;
}

// The first routine of that name wins, in the order the libraries are listed. A later library's
// routine of the same name is reached through CallScriptRoutineAt, by library and index.
ScriptCall Application::CallScriptRoutine(const TXString& routine, const ScriptArguments& arguments) {
    for (const ScriptRoutine& known : ScriptRoutines())
        if (known.name == routine)
            return CallScriptRoutineAt(known.library, known.index, arguments);
    return Refused("no script routine " + Quoted(routine.GetStdString()) + " is registered");
}

// An unknown library, an index outside its table, arguments that do not match and a missing event
// sink each end the call before the routine runs, with done false and the reason in refusal.
ScriptCall Application::CallScriptRoutineAt(const TXString& library, int32_t index,
                                            const ScriptArguments& arguments) {
    auto* extension = dynamic_cast<IExtensionVSFunctions*>(
        FindExtension(GROUPID_ExtensionVSFunctions, [&](IVWUnknown* instance) {
            auto* found = dynamic_cast<IExtensionVSFunctions*>(instance);
            return found && found->GetUniversalName() == library;
        }));
    if (!extension)
        return Refused("no script-function library " + Quoted(library.GetStdString()) + " is registered");
    const SFunctionDef* defs = extension->GetFunctionDefs();
    const size_t count = CountFunctionDefs(defs);
    if (index < 0 || size_t(index) >= count)
        return Refused("the library " + Quoted(library.GetStdString()) + " has no routine at index " +
                       std::to_string(index) + " (its table holds " + std::to_string(count) + ")");
    // Category and description stay empty, as ArgumentTable reads just the name and the signature.
    const ScriptRoutine routine{library, index, defs[index].name, {}, {}, ReadSignature(defs[index])};
    auto table = ArgumentTable(routine, arguments);
    if (const std::string* refusal = std::get_if<std::string>(&table))
        return Refused(*refusal);
    // A reference and not a copy: the routine writes its returned arguments and its result into
    // this table, which is read back after the call.
    VWPluginLibraryArgTable& filled = std::get<VWPluginLibraryArgTable>(table);
    IVSFunctionsEventSink* sink = extension->GetVSFunctionsEventSink();
    if (!sink)
        return Refused("the library " + Quoted(library.GetStdString()) + " has no event sink");
    ScriptCall call;
    // The flag starts false and is set when CallRoutine returns, so a routine that throws leaves
    // it false with an empty refusal. That tells a call that failed from one that was never made.
    RunGuarded("The script routine " + routine.name.GetStdString(),
               "Its arguments and result are left as it stopped.",
               [&] { call.done = sink->CallRoutine(index, filled); });
    // Read back even when the routine failed or answered false, so the caller sees the values as
    // they then stood, plain inputs included.
    for (size_t k = 0; k < routine.signature.params.size(); ++k)
        call.arguments.emplace_back(routine.signature.params[k].name, filled.GetArgument(k));
    call.result = filled.GetResult();
    return call;
}

} // namespace Standin
