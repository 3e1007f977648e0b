#pragma once
// The read-only twin of a parameter or unit widget: a static text row that shows the source's value under
// the source's label. The container makes it for widgets added with a group key and switches, per group,
// between the editable source row and its twin.

#include "frame/CAbstractShapePaneWidgetBase.h"

namespace VWFC::PluginSupport {

class CShapePaneWidgetParam;
class CShapePaneWidgetUnit;

class CShapePaneWidgetDuplicateStatic : public CAbstractShapePaneWidgetBase {
public:
    explicit CShapePaneWidgetDuplicateStatic(CShapePaneWidgetParam* source) : fParamSource(source) {}
    explicit CShapePaneWidgetDuplicateStatic(CShapePaneWidgetUnit* source) : fUnitSource(source) {}

    CWidgetsEditProvider::CWidget OnAddWidget(CWidgetsEditProvider& rows, int indent) override;
    // Transfers the source's value through the twin's row.
    bool TransferValue(bool direction,
                       VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override;

    bool IsTwinOf(const CAbstractShapePaneWidgetBase* widget) const { return Source() == widget; }

    // Shows the twin's row and a parameter source's row.
    void InitVisibility(IWidgetsProvider* widgets);
    // Puts the twin in the place of a visible source (showStatic) or the source in the place of the twin.
    void SetVisibility(IWidgetsProvider* widgets, bool showStatic);

private:
    CAbstractShapePaneWidgetBase* Source() const;

    CShapePaneWidgetParam* fParamSource = nullptr;
    CShapePaneWidgetUnit* fUnitSource = nullptr;
};

} // namespace VWFC::PluginSupport
