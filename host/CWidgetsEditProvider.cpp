/*
 * Adds rows through the host's editor and wraps the row each call returns in a CWidget, whose
 * setters write straight into that row. The AddParamWidget forms share one host call, where a null
 * pointer leaves the type or label to the parameter's definition.
 */
#include "host/CWidgetsEditProvider.h"

namespace VWFC::PluginSupport {

CWidgetsEditProvider::CWidget CWidgetsEditProvider::AddWidget(int32_t widgetID, EWidgetType type,
                                                              const TXString& label) {
    return CWidget(fEditor.AddWidget(widgetID, type, label));
}

CWidgetsEditProvider::CWidget CWidgetsEditProvider::AddParamWidget(int32_t widgetID,
                                                                   const TXString& paramName) {
    return CWidget(fEditor.AddParamWidget(widgetID, paramName, nullptr, nullptr));
}

CWidgetsEditProvider::CWidget
CWidgetsEditProvider::AddParamWidget(int32_t widgetID, const TXString& paramName, const TXString& label) {
    return CWidget(fEditor.AddParamWidget(widgetID, paramName, nullptr, &label));
}

CWidgetsEditProvider::CWidget CWidgetsEditProvider::AddParamWidget(int32_t widgetID, EWidgetType type,
                                                                   const TXString& paramName,
                                                                   const TXString& label) {
    // Both pointers refer to this call's arguments, and the type is a local copy that ends with
    // the call.
    return CWidget(fEditor.AddParamWidget(widgetID, paramName, &type, &label));
}

} // namespace VWFC::PluginSupport
