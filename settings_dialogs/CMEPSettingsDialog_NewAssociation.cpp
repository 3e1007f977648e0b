/*
 * Lets the user pick a From and a To connector and hands the pair back without storing it. Reload
 * fills the pull-downs and narrows the To choices whenever From changes, while fCandidates
 * remembers which connectors the To menu shows. Both menus begin with a "-" entry, so At turns a
 * menu position into a list entry by subtracting one.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewAssociation.h"

#include "connectors/VWMEPConnectorObj.h"
#include "frame/DialogLayoutSteps.h"
#include "host/TXResStr.h"
#include "services/UtilityNames.h"

#include <algorithm>

namespace VWFC::VWUI {

using VWFC::VWObjects::VWMEPConnectorObj;

namespace {

constexpr const char* kNoChoice = "-";

MEP::eConnectorType TypeOf(MCObjectHandle connector) {
    // GetType needs somewhere to put the discipline; only the type it returns is used.
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    return VWMEPConnectorObj::GetType(connector, discipline);
}

// "Duct Connector: Supply outlet".
TXString DisplayText(MCObjectHandle connector) {
    return Utility::GetConnectorTypeName(TypeOf(connector)) + ": " +
           VWFC::VWObjects::VWParametricObj(connector).GetParamString("Description");
}

} // namespace

CMEPSettingsDialog_NewAssociation::CMEPSettingsDialog_NewAssociation(
    const std::vector<MCObjectHandle>& connectors, const std::vector<sConnection>& associations)
    : fConnectors(connectors), fAssociations(associations) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewConnectorAssociation");
}

bool CMEPSettingsDialog_NewAssociation::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, "Association", false))
        return false;
    SetHelpText(kDefaultButtonID, TXResStr("Dialog", "Ok_Help"));
    SetHelpText(kCancelButtonID, TXResStr("Dialog", "Cancel_Help"));
    if (!fFromLabel.CreateControl(this, "From", kEditorFieldWidth) ||
        !fFromMenu.CreateControl(this, kEditorFieldWidth) ||
        !fToLabel.CreateControl(this, "To", kEditorFieldWidth) ||
        !fToMenu.CreateControl(this, kEditorFieldWidth))
        return false;
    if (!AddFirstGroupControl(&fFromLabel) || !AddRightControl(&fFromLabel, &fFromMenu) ||
        !AddBelowControl(&fFromLabel, &fToLabel) || !AddRightControl(&fToLabel, &fToMenu))
        return false;
    AddEventHandler(kFromMenu, [this](TControlID id, VWDialogEventArgs& args) { PD_Events(id, args); });
    return true;
}

void CMEPSettingsDialog_NewAssociation::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    Reload(true);
}

void CMEPSettingsDialog_NewAssociation::PD_Events(TControlID, VWDialogEventArgs&) {
    Reload(false);
}

MCObjectHandle CMEPSettingsDialog_NewAssociation::At(const std::vector<MCObjectHandle>& list,
                                                     int32_t position) {
    // For a list of three, position 1 gives list[0] and 3 gives list[2], while 0, 4 and -1 give
    // null. Testing for a positive number first keeps a negative one from turning into a huge
    // size_t.
    return position > 0 && size_t(position) <= list.size() ? list[size_t(position - 1)] : nullptr;
}

bool CMEPSettingsDialog_NewAssociation::IsAssociated(MCObjectHandle from, MCObjectHandle to) const {
    return std::ranges::any_of(fAssociations, [from, to](const sConnection& pair) {
        // Either direction counts, so once A is associated with B, B can no longer be paired with
        // A either.
        return (pair.first == from && pair.second == to) || (pair.first == to && pair.second == from);
    });
}

void CMEPSettingsDialog_NewAssociation::Reload(bool first) {
    fCandidates.clear();
    fToMenu.DeleteAllItems();
    fToMenu.AddItem(kNoChoice);
    if (first) {
        fFromMenu.DeleteAllItems();
        fFromMenu.AddItem(kNoChoice);
    }
    // On the first filling nothing has been chosen yet, so from is null and the filter below lets
    // every connector through. The To menu still stays disabled until a From connector is picked.
    const MCObjectHandle from = At(fConnectors, fFromMenu.GetSelectedIndex());
    const MEP::eConnectorType fromType = from ? TypeOf(from) : MEP::kNotAConnector;
    for (const MCObjectHandle connector : fConnectors) {
        if (first)
            fFromMenu.AddItem(DisplayText(connector));
        // With A, B and C of one type, A chosen and A already associated with B, only C is left as
        // a candidate.
        if (from && (connector == from || TypeOf(connector) != fromType || IsAssociated(from, connector)))
            continue;
        // The connector and its menu entry are added together, so To position p always means
        // fCandidates[p - 1].
        fCandidates.push_back(connector);
        fToMenu.AddItem(DisplayText(connector));
    }
    if (first)
        fFromMenu.SelectItem(0);
    // The To choice goes back to "-" after each change of From, because the same position may now
    // mean another connector. OK is therefore disabled until To is chosen again.
    fToMenu.SelectItem(0);
}

void CMEPSettingsDialog_NewAssociation::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    const bool fromChosen = fFromMenu.GetSelectedIndex() > 0;
    fFromMenu.Enable(!fConnectors.empty());
    fToMenu.Enable(!fCandidates.empty() && fromChosen);
    EnableControl(kDefaultButtonID, fromChosen && fToMenu.GetSelectedIndex() > 0);
}

void CMEPSettingsDialog_NewAssociation::OnDefaultButtonEvent() {
    fResult.first = At(fConnectors, fFromMenu.GetSelectedIndex());
    // To is looked up in fCandidates, not fConnectors: with C as the only candidate, position 1 is
    // C, although fConnectors starts with A.
    fResult.second = At(fCandidates, fToMenu.GetSelectedIndex());
    VWDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
