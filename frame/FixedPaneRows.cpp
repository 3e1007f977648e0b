/*
 * Builds pane rows from table entries and later switches their visibility and enabled state by
 * widget id, with RowOf as the shared null-tolerant lookup.
 */
#include "frame/FixedPaneRows.h"

#include "host/TXResStr.h"

namespace VWFC::PluginSupport {

namespace {

SShapePaneWidget* RowOf(IWidgetsProvider* widgets, int32_t id) {
    return widgets ? widgets->GetWidgetByID(id) : nullptr;
}

} // namespace

CWidgetsEditProvider::CWidget AddFixedPaneRow(CWidgetsEditProvider& rows, const FixedPaneRow& row) {
    // A parameter name takes precedence: type, table, key and hostText are read only when it is
    // null, and hostText then selects TXResource instead of TXResStr for the label.
    CWidgetsEditProvider::CWidget widget =
        row.parameter ? rows.AddParamWidget(row.id, row.parameter)
                      : rows.AddWidget(row.id, row.type,
                                       row.hostText ? TXString(TXResource(row.table, row.key))
                                                    : TXString(TXResStr(row.table, row.key)));
    widget.SetIndent(row.indent);
    return widget;
}

void SetPaneRowVisible(IWidgetsProvider* widgets, int32_t id, bool visible) {
    if (SShapePaneWidget* row = RowOf(widgets, id))
        row->fVisible = visible;
}

void SetPaneRowEnabled(IWidgetsProvider* widgets, int32_t id, bool enabled) {
    if (SShapePaneWidget* row = RowOf(widgets, id))
        row->fEnabled = enabled;
}

} // namespace VWFC::PluginSupport
