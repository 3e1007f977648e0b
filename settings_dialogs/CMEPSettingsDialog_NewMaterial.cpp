#include "settings_dialogs/CMEPSettingsDialog_NewMaterial.h"

#include "definitions/ContentFolder.h"
#include "definitions/MaterialFile.h"
#include "frame/DialogLayoutSteps.h"
#include "frame/NameChecks.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

#include <algorithm>

namespace VWFC::VWUI {

CMEPSettingsDialog_NewMaterial::CMEPSettingsDialog_NewMaterial(const sMEPMaterial& material)
    : fMaterial(material) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewMaterial");
}

bool CMEPSettingsDialog_NewMaterial::CreateDialogLayout() {
    return CreateEditorDialog(*this, TXResStr("MEPSettings", "dialog_NewMaterialTitle"), false) &&
           fNameLabel.CreateControl(this, TXResStr("Global", "param_Name"), kEditorFieldWidth) &&
           fNameField.CreateControl(this, fMaterial.name, kEditorFieldWidth) &&
           fRoughnessLabel.CreateControl(this, TXResStr("Global", "param_Roughness"), kEditorFieldWidth) &&
           fRoughnessField.CreateControl(this, fMaterial.roughness, kEditorFieldWidth,
                                         kEditControlDimension) &&
           AddFirstGroupControl(&fNameLabel) && AddRightControl(&fNameLabel, &fNameField) &&
           AddBelowControl(&fNameLabel, &fRoughnessLabel) &&
           AddRightControl(&fRoughnessLabel, &fRoughnessField);
}

void CMEPSettingsDialog_NewMaterial::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    const TXString name = fNameField.GetText();
    // The settings dialog writes each material to a file of its name, so the name must make one.
    if (RefuseWith(*this,
                   Zeruzid::NameChecks::FileNameFault(name, Definitions::ContentFolder::kTableExtension)))
        return;
    double roughness = fMaterial.roughness;
    fRoughnessField.GetValue(roughness);
    fMaterial.name = name;
    // A material file holds a roughness from 0 to its largest only; one outside would keep every material
    // of the discipline from being written.
    fMaterial.roughness = roughness > 0 ? std::min(roughness, MaterialFile::kMaxRoughness) : 0.0;
}

} // namespace VWFC::VWUI
