#include "settings_dialogs/SizeLabelGroup.h"

#include "host/TXResStr.h"

namespace VWFC::VWUI {

namespace {

constexpr int16_t kLabelWidth = 30;
constexpr int16_t kFieldWidth = 25;

} // namespace

SizeLabelGroup::SizeLabelGroup(TControlID groupId, TControlID firstRowId, size_t rowCount,
                               bool withDiameterSymbol)
    : fGroup(groupId) {
    for (size_t row = 0; row < rowCount; ++row)
        fRows.emplace_back(TControlID(firstRowId + 2 * row), TControlID(firstRowId + 2 * row + 1));
    if (withDiameterSymbol)
        fDiameterSymbol.emplace(TControlID(firstRowId + 2 * rowCount));
}

bool SizeLabelGroup::Create(VWDialog& dialog, VWTabPaneCtrl& page, const std::vector<SText>& texts) {
    if (!fGroup.CreateControl(&dialog, "QV_MEPLabel", true) || !dialog.AddFirstGroupControl(&page, &fGroup))
        return false;
    VWControl* above = nullptr;
    for (size_t row = 0; row < fRows.size(); ++row) {
        SRow& text = fRows[row];
        if (!text.label.CreateControl(&dialog, TXResStr("MEPSettings", texts[row].labelKey), kLabelWidth) ||
            !text.field.CreateControl(&dialog, "", kFieldWidth) ||
            !(above ? dialog.AddBelowControl(above, &text.label)
                    : dialog.AddFirstGroupControl(&fGroup, &text.label)) ||
            !dialog.AddRightControl(&text.label, &text.field))
            return false;
        above = &text.label;
    }
    return !fDiameterSymbol || (fDiameterSymbol->CreateControl(
                                    &dialog, TXResStr("MEPSettings", "dialog_CB_ShowDiameterSymbol")) &&
                                dialog.AddBelowControl(above, &*fDiameterSymbol));
}

void SizeLabelGroup::Bind(VWDialog& dialog, const std::vector<SText>& texts, bool* showDiameterSymbol) {
    if (fDiameterSymbol)
        dialog.AddDDX_CheckButton(fDiameterSymbol->GetControlID(), showDiameterSymbol);
    for (size_t row = 0; row < fRows.size(); ++row)
        dialog.AddDDX_EditText(fRows[row].field.GetControlID(), texts[row].value);
}

std::vector<TControlID> SizeLabelGroup::FieldIDs() const {
    std::vector<TControlID> ids;
    for (const SRow& row : fRows)
        ids.push_back(row.field.GetControlID());
    return ids;
}

} // namespace VWFC::VWUI
