/*
 * Lists and edits the directed associations between the connectors of one object. The connectors
 * themselves are the store: GetAssociations reads the pairs from them each time, and fRows is the
 * copy behind the visible list. AddAssociation and RemoveAssociation change both ends of a pair,
 * and OnAdd and OnRemove call Fill after a success so that the rows and fRows match the connectors
 * again.
 */
#include "settings_dialogs/CMEPSettingsDialog_ConnectorAssociations.h"

#include "connectors/ConnectorAssociation.h"
#include "connectors/VWMEPConnectorObj.h"
#include "frame/DialogLayoutSteps.h"
#include "frame/UndoSupport.h"
#include "host/TXResStr.h"
#include "services/UtilityContents.h"
#include "settings_dialogs/CMEPSettingsDialog_NewAssociation.h"

#include <algorithm>

namespace VWFC::VWUI {

using VWFC::PluginSupport::CConnectorAssociation;
using VWFC::VWObjects::VWMEPConnectorObj;

namespace {

constexpr const char* kTable = "ManageConnectorAssociations";

TXString Text(const char* key) {
    return TXResStr(kTable, key);
}

TXString Describe(MCObjectHandle connector) {
    return VWFC::VWObjects::VWParametricObj(connector).GetParamString("Description");
}

bool SamePair(const CMEPSettingsDialog_ConnectorAssociations::sConnection& a,
              const CMEPSettingsDialog_ConnectorAssociations::sConnection& b) {
    // Direction counts: A to B and B to A are different pairs.
    return a.first == b.first && a.second == b.second;
}

} // namespace

CMEPSettingsDialog_ConnectorAssociations::CMEPSettingsDialog_ConnectorAssociations(MCObjectHandle object)
    : VWUndoDialog(kUndoMethod, Text("dialog_title")) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "ConnectorAssociations");
    std::vector<MCObjectHandle> members;
    // A null object or one without a profile group leaves fConnectors empty, so the list is empty
    // and Add stays disabled.
    if (object && Utility::GetProfileGroupObjects(object, members))
        std::ranges::copy_if(members, std::back_inserter(fConnectors), VWMEPConnectorObj::IsConnectorObj);
}

std::vector<CMEPSettingsDialog_ConnectorAssociations::sConnection>
CMEPSettingsDialog_ConnectorAssociations::GetAssociations() const {
    std::vector<sConnection> pairs;
    for (const MCObjectHandle connector : fConnectors) {
        std::vector<MCObjectHandle> towards;
        // Only the list of connectors that this one points to is read. Each association is also
        // recorded at its other end, so reading both lists would give every pair twice.
        CConnectorAssociation(connector).GetAttached(towards, false);
        for (const MCObjectHandle other : towards)
            pairs.push_back({connector, other});
    }
    return pairs;
}

bool CMEPSettingsDialog_ConnectorAssociations::AddAssociation(const sConnection& pair) {
    const std::vector<sConnection> listed = GetAssociations();
    // Only the same direction is refused here. The new-association dialog is stricter and leaves
    // out connectors associated either way round.
    if (!pair.first || !pair.second ||
        std::ranges::any_of(listed, [&pair](const sConnection& other) { return SamePair(pair, other); }))
        return false;
    CConnectorAssociation from(pair.first);
    CConnectorAssociation to(pair.second);
    // The flag picks the list: false records the second connector as a target of the first, true
    // records the first as a source of the second. Both ends are changed and saved together, since
    // a link saved on one end only would be half an association.
    from.Attach(pair.second, false);
    to.Attach(pair.first, true);
    from.SaveRecorded();
    to.SaveRecorded();
    return true;
}

bool CMEPSettingsDialog_ConnectorAssociations::RemoveAssociation(const sConnection& pair) {
    if (!pair.first || !pair.second)
        return false;
    CConnectorAssociation from(pair.first);
    CConnectorAssociation to(pair.second);
    // The first connector's list decides whether the pair existed. If it did not, neither end is
    // saved and the answer is false.
    const bool listed = from.Detach(pair.second, false);
    to.Detach(pair.first, true);
    if (listed) {
        from.SaveRecorded();
        to.SaveRecorded();
    }
    return listed;
}

bool CMEPSettingsDialog_ConnectorAssociations::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, Text("dialog_title"), false))
        return false;
    if (!fList.CreateControl(this, 60, 12) || !fAddButton.CreateControl(this, Text("button_Add")) ||
        !fRemoveButton.CreateControl(this, Text("button_Remove")))
        return false;
    if (!AddFirstGroupControl(&fList) || !AddBelowControl(&fList, &fAddButton) ||
        !AddRightControl(&fAddButton, &fRemoveButton))
        return false;
    AddEventHandler(kAdd, [this](TControlID, VWDialogEventArgs&) { OnAdd(); });
    AddEventHandler(kRemove, [this](TControlID, VWDialogEventArgs&) { OnRemove(); });
    return true;
}

void CMEPSettingsDialog_ConnectorAssociations::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    // OnRemove uses the row number as an index into fRows, so the rows must stay in the order in
    // which Fill added them.
    fList.EnableSorting(false);
    fList.EnableSingleLineSelection(true);
    fList.AddColumn(Text("column_From"), 200);
    fList.AddColumn(Text("column_To"), 200);
    Fill();
}

void CMEPSettingsDialog_ConnectorAssociations::Fill() {
    // fRows and the visible rows are renewed together, which keeps row n equal to fRows[n].
    fRows = GetAssociations();
    fList.DeleteAllRows();
    for (const sConnection& pair : fRows) {
        const int32_t row = fList.AddRow(Describe(pair.first));
        fList.GetItem(row, 1).SetItemText(Describe(pair.second));
    }
}

void CMEPSettingsDialog_ConnectorAssociations::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    // An association needs two connectors, so Add is of no use with fewer.
    fAddButton.Enable(fConnectors.size() > 1);
    fRemoveButton.Enable(!fList.GetSelectedRows().empty());
}

void CMEPSettingsDialog_ConnectorAssociations::OnAdd() {
    CMEPSettingsDialog_NewAssociation chooser(fConnectors, fRows);
    // Cancelling the chooser, or a pair that AddAssociation turns down, leaves the list as it is.
    if (chooser.RunDialogLayout("") == kDialogResult_OK && AddAssociation(chooser.Get()))
        Fill();
}

void CMEPSettingsDialog_ConnectorAssociations::OnRemove() {
    const std::vector<int32_t> selected = fList.GetSelectedRows();
    // Single selection is on, so the first selected row is the one to remove. The bound check
    // comes before fRows is indexed.
    if (!selected.empty() && size_t(selected.front()) < fRows.size() &&
        RemoveAssociation(fRows[size_t(selected.front())]))
        Fill();
}

} // namespace VWFC::VWUI
