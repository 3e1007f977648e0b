/*
 * Fills two menus from lists and turns the chosen positions back into values on OK. This works
 * because menu positions equal list positions: the factor menu follows fFactors and the type menu
 * follows kLoadClassTypes, so neither list may change order while the dialog is open.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewLoadClassification.h"

#include "definitions/ElectricalNames.h"
#include "definitions/TableText.h"
#include "frame/DialogLayoutSteps.h"

#include "host/TXResStr.h"

namespace VWFC::VWUI {

using namespace MEP::Electrical;
using VWFC::Definitions::TableText::FittedField;

namespace {

// The order here is the menu's order, and OK uses the menu position as an index into this array.
constexpr eLoadClassType kLoadClassTypes[] = {kLoadPower, kLoadLighting, kLoadOther};

} // namespace

CMEPSettingsDialog_NewLoadClassification::CMEPSettingsDialog_NewLoadClassification(
    const sLoadClassification& classification, const std::vector<sDemandFactor>& factors)
    : fClassification(classification), fFactors(factors) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewLoadClassification");
}

bool CMEPSettingsDialog_NewLoadClassification::CreateDialogLayout() {
    if (!CreateEditorDialog(*this, TXResStr("MEPSettings", "LoadClassification"), false))
        return false;
    return fNameLabel.CreateControl(this, TXResStr("Global", "param_Name"), kEditorFieldWidth) &&
           fNameField.CreateControl(this, fClassification.name, kEditorFieldWidth) &&
           fFactorLabel.CreateControl(this, TXResStr("MEPSettings", "DemandFactor"), kEditorFieldWidth) &&
           fFactorMenu.CreateControl(this, kEditorFieldWidth) &&
           fTypeLabel.CreateControl(this, TXResStr("MEPSettings", "LoadClassificationType"),
                                    kEditorFieldWidth) &&
           fTypeMenu.CreateControl(this, kEditorFieldWidth) &&
           PlaceLabelledFields(
               *this, {{&fNameLabel, &fNameField}, {&fFactorLabel, &fFactorMenu}, {&fTypeLabel, &fTypeMenu}});
}

void CMEPSettingsDialog_NewLoadClassification::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    for (const sDemandFactor& factor : fFactors) {
        const int32_t position = fFactorMenu.AddItem(factor.name);
        // The test for -1 lets the first match win when several factors share an index. If no
        // factor matches, nothing is selected here.
        if (factor.index == fClassification.demandFactor && fFactorMenu.GetSelectedIndex() == -1)
            fFactorMenu.SelectItem(position);
    }
    for (const eLoadClassType type : kLoadClassTypes) {
        const int32_t position = fTypeMenu.AddItem(GetLoadClassifcationTypeName(type));
        if (type == fClassification.type)
            fTypeMenu.SelectItem(position);
    }
}

void CMEPSettingsDialog_NewLoadClassification::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    const TXString name = fNameField.GetText();
    // The name is tested first, so a refusal leaves the classification unchanged.
    if (RefuseWithoutName(*this, name.IsEmpty()))
        return;
    fClassification.name = FittedField(name);
    const int32_t factor = fFactorMenu.GetSelectedIndex();
    // Stores the factor's own index, not its menu position: with factors of index 4, 7 and 9,
    // choosing position 1 stores 7. Without a selection it stores -1.
    fClassification.demandFactor =
        factor >= 0 && size_t(factor) < fFactors.size() ? fFactors[size_t(factor)].index : -1;
    const int32_t type = fTypeMenu.GetSelectedIndex();
    // Without a selection the type stays as it was, whereas the demand factor is reset.
    if (type >= 0)
        fClassification.type = kLoadClassTypes[type];
}

} // namespace VWFC::VWUI
