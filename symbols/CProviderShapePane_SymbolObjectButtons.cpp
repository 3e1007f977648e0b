// The pane's buttons, served in the pane's Update: the symbol choosers, the definitions entered for
// editing, the refresh and the further layers.

#include "symbols/CProviderShapePane_SymbolObject.h"

#include "frame/CSelectLayersDialog.h"
#include "frame/UndoSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/ExtendedProps.h"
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

// The event is opened whatever the user answers. A new reference symbol takes the records of the old
// one's definition away; the object's further layers and user fields stay, which the next regeneration
// would otherwise attach anew, empty.
void CProviderShapePane_SymbolObject::ServeSymbolChoice(const char* parameter, const char* eventName) {
    CUndoSupport undo(kUndoMethod, eventName);
    undo.AddBothSwapObject(fObject);
    CGenericParamProvider values(fObject);
    TXString chosen;
    if (!VWFC::VWUI::CChooseResourceDialog::ChooseSymbol(
            fSymbols, VazavaZerev::Filing::eFolderSpecifier_PluginContent, kPaneSymbolFolder,
            values.GetParamString(parameter), chosen))
        return;
    values.SetParamString(parameter, chosen);
    if (!IsSymbolObject(fObject))
        return;
    if (TXString(parameter) == kReferenceParameter)
        RemoveReferenceSymbolRecords(fObject);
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
// The rows are made anew over the object (or default record) shown, so that a field added to
// "SymbolObject_Fields" since the pane was built gets its row.
void CProviderShapePane_SymbolObject::ServeRefresh() {
    VCOMPtr<VazavaZerev::Extension::IExtendedProps> host(VazavaZerev::Extension::IID_ExtendedProps);
    if (IWidgetsEditor* editor = host ? host->RecreateWidgets(fObject) : nullptr) {
        VWFC::PluginSupport::CWidgetsEditProvider rows(*editor);
        CreateWidgets(rows);
    }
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
