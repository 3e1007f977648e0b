/*
 * Offers a menu of record formats and a field for a new name, and keeps the confirmed name in
 * fResult. OnSetUpEvent gives the menu fixed positions: the custom item at 0, the separator at 1
 * and formats from 2 on. OnUpdateUI and OnDefaultButtonEvent judge the choice by these positions,
 * so the order of adding items must stay in step with the constants in the header.
 */
#include "organisation/CDialog_AddRecord.h"

#include "frame/DialogLayoutSteps.h"
#include "host/TXResStr.h"
#include "services/UtilityRecords.h"

namespace VWFC::VWUI {

namespace {

constexpr int16_t kFieldWidth = 40;

} // namespace

CDialog_AddRecord::CDialog_AddRecord() {
    SetSavedSettingsTag("Zeruzid/OrganisationRecords", "SelectRecord");
}

bool CDialog_AddRecord::CreateDialogLayout() {
    return CreateEditorDialog(*this, TXResStr("OrganisationRecords", "NewRecord"), false) &&
           fFormats.CreateControl(this, kFieldWidth) && fName.CreateControl(this, "", kFieldWidth, 1) &&
           AddFirstGroupControl(&fFormats) && AddBelowControl(&fFormats, &fName);
}

void CDialog_AddRecord::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    fFormats.AddItem(TXResStr("Global", "param_Custom"));
    fFormats.SelectItem(kCustomItem);
    const Utility::RecordList formats = Utility::LoadRecordList(true, false, false);
    // Without formats there is no separator either, so OK then depends on the typed name alone.
    if (formats.empty())
        return;
    fFormats.AddItem("-");
    for (const auto& [name, displayName] : formats)
        fFormats.AddItem(name);
}

void CDialog_AddRecord::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    const bool custom = CustomChosen();
    fName.Enable(custom);
    fName.Show(custom);
    const bool formatChosen = fFormats.GetSelectedIndex() > kSeparatorItem;
    EnableControl(kDefaultButtonID, formatChosen || (custom && !fName.GetText().IsEmpty()));
}

void CDialog_AddRecord::OnDefaultButtonEvent() {
    fResult = CustomChosen() ? fName.GetText() : fFormats.GetSelectedItemText();
    VWDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
