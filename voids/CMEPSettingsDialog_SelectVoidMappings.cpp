/*
 * Shows the given mappings as rows of a list beside a check box that stands for all of them, and
 * keeps the choice as copies. Row numbers tie the steps together: setup adds one row for each
 * mapping, and the default button reads the selected rows as indices into the same vector.
 */
#include "voids/CMEPSettingsDialog_SelectVoidMappings.h"

#include "frame/DialogLayoutSteps.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

using VWFC::Definitions::sVoidMap;

namespace {

constexpr int16_t kSelectMappingsListWidth = 60;
constexpr int16_t kSelectMappingsListHeight = 20;
constexpr int16_t kColumnWidth = 300;

} // namespace

CMEPSettingsDialog_SelectVoidMappings::CMEPSettingsDialog_SelectVoidMappings(
    const std::vector<sVoidMap>& mappings)
    : fMappings(mappings) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "SelectVoidDefinitionTypes");
}

bool CMEPSettingsDialog_SelectVoidMappings::CreateDialogLayout() {
    return CreateEditorDialog(*this, TXResStr("ProvisionForVoids", "SelectMappings"), false) &&
           fList.CreateControl(this, kSelectMappingsListWidth, kSelectMappingsListHeight) &&
           fSelectAll.CreateControl(this, TXResStr("ProvisionForVoids", "SelectAll")) &&
           AddFirstGroupControl(&fList) && AddBelowControl(&fList, &fSelectAll);
}

void CMEPSettingsDialog_SelectVoidMappings::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    // Sorting stays off because OnDefaultButtonEvent takes row 2 to be fMappings[2]; reordered
    // rows would select other mappings.
    fList.EnableSorting(false);
    fList.EnableSingleLineSelection(true);
    const TXString title = TXResStr("Global", "param_Description");
    fList.GetColumn(fList.AddColumn(title, kColumnWidth)).SetColumnKey(title);
    for (const sVoidMap& mapping : fMappings)
        fList.AddRow(mapping.name);
}

void CMEPSettingsDialog_SelectVoidMappings::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    const bool all = fSelectAll.GetState();
    fList.Enable(!all);
    // With no mappings the list has no row to select, so only the check box can enable OK, and the
    // choice is then empty.
    EnableControl(kDefaultButtonID, all || !fList.GetSelectedRows().empty());
}

void CMEPSettingsDialog_SelectVoidMappings::OnDefaultButtonEvent() {
    if (fSelectAll.GetState()) {
        fChosen = fMappings;
    } else {
        fChosen.clear();
        for (size_t row = 0; row < fMappings.size(); ++row)
            if (fList.IsRowSelected(int32_t(row)))
                fChosen.push_back(fMappings[row]);
    }
    VWDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
