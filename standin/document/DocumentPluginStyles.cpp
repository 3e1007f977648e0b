// Plug-in styles: symbol definitions that plug-in objects follow by reference number, with a setting per
// parameter.

#include "standin/document/Document.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Standin {

namespace {

// Lets plug-in objects follow a style, which is a symbol definition known by its reference number.
// An object stores that number in pluginStyle, with 0 for no style, and PluginStyleOf searches the
// definitions for it. CreatePluginStyle makes the definition from an object and puts a copy of it
// inside. The settings are kept in the style, one per parameter name.
bool IsPluginObject(const HostObject* object) {
    return object && object->kind == ObjectKinds::Parametric;
}

// A template so that it serves both constant and changeable settings and returns the matching
// iterator. Letter case in names is ignored.
template <class Settings> auto FindSetting(Settings& settings, const TXString& parameter) {
    return std::ranges::find_if(
        settings, [&parameter](const StyleSetting& kept) { return kept.parameter.EqualNoCase(parameter); });
}

} // namespace

HostObject* Document::CreatePluginStyle(HostObject* object, const TXString& name) {
    // These conditions are tested first because a definition made and then not numbered would
    // remain without any object following it.
    if (!Contains(object) || !IsPluginObject(object) || object->temporary ||
        fNextReferenceNumber > kMaxReferenceNumber || // the style could not be numbered
        1 + NestedHeight(object) > kMaxNestingDepth)  // the style's own copy would lie too deep
        return nullptr;
    HostObject* style = CreateSymbolDefinition(name);
    if (!style)
        return nullptr;
    HostObject* own = Duplicate(object);
    if (!own) {
        Discard(style);
        return nullptr;
    }
    MoveToContainer(own, style);
    // The first call gives the style its reference number if it has none; the second stores the
    // same number in the copy.
    SetPluginStyle(object, style);
    SetPluginStyle(own, style);
    return style;
}

bool Document::SetPluginStyle(HostObject* object, HostObject* style) {
    if (!Contains(object) || !IsPluginObject(object))
        return false;
    // Null detaches the object from its style.
    if (!style) {
        KeepBeforeChange(object);
        object->pluginStyle = 0;
        return true;
    }
    if (!Contains(style) || style->kind != ObjectKinds::SymbolDefinition)
        return false;
    const int32_t number = ReferenceNumber(style);
    if (number == 0) // the numbers are used up
        return false;
    // The state is kept only after the refusals, so a refused call records nothing, and before the
    // number is overwritten.
    KeepBeforeChange(object);
    object->pluginStyle = number;
    return true;
}

// Styles live in the definition list, directly or in symbol folders, so only those are looked at.
HostObject* Document::PluginStyleOf(const HostObject* object) const {
    if (!IsPluginObject(object) || object->pluginStyle == 0)
        return nullptr;
    std::vector<HostObject*> definitions = Members(fHeader);
    // Members of folders are appended to the list being walked, so nested folders are reached
    // without recursion; the index stays valid as the list grows. With a folder holding S1
    // followed by S2, S2 is looked at before S1.
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        HostObject* definition = definitions[i];
        if (definition->kind == ObjectKinds::SymbolFolder)
            std::ranges::copy(Members(definition), std::back_inserter(definitions));
        else if (definition->kind == ObjectKinds::SymbolDefinition &&
                 definition->referenceNumber == object->pluginStyle)
            return definition;
    }
    // The number may outlive its style: an object whose style is no longer among the definitions
    // gets null.
    return nullptr;
}

// An empty result means that nothing was set for the parameter, which differs from a setting of 0.
std::optional<int16_t> Document::StyleSettingOf(const HostObject* style, const TXString& parameter) {
    if (!style)
        return std::nullopt;
    const auto found = FindSetting(style->styleSettings, parameter);
    return found == style->styleSettings.end() ? std::nullopt : std::optional<int16_t>(found->setting);
}

void Document::SetStyleSetting(HostObject* style, const TXString& parameter, int16_t setting) {
    if (!style)
        return;
    // A match is replaced whole, name included: setting "Width" and then "WIDTH" leaves one entry,
    // spelled "WIDTH".
    const auto found = FindSetting(style->styleSettings, parameter);
    if (found == style->styleSettings.end())
        style->styleSettings.push_back({parameter, setting});
    else
        *found = {parameter, setting};
}

} // namespace Standin
