/*
 * Adds one static text row holding the stored text, coloured red and indented as the caller asks.
 */
#include "frame/CShapePaneWidgetWarning.h"

namespace VWFC::PluginSupport {

CWidgetsEditProvider::CWidget CShapePaneWidgetWarning::OnAddWidget(CWidgetsEditProvider& rows, int indent) {
    CWidgetsEditProvider::CWidget row = rows.AddWidget(GetWidgetID(), kWidgetStaticText, fText);
    row.SetRedText(true);
    row.SetIndent(indent);
    return row;
}

} // namespace VWFC::PluginSupport
