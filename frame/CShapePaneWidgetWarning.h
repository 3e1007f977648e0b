#pragma once
// A line of text shown in red.

#include "frame/CAbstractShapePaneWidgetBase.h"

namespace VWFC::PluginSupport {

class CShapePaneWidgetWarning : public CAbstractShapePaneWidgetBase {
public:
    explicit CShapePaneWidgetWarning(const TXString& text) : fText(text) {}

    CWidgetsEditProvider::CWidget OnAddWidget(CWidgetsEditProvider& rows, int indent) override;

private:
    TXString fText;
};

} // namespace VWFC::PluginSupport
