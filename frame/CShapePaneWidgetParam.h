#pragma once
// A row bound to one parameter of the object. The value moves between the row and the parameter record of
// the request by the row's type: a slider as an integer, a check box as a boolean, any other row as the
// parameter's value text; a text typed for a numeric parameter is checked as every row of a number checks
// it (StoreTypedNumber) and refused with its reason when the parameter cannot hold it. The transfer ends the
// container's walk only when it refused the text, which the host then does not store either.

#include "frame/CAbstractShapePaneWidgetBase.h"

namespace VWFC::PluginSupport {

class CShapePaneWidgetParam : public CAbstractShapePaneWidgetBase {
public:
    // The parameter's own row: its type and label come from the parameter's definition.
    explicit CShapePaneWidgetParam(const char* paramName);
    CShapePaneWidgetParam(const char* paramName, const TXString& label);
    CShapePaneWidgetParam(EWidgetType type, const char* paramName, const TXString& label);

    CWidgetsEditProvider::CWidget OnAddWidget(CWidgetsEditProvider& rows, int indent) override;
    bool TransferValue(bool direction,
                       VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override;

    const TXString& GetLocalizedName() const { return fLabel; }
    void SetCustomValueTransfer(bool custom) { fCustomValueTransfer = custom; }
    bool HasCustomValueTransfer() const { return fCustomValueTransfer; }
    // The slider's maximum and step.
    void SetSliderMaxValue(int maximum, int step);

private:
    void TransferSlider(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) const;
    void TransferCheckBox(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) const;
    bool TransferText(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) const;

    TXString fParamName;
    bool fHasLabel = false;
    TXString fLabel;
    bool fHasType = false;
    EWidgetType fType = kWidgetEditText;
    bool fCustomValueTransfer = false;
    int fSliderMaximum = 1;
    int fSliderStep = 1;
};

} // namespace VWFC::PluginSupport
