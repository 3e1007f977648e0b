#include "settings_dialogs/CMEPSettingsDialog_NewMaterial.h"

#include "definitions/PipeData.h"
#include "frame/DialogLayoutSteps.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWUI {

namespace {

constexpr int16_t kWidth = 25;

} // namespace

CMEPSettingsDialog_NewMaterial::CMEPSettingsDialog_NewMaterial(const sMEPMaterial& material)
    : fMaterial(material) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewMaterial");
}

bool CMEPSettingsDialog_NewMaterial::CreateDialogLayout() {
    return CreateEditorDialog(*this, TXResStr("MEPSettings", "dialog_NewMaterialTitle"), false) &&
           fNameLabel.CreateControl(this, TXResStr("Global", "param_Name"), kWidth) &&
           fNameField.CreateControl(this, fMaterial.name, kWidth) &&
           fRoughnessLabel.CreateControl(this, TXResStr("Global", "param_Roughness"), kWidth) &&
           fRoughnessField.CreateControl(this, fMaterial.roughness, kWidth, kEditControlDimension) &&
           AddFirstGroupControl(&fNameLabel) && AddRightControl(&fNameLabel, &fNameField) &&
           AddBelowControl(&fNameLabel, &fRoughnessLabel) &&
           AddRightControl(&fRoughnessLabel, &fRoughnessField);
}

void CMEPSettingsDialog_NewMaterial::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    const TXString name = fNameField.GetText();
    // The settings dialog writes each material to a file of its name; a name that makes no such file
    // would keep every material of the discipline from being written.
    if (RefuseWithoutName(*this, !PipeData::IsFileName(name)))
        return;
    double roughness = fMaterial.roughness;
    fRoughnessField.GetValue(roughness);
    fMaterial.name = name;
    // A material file holds no negative roughness.
    fMaterial.roughness = roughness > 0 ? roughness : 0.0;
}

} // namespace VWFC::VWUI
