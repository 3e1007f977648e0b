#pragma once
// A text row showing a parameter in the display unit that the discipline's settings choose for the unit
// kind, followed by a blank and, where the settings ask for it, the unit mark; a typed value is read up to
// its first blank and converted back, from the unit the mark after the blank names when there is one. The
// settings are read once, when the widget is made. A mark may follow the number without a blank ("2.5l/s").

#include "definitions/CustomUnit.h"
#include "definitions/DisciplineSettings.h"
#include "frame/CAbstractShapePaneWidgetBase.h"

#include <optional>

namespace VWFC::PluginSupport {

class CShapePaneWidgetUnit : public CAbstractShapePaneWidgetBase {
public:
    // The widget keeps its own copy of the parameter name. With an empty label the row is the parameter's
    // own row.
    CShapePaneWidgetUnit(Definitions::eCustomUnit kind, const TXString& paramName, const TXString& label,
                         const MEP::eDiscipline& discipline);

    CWidgetsEditProvider::CWidget OnAddWidget(CWidgetsEditProvider& rows, int indent) override;
    bool OnWidgetChange(MCObjectHandle object, VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change,
                        bool& needsReset) override;
    bool TransferValue(bool direction,
                       VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override;

    const TXString& GetLocalizedName() const { return fLabel; }

private:
    void ToWidget(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) const;
    void ToObject(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) const;
    // The internal value in the display unit, and the mark to show after it (empty when none).
    double ToDisplay(double value, TXString& mark) const;
    double FromDisplay(double value) const;
    // The number typed with the mark in the internal unit: in the unit shown when there is no mark, in the
    // mark's unit when it is one of the row's kind; none, with the alert, for another mark.
    std::optional<double> FromTyped(double number, const TXString& mark, MCObjectHandle object) const;
    // The row's label as an alert names it: its own, or the parameter's.
    TXString Label(MCObjectHandle object) const;

    Definitions::eCustomUnit fKind;
    TXString fParamName;
    TXString fLabel;
    Definitions::DisciplineSettings fSettings;
    const Definitions::MEPSettings* fDisciplineSettings; // within fSettings; null for other disciplines
};

} // namespace VWFC::PluginSupport
