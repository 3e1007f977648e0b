#include "settings_dialogs/CMEPSettingsDialog_NewMaterial.h"

#include "definitions/ContentFolder.h"
#include "frame/DialogLayoutSteps.h"
#include "frame/DialogNumberField.h"
#include "frame/NameChecks.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

#include <optional>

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
    // A material file holds a roughness within its limits only; one outside would keep every material of
    // the discipline from being written.
    const std::optional<double> roughness = VWFC::PluginSupport::CheckedFieldNumber(
        fRoughnessField, fRoughnessLabel.GetText(), VWFC::PluginSupport::FieldLimits::kRoughness);
    if (!roughness) {
        SetDialogClose(false);
        return;
    }
    fMaterial.name = name;
    fMaterial.roughness = *roughness;
}

} // namespace VWFC::VWUI
