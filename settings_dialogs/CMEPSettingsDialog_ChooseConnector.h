#pragma once
// The connector chooser: which of an equipment object's connectors of a discipline join a system. One row
// per connector shows its description, family, family type and current system (duct connectors also their
// flow direction, flow configuration and flow), coloured by how it suits the system: green for a connector
// of the system's family (or of the undefined family) in no valid system, orange for one of such a family
// that already belongs to a valid system, red for one of another family. The user marks the connectors to
// use in the first column. When exactly one connector is free (in no stored system and of a suiting
// family), the chooser marks it and confirms itself.
//
// Calling order: construct, RunDialogLayout; after OK (1) GetConnectors.

#include "definitions/MEPTypes.h"
#include "definitions/Systems.h"
#include "host/VWDialog.h"
#include "host/VWListBrowserCtrl.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_ChooseConnector : public VWDialog {
public:
    CMEPSettingsDialog_ChooseConnector(const std::vector<MCObjectHandle>& connectors,
                                       MEP::eDiscipline discipline, const VWFC::Definitions::sSystem& system);

    // After OK the connectors marked for use, in the order offered; nothing otherwise.
    std::vector<MCObjectHandle> GetConnectors() const { return fChosen; }

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;
    // Any control event reaching the dialog confirms it; the list's events go to its own handler.
    void OnControlEvent(TControlID controlId, VWDialogEventArgs& eventArgs) override;
    void OnDialogTimer() override;

    // Hooks for the list's and the OK button's events; the chooser itself reacts in OnUpdateUI and
    // OnDefaultButtonEvent.
    virtual void LB_Events(TControlID, VWDialogEventArgs&) {}
    virtual void PB_Events(TControlID, VWDialogEventArgs&) {}

    static constexpr TControlID kConnectorList = 3;
    static constexpr int32_t kUseColumn = 0;

private:
    void SetUpColumns();
    void AddRow(MCObjectHandle connector, int32_t& freeRow);
    bool IsMarked(int32_t row) const;
    // Asks the host to confirm the dialog when exactly one connector was free at set-up.
    void ConfirmSingleFree();

    std::vector<MCObjectHandle> fConnectors; // one per row, in row order
    std::vector<MCObjectHandle> fChosen;
    MEP::eDiscipline fDiscipline;
    VWFC::Definitions::sSystem fSystem;
    int32_t fYesImage = -1;
    int32_t fNoChoice = -1;
    int32_t fYesChoice = -1;
    int32_t fFreeCount = -1; // fixed at set-up

    VWListBrowserCtrl fList{kConnectorList};
};

} // namespace VWFC::VWUI
