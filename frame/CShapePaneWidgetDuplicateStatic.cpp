/*
 * Gives a static text row the label and value of another widget, its source, by passing transfers
 * on to that source. InitVisibility shows the rows first, then SetVisibility picks one of the two
 * by the source's current visibility.
 */
#include "frame/CShapePaneWidgetDuplicateStatic.h"

#include "frame/CShapePaneWidgetParam.h"
#include "frame/CShapePaneWidgetUnit.h"

namespace VWFC::PluginSupport {

CAbstractShapePaneWidgetBase* CShapePaneWidgetDuplicateStatic::Source() const {
    // Each constructor sets one of the two pointers and leaves the other null.
    if (fParamSource)
        return fParamSource;
    return fUnitSource;
}

CWidgetsEditProvider::CWidget CShapePaneWidgetDuplicateStatic::OnAddWidget(CWidgetsEditProvider& rows,
                                                                           int indent) {
    const TXString& label = fParamSource ? fParamSource->GetLocalizedName() : fUnitSource->GetLocalizedName();
    CWidgetsEditProvider::CWidget row = rows.AddWidget(GetWidgetID(), kWidgetStaticTextParam, label);
    row.SetIndent(indent);
    return row;
}

bool CShapePaneWidgetDuplicateStatic::TransferValue(
    bool direction, VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) {
    if (!IsOwnRequest(request))
        return false;
    // The source checks the request against its own row, so it gets its own ID for the call;
    // afterwards the twin's ID is put back for whoever handles the request next.
    request.fWidgetID = Source()->GetWidgetID();
    const bool handled = Source()->TransferValue(direction, request);
    request.fWidgetID = GetWidgetID();
    return handled;
}

void CShapePaneWidgetDuplicateStatic::InitVisibility(IWidgetsProvider* widgets) {
    if (!widgets)
        return;
    if (SShapePaneWidget* twin = widgets->GetWidgetByID(GetWidgetID()))
        twin->fVisible = true;
    if (fParamSource) {
        if (SShapePaneWidget* source = widgets->GetWidgetByID(fParamSource->GetWidgetID()))
            source->fVisible = true;
    }
}

void CShapePaneWidgetDuplicateStatic::SetVisibility(IWidgetsProvider* widgets, bool showStatic) {
    if (!widgets)
        return;
    SShapePaneWidget* twin = widgets->GetWidgetByID(GetWidgetID());
    SShapePaneWidget* source = widgets->GetWidgetByID(Source()->GetWidgetID());
    if (!twin || !source)
        return;
    // Read before either row changes, as both results depend on it. A hidden source hides both
    // rows, so after a call with showStatic the source must be made visible again before the next
    // call.
    const bool sourceVisible = source->fVisible;
    twin->fVisible = sourceVisible && showStatic;
    source->fVisible = sourceVisible && !showStatic;
}

} // namespace VWFC::PluginSupport
