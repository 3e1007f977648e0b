/*
 * Puts argument types and values into words: ArgumentTypeName for messages such as the refusals of
 * a script call, ShownValue for the value an argument holds.
 */
#include "standin/tools/ScriptRoutines.h"

#include "standin/document/Document.h"

namespace Standin {

using namespace VWFC::PluginSupport;

std::string ArgumentTypeName(EPluginLibraryArgType type) {
    switch (type) {
    case kPluginLibraryArgType_Integer:
        return "integer";
    case kPluginLibraryArgType_LongInteger:
        return "long integer";
    case kPluginLibraryArgType_Boolean:
        return "boolean";
    case kPluginLibraryArgType_Text:
        return "text";
    case kPluginLibraryArgType_Handle:
        return "handle";
    case kPluginLibraryArgType_LongIntegerOut:
        return "long integer returned";
    case kPluginLibraryArgType_TextOut:
        return "text returned";
    // The number is kept in the text, so a message about a type without a case here still tells
    // which one it was.
    default:
        return "type " + std::to_string(type);
    }
}

std::string ShownValue(const VWPluginLibraryArgument& argument) {
    struct Shown {
        std::string operator()(int16_t value) const { return std::to_string(value); }
        std::string operator()(int32_t value) const { return std::to_string(value); }
        // Truth values need their own overload: without it they would be promoted to int32_t and
        // show as 1 or 0.
        std::string operator()(bool value) const { return value ? "true" : "false"; }
        std::string operator()(const TXString& value) const { return value.GetStdString(); }
        std::string operator()(MCObjectHandle value) const {
            // A null handle is answered here and does not reach Document::Label.
            return value ? Document::Label(value) : "no handle";
        }
    };
    return std::visit(Shown{}, argument.GetValue());
}

} // namespace Standin
