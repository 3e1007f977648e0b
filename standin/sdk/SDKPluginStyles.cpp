// Plug-in styles of objects, kept by the document (DocumentPluginStyles.cpp).

#include "standin/application/Application.h"

namespace Standin {

bool HostSDK::GetPluginStyleForObject(MCObjectHandle object, int32_t& styleReference) {
    const HostObject* style = Doc().PluginStyleOf(object);
    styleReference = style ? style->referenceNumber : 0;
    return style != nullptr;
}

bool HostSDK::GetPluginStyleSetting(MCObjectHandle object, const TXString& paramName, int16_t& setting) {
    const std::optional<int16_t> kept = Document::StyleSettingOf(Doc().PluginStyleOf(object), paramName);
    setting = kept.value_or(0);
    return kept.has_value();
}

// The setting is kept under the parameter's own name. A change inside an open undo event records the style
// before it, so that undoing the event restores it.
bool HostSDK::SetPluginStyleSetting(MCObjectHandle object, const TXString& paramName, int16_t setting) {
    HostObject* style = Doc().PluginStyleOf(object);
    const HostObject* params = Document::ParametricRecord(object);
    const FieldDefinition* parameter = Document::Field(params, Document::FieldIndex(params, paramName));
    if (!style || !parameter)
        return false;
    if (Doc().Journal().IsOpen())
        Doc().RecordUndo(UndoRecordKind::BeforeSwap, style);
    Document::SetStyleSetting(style, parameter->name, setting);
    return true;
}

} // namespace Standin
