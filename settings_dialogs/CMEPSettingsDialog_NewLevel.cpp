/*
 * Collects the names of the other levels when constructed, then on OK tests the typed name against
 * them and the height against its limits before changing its copy of the level.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewLevel.h"

#include "frame/DialogLayoutSteps.h"
#include "frame/DialogNumberField.h"
#include "frame/RecordFieldLimits.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

CMEPSettingsDialog_NewLevel::CMEPSettingsDialog_NewLevel(const sReferenceLevel& level,
                                                         const std::vector<sReferenceLevel>& levels)
    : fLevel(level) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewLevel");
    // A stored level may keep its own name: editing id 3 among 2, 3 and 5 takes the names of 2 and
    // 5. The test for -1 makes a new level compare with all of them, even with another entry that
    // has id -1.
    for (const sReferenceLevel& other : levels)
        if (level.id == -1 || other.id != level.id)
            fTakenNames.push_back(other.name);
}

bool CMEPSettingsDialog_NewLevel::CreateDialogLayout() {
    // A help button, but a fixed size: two one-line fields gain nothing from a wider window.
    if (!CreateEditorDialog(*this, TXResStr("MEPSettings", "NewReferenceLevel"), false))
        return false;
    return fNameLabel.CreateControl(this, TXResStr("Global", "param_Name"), kEditorFieldWidth) &&
           fNameField.CreateControl(this, fLevel.name, kEditorFieldWidth) &&
           fHeightLabel.CreateControl(this, TXResStr("Global", "param_Height"), kEditorFieldWidth) &&
           fHeightField.CreateControl(this, fLevel.offset, kEditorFieldWidth, kEditControlDimension) &&
           AddFirstGroupControl(&fNameLabel) && AddRightControl(&fNameLabel, &fNameField) &&
           AddBelowControl(&fNameLabel, &fHeightLabel) && AddRightControl(&fHeightLabel, &fHeightField);
}

void CMEPSettingsDialog_NewLevel::OnDefaultButtonEvent() {
    // The base class handles OK first, so that a refusal below can still keep the dialog open.
    VWDialog::OnDefaultButtonEvent();
    const TXString name = fNameField.GetText();
    if (RefuseName(*this, name, fTakenNames))
        return;
    const std::optional<double> height = VWFC::PluginSupport::CheckedFieldNumber(
        fHeightField, fHeightLabel.GetText(), VWFC::PluginSupport::RecordLimitRows::kLevelOffset);
    if (!height) {
        SetDialogClose(false);
        return;
    }
    // Both values are written only after both checks, so a refused height does not leave a new
    // name behind.
    fLevel.name = name;
    fLevel.offset = *height;
}

} // namespace VWFC::VWUI
