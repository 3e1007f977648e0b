#include "settings_dialogs/SizeLabelGroup.h"

#include "host/TXResStr.h"

#include <algorithm>

namespace VWFC::VWUI {

namespace {

constexpr int16_t kLabelWidth = 30;
constexpr int16_t kFieldWidth = 25;

} // namespace

CSizeLabelGroup::CSizeLabelGroup(TControlID group, TControlID firstLabel)
    : fGroup(group), fRows{{
                         {VWStaticTextCtrl{firstLabel}, VWEditTextCtrl{firstLabel + 1}},
                         {VWStaticTextCtrl{firstLabel + 2}, VWEditTextCtrl{firstLabel + 3}},
                         {VWStaticTextCtrl{firstLabel + 4}, VWEditTextCtrl{firstLabel + 5}},
                         {VWStaticTextCtrl{firstLabel + 6}, VWEditTextCtrl{firstLabel + 7}},
                         {VWStaticTextCtrl{firstLabel + 8}, VWEditTextCtrl{firstLabel + 9}},
                     }} {}

bool CSizeLabelGroup::Create(VWDialog& dialog, VWControl& page) {
    const std::array<TXString, 5> labels = {
        TXResStr("MEPSettings", "dialog_ST_RectDuctSizePrefix"),
        TXResStr("MEPSettings", "dialog_ST_RectDuctSizeSeparator"),
        TXResStr("MEPSettings", "dialog_ST_RectDuctSizeSuffix"),
        TXResStr("MEPSettings", "dialog_ST_RoundDuctSizePrefix"),
        TXResStr("MEPSettings", "dialog_ST_RoundDuctSizeSuffix"),
    };
    return fGroup.CreateControl(&dialog, "QV_MEPLabel", true) &&
           dialog.AddFirstGroupControl(&page, &fGroup) &&
           CreateTextRows(dialog, fGroup, fRows, labels, kLabelWidth, kFieldWidth);
}

void CSizeLabelGroup::Bind(VWDialog& dialog, VWFC::Definitions::MEPSettings& settings) {
    TXString* const texts[] = {&settings.RectDuctSizePrefix, &settings.RectDuctSizeSeparator,
                               &settings.RectDuctSizeSuffix, &settings.RoundDuctSizePrefix,
                               &settings.RoundDuctSizeSuffix};
    for (size_t row = 0; row < fRows.size(); ++row)
        dialog.AddDDX_EditText(fRows[row].field.GetControlID(), texts[row]);
}

bool CSizeLabelGroup::IsField(TControlID id) const {
    return std::ranges::any_of(fRows, [id](const STextRow& row) { return row.field.GetControlID() == id; });
}

} // namespace VWFC::VWUI
