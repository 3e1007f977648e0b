/*
 * Adds a row of the widget's own type and label, bound to no parameter, and indents it.
 */
#include "frame/CShapePaneWidgetRaw.h"

namespace VWFC::PluginSupport {

CWidgetsEditProvider::CWidget CShapePaneWidgetRaw::OnAddWidget(CWidgetsEditProvider& rows, int indent) {
    CWidgetsEditProvider::CWidget row = rows.AddWidget(GetWidgetID(), fType, fLabel);
    row.SetIndent(indent);
    return row;
}

} // namespace VWFC::PluginSupport
