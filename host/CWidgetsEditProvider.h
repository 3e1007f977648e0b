#pragma once
// The host's widget editor as a pane provider's Init gets it: adds the pane's rows, each with the widget id
// the provider gives it, and hands back a row handle through which the provider sets the new row.

#include "host/WidgetsProvider.h"

namespace VWFC::PluginSupport {

class CWidgetsEditProvider {
public:
    // A handle of one host row; an empty handle (no row) ignores every setting.
    class CWidget {
    public:
        CWidget() = default;
        explicit CWidget(SShapePaneWidget* row) : fRow(row) {}

        bool IsValid() const { return fRow != nullptr; }
        int32_t GetWidgetID() const { return fRow ? fRow->fWidgetID : 0; }
        EWidgetType GetType() const { return fRow ? fRow->fType : kWidgetEditText; }

        void SetVisible(bool visible) { Set(&SShapePaneWidget::fVisible, visible); }
        void SetEnabled(bool enabled) { Set(&SShapePaneWidget::fEnabled, enabled); }
        void SetIndent(int32_t indent) { Set(&SShapePaneWidget::fIndent, indent); }
        void SetRedText(bool red) { Set(&SShapePaneWidget::fRedText, red); }
        void SetReadOnly(bool readOnly) { Set(&SShapePaneWidget::fReadOnly, readOnly); }

    private:
        template <class Value> void Set(Value SShapePaneWidget::*field, Value value) {
            if (fRow)
                fRow->*field = value;
        }

        SShapePaneWidget* fRow = nullptr;
    };

    explicit CWidgetsEditProvider(IWidgetsEditor& editor) : fEditor(editor) {}

    // A row of the type with the label.
    CWidget AddWidget(int32_t widgetID, EWidgetType type, const TXString& label);
    // The parameter's own row (type and label from the parameter's definition).
    CWidget AddParamWidget(int32_t widgetID, const TXString& paramName);
    // A row bound to the parameter with the label, of the parameter's own type.
    CWidget AddParamWidget(int32_t widgetID, const TXString& paramName, const TXString& label);
    // A row of the type bound to the parameter, with the label.
    CWidget AddParamWidget(int32_t widgetID, EWidgetType type, const TXString& paramName,
                           const TXString& label);

private:
    IWidgetsEditor& fEditor;
};

} // namespace VWFC::PluginSupport
