// The pane's buttons, served in the pane's Update: the symbol choosers, the definitions entered for
// editing, the refresh and the further layers.

#include "symbols/CProviderShapePane_SymbolObject.h"

#include "frame/CSelectLayersDialog.h"
#include "frame/UndoSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/UtilityContents.h"
#include "services/UtilityLayers.h"
#include "services/UtilityResources.h"
#include "symbols/SymbolObjectRecords.h"
#include "symbols/VWSymbolObjectObj.h"

namespace Zeruzid {

using VWFC::Tools::CGenericParamProvider;
using VWFC::VWObjects::VWSymbolObjectObj;

namespace {

// The symbols the choosers offer besides the drawing's, below the plug-in content folder.
constexpr const char* kPaneSymbolFolder = "Zeruzid/SymbolObject - Symbols";

} // namespace

bool CProviderShapePane_SymbolObject::ChooseSymbol(const char* parameter, TXString& chosen) {
    return VWFC::VWUI::CChooseResourceDialog::ChooseSymbol(
        fSymbols, VazavaZerev::Filing::eFolderSpecifier_PluginContent, kPaneSymbolFolder,
        CGenericParamProvider(fObject).GetParamString(parameter), chosen);
}

// The records of the old reference symbol go; the object's further layers and user fields stay, which the
// next regeneration would otherwise attach anew, empty. The event is opened whatever the user answers.
void CProviderShapePane_SymbolObject::ServeReferenceChoice() {
    CUndoSupport undo(kUndoMethod, "Replace Symbol");
    undo.AddBothSwapObject(fObject);
    TXString chosen;
    if (!ChooseSymbol(kReferenceParameter, chosen))
        return;
    CGenericParamProvider(fObject).SetParamString(kReferenceParameter, chosen);
    if (!IsSymbolObject(fObject))
        return;
    RemoveReferenceSymbolRecords(fObject);
    gSDK->ResetObject(fObject);
}

void CProviderShapePane_SymbolObject::ServeLabelChoice() {
    CUndoSupport undo(kUndoMethod, "Modify symbol");
    undo.AddBothSwapObject(fObject);
    TXString chosen;
    if (!ChooseSymbol(kLabelParameter, chosen))
        return;
    CGenericParamProvider(fObject).SetParamString(kLabelParameter, chosen);
    if (IsSymbolObject(fObject))
        gSDK->ResetObject(fObject);
}

// The button is enabled only while the drawing holds an object of the name.
void CProviderShapePane_SymbolObject::ServeSymbolEdit(const char* parameter) const {
    const MCObjectHandle symbol =
        Utility::SymbolDefinitionNamed(CGenericParamProvider(fObject).GetParamString(parameter));
    if (!symbol)
        return;
    CUndoSupport undo(kUndoMethod, "Modify symbol");
    undo.AddBothSwapObject(symbol);
    Utility::EnterObjectGroup(symbol);
}

// The rows stay as the host made them; the field list follows the format as it is now, and the user is told
// to show the pane again.
void CProviderShapePane_SymbolObject::ServeRefresh() {
    ReadFieldRows();
    gSDK->AlertInform(TXResStr("Global", "Alert_RefreshOIP_Title"),
                      TXResStr("Global", "Alert_RefreshOOIP_Advice"), false);
}

// The dialog lists the layers of the object's layer type (every layer for an object in no layer directly).
void CProviderShapePane_SymbolObject::ServeLayers() const {
    if (!IsSymbolObject(fObject))
        return;
    const MCObjectHandle layer = Utility::GetLayer(fObject);
    VWFC::VWUI::CSelectLayersDialog dialog(layer ? eLayerType(gSDK->GetLayerType(layer)) : eLayerType_All);
    dialog.SetLayerList(StoredLayerList(fObject));
    if (dialog.RunDialogLayout("") != kDialogResult_OK)
        return;
    CUndoSupport undo(kUndoMethod, "Select layers");
    undo.AddBothSwapObject(fObject);
    VWSymbolObjectObj(fObject).SetLayerList(dialog.GetLayerList());
    gSDK->ResetObject(fObject);
}

} // namespace Zeruzid
