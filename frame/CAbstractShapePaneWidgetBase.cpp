/*
 * Supplies do-nothing defaults for a pane row's events, so a derived widget overrides just those
 * it needs.
 */
#include "frame/CAbstractShapePaneWidgetBase.h"

namespace VWFC::PluginSupport {

bool CAbstractShapePaneWidgetBase::OnWidgetChange(MCObjectHandle,
                                                  VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange&,
                                                  bool&) {
    return false;
}

// False marks the request as not handled, so the container goes on to its other widgets.
bool CAbstractShapePaneWidgetBase::TransferValue(bool,
                                                 VazavaZerev::Extension::SShapePaneWidgetTransferValue&) {
    return false;
}

void CAbstractShapePaneWidgetBase::Update(MCObjectHandle, IWidgetsProvider*) {}

// The container is kept as a plain pointer and never deleted here.
void CAbstractShapePaneWidgetBase::SetWidgetID(int widgetID, CShapePaneWidgetContainer* container) {
    fWidgetID = widgetID;
    fContainer = container;
}

} // namespace VWFC::PluginSupport
