/*
 * Shows the drawing's layers as a list of ticked names and keeps the choice as reference numbers
 * in fLayers. That one list serves both ways: set-up reads it to place the ticks, and OK fills it
 * anew from the ticked names.
 */
#include "frame/CSelectLayersDialog.h"

#include "frame/DialogLayoutSteps.h"
#include "frame/MarkedNameList.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityReferenceNumbers.h"

#include <algorithm>

namespace VWFC::VWUI {

CSelectLayersDialog::CSelectLayersDialog(eLayerType layerType) : fLayerType(layerType) {
    SetSavedSettingsTag("Zeruzid", "/SelectLayers");
}

bool CSelectLayersDialog::CreateDialogLayout() {
    return CreateListBrowserDialog(*this,
                                   TXResource("Vazavazerev/Strings/4073 Visibilities Dialog.vwstrings", "3"),
                                   fListBrowser, 30, 15);
}

void CSelectLayersDialog::OnSetUpEvent() {
    SetUpMarkedNameList(fListBrowser, true, 150);
    for (MCObjectHandle layer = gSDK->FirstLayer(); layer; layer = gSDK->NextObject(layer)) {
        // A layer of another type gets no row, so a preset number of such a layer drops out of the
        // list on OK.
        if (fLayerType != eLayerType_All && gSDK->GetLayerType(layer) != fLayerType)
            continue;
        AddMarkedName(fListBrowser, gSDK->GetObjectName(layer),
                      std::find(fLayers.begin(), fLayers.end(), Utility::AssignOrGetRefNumber(layer)) !=
                          fLayers.end());
    }
}

// A layer renamed or deleted while the dialog was open is no longer found by its shown name.
void CSelectLayersDialog::OnDefaultButtonEvent() {
    // Cleared only now, since set-up needed the preset ticks; until OK the caller's list stands.
    fLayers.clear();
    // The rows carry only names, so each ticked name is resolved to its object again to get the
    // number.
    for (const TXString& name : MarkedNames(fListBrowser))
        if (MCObjectHandle layer = gSDK->GetNamedObject(name))
            fLayers.push_back(Utility::AssignOrGetRefNumber(layer));
    VWDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
