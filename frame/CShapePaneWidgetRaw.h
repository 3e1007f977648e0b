#pragma once
// A plain host row of a given type and label (dividers, buttons, check boxes the pane fills itself).

#include "frame/CAbstractShapePaneWidgetBase.h"

namespace VWFC::PluginSupport {

class CShapePaneWidgetRaw : public CAbstractShapePaneWidgetBase {
public:
    CShapePaneWidgetRaw(EWidgetType type, const TXString& label) : fType(type), fLabel(label) {}

    CWidgetsEditProvider::CWidget OnAddWidget(CWidgetsEditProvider& rows, int indent) override;

private:
    EWidgetType fType;
    TXString fLabel;
};

} // namespace VWFC::PluginSupport
