// The equipment pane's reactions to the user's edits, after every row has seen the edit: the symbol
// buttons, the connector selectors, the connector group, editing a connector's system and taking a connector
// out of its system. Every matching button runs, in pane order.

#include "equipment/CProviderShapePane_MEPEquipment.h"

#include "equipment/ConnectorPaneSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"

namespace Zeruzid {

using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VWFC::Tools::CGenericParamProvider;

namespace {

// Every equipment type chooses its symbols from the air terminals' library folder.
constexpr const char* kSymbolFolder = "Zeruzid/Duct - Air Terminals";

} // namespace

bool CProviderShapePane_MEPEquipment::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                                     bool& changeAccepted) {
    changeAccepted = true;
    if (!fObject)
        return true;
    fWidgets.OnWidgetChange(fObject, change, needsReset);
    const int32_t id = change.fWidgetID;
    if (fWidgets.IsWidget(id, "ButtonSelectSymbol"))
        SelectSymbol(change, needsReset);
    if (fWidgets.IsWidget(id, "ButtonModifySymbol")) {
        ModifySymbol();
        needsReset = false;
    }
    for (const Section& section : kSections)
        if (IsSectionWidget(id, section, "ButtonToggleConnectors")) {
            needsReset = false;
            StepConnectors(section, change);
        }
    if (fWidgets.IsWidget(id, "ButtonManageConnectors") && IsParametric())
        gSDK->EnterSpecialGroup(fObject, kSpecialGroup_Profile);
    for (const Section& section : kSections) {
        if (IsSectionWidget(id, section, "ButtonEditSystem")) {
            needsReset = false;
            EditSystem(section);
        }
        if (IsSectionWidget(id, section, "ButtonRemoveFromSystem")) {
            needsReset = true;
            RemoveFromSystem(section);
        }
    }
    return true;
}

// The chosen symbol goes to the pane's object and to the other selected objects of its type that the host's
// walk through the selection names, before and after it; a style's record format takes it alone.
void CProviderShapePane_MEPEquipment::SelectSymbol(const SShapePaneWidgetOnWidgetChange& change,
                                                   bool& needsReset) {
    needsReset = false;
    TXString symbol;
    if (!VWFC::VWUI::CChooseResourceDialog::ChooseSymbol(
            fSymbols, VazavaZerev::Filing::eFolderSpecifier_PluginContent, kSymbolFolder,
            CGenericParamProvider(fObject).GetParamString("Symbol"), symbol))
        return;
    ChangeSymbolParameters(
        ObjectsOfChange(fObject, change, IsRecordFormat()),
        [&symbol](VWFC::Tools::CGenericParamProvider& params) { params.SetParamString("Symbol", symbol); },
        true);
    needsReset = true;
}

void CProviderShapePane_MEPEquipment::ModifySymbol() {
    EditSymbolNamedBy(fObject, "Symbol");
}

void CProviderShapePane_MEPEquipment::StepConnectors(const Section& section,
                                                     SShapePaneWidgetOnWidgetChange& change) {
    const CurrentConnector current = Current(section.discipline);
    if (current.count == 0)
        return;
    if (StepConnectorIndex(change, CurrentIndex(section.discipline), current.count))
        MarkConnector(change, *Current(section.discipline).base);
}

void CProviderShapePane_MEPEquipment::EditSystem(const Section& section) {
    EditConnectorSystem(section.discipline, Current(section.discipline).base);
}

void CProviderShapePane_MEPEquipment::RemoveFromSystem(const Section& section) {
    if (const VWFC::VWObjects::sConnectorBaseData* connector = Current(section.discipline).base)
        RemoveConnectorFromSystem(connector->object, fObject);
}

} // namespace Zeruzid
