#pragma once
// The connector-association editor of one object: lists the associations between the connectors of the
// object's profile group, one row per association from connector A to connector B (B in A's list 1), and
// edits them. Add runs the new-association dialog on the object's connectors and the listed pairs; a pair
// it answers with both connectors, not listed yet, is stored at once: B joins A's list 1 and A joins B's
// list 0, both saved. Remove takes the selected association off both connectors the same way. The whole
// dialog is one undo event "Connector Associations": Cancel takes every change back.
//
// Calling order: construct, RunDialogLayout.

#include "connectors/BaseAssociation.h"
#include "frame/VWUndoDialog.h"
#include "host/VWButtonCtrls.h"
#include "host/VWListBrowserCtrl.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_ConnectorAssociations : public VWUndoDialog {
public:
    using sConnection = VWFC::PluginSupport::CBaseAssociation::sConnection;

    explicit CMEPSettingsDialog_ConnectorAssociations(MCObjectHandle object);

    // The connector objects of the object's profile group, in order.
    const std::vector<MCObjectHandle>& GetConnectors() const { return fConnectors; }
    // The associations among them, by connector order, then list order.
    std::vector<sConnection> GetAssociations() const;
    // Stores the pair on both connectors unless either is null or the pair is listed; true when stored.
    bool AddAssociation(const sConnection& pair);
    // Takes the pair off both connectors; true when it was listed.
    bool RemoveAssociation(const sConnection& pair);

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnDDXInitialize() override {}
    void OnUpdateUI() override;

    enum EControl : TControlID { kList = 4, kAdd = 5, kRemove = 6 };

private:
    void Fill();
    void OnAdd();
    void OnRemove();

    std::vector<MCObjectHandle> fConnectors;
    std::vector<sConnection> fRows; // the pairs the list shows, by row
    VWListBrowserCtrl fList{kList};
    VWPushButtonCtrl fAddButton{kAdd};
    VWPushButtonCtrl fRemoveButton{kRemove};
};

} // namespace VWFC::VWUI
