/*
 * Builds a column of labelled text fields and ties each field to a string in the settings through
 * the dialog's data exchange. Create and Bind both take the list of texts, and entry n belongs to
 * row n in both, so the same list in the same order should go to each. Create reads only the label
 * keys, Bind only the value pointers.
 */
#include "settings_dialogs/SizeLabelGroup.h"

#include "host/TXResStr.h"

namespace VWFC::VWUI {

namespace {

constexpr int16_t kSizeLabelWidth = 30;
constexpr int16_t kSizeFieldWidth = 25;

} // namespace

// Row ids start at their own first id, independent of the group's. With first row id 200 and five
// rows, labels take 200 to 208 in steps of two, fields 201 to 209, and the check box 210.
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
    std::vector<TXString> labels;
    for (const SText& text : texts)
        labels.push_back(TXResStr("MEPSettings", text.labelKey));
    // Needs a text for every row, as the labels are read by row index.
    if (!CreateTextRows(dialog, fGroup, fRows, labels, kSizeLabelWidth, kSizeFieldWidth))
        return false;
    return !fDiameterSymbol || (fDiameterSymbol->CreateControl(
                                    &dialog, TXResStr("MEPSettings", "dialog_CB_ShowDiameterSymbol")) &&
                                dialog.AddBelowControl(&fRows.back().label, &*fDiameterSymbol));
}

// The dialog is handed pointers, not values, so the strings and the switch must outlive its use of
// them.
void SizeLabelGroup::Bind(VWDialog& dialog, const std::vector<SText>& texts, bool* showDiameterSymbol) {
    if (fDiameterSymbol)
        dialog.AddDDX_CheckButton(fDiameterSymbol->GetControlID(), showDiameterSymbol);
    for (size_t row = 0; row < fRows.size(); ++row)
        dialog.AddDDX_EditText(fRows[row].field.GetControlID(), texts[row].value);
}

// The pointers refer into the given settings object, so the list is valid only as long as that
// object lives.
std::vector<SizeLabelGroup::SText> SizeLabelGroup::DuctSizeTexts(VWFC::Definitions::MEPSettings& settings) {
    return {{"dialog_ST_RectDuctSizePrefix", &settings.RectDuctSizePrefix},
            {"dialog_ST_RectDuctSizeSeparator", &settings.RectDuctSizeSeparator},
            {"dialog_ST_RectDuctSizeSuffix", &settings.RectDuctSizeSuffix},
            {"dialog_ST_RoundDuctSizePrefix", &settings.RoundDuctSizePrefix},
            {"dialog_ST_RoundDuctSizeSuffix", &settings.RoundDuctSizeSuffix}};
}

std::vector<TControlID> SizeLabelGroup::FieldIDs() const {
    std::vector<TControlID> ids;
    for (const STextRow& row : fRows)
        ids.push_back(row.field.GetControlID());
    return ids;
}

} // namespace VWFC::VWUI
